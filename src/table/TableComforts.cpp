/*
 * Adds autoplay, quick stop and session statistics to a table by building their buttons and panels
 * as child nodes and then watching the table from Update. When the table goes from busy to idle,
 * Update measures what was paid, and while autoplay runs it presses play through PressPlay.
 * OnSpinStarted and OnReelsShown are the hooks into a hand under way: one stops the reels early,
 * the other can end autoplay. Session figures are differences between the machine's running totals
 * and a baseline kept in `sessions`. Attach must come first, since it sets the table pointer that
 * the other methods use unchecked.
 */
#include "table/TableComforts.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "bar/ButtonsCtrl.h"
#include "comfort/Disclosure.h"
#include "comfort/PanelKit.h"
#include "comfort/PlayerSettings.h"
#include "engine/SlotMachine.h"
#include "reels/SlotCtrl.h"
#include "scene/Button.h"
#include "scene/Layout.h"
#include "scene/SceneManager.h"
#include "table/GameTableCtrl.h"
#include "table/LongRunFigures.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
using layout::Label;
using layout::Solid;
using panel_kit::Shield;
// Where the machine's figures come from: the simulator's runs of 10^9 hands, said as a player says it.
constexpr const char* kMachineNote =
    "measured by the simulator\nover a billion hands at the full bet"
    "|medido pelo simulador\nem um bilhão de jogadas com a aposta máxima"
    "|medido por el simulador\nen mil millones de jugadas con la apuesta máxima";

std::string Tr(const char* text) {
    return TextLang::TranslateText(text);
}

// A flat button with the dark face SetLit lights up.
Button& FlatButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& caption,
                   float fontSize) {
    return panel_kit::FlatButton(parent, name, at, size, caption, fontSize, palette::overlay::tableFace);
}

// Works from the caption: its parent is the button, and the face is expected to be that button's
// child 0, with the caption at child 1. A change to that child order would break the lighting.
void SetLit(Text* label, bool lit) {
    if (!label) return;
    label->color = lit ? palette::overlay::dark : Color{};
    if (Node* button = label->GetNode().Parent(); button && button->ChildCount() > 0)
        if (auto* face = button->Child(0).GetComponent<Image>())
            face->color = lit ? palette::overlay::gold : palette::overlay::tableFace;
}

// Gives two decimals: 950 of 1000 is "95.00%", or "95,00%" with a comma. A session without bets
// has a whole of 0 and gives "-" instead of a division by zero.
std::string Percent(int64_t part, int64_t whole, char comma) {
    if (whole <= 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    std::string text = buf;
    for (char& c : text)
        if (c == '.') c = comma;
    return text;
}
}  // namespace

