/*
 * Lays out the tiger bonus screen once, with the wide texts in "EN|PT|ES" form, and hands the
 * controller the three things it works with later: the display holder, the holder of the digit
 * places and the tiger's image. The places and the tiger start with empty sprites, so nothing here
 * decides what they show. Siblings added later lie above earlier ones, so the order of the calls
 * is part of the layout.
 */
#include "bonus/TigerScene.h"

#include <string>

#include "bonus/BonusG2B07Ctrl.h"
#include "bonus/BonusSceneKit.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/Text.h"
#include "theme/Palette.h"

namespace {
constexpr int32_t PLACES = 3;
constexpr float PLACE_SPACING = 170.0f;
constexpr float kRunY = -40.0f;
}  // namespace

void TigerScene::Build(BonusG2B07Ctrl& ctrl, Node& screen, SceneManager& manager) {
    const std::string art = "g2";
    BonusSceneKit::Backdrop(screen, manager, art);
    const Color caption = BonusSceneKit::CaptionColor(art);
    BonusSceneKit::Label(screen, "title", {0, 455}, {1100, 90}, "TIGER BONUS|BÔNUS DO TIGRE|BONO DEL TIGRE",
                         68.0f, caption);

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtCredit", {-640, 420},
                                {460, 130}, "CREDIT|CRÉDITO|CRÉDITO");
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {640, 420}, {460, 130},
                                "BONUS|BÔNUS|BONO");
    // Added after the credit and bonus panels; the controller reads the displays by child order,
    // so a new one belongs after this.
    layout::Label(*ctrl.displayHolder, "txtMulti", {0, -260}, {1400, 60}, "", 46.0f, caption);

    // The track: the digit places sit on it between the tiger's start (x 330) and its end (x -352).
    layout::Solid(screen, "track", {0, kRunY - 90.0f}, {1500, 16}, palette::amazon::tigerTrack);
    // 170 * 3 + 60 = 570 wide, 30 beyond the places' holder on either side.
    layout::Solid(screen, "plate", {0, kRunY + 40.0f}, {PLACE_SPACING * PLACES + 60.0f, 250},
                  palette::amazon::tigerPlate);
    BonusSceneKit::Label(screen, "multiplierCaption", {0, kRunY + 200.0f}, {900, 50},
                         "MULTIPLIER|MULTIPLICADOR|MULTIPLICADOR", 40.0f, caption);
    ctrl.numbersHolder =
        &layout::Placed(screen, "numbersHolder", {0, kRunY + 40.0f}, {PLACE_SPACING * PLACES, 200});
    // Place 1 sits in the centre: the offsets are -170, 0 and 170, which leaves 30 between
    // pictures 140 wide.
    for (int32_t p = 0; p < PLACES; ++p)
        layout::Picture(*ctrl.numbersHolder, "place" + std::to_string(p),
                        {PLACE_SPACING * (static_cast<float>(p) - 1.0f), 0.0f}, {140, 186}, Sprite{});
    // The tiger runs over the places, drawn above them.
    Node& runner = layout::Placed(screen, "runner", {0, kRunY}, {1500, 260});
    ctrl.tiger = layout::Picture(runner, "tiger", {330, 0}, {400, 282}, Sprite{}).GetComponent<Image>();
}
