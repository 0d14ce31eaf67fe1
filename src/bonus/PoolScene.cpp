/*
 * Builds the pool-table screen: four pictures around the table, the felt with three balls, and the
 * bonus and bet displays. The pictures and balls get empty sprites here, and the holders are
 * stored in the controller so that it can reach them. The controller reads them by child order, so
 * nodes may be moved on the screen but not reordered within their holders.
 */
#include "bonus/PoolScene.h"

#include <string>

#include "bonus/Bonus06Ctrl.h"
#include "bonus/BonusSceneKit.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "theme/Palette.h"

void PoolScene::Build(Bonus06Ctrl& ctrl, Node& screen, SceneManager& manager) {
    const std::string art = "g2";
    BonusSceneKit::Backdrop(screen, manager, art);
    const Color caption = BonusSceneKit::CaptionColor(art);
    BonusSceneKit::Label(screen, "title", {0, 455}, {1100, 90}, "POOL BONUS|BÔNUS DA SINUCA|BONO DEL BILLAR",
                         68.0f, caption);

    // The four loops around the table: player, the cue in the player's hands pointing at the felt,
    // triangle, table.
    ctrl.gifsHolder = &screen.AddChild("gifsHolder");
    const Vec2 at[4] = {{-700, 60}, {-600, 0}, {700, -190}, {700, 60}};
    const char* names[4] = {"dude", "club", "triangle", "table"};
    for (int32_t k = 0; k < 4; ++k)
        layout::Picture(*ctrl.gifsHolder, names[k], at[k], {330, 264}, Sprite{});

    // The felt with the three balls: hundreds, tens, units, each with its spin overlay as child 0.
    layout::Solid(screen, "rail", {0, 40}, {860, 360}, palette::bonus::poolRail);
    // Shares its centre with the rail, which is 60 units larger each way, so a rim of 30 shows on
    // every side.
    layout::Solid(screen, "felt", {0, 40}, {800, 300}, palette::bonus::poolFelt);
    ctrl.slotHolder = &layout::Placed(screen, "slotHolder", {0, 40}, {720, 240});
    // Centres fall at -230, 0 and 230; with balls 200 wide that leaves gaps of 30.
    for (int32_t i = 0; i < 3; ++i) {
        Node& ball = layout::Picture(*ctrl.slotHolder, "ball" + std::to_string(i),
                                     {230.0f * static_cast<float>(i - 1), 0.0f}, {200, 200}, Sprite{});
        layout::Picture(ball, "spin", {}, {200, 200}, Sprite{});
    }

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    // The bonus display is added first although it stands to the right of the bet display, so
    // child order here is not reading order.
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {250, -240},
                                {460, 130}, "BONUS|BÔNUS|BONO");
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBet", {-250, -240}, {360, 130},
                                "BET|APOSTA|APUESTA");
}
