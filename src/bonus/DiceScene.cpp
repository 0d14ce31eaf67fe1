/*
 * Builds the node tree of a dice screen and hands the nodes the controller needs back through its
 * public pointers. The controller's variant must already be set, because it chooses the art prefix
 * and whether the credit display and instruction line exist. DiceScreen::GetObjects later finds
 * displays and dice by child index, so the order in which they are added here must match it.
 */
#include "bonus/DiceScene.h"

#include <array>
#include <string>

#include "ads/AskIntersRewarded.h"
#include "bonus/BonusSceneKit.h"
#include "bonus/DiceScreen.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/Text.h"

namespace {
constexpr float kDieSize = 190.0f;
// Over the five bar buttons.
constexpr std::array<float, 5> kDiceX = {-560.0f, -270.0f, 20.0f, 310.0f, 650.0f};
constexpr float kDiceHolderY = -20.0f;
// Measured from the holder, so a die starts at 230 - 20 = 210 on the screen. The fall takes it 19
// * 19 = 361 units lower, to -151.
constexpr float kDiceStartY = 230.0f;
}  // namespace

void DiceScene::Build(DiceScreen& ctrl, Node& screen, SceneManager& manager) {
    const std::string& art = ctrl.GetVariant().art;
    BonusSceneKit::Backdrop(screen, manager, art);
    const Color caption = BonusSceneKit::CaptionColor(art);

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    BonusSceneKit::Label(screen, "title", {0, 455}, {900, 90}, "DICE BONUS|BÔNUS DOS DADOS|BONO DE DADOS",
                         68.0f, caption);
    // Credit has to be added before bonus: GetObjects reads them as displays 0 and 1 in this
    // variant, and bonus as display 0 in the other.
    if (ctrl.GetVariant().amazonDisplays) {
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtCredit", {-640, 420},
                                    {460, 130}, "CREDIT|CRÉDITO|CRÉDITO");
        ctrl.labelMultiply = &layout::Label(screen, "labelMultiply", {0, 345}, {1700, 60}, "", 44.0f);
    } else {
        BonusSceneKit::Label(screen, "hint", {0, 345}, {1700, 60},
                             "CHOOSE A DICE|ESCOLHA UM DADO|ELIGE UN DADO", 44.0f);
    }
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {640, 420}, {460, 130},
                                "BONUS|BÔNUS|BONO");

    // Die i is the picture on child 0 of child i, straight above bar button i; the picture's own
    // height is where it tumbles.
    ctrl.slotHolder = &layout::Placed(screen, "slotHolder", {0, kDiceHolderY}, {1700, 400});
    for (int32_t i = 0; i < 5; ++i) {
        Node& place = layout::Placed(*ctrl.slotHolder, "dice" + std::to_string(i),
                                     {kDiceX[static_cast<std::size_t>(i)], 0.0f}, {kDieSize, kDieSize});
        layout::Picture(place, "die", {0, kDiceStartY}, {kDieSize, kDieSize}, Sprite{});
    }
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(screen);
}