// Reads the table's machine, separator and help pages while building, so these must be set up
// before the call.
TableComforts& TableComforts::Attach(GameTableCtrl& table) {
    Node& node = table.GetNode().AddChild("comforts");
    auto& ctrl = node.AddComponent<TableComforts>();
    ctrl.table_ = &table;
    ctrl.manager_ = table.GetNode().Manager();
    ctrl.quick_ = PlayerSettings::Current().quickSpin;
    // A key or click on an ad in front of the table (its CLOSE among them) is not the player's stop.
    if (ctrl.manager_)
        ctrl.listener_ = ctrl.manager_->AddInputListener([&ctrl] {
            if (!MyAds::FullScreenAdOnScreen()) ctrl.inputSeen_ = true;
        });

    // The three buttons stand in the left column, above the bet displays; they step aside while the
    // help, a bonus screen or an ad break is in front.
    Node& buttons = node.AddChild("buttons");
    ctrl.buttons = &buttons;
    Button& autoButton = FlatButton(buttons, "auto", {-835, 372}, {230, 64}, "", 30.0f);
    autoButton.Bind(ctrl, &TableComforts::OnAutoClick);
    autoButton.keys = {Key::A};
    ctrl.txtAuto = autoButton.GetNode().Child(1).GetComponent<Text>();
    Button& quick = FlatButton(buttons, "quick", {-835, 296}, {230, 64}, "", 24.0f);
    quick.Bind(ctrl, &TableComforts::OnQuickClick);
    quick.keys = {Key::Q};
    ctrl.txtQuick = quick.GetNode().Child(1).GetComponent<Text>();
    Button& stats =
        FlatButton(buttons, "stats", {-835, 220}, {230, 64}, Tr("STATS|ESTATÍSTICA|ESTADÍSTICA"), 24.0f);
    stats.Bind(ctrl, &TableComforts::OnStatsClick);
    stats.keys = {Key::S};

    // Autoplay's choice: 1..4 pick 10, 25, 50 or 100 hands; A or Esc cancel.
    Node& choice = Shield(node, "autoChoice");
    ctrl.choicePanel = &choice;
    Node& choiceBox = Solid(choice, "box", {0, 40}, {1000, 360}, palette::overlay::gold);
    Solid(choiceBox, "face", {}, {992, 352}, palette::overlay::panelFace);
    Label(choiceBox, "title", {0, 120}, {960, 60},
          Tr("AUTOPLAY: HOW MANY HANDS?|JOGO AUTOMÁTICO: QUANTAS JOGADAS?"
             "|JUEGO AUTOMÁTICO: ¿CUÁNTAS JUGADAS?"),
          38.0f, palette::overlay::gold);
    const Key choiceKeys[4] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    // The buttons are centred at x = -300, -100, 100 and 300. Each takes its key from choiceKeys
    // by index, so AUTOPLAY_CHOICES must not grow past four entries without more keys.
    for (std::size_t i = 0; i < AUTOPLAY_CHOICES.size(); ++i) {
        Button& pick = FlatButton(choiceBox, "hands" + std::to_string(AUTOPLAY_CHOICES[i]),
                                  {-300.0f + 200.0f * static_cast<float>(i), 10}, {170, 110},
                                  std::to_string(AUTOPLAY_CHOICES[i]), 52.0f);
        pick.Bind(ctrl, &TableComforts::OnAutoChoice, AUTOPLAY_CHOICES[i]);
        pick.keys = {choiceKeys[i]};
    }
    Button& cancel =
        FlatButton(choiceBox, "cancel", {0, -115}, {300, 70}, Tr("CANCEL|CANCELAR|CANCELAR"), 32.0f);
    cancel.onClick = [&choice](int32_t) { choice.SetActive(false); };
    cancel.keys = {Key::Escape, Key::A};
    choice.SetActive(false);

    // The statistics: this session on the left, the machine's long run on the right.
    Node& panel = Shield(node, "statsPanel");
    ctrl.statsPanel = &panel;
    Node& box = Solid(panel, "box", {0, 40}, {1300, 640}, palette::overlay::gold);
    Solid(box, "face", {}, {1292, 632}, palette::overlay::panelFace);
    Label(box, "session", {-325, 260}, {600, 60}, Tr("THIS SESSION|NESTA SESSÃO|ESTA SESIÓN"), 40.0f,
          palette::overlay::gold);
    Label(box, "machine", {325, 260}, {600, 60}, Tr("THE MACHINE|A MÁQUINA|LA MÁQUINA"), 40.0f,
          palette::overlay::gold);
    // The labels are one text of six lines, and RefreshStats writes the values as another with the
    // same order and line count. A row added here needs its value added there, or the columns no
    // longer match; the same holds for the two machine lines below.
    Text& sessionLabels = Label(
        box, "sessionLabels", {-380, 20}, {460, 380},
        Tr("Hands|Jogadas|Jugadas") + "\n" + Tr("Credits bet|Créditos apostados|Créditos apostados") + "\n" +
            Tr("Credits won|Créditos ganhos|Créditos ganados") + "\n" + Tr("Return|Retorno|Retorno") + "\n" +
            Tr("Biggest win|Maior prêmio|Mayor premio") + "\n" + Tr("Bonus games|Jogos bônus|Juegos de bono"),
        30.0f, palette::overlay::soft);
    sessionLabels.alignment = TextAlign::Left;
    ctrl.txtSessionValues = &Label(box, "sessionValues", {-190, 20}, {200, 380}, "", 30.0f);
    ctrl.txtSessionValues->alignment = TextAlign::Right;
    Text& machineLabels = Label(box, "machineLabels", {270, 92}, {460, 110},
                                Tr("Long-run return|Retorno a longo prazo|Retorno a largo plazo") + "\n" +
                                    Tr("Hit rate|Taxa de acerto|Tasa de aciertos"),
                                30.0f, palette::overlay::soft);
    machineLabels.alignment = TextAlign::Left;
    ctrl.txtMachineValues = &Label(box, "machineValues", {500, 92}, {200, 110}, "", 30.0f);
    ctrl.txtMachineValues->alignment = TextAlign::Right;
    Label(box, "machineNote", {325, -40}, {600, 120}, Tr(kMachineNote), 26.0f, palette::overlay::soft);
    Button& close = FlatButton(box, "close", {0, -255}, {300, 70}, Tr("CLOSE|FECHAR|CERRAR"), 32.0f);
    close.onClick = [&panel](int32_t) { panel.SetActive(false); };
    close.keys = {Key::Escape, Key::S};
    panel.SetActive(false);

    // The first help page tells what the credits are and what the machine returns in the long run.
    if (!table.helpPages.empty()) {
        // A machine without an entry still gets the sentence, with "-" in place of the percentage.
        const LongRunFigures::Entry* figures = LongRunFigures::Find(table.slot->GetConfig().gameID);
        const std::string rtp = LongRunFigures::Percent(figures ? figures->rtp : nullptr,
                                                        table.commaChar.empty() ? '.' : table.commaChar[0]);
        // The figure is put into all three languages before translation, so the whole text can go
        // through TranslateText as one string.
        const std::string longRun = "Long-run return of this machine: " + rtp +
                                    " (simulated)|Retorno a longo prazo desta máquina: " + rtp +
                                    " (simulado)|Retorno a largo plazo de esta máquina: " + rtp +
                                    " (simulado)";
        Label(*table.helpPages.front(), "disclosure", {0, -318}, {1500, 60},
              Tr(Disclosure::PLAY_CREDITS) + "\n" + TextLang::TranslateText(longRun), 24.0f,
              palette::overlay::soft);
    }

    // Called for its side effect: it records the baseline now, so the session counts from the
    // opening of the table and not from the first look at the statistics.
    ctrl.MySession();
    // Starting from the present payout keeps earlier winnings out of the first hand's win.
    ctrl.creditOutWhenIdle_ = table.slot->GetData().creditOut;
    ctrl.RefreshLabels();
    return ctrl;
}

