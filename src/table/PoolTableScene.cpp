/*
 * Registers a builder that lays out a table node with background, controller, bonus holder and
 * button bar, then gives the controller its screen and bar. The controller's Start returns early
 * when either pointer is null.
 */
#include "table/PoolTableScene.h"

#include "bar/ButtonBarScene.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "table/PoolTableDemoCtrl.h"
#include "table/TableSceneKit.h"

void PoolTableScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void PoolTableScene::Build(SceneManager& manager, Node& root) {
    TableSceneKit kit(manager, "g2");
    Node& table = root.AddChild("table");
    table.size = {1920.0f, 1080.0f};
    TableSceneKit::Picture(table, "background", {}, {1920, 1080}, kit.Art("Back"));
    auto& demo = table.AddComponent<PoolTableDemoCtrl>();
    // Over the table and under the bar, as on a machine's table.
    Node& holder = kit.BonusHolder(table, {BonusHandOver::Screen{SlotState::BONUS6, BonusScreenId::B06}});
    // The holder is built from one screen entry, so child 0 is bonus 6's.
    demo.screen = holder.Child(0).GetComponent<BonusCtrl>();
    demo.buttonsCtrl = &ButtonBarScene::Build(manager, table, "g2", -420.0f);
}
