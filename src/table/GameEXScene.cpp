/*
 * Builds the Amazon table screen, and the same screen for the Halloween machine, from one template
 * whose arguments are the controller, the machine, the game id and the offer dialog switch.
 * Register gives the scene manager one builder for each scene name, and the builder fills the root
 * node it is handed. Build adds the controller to the table node first, then stores in it a
 * pointer to each part as that part is made. The display texts are read by child index, so the
 * order of the calls that add them must not change.
 */
#include "table/GameEXScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bar/Game01Audio.h"
#include "machines/SlotAmaz.h"
#include "machines/SlotHalloEX2.h"
#include "reels/IconCtrlAmaz.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/DesignMachine.h"
#include "table/Game02Ctrl.h"
#include "table/Game02Ctrl_n.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"
#include "text/Language.h"
#include "theme/Palette.h"

namespace {
using Kit = TableSceneKit;
// The point the reels are built around, left of the middle so that the lottery panel has room at x
// 790. The jackpot win panel uses the same point and the message line the same x.
constexpr Vec2 kReels{-90.0f, 40.0f};

// The lottery panel: title, the ball and the six number plates (senaHolder: child 0 the ball, child 1
// the plates). The prize on offer is a display text drawn over the panel's foot.
Node& SenaPanel(const Kit& kit, Node& table, Vec2 at) {
    Node& panel = Kit::Picture(table, "senaPanel", at, {330, 600}, kit.Art("Panel"));
    Kit::Label(panel, "title", {0, 255}, {300, 50}, "SENA|SENA|SENA", 40.0f, palette::tables::caption);
    Kit::Label(panel, "rule", {0, 212}, {300, 34}, "ONE BALL A HAND|UMA BOLA POR JOGADA|UNA BOLA POR JUGADA",
               19.0f);
    // The controller is given this holder and not the panel, so the title and rule labels above
    // stay out of the child positions it counts.
    Node& holder = panel.AddChild("senaHolder");
    holder.size = {330, 600};
    Node& ball = Kit::Picture(holder, "ball", {0, 100}, {150, 150}, Sprite{});
    (void)ball;
    Node& plates = holder.AddChild("plates");
    plates.localPosition = {0, -105};
    plates.size = {300, 260};
    for (int32_t i = 0; i < 6; ++i) {
        // Two rows of three: i % 3 gives the columns -96, 0 and 96, and the first three plates
        // take the upper row. Plate 4 has 4 % 3 = 1 and so lands at x 0, y -48. A step of 96 with
        // plates 86 wide leaves a gap of 10.
        const float x = (static_cast<float>(i % 3) - 1.0f) * 96.0f;
        const float y = i < 3 ? 48.0f : -48.0f;
        Node& plate =
            Kit::Picture(plates, "plate" + std::to_string(i), {x, y}, {86, 86}, kit.SpriteNamed("senaPlate"));
        Kit::Label(plate, "number", {0, 0}, {80, 60}, "", 40.0f, palette::amazon::plateDark);
    }
    return holder;
}

// One string holds the English, Portuguese and Spanish wording, parted by a bar. The bet and the
// line count come from the config in all three, so the help follows a changed config without new
// text.
std::string JackpotRule(const SlotConfig& config) {
    const std::string bet = std::to_string(config.jackpotBet);
    const std::string lines = std::to_string(config.jackpotLines);
    return "FIVE TREASURE ICONS ON A LINE WIN JACKPOT 1, FOUR WIN JACKPOT 2.\nBOTH ARE OPEN WITH A BET OF " +
           bet + " OR MORE ON ALL " + lines +
           " LINES (BET MAX);\nA DIMMED JACKPOT CANNOT BE WON WITH THE BET NOW SET.\nEVERY HAND MAKES THEM "
           "GROW; A WON JACKPOT STARTS AGAIN FROM ITS MINIMUM." +
           "|CINCO TESOUROS NUMA LINHA GANHAM O ACUMULADO 1, QUATRO GANHAM O ACUMULADO 2.\nOS DOIS ESTÃO "
           "ABERTOS COM APOSTA " +
           bet + " OU MAIS NAS " + lines +
           " LINHAS (APOSTA MÁXIMA);\nUM ACUMULADO APAGADO NÃO PODE SER GANHO COM A APOSTA ATUAL.\nCADA "
           "JOGADA OS FAZ CRESCER; GANHO, VOLTA AO MÍNIMO." +
           "|CINCO TESOROS EN UNA LÍNEA GANAN EL ACUMULADO 1, CUATRO GANAN EL ACUMULADO 2.\nAMBOS ESTÁN "
           "ABIERTOS CON APUESTA " +
           bet + " O MÁS EN LAS " + lines +
           " LÍNEAS (APUESTA MAXIMA);\nUN ACUMULADO APAGADO NO SE PUEDE GANAR CON LA APUESTA ACTUAL.\nCADA "
           "JUGADA LOS HACE CRECER; GANADO, VUELVE AL MÍNIMO.";
}

// The Amazon machine's own rule beside its prize table: a plain win may start the dice bonus.
std::string DiceRule() {
    const std::string units = std::to_string(SlotAmaz::DICE_MIN_UNITS);
    // Whole-number division: the odds read exactly only while DICE_DRAW is a multiple of
    // DICE_CHANCE. A draw of 100 with a chance of 30 would be printed as one time in 3.
    const std::string oneIn = std::to_string(SlotAmaz::DICE_DRAW / SlotAmaz::DICE_CHANCE);
    return "A WIN OF " + units + " OR MORE WITHOUT A BONUS OR JACKPOT STARTS THE DICE BONUS ONE TIME IN " +
           oneIn + " (THE LINES PAY TOO)|UM PRÊMIO DE " + units +
           " OU MAIS SEM BÔNUS NEM ACUMULADO INICIA O BÔNUS DOS DADOS UMA VEZ EM " + oneIn +
           " (AS LINHAS TAMBÉM PAGAM)|UN PREMIO DE " + units +
           " O MÁS SIN BONO NI ACUMULADO INICIA EL BONO DE DADOS UNA VEZ DE CADA " + oneIn +
           " (LAS LÍNEAS TAMBIÉN PAGAN)";
}

std::string SenaRule(const SlotConfig& config) {
    const std::string bet = std::to_string(config.senaBet);
    const std::string lines = std::to_string(config.GetLineMax());
    // The division drops any remainder, so a senaMin of 5,000,000 is printed as 500 and 5,009,999
    // as 500 too.
    const std::string prize = std::to_string(config.senaMin / 10000);
    return "SIX NUMBERS FROM 1 TO 90 ARE SHOWN ON THE PLATES. EVERY HAND DRAWS ONE BALL;\nA BALL THAT "
           "MATCHES A PLATE MARKS IT BLACK.\nMARK ALL SIX AND WIN THE SENA PRIZE (" +
           prize + " CREDITS), THEN SIX NEW NUMBERS ARE DRAWN.\nTHE BALL IS SHOWN WITH A BET OF " + bet +
           " OR MORE ON ALL " + lines + " LINES." +
           "|SEIS NÚMEROS DE 1 A 90 ESTÃO NAS PLACAS. CADA JOGADA SORTEIA UMA BOLA;\nA BOLA QUE ACERTA UMA "
           "PLACA A MARCA DE PRETO.\nMARQUE AS SEIS E GANHE O PRÊMIO DA SENA (" +
           prize + " CRÉDITOS); DEPOIS SAEM SEIS NOVOS NÚMEROS.\nA BOLA APARECE COM APOSTA " + bet +
           " OU MAIS NAS " + lines + " LINHAS." +
           "|SEIS NÚMEROS DEL 1 AL 90 ESTÁN EN LAS PLACAS. CADA JUGADA SORTEA UNA BOLA;\nLA BOLA QUE "
           "ACIERTA UNA PLACA LA MARCA DE NEGRO.\nMARQUE LAS SEIS Y GANE EL PREMIO DE LA SENA (" +
           prize + " CRÉDITOS); LUEGO SALEN SEIS NÚMEROS NUEVOS.\nLA BOLA SE MUESTRA CON APUESTA " + bet +
           " O MÁS EN LAS " + lines + " LÍNEAS.";
}

// Ctrl needs the fields set below (senaHolder, slotCtrl, jackpotWinObj, helpPagesObj, bonusHolder,
// audioCtrl), and Machine must be one that DesignMachine can make from gameID.
template <class Ctrl, class Machine>
void Build(SceneManager& manager, Node& root, const char* gameID, bool offerDialog) {
    const Kit kit(manager, "g2");
    const DesignMachine<Machine> design(gameID);
    // A reference into the local design machine, used by the reels and the help pages below, so
    // design has to stay alive until Build returns.
    const SlotConfig& config = design.machine.GetConfig();

    Node& table = kit.TableNode(root);
    auto& ctrl = table.AddComponent<Ctrl>();
    // Display children: 0 credit, 1 prize, 2 total bet, 3 bet, 4 paid, 5 jackpot 1, 6 jackpot 2,
    // 7 lottery prize, 8 message.
    const Vec2 top{430.0f, 110.0f};
    const Kit::Frame frame = kit.TableFrame(
        table, ctrl,
        {{-720, 470}, {720, 470}, {-800, -100}, {-800, 100}, {-800, -290}, top, {300, 100}, "PAID|PAGO|PAGO"},
        true);
    const Vec2 senaAt{790, 20};
    ctrl.senaHolder = &SenaPanel(kit, frame.panels, senaAt);
    Node& display = frame.display;
    // Runs after TableFrame, which supplies display children 0 to 4, so that jackpots 1 and 2
    // become children 5 and 6. Their x of -240 and 240 puts them side by side at the top.
    for (int32_t k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        Text& jackpot = kit.DisplayPanel(frame.panels, display, frame.captions, "jackpot" + n,
                                         {k == 1 ? -240.0f : 240.0f, 470}, top,
                                         "JACKPOT " + n + "|ACUMULADO " + n + "|ACUMULADO " + n);
        jackpot.color = palette::tables::caption;
    }
    // Added to the display and not to the lottery panel, because the controller reads it as
    // display child 7; its place is worked out from the panel's centre, 20 - 250 = -230. The
    // message must follow it to become child 8.
    Kit::Label(display, "sena", {senaAt.x, senaAt.y - 250.0f}, {300, 60}, "", 44.0f,
               palette::tables::caption);
    Kit::Label(display, "message", {kReels.x, -345}, {900, 40}, "", 30.0f, palette::amazon::leaf);

    ctrl.slotCtrl = &kit.Reels(table, config, kReels,
                               [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlAmaz>(); });

    ctrl.jackpotWinObj = &kit.JackpotWinPanel(table, kReels, "JACKPOT|ACUMULADO|ACUMULADO");

    std::vector<Sprite> icons = manager.Sprites().Sheet("g2Icons");
    // The help pages need the icons in the reverse of the sheet's order. The vector is a local
    // copy, so reversing it leaves the sprite store's sheet as it was.
    std::reverse(icons.begin(), icons.end());
    // The dice rule quotes SlotAmaz's own numbers, so it is shown for G02 alone; the Halloween
    // machine built by the same template passes an empty list.
    const std::vector<std::string> rules =
        config.gameID == "G02" ? std::vector<std::string>{DiceRule()} : std::vector<std::string>{};
    ctrl.helpPagesObj =
        &kit.HelpPagesFor(table, config, icons, JackpotRule(config), {{"SENA|SENA|SENA", SenaRule(config)}},
                          HelpPages::BonusNames(config.gameID), rules);

    ctrl.bonusHolder = &kit.BonusHolder(table, BonusHandOver::HolderFor(BonusHandOver::Table::AMAZON));
    kit.Overlays(table, ctrl, offerDialog);
    ctrl.audioCtrl = &kit.Audio01(table, "g2_");
}
}  // namespace

// Both builders keep the manager by reference, so it has to outlive them. They share this file's
// art, sounds and bonus holder; G03 is built without the offer dialog.
void GameEXScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(
        NAME, [&manager](Node& root) { Build<Game02Ctrl, SlotAmaz>(manager, root, "G02", true); });
    manager.RegisterBuilder(NAME_HALLOWEEN, [&manager](Node& root) {
        Build<Game02Ctrl_n, SlotHalloEX2>(manager, root, "G03", false);
    });
}