// The listener refers to this component, so it has to be removed before the component is gone. A
// listener_ of 0 stands for no registration.
TableComforts::~TableComforts() {
    if (manager_ && listener_ != 0) manager_->RemoveInputListener(listener_);
}

// Finds the baseline under the machine's id or takes it from the current totals. An existing entry
// is left as it is, so coming back to a machine continues its session for as long as `sessions`
// keeps the entry.
TableComforts::Session& TableComforts::MySession() const {
    const SlotData& data = table_->slot->GetData();
    const std::string& id = table_->slot->GetConfig().gameID;
    auto it = sessions.find(id);
    if (it == sessions.end()) {
        Session start;
        start.hands = data.hands;
        start.creditIn = data.creditIn;
        start.creditOut = data.creditOut;
        // The int64_t start value makes the whole sum 64-bit, whatever type the counts have.
        start.bonusGames = std::accumulate(data.bonusCount.begin(), data.bonusCount.end(), int64_t{0});
        it = sessions.emplace(id, start).first;
    }
    return it->second;
}

// Subtracts the baseline from the running totals: 120 hands at the start and 150 now give 30.
// Totals that have dropped below the baseline show as 0 instead of a negative number. The biggest
// win is no difference; Update records it in the session.
TableComforts::Figures TableComforts::SessionFigures() const {
    const SlotData& data = table_->slot->GetData();
    const Session& s = MySession();
    Figures f;
    f.hands = std::max<int64_t>(0, data.hands - s.hands);
    f.bet = std::max<int64_t>(0, data.creditIn - s.creditIn);
    f.won = std::max<int64_t>(0, data.creditOut - s.creditOut);
    f.bonusGames = std::max<int64_t>(
        0, std::accumulate(data.bonusCount.begin(), data.bonusCount.end(), int64_t{0}) - s.bonusGames);
    f.biggestWin = s.biggestWin;
    return f;
}

