/*
 * Builds a roulette screen with the wheel and its pointer on the left and the texts and displays
 * on the right. The controller's variant has to be set beforehand, as it picks the art prefix and
 * one of two sets of displays. The wheel node, display holder and offer dialog are stored in the
 * controller, which turns the wheel and looks up its displays by index.
 */
#include "bonus/RouletteScene.h"

#include <string>

#include "ads/AskIntersRewarded.h"
#include "bonus/BonusSceneKit.h"
#include "bonus/RouletteScreen.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"

void RouletteScene::Build(RouletteScreen& ctrl, Node& screen, SceneManager& manager) {
    const std::string& art = ctrl.GetVariant().art;
    BonusSceneKit::Backdrop(screen, manager, art);
    SpriteStore& sprites = manager.Sprites();

    // The wheel on the left, the pointer at twelve o'clock over its rim.
    constexpr Vec2 kWheelAt{-330.0f, 40.0f};
    constexpr float kWheel = 760.0f;
    // The controller rotates this node directly, so anything placed under it would turn along with
    // the wheel.
    ctrl.rouletteImage =
        &layout::Picture(screen, "roulette", kWheelAt, {kWheel, kWheel}, sprites.One(art + "Roulette"));
    // A child of the screen and not of the wheel, so it stands still while the wheel turns. Its
    // centre is at 40 + 380 - 8 = 412, just inside the top of the rim.
    layout::Picture(screen, "pointer", {kWheelAt.x, kWheelAt.y + kWheel * 0.5f - 8.0f}, {92, 126},
                    sprites.One(art + "RoulettePointer"));

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    const Color caption = BonusSceneKit::CaptionColor(art);
    BonusSceneKit::Label(screen, "title", {470, 440}, {820, 90},
                         "ROULETTE BONUS|BÔNUS DA ROLETA|BONO DE RULETA", 68.0f, caption);
    // The panels are added as credit, bonus, prize because RouletteScreen::GetObjects reads
    // displays 0, 1 and 2 in that order. The other variant has the bonus panel alone, as display
    // 0.
    if (ctrl.GetVariant().amazonDisplays) {
        BonusSceneKit::Label(screen, "factorCaption", {470, 345}, {600, 40},
                             "EACH NUMBER PAYS|CADA NÚMERO PAGA|CADA NÚMERO PAGA", 32.0f);
        // Left blank here; RouletteScreen::Clear writes the factor for the current bet.
        ctrl.Multiply = &layout::Label(screen, "Multiply", {470, 275}, {600, 100}, "", 96.0f, caption);
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtCredit", {470, 130},
                                    {520, 130}, "CREDIT|CRÉDITO|CRÉDITO");
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {470, -20},
                                    {520, 130}, "BONUS|BÔNUS|BONO");
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtPrize", {470, -170},
                                    {520, 130}, "PRIZE|PRÊMIO|PREMIO");
    } else {
        BonusSceneKit::Label(screen, "hint", {470, 300}, {800, 100},
                             "STOP THE WHEEL\nON A HIGH NUMBER|PARE A ROLETA\nNUM NÚMERO ALTO|PARA LA "
                             "RULETA\nEN UN NÚMERO ALTO",
                             40.0f);
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {470, 60},
                                    {560, 150}, "BONUS|BÔNUS|BONO");
    }
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(screen);
}
