#include "table/GameSinucaScene.h"

#include <string>

#include "ads/AskIntersRewarded.h"
#include "bar/ButtonsCtrl.h"
#include "bar/Game01Audio.h"
#include "bonus/BonusScenes.h"
#include "reels/IconCtrlHallo.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/AudioSource.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/DesignMachine.h"
#include "table/Game03Ctrl.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"

namespace {
constexpr Vec2 kReels{0.0f, 30.0f};
constexpr Color kPumpkin{1.0f, 0.62f, 0.18f, 1.0f};
constexpr Color kGhost{0.86f, 0.78f, 1.0f, 1.0f};
}  // namespace

void GameSinucaScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void GameSinucaScene::Build(SceneManager& manager, Node& root) {
    using Kit = TableSceneKit;
    const TableSceneKit kit(manager, "g3");
    const DesignMachine design("G03");
    const SlotConfig& config = design.Config();

    Node& table = root.AddChild("table");
    table.size = {1920.0f, 1080.0f};
    table.AddComponent<Image>(kit.Art("Back")).raycastTarget = false;
    auto& ctrl = table.AddComponent<Game03Ctrl>();
    ctrl.dontDestroyTemplate = &DontDestroy::Template();

    // Captions are built in the player's language; the table has no English overlay.
    Node& panels = table.AddChild("panels");
    Node& captions = table.AddChild("captions");
    Node& display = table.AddChild("display");
    ctrl.display = &display;
    const Vec2 side{300.0f, 110.0f};
    kit.DisplayPanel(panels, display, captions, "credit", {-790, 230}, side, "CREDIT|CRÉDITO|CRÉDITO");
    kit.DisplayPanel(panels, display, captions, "prize", {790, 230}, side, "PRIZE|PRÊMIO|PREMIO");
    kit.DisplayPanel(panels, display, captions, "betTotal", {-790, -130}, side,
                     "TOTAL BET|APOSTA TOTAL|APUESTA TOTAL");
    kit.DisplayPanel(panels, display, captions, "bet", {-790, 50}, side, "BET|APOSTA|APUESTA");
    kit.DisplayPanel(panels, display, captions, "paid", {790, 50}, side, "");
    // The three jackpots across the top, the biggest in the middle.
    const struct {
        const char* name;
        Vec2 at;
        Vec2 size;
        const char* caption;
    } jackpots[3] = {
        {"jackpot1", {0, 470}, {520, 110}, "JACKPOT 1|ACUMULADO 1|ACUMULADO 1"},
        {"jackpot2", {-600, 470}, {420, 110}, "JACKPOT 2|ACUMULADO 2|ACUMULADO 2"},
        {"jackpot3", {600, 470}, {420, 110}, "JACKPOT 3|ACUMULADO 3|ACUMULADO 3"},
    };
    for (const auto& j : jackpots)
        kit.DisplayPanel(panels, display, captions, j.name, j.at, j.size, j.caption).color = kPumpkin;

    ReelWindow::Style style;
    for (const auto& line : config.lines)
        style.payLines.push_back(line);
    style.verticalLines = config.verticalLinesStart >= 0;
    style.frame = kit.Art("ReelFrame");
    style.marker = kit.Art("LineMarker");
    style.lineBar = kit.SpriteNamed("lineBar");
    style.makeCell = [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); };
    ctrl.slotCtrl = &ReelWindow::Build(table, kReels, style);

    Node& jackpotWin = Kit::Picture(table, "jackpotWin", kReels, {900, 320}, kit.Art("JackpotPanel"));
    ctrl.jackpotWinObj = &jackpotWin;
    Kit::Label(jackpotWin, "amount", {0, -30}, {800, 140}, "", 110.0f, kPumpkin);
    Kit::Label(jackpotWin, "title", {0, 95}, {800, 60}, "JACKPOT!|ACUMULADO!|ACUMULADO!", 52.0f, kGhost);

    Node& help = table.AddChild("helpPages");
    ctrl.helpPagesObj = &help;
    HelpPages::Style helpStyle;
    helpStyle.pageBack = kit.Art("HelpBack");
    for (int32_t i = 1; i <= 10; ++i)
        helpStyle.icons.push_back(kit.SpriteNamed((i < 10 ? "icon0" : "icon") + std::to_string(i)));
    helpStyle.lineBar = style.lineBar;
    const std::string bet = std::to_string(config.jackpotBet);
    const std::string lines = std::to_string(config.jackpotLines);
    helpStyle.jackpotRule =
        "THE JACKPOTS ARE OPEN WITH A BET OF " + bet + " OR MORE ON ALL " + lines +
        " LINES (BET MAX OPENS THEM).\nA DIMMED JACKPOT CANNOT BE WON: THE LINE PAYS ITS PRIZE.\n"
        "EVERY HAND MAKES THE THREE JACKPOTS GROW.|OS ACUMULADOS ABREM COM APOSTA " +
        bet + " OU MAIS NAS " + lines +
        " LINHAS (APOSTA MÁXIMA ABRE).\nUM ACUMULADO APAGADO NÃO PODE SER GANHO: A LINHA PAGA SEU PRÊMIO.\n"
        "CADA JOGADA FAZ OS TRÊS ACUMULADOS CRESCEREM.|LOS ACUMULADOS SE ABREN CON APUESTA " +
        bet + " O MÁS EN LAS " + lines +
        " LÍNEAS (APUESTA MAXIMA LOS ABRE).\nUN ACUMULADO APAGADO NO SE PUEDE GANAR: LA LÍNEA PAGA SU "
        "PREMIO.\nCADA JUGADA HACE CRECER LOS TRES ACUMULADOS.";
    HelpPages::Build(help, config, helpStyle);

    // The bonus screens, by child: boxes, cauldrons, pumpkins, roulette, dice (bonus 1..5).
    Node& bonusHolder = table.AddChild("bonusHolder");
    ctrl.bonusHolder = &bonusHolder;
    const BonusScreenId screens[] = {BonusScreenId::G3B01, BonusScreenId::G3B02, BonusScreenId::G3B03,
                                     BonusScreenId::G3B04, BonusScreenId::G3B05};
    for (BonusScreenId id : screens)
        BonusScenes::Build(id, bonusHolder.AddChild("bonus" + std::to_string(bonusHolder.ChildCount() + 1)),
                           manager);

    ctrl.buttonsCtrl = &kit.ButtonBar(table, -420.0f);
    ctrl.simulator = &Kit::SimulatorScreen(table);
    ctrl.interstitialObj = &Kit::InterstitialPanel(table);
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(table);

    Node& audio = table.AddChild("audio");
    auto& player = audio.AddComponent<Game01Audio>();
    player.oneShotChannel = &audio.AddChild("oneShot").AddComponent<AudioSource>();
    player.loopChannel = &audio.AddChild("loop").AddComponent<AudioSource>();
    player.AssignClips(manager.Sounds(), "g3_");
    ctrl.audioCtrl = &player;
}