// Help counts as busy, so closing it also passes through Update's busy-to-idle branch, where an
// unchanged payout records no win.
bool TableComforts::TableIdle() const {
    return !table_->animating && !table_->isHelping && !table_->slotCtrl->IsSpinning();
}

// The order matters: the payout is compared before creditOutWhenIdle_ is refreshed, and input is
// looked at before PressPlay, so a stop wins over the next hand.
void TableComforts::Update(float) {
    const bool busy = !TableIdle();
    const SlotData& data = table_->slot->GetData();
    if (wasBusy_ && !busy) {
        // A hand (with its bonus games) has been paid: what it won is the machine's payout since.
        const int64_t won = data.creditOut - creditOutWhenIdle_;
        Session& s = MySession();
        // With 5000 paid out when last idle and 5240 now, won is 240 and replaces a smaller
        // record. Capping before the cast keeps a huge value from wrapping.
        if (won > 0)
            s.biggestWin = std::max(s.biggestWin, static_cast<uint32_t>(std::min<int64_t>(won, UINT32_MAX)));
    }
    // Refreshed on every idle update, so a payout change between hands is not counted as part of
    // the next hand's win.
    if (!busy) creditOutWhenIdle_ = data.creditOut;
    wasBusy_ = busy;
    if (buttons) {
        const GameTableCtrl& t = *table_;
        const bool inFront = t.isHelping || data.state != SlotState::BET || t.BonusScreenShown() ||
                             (t.askIntersRewarded && t.askIntersRewarded->GetNode().ActiveInHierarchy()) ||
                             (t.interstitialObj && t.interstitialObj->ActiveInHierarchy());
        // The two being equal means the buttons are in the wrong state, so SetActive is called
        // just on a change.
        if (buttons->ActiveSelf() == inFront) buttons->SetActive(!inFront);
    }
    if (statsPanel && statsPanel->ActiveSelf()) RefreshStats();

    if (!running_) {
        // Input from before a run is dropped, so it cannot stop autoplay later.
        inputSeen_ = false;
        return;
    }
    // Tested before busy, so a press in the middle of a hand ends autoplay at once; the hand
    // itself plays on.
    if (inputSeen_) {
        StopAutoplay();
        return;
    }
    if (busy) return;
    PressPlay();
}

// Goes through the table's own play button, so an automatic hand meets the same ad breaks as a
// pressed one. A plain return leaves autoplay running and Update tries again; StopAutoplay ends
// the run.
void TableComforts::PressPlay() {
    GameTableCtrl& t = *table_;
    // The offer needs the player's own answer, so autoplay does not wait behind it.
    if (t.askIntersRewarded && t.askIntersRewarded->GetNode().ActiveInHierarchy()) {
        StopAutoplay();
        return;
    }
    // An ad break: its countdown, then the ad in front of the table; the hands go on after it.
    if ((t.interstitialObj && t.interstitialObj->ActiveInHierarchy()) || MyAds::FullScreenAdOnScreen())
        return;
    Button* play =
        t.buttonsCtrl ? t.buttonsCtrl->btList[static_cast<std::size_t>(GameTableCtrl::ID_PLAY)] : nullptr;
    if (!play) {
        StopAutoplay();
        return;
    }
    // If Space would not reach the play button at this moment, autoplay waits too.
    if (manager_ && manager_->ButtonForKey(Key::Space) != play) return;
    // This is also the normal end of a run: the last hand brings left_ to 0, and the stop comes
    // here once the table is idle again.
    if (left_ <= 0 || t.slot->GetCredit() < t.slot->GetPrice()) {
        StopAutoplay();
        return;
    }
    if (!play->Press()) {
        StopAutoplay();
        return;
    }
    // An animating table after the press means a hand began. Only then is one taken off, so a
    // press used up by an ad break costs no hand.
    if (t.animating) {
        --left_;
        RefreshLabels();
        return;
    }
    // No hand: a break started (wait for it), or the offer or a refusal (stop).
    if (!(t.interstitialObj && t.interstitialObj->ActiveInHierarchy())) StopAutoplay();
}

