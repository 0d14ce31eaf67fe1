#include "table/GameClassicScene.h"

#include "ads/AskIntersRewarded.h"
#include "theme/Palette.h"

#include <string>

#include "bar/ButtonsCtrl.h"
#include "bar/Game01Audio.h"
#include "machines/SlotGame01.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "reels/IconCtrlHallo.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/AudioSource.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/DesignMachine.h"
#include "table/Game01Ctrl.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"
#include "text/Language.h"

namespace {
constexpr Vec2 kReels{0.0f, 40.0f};

// Child 2 of a line's bet texts: shown while the line is not played (see Game01Ctrl). Every line's bet
// is charged whatever LINES says, so a line that cannot win stays on screen, crossed out: a grey ghost of
// its marker (the reel window hides the marker itself) and a red stroke through the marker and both bet
// texts.
void LineOffMark(Node& line, int32_t index, Vec2 marker, Sprite markerArt) {
    using Kit = TableSceneKit;
    Node& off = line.AddChild("off");
    const float size = ReelWindow::MarkerSize(5);
    Node& ghost = Kit::Picture(off, "marker", marker, {size, size}, markerArt, palette::classic::markerGhost);
    Kit::Label(ghost, "number", {}, {size, size}, std::to_string(index + 1), size * 0.5f,
               palette::classic::markerGhostNumber);
    Kit::Picture(off, "strokeLeft", {marker.x - 38.0f, marker.y}, {132, 6}, Sprite{},
                 palette::classic::markerStroke, true);
    Kit::Picture(off, "strokeRight", {2.0f * kReels.x - marker.x, marker.y}, {52, 6}, Sprite{},
                 palette::classic::markerStroke, true);
    off.SetActive(false);
}
}  // namespace

void GameClassicScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void GameClassicScene::Build(SceneManager& manager, Node& root) {
    using Kit = TableSceneKit;
    const TableSceneKit kit(manager, "g1");
    const DesignMachine<SlotGame01> design("G01");
    const SlotConfig& config = design.machine.GetConfig();

    Node& table = kit.TableNode(root);
    auto& ctrl = table.AddComponent<Game01Ctrl>();
    // Captions: the English overlay the table shows in English; in the other languages they are part
    // of the background picture (here: captions built in that language under the background).
    const Kit::Frame frame = kit.TableFrame(
        table, ctrl,
        {{-620, 470}, {620, 470}, {-790, -80}, {-790, 120}, {790, 20}, {420, 110}, {300, 100}, ""}, true);
    Text& jackpot = kit.DisplayPanel(frame.panels, frame.display, frame.captions, "jackpot", {0, 470},
                                     {520, 110}, "JACKPOT|ACUMULADO|ACUMULADO");
    jackpot.color = palette::tables::caption;

    ctrl.slotCtrl = &kit.Reels(table, config, kReels,
                               [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); });

    // Each line's bet beside its marker on the left, and again on the right where the line ends.
    Node& betIcons = table.AddChild("betIconHold");
    ctrl.betIconHold = &betIcons;
    const std::vector<Vec2> markers =
        ReelWindow::MarkerPositions({config.lines.begin(), config.lines.end()}, false);
    for (int32_t i = 0; i < 5; ++i) {
        Node& line = betIcons.AddChild("line" + std::to_string(i));
        const Vec2 marker = markers[std::min<std::size_t>(static_cast<std::size_t>(i), markers.size() - 1)];
        const Color color = ReelWindow::LineColor(i);
        Kit::Label(line, "left", {kReels.x + marker.x - 72.0f, kReels.y + marker.y}, {64, 50}, "", 34.0f,
                   color);
        Kit::Label(line, "right", {kReels.x - marker.x, kReels.y + marker.y}, {64, 50}, "", 34.0f, color);
        LineOffMark(line, i, {kReels.x + marker.x, kReels.y + marker.y}, kit.Art("LineMarker"));
    }

    Node& hint = table.AddChild("msgHowBet");
    ctrl.msgHowBet = &hint;
    hint.localPosition = {0, -250};
    // Plain boxes: the table tints them yellow and fades them.
    Kit::Picture(hint, "box", {0, 0}, {1040, 84}, Sprite{}, palette::tables::howBet, true);
    Node& strip = Kit::Picture(hint, "strip", {0, 0}, {1020, 64}, Sprite{}, palette::tables::howBet, true);
    Kit::Label(strip, "text", {0, 0}, {1000, 60},
               "LINES: WHICH LINES CAN WIN - BET: RAISES EVERY LINE|LINHAS: QUAIS LINHAS GANHAM - APOSTA: "
               "AUMENTA TODAS|LINEAS: QUÉ LÍNEAS GANAN - APUESTA: SUBE TODAS",
               30.0f, palette::tables::howBetText)
        .fit = TextFit::Shrink;

    ctrl.jackpotWinObj = &kit.JackpotWinPanel(table, kReels, "JACKPOT|ACUMULADO|ACUMULADO");

    std::vector<Sprite> helpIcons;
    for (int32_t i = 1; i <= 6; ++i)
        helpIcons.push_back(kit.SpriteNamed("g1ic0" + std::to_string(i)));
    const std::string lines = std::to_string(config.jackpotLines);
    const std::string bet = std::to_string(config.jackpotBet);
    const std::string jackpotRule =
        "FIVE 7s ON A LINE WIN THE JACKPOT SHOWN AT THE TOP\nWHEN THE BET IS " + bet + " ON ALL " + lines +
        " LINES: PRESS BET MAX.\nWITH A SMALLER BET THE JACKPOT IS DIMMED AND THE LINE PAYS ITS PRIZE.\n"
        "EVERY HAND MAKES THE JACKPOT GROW.|CINCO 7 NUMA LINHA GANHAM O ACUMULADO MOSTRADO NO ALTO\nCOM "
        "APOSTA " +
        bet + " NAS " + lines +
        " LINHAS: TOQUE EM APOSTA MÁXIMA.\nCOM APOSTA MENOR O ACUMULADO FICA APAGADO E A LINHA PAGA SEU "
        "PRÊMIO.\n"
        "CADA JOGADA FAZ O ACUMULADO CRESCER.|CINCO 7 EN UNA LÍNEA GANAN EL ACUMULADO DE ARRIBA\nCON "
        "APUESTA " +
        bet + " EN LAS " + lines +
        " LÍNEAS: TOQUE APUESTA MAXIMA.\nCON APUESTA MENOR EL ACUMULADO SE APAGA Y LA LÍNEA PAGA SU PREMIO.\n"
        "CADA JUGADA HACE CRECER EL ACUMULADO.";
    ctrl.helpPagesObj = &kit.HelpPagesFor(table, config, helpIcons, jackpotRule);

    ctrl.bonusHolder = &kit.BonusHolder(table, BonusHandOver::HolderFor(BonusHandOver::Table::CLASSIC));
    kit.Overlays(table, ctrl, true);
    ctrl.audioCtrl = &kit.Audio01(table, "g1_");
}
