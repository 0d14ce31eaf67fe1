#include "table/GameTurfeScene.h"

#include <string>

#include "ads/AskIntersRewarded.h"
#include "bar/ButtonsCtrl.h"
#include "bar/Game04Audio.h"
#include "bonus/BonusScenes.h"
#include "reels/IconCtrlTurfe.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/AudioSource.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/DesignMachine.h"
#include "table/Game04Ctrl.h"
#include "table/HelpPages.h"
#include "table/TableSceneKit.h"

namespace {
constexpr Vec2 kReels{0.0f, 30.0f};
constexpr Color kBrass{0.95f, 0.8f, 0.42f, 1.0f};
constexpr Color kCream{1.0f, 0.96f, 0.82f, 1.0f};
}  // namespace

void GameTurfeScene::Register(SceneManager& manager) {
    manager.RegisterBuilder(NAME, [&manager](Node& root) { Build(manager, root); });
}

void GameTurfeScene::Build(SceneManager& manager, Node& root) {
    using Kit = TableSceneKit;
    const TableSceneKit kit(manager, "g4");
    const DesignMachine design("G04");
    const SlotConfig& config = design.Config();

    Node& table = root.AddChild("table");
    table.size = {1920.0f, 1080.0f};
    table.AddComponent<Image>(kit.Art("Back")).raycastTarget = false;
    auto& ctrl = table.AddComponent<Game04Ctrl>();
    ctrl.dontDestroyTemplate = &DontDestroy::Template();

    Node& panels = table.AddChild("panels");
    Node& captions = table.AddChild("captions");
    Node& display = table.AddChild("display");
    ctrl.display = &display;
    const Vec2 top{420.0f, 110.0f};
    const Vec2 side{300.0f, 110.0f};
    kit.DisplayPanel(panels, display, captions, "credit", {-620, 470}, top, "CREDIT|CRÉDITO|CRÉDITO");
    kit.DisplayPanel(panels, display, captions, "prize", {620, 470}, top, "PRIZE|PRÊMIO|PREMIO");
    kit.DisplayPanel(panels, display, captions, "betTotal", {-790, -130}, side,
                     "TOTAL BET|APOSTA TOTAL|APUESTA TOTAL");
    kit.DisplayPanel(panels, display, captions, "bet", {-790, 50}, side, "BET|APOSTA|APUESTA");
    kit.DisplayPanel(panels, display, captions, "paid", {-790, 230}, side, "");
    kit.DisplayPanel(panels, display, captions, "jackpot", {0, 470}, {520, 110}, "JACKPOT|ACUMULADO|ACUMULADO")
        .color = {0, 1, 0, 1};
    // The message line: a tote board on the right of the reels (the table writes and colours it).
    Kit::Picture(panels, "messageBoard", {790, 80}, {320, 300}, kit.Art("Board"));
    Text& message = Kit::Label(display, "message", {790, 80}, {300, 200}, "", 30.0f);
    message.bold = true;

    ReelWindow::Style style;
    for (const auto& line : config.lines)
        style.payLines.push_back(line);
    style.frame = kit.Art("ReelFrame");
    style.marker = kit.Art("LineMarker");
    style.lineBar = kit.SpriteNamed("lineBar");
    // The animated cells show their icon on the cell's own image.
    style.iconChild = false;
    style.makeCell = [](Node& cell) -> IconCtrl& {
        cell.GetComponent<Image>()->color = {1, 1, 1, 1};
        return cell.AddComponent<IconCtrlTurfe>();
    };
    ctrl.slotCtrl = &ReelWindow::Build(table, kReels, style);

    Node& jackpotWin = Kit::Picture(table, "jackpotWin", kReels, {900, 320}, kit.Art("JackpotPanel"));
    ctrl.jackpotWinObj = &jackpotWin;
    Kit::Label(jackpotWin, "amount", {0, -30}, {800, 140}, "", 110.0f, {0, 1, 0, 1});
    Kit::Label(jackpotWin, "title", {0, 95}, {800, 60}, "JACKPOT!|ACUMULADO!|ACUMULADO!", 52.0f, kBrass);

    Node& help = table.AddChild("helpPages");
    ctrl.helpPagesObj = &help;
    HelpPages::Style helpStyle;
    helpStyle.pageBack = kit.Art("HelpBack");
    const std::vector<Sprite> icons = manager.Sprites().Sheet("g4icons");
    for (std::size_t i = 0; i < config.GetPrizeTable().size(); ++i)
        helpStyle.icons.push_back(i * 10 < icons.size() ? icons[i * 10] : Sprite{});
    helpStyle.lineBar = style.lineBar;
    const std::string lines = std::to_string(config.jackpotLines);
    helpStyle.jackpotRule =
        "THE JACKPOT IS OPEN WITH ALL " + lines + " LINES BET (IT SHINES GREEN): PRESS BET MAX.\n"
        "WITH FEWER LINES IT IS GREY AND THE LINE PAYS ITS PRIZE.\nEVERY HAND MAKES THE JACKPOT GROW."
        "|O ACUMULADO ABRE COM AS " + lines + " LINHAS APOSTADAS (FICA VERDE): TOQUE EM APOSTA MÁXIMA.\n"
        "COM MENOS LINHAS ELE FICA CINZA E A LINHA PAGA SEU PRÊMIO.\nCADA JOGADA FAZ O ACUMULADO CRESCER."
        "|EL ACUMULADO SE ABRE CON LAS " + lines + " LÍNEAS APOSTADAS (BRILLA VERDE): TOQUE APUESTA MAXIMA.\n"
        "CON MENOS LÍNEAS SE VE GRIS Y LA LÍNEA PAGA SU PREMIO.\nCADA JUGADA HACE CRECER EL ACUMULADO.";
    HelpPages::Build(help, config, helpStyle);

    // The bonus screens: the horse boxes on child 1 (bonus 3), the race on child 6 (bonus 8).
    Node& bonusHolder = table.AddChild("bonusHolder");
    ctrl.bonusHolder = &bonusHolder;
    for (int32_t child = 0; child < 7; ++child) {
        Node& screen = bonusHolder.AddChild("bonus" + std::to_string(child));
        screen.size = {1920.0f, 1080.0f};
        if (child == 1) BonusScenes::Build(BonusScreenId::G4B02, screen, manager);
        if (child == 6) BonusScenes::Build(BonusScreenId::G04B08, screen, manager);
    }

    // "And they're off": shown before a bonus screen opens.
    Node& goBonus = Kit::Picture(table, "goBonus", kReels, {1000, 340}, kit.Art("GoBonus"));
    ctrl.goBonus = &goBonus;
    Kit::Label(goBonus, "title", {0, 40}, {900, 150}, "BONUS!", 130.0f, kCream).bold = true;
    Kit::Label(goBonus, "note", {0, -90}, {900, 60}, "AND THEY'RE OFF...|FOI DADA A LARGADA...|¡Y ARRANCAN...!",
               44.0f, kBrass);

    ctrl.buttonsCtrl = &kit.ButtonBar(table, -420.0f);
    ctrl.simulator = &Kit::SimulatorScreen(table);
    ctrl.interstitialObj = &Kit::InterstitialPanel(table);
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(table);

    Node& audio = table.AddChild("audio");
    auto& player = audio.AddComponent<Game04Audio>();
    player.oneShotChannel = &audio.AddChild("oneShot").AddComponent<AudioSource>();
    player.loopChannel = &audio.AddChild("loop").AddComponent<AudioSource>();
    player.AssignClips(manager.Sounds(), "g4_");
    ctrl.audioCtrl = &player;
}
