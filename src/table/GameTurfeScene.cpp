#include "table/GameTurfeScene.h"

#include <string>
#include <vector>

#include "machines/SlotTurfe.h"
#include "reels/IconCtrlTurfe.h"
#include "reels/SlotCtrl.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "scene/TextFit.h"
#include "table/DesignMachine.h"
#include "table/Game04Ctrl.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"
#include "theme/Palette.h"

namespace {
using Kit = TableSceneKit;
constexpr Vec2 kReels{0.0f, 30.0f};

std::string JackpotRule(const SlotConfig& config) {
    const std::string lines = std::to_string(config.jackpotLines);
    return "THE JACKPOT IS OPEN WITH ALL " + lines +
           " LINES BET: IT SHINES GREEN.\n"
           "BET MAX OPENS IT. WITH FEWER LINES IT IS GREY\nAND THE LINE PAYS ITS PRIZE. EVERY HAND MAKES IT "
           "GROW." +
           "|O ACUMULADO ABRE COM AS " + lines +
           " LINHAS APOSTADAS: FICA VERDE.\n"
           "APOSTA MÁXIMA ABRE. COM MENOS LINHAS FICA CINZA\nE A LINHA PAGA SEU PRÊMIO. CADA JOGADA O FAZ "
           "CRESCER." +
           "|EL ACUMULADO SE ABRE CON LAS " + lines +
           " LÍNEAS APOSTADAS: BRILLA VERDE.\n"
           "APUESTA MAXIMA LO ABRE. CON MENOS LÍNEAS SE VE GRIS\nY LA LÍNEA PAGA SU PREMIO. CADA JUGADA LO "
           "HACE CRECER.";
}
}  // namespace

void GameTurfeScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void GameTurfeScene::Build(SceneManager& manager, Node& root) {
    const Kit kit(manager, "g4");
    const DesignMachine<SlotTurfe> design("G04");
    const SlotConfig& config = design.machine.GetConfig();

    Node& table = kit.TableNode(root);
    auto& ctrl = table.AddComponent<Game04Ctrl>();
    // Display children: 0 credit, 1 prize, 2 total bet, 3 bet, 4 paid, then 5 jackpot, 6 the message line.
    // The top of the left column stays free for the autoplay buttons.
    const Kit::Frame frame = kit.TableFrame(
        table, ctrl,
        {{-620, 470}, {620, 470}, {-790, -210}, {-790, -60}, {-790, 90}, {420, 110}, {300, 110}, ""}, false);
    kit.DisplayPanel(frame.panels, frame.display, frame.captions, "jackpot", {0, 470}, {520, 110},
                     "JACKPOT|ACUMULADO|ACUMULADO")
        .color = palette::turf::green;
    // The message line: a tote board on the right of the reels (the table writes and colours it).
    Kit::Picture(frame.panels, "messageBoard", {790, 80}, {320, 300}, kit.Art("Board"));
    // A prize of many digits makes the line narrower rather than spill over the board.
    Kit::Label(frame.display, "message", {790, 80}, {290, 200}, "", 30.0f).fit = TextFit::Shrink;

    // The animated cells show their icon on the cell's own image.
    ctrl.slotCtrl = &kit.Reels(
        table, config, kReels,
        [](Node& cell) -> IconCtrl& {
            cell.GetComponent<Image>()->color = palette::tint::plain;
            return cell.AddComponent<IconCtrlTurfe>();
        },
        false);
    // The window is solid: the course behind the table (sky, crowd, rails) must not show between the
    // cells.
    auto& windowBack = ctrl.slotCtrl->GetNode().AddComponent<Image>(Sprite{}, palette::turf::window);
    windowBack.solid = true;
    windowBack.raycastTarget = false;

    Node& jackpotWin = kit.JackpotWinPanel(table, kReels, "JACKPOT!|ACUMULADO!|ACUMULADO!");
    jackpotWin.Child(0).GetComponent<Text>()->color = palette::turf::green;
    jackpotWin.Child(1).GetComponent<Text>()->color = palette::turf::brass;
    ctrl.jackpotWinObj = &jackpotWin;

    // Each icon's still picture: the first of its ten slices.
    const std::vector<Sprite> sheet = manager.Sprites().Sheet("g4icons");
    std::vector<Sprite> icons;
    for (std::size_t i = 0; i < config.GetPrizeTable().size(); ++i)
        icons.push_back(i * 10 < sheet.size() ? sheet[i * 10] : Sprite{});
    ctrl.helpPagesObj = &kit.HelpPagesFor(table, config, icons, JackpotRule(config), {},
                                          HelpPages::BonusNames(config.gameID));

    // The horse boxes (bonus 3) on child 1, the race (bonus 8) on child 6; the others stay empty.
    ctrl.bonusHolder = &kit.BonusHolder(table, BonusHandOver::TurfHolder());

    // "And they're off": shown before a bonus screen opens.
    Node& goBonus = Kit::Picture(table, "goBonus", kReels, {1000, 340}, kit.Art("GoBonus"));
    ctrl.goBonus = &goBonus;
    Kit::Label(goBonus, "title", {0, 40}, {900, 150}, "BONUS!", 130.0f, palette::turf::cream);
    Kit::Label(goBonus, "note", {0, -90}, {900, 60},
               "AND THEY'RE OFF...|FOI DADA A LARGADA...|¡Y ARRANCAN...!", 44.0f, palette::turf::brass);

    kit.Overlays(table, ctrl, true);
    ctrl.audioCtrl = &kit.Audio04(table, "g4_");
}