// Depends on quick_ alone, so it applies to hands the player starts as well as to autoplay's.
void TableComforts::OnSpinStarted() {
    if (quick_) table_->slotCtrl->FastStop();
}

void TableComforts::OnReelsShown(const SlotResult& result, bool panelCount) {
    if (!running_) return;
    // Widened before multiplying, so the threshold is not cut to 32 bits.
    const uint64_t bigWin = static_cast<uint64_t>(BIG_WIN_TIMES) * table_->slot->GetPrice();
    if (panelCount || table_->slot->GetData().state != SlotState::BET || result.GetPrize() >= bigWin)
        StopAutoplay();
}

// While autoplay runs, the button just stops it. Otherwise it toggles the choice panel, which
// needs an idle table and a machine that is not a simulator.
void TableComforts::OnAutoClick() {
    if (running_) {
        StopAutoplay();
        return;
    }
    if (!TableIdle() || table_->slot->IsSimulator() || !choicePanel) return;
    choicePanel->SetActive(!choicePanel->ActiveSelf());
}

// The table may have become busy while the panel was open, so idleness is checked again; the panel
// closes either way. No hand starts here: Update presses play once it finds the table idle.
void TableComforts::OnAutoChoice(int32_t hands) {
    if (choicePanel) choicePanel->SetActive(false);
    if (!TableIdle()) return;
    running_ = true;
    left_ = hands;
    // The press that chose is not one that stops it.
    inputSeen_ = false;
    RefreshLabels();
}

// Ends the run without touching a hand under way. Calling it when autoplay is already off does no
// more than redraw the labels.
void TableComforts::StopAutoplay() {
    running_ = false;
    left_ = 0;
    inputSeen_ = false;
    RefreshLabels();
}

void TableComforts::OnQuickClick() {
    quick_ = !quick_;
    // Starts from the current settings and changes one field, so saving leaves the others as they
    // were.
    PlayerSettings settings = PlayerSettings::Current();
    settings.quickSpin = quick_;
    settings.SaveCurrent();
    RefreshLabels();
}

void TableComforts::OnStatsClick() {
    if (!statsPanel) return;
    statsPanel->SetActive(!statsPanel->ActiveSelf());
    // Filled in at once so the panel does not open on old values; Update keeps it current while it
    // is shown.
    RefreshStats();
}

// The count shown is of hands still to start: during the first hand of 10 it reads 9.
void TableComforts::RefreshLabels() {
    if (txtAuto)
        txtAuto->text = running_ ? Tr("AUTO|AUTO|AUTO") + " " + std::to_string(left_) : Tr("AUTO|AUTO|AUTO");
    SetLit(txtAuto, running_);
    if (txtQuick)
        txtQuick->text =
            quick_ ? Tr("QUICK: ON|RÁPIDO: SIM|RÁPIDO: SÍ") : Tr("QUICK: OFF|RÁPIDO: NÃO|RÁPIDO: NO");
    SetLit(txtQuick, quick_);
}

// The session's return comes from live totals, won over bet, while the machine's column is fixed
// text from the simulator's table.
void TableComforts::RefreshStats() {
    const char comma = table_->commaChar.empty() ? '.' : table_->commaChar[0];
    const Figures f = SessionFigures();
    if (txtSessionValues)
        txtSessionValues->text = std::to_string(f.hands) + "\n" + std::to_string(f.bet) + "\n" +
                                 std::to_string(f.won) + "\n" + Percent(f.won, f.bet, comma) + "\n" +
                                 std::to_string(f.biggestWin) + "\n" + std::to_string(f.bonusGames);
    const LongRunFigures::Entry* figures = LongRunFigures::Find(table_->slot->GetConfig().gameID);
    if (txtMachineValues)
        txtMachineValues->text = LongRunFigures::Percent(figures ? figures->rtp : nullptr, comma) + "\n" +
                                 LongRunFigures::Percent(figures ? figures->hitRate : nullptr, comma);
}
