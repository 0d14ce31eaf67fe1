/*
 * Builds the Halloween machine's table screen and connects it to Game03Ctrl. The builder given to
 * the scene manager calls Build, which adds the table and controller, then the frame, jackpots,
 * reels, win panel, help pages, bonus screens, overlays and sound. The controller keeps pointers
 * to these parts and finds the texts by child index, so the jackpots must be added after the frame
 * and in number order.
 */
#include "table/GameSinucaScene.h"

#include <string>
#include <vector>

#include "machines/SlotHalloEX2.h"
#include "reels/IconCtrlHallo.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/Text.h"
#include "table/DesignMachine.h"
#include "table/Game03Ctrl.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"
#include "theme/Palette.h"

namespace {
using Kit = TableSceneKit;
// Shared by the reels and the jackpot win panel, so the panel stays over the reels if they are
// moved.
constexpr Vec2 kReels{0.0f, 30.0f};

// English, Portuguese and Spanish wording in one string, parted by a bar. The opening bet and line
// count are taken from the config, so the text keeps to the limits the machine is set up with.
std::string JackpotRule(const SlotConfig& config) {
    const std::string bet = std::to_string(config.jackpotBet);
    const std::string lines = std::to_string(config.jackpotLines);
    return "THE JACKPOTS ARE OPEN WITH A BET OF " + bet + " OR MORE ON ALL " + lines +
           " LINES (BET MAX OPENS THEM).\nA DIMMED JACKPOT CANNOT BE WON: THE LINE PAYS ITS PRIZE.\n"
           "EVERY HAND MAKES THE THREE JACKPOTS GROW; A WON ONE STARTS AGAIN FROM ITS MINIMUM." +
           "|OS ACUMULADOS ABREM COM APOSTA " + bet + " OU MAIS NAS " + lines +
           " LINHAS (APOSTA MÁXIMA ABRE).\nUM ACUMULADO APAGADO NÃO PODE SER GANHO: A LINHA PAGA SEU "
           "PRÊMIO.\n"
           "CADA JOGADA FAZ OS TRÊS ACUMULADOS CRESCEREM; GANHO, VOLTA AO MÍNIMO." +
           "|LOS ACUMULADOS SE ABREN CON APUESTA " + bet + " O MÁS EN LAS " + lines +
           " LÍNEAS (APUESTA MAXIMA LOS ABRE).\nUN ACUMULADO APAGADO NO SE PUEDE GANAR: LA LÍNEA PAGA SU "
           "PREMIO.\nCADA JUGADA HACE CRECER LOS TRES ACUMULADOS; GANADO, VUELVE AL MÍNIMO.";
}
}  // namespace

// The lambda keeps a reference to the manager, which must therefore outlive the registered
// builder.
void GameSinucaScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void GameSinucaScene::Build(SceneManager& manager, Node& root) {
    const Kit kit(manager, "g3");
    const DesignMachine<SlotHalloEX2> design("G03");
    // Refers into the local design machine; the reels and help pages read it before Build returns
    // and design goes away.
    const SlotConfig& config = design.machine.GetConfig();

    Node& table = kit.TableNode(root);
    auto& ctrl = table.AddComponent<Game03Ctrl>();
    // Captions are built in the player's language (no English overlay). Display children: 0 credit,
    // 1 prize, 2 total bet, 3 bet, 4 paid, then 5..7 jackpots 1..3.
    const Kit::Frame frame = kit.TableFrame(
        table, ctrl,
        {{-790, 90}, {790, 90}, {-790, -210}, {-790, -60}, {790, -60}, {300, 110}, {300, 110}, ""}, false);
    // The top of the left column stays free for the autoplay buttons. The three jackpots across the
    // top, the biggest in the middle.
    const float jackpotX[3] = {0.0f, -600.0f, 600.0f};
    // The loop order fixes the child index and jackpotX only the place: k = 0 is jackpot 1, child
    // 5, at x 0, while jackpots 2 and 3 stand at -600 and 600 as children 6 and 7.
    for (int32_t k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        // The middle panel spans -260 to 260 and the right one 390 to 810, which leaves 130
        // between them; the wider size fits only in the middle.
        const Vec2 size = k == 0 ? Vec2{520, 110} : Vec2{420, 110};
        kit.DisplayPanel(frame.panels, frame.display, frame.captions, "jackpot" + n, {jackpotX[k], 470}, size,
                         "JACKPOT " + n + "|ACUMULADO " + n + "|ACUMULADO " + n)
            .color = palette::halloween::pumpkin;
    }

    ctrl.slotCtrl = &kit.Reels(table, config, kReels,
                               [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); });

    Node& jackpotWin = kit.JackpotWinPanel(table, kReels, "JACKPOT!|ACUMULADO!|ACUMULADO!");
    // Child 0 is the text that GameTableCtrl::GetObjects picks up for the running amount. Both
    // children must carry a Text, since the pointers are used unchecked.
    jackpotWin.Child(0).GetComponent<Text>()->color = palette::halloween::pumpkin;
    jackpotWin.Child(1).GetComponent<Text>()->color = palette::halloween::ghost;
    ctrl.jackpotWinObj = &jackpotWin;

    std::vector<Sprite> icons;
    // Sprite names have two digits, icon01 to icon09 and then icon10, so the zero is added only
    // below 10.
    for (int32_t i = 1; i <= 10; ++i)
        icons.push_back(kit.SpriteNamed((i < 10 ? "icon0" : "icon") + std::to_string(i)));
    ctrl.helpPagesObj = &kit.HelpPagesFor(table, config, icons, JackpotRule(config), {},
                                          HelpPages::BonusNames(config.gameID));

    // Boxes, cauldrons, pumpkins, roulette and dice: bonus 1..5 on children 0..4.
    ctrl.bonusHolder = &kit.BonusHolder(table, BonusHandOver::HolderFor(BonusHandOver::Table::HALLOWEEN));
    kit.Overlays(table, ctrl, true);
    ctrl.audioCtrl = &kit.Audio01(table, "g3_");
}
