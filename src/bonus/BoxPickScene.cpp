/*
 * Lays out the box pick screen and wires it to its controller: it stores both holders in the
 * controller and binds each box's button to a pick with that box's index. The controller later
 * finds the boxes and cursor by child position, so the order in which nodes are added here is part
 * of the contract.
 */
#include "bonus/BoxPickScene.h"

#include <string>

#include "bonus/BonusSceneKit.h"
#include "bonus/BoxPickScreen.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"

namespace {
// Twelve boxes in six columns need exactly the two entries of kRowY; more boxes would index past
// its end.
constexpr int32_t kColumns = 6;
constexpr float kStepX = 265.0f;
constexpr float kRowY[2] = {140.0f, -130.0f};
constexpr Vec2 kBox{250.0f, 250.0f};
}  // namespace

void BoxPickScene::Build(BoxPickScreen& ctrl, Node& screen, SceneManager& manager,
                         const BonusSceneKit::Style& style) {
    SpriteStore& sprites = manager.Sprites();
    ctrl.displayHolder =
        &BonusSceneKit::Frame(screen, manager, style, "BoxBack",
                              "OPEN THE CHESTS, AVOID THE EMPTY ONE|ABRA OS BAÚS, FUJA DO VAZIO|"
                              "ABRE LOS COFRES, EVITA EL VACÍO");
    Node& holder = screen.AddChild("slotHolder");
    holder.localPosition = {0.0f, 10.0f};
    ctrl.slotHolder = &holder;
    // The closed-box picture comes from the screen's sprite set at Clear; the scene starts empty.
    for (int32_t i = 0; i < BoxPickScreen::BOXES; ++i) {
        // Centres the columns around zero: column 0 gives (0 - 2.5) * 265 = -662.5 and column 5
        // gives 662.5. The division must stay in floating point, or the row would shift by half a
        // step.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kStepX;
        Node& box = layout::Picture(holder, "box" + std::to_string(i), {x, kRowY[i / kColumns]}, kBox, {});
        // The value sits on the box's front plaque.
        layout::Label(box, "label", {0.0f, -48.0f}, {230.0f, 110.0f}, "", 64.0f, style.value).bold = true;
        box.AddComponent<Button>().Bind<BonusCtrl>(ctrl, &BonusCtrl::OnClickPick, i);
    }
    // Added after the loop so that it becomes child 12, right behind the boxes.
    Node& cursor =
        layout::Picture(holder, "selection", {}, {290.0f, 290.0f}, sprites.One(style.prefix + "BoxCursor"));
    // The cursor is larger than a box and lies over it, so it would otherwise take the click.
    cursor.GetComponent<Image>()->raycastTarget = false;
}
