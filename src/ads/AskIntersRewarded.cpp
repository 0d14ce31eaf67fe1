/*
 * Builds the offer dialog out of scene nodes and runs each offer as one polling coroutine.
 * CheckCredit decides from the credit and two remembered flags whether an offer is due, and Show
 * marks it as made. Show then starts AskRoutine, which redraws the caption and polls
 * clickedButton. The button handlers only write that field, so the routine is the one place that
 * reports an answer.
 */
#include "ads/AskIntersRewarded.h"

#include <utility>

#include "ads/MyAds.h"
#include "engine/SlotCredit.h"
#include "engine/SlotMachine.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
using layout::Label;
using layout::Solid;
constexpr uint32_t CREDIT_TO_ASK_AGAIN = 10000;

constexpr float kMessageWidth = 1060.0f;
constexpr float kMessageFont = 46.0f;
// Average advance of a bold capital, in font sizes: what the line breaking below plans with.
constexpr float kCharWidth = 0.68f;

// Labels do not wrap by themselves: breaks a long message into lines at blanks so it fits `width`.
std::string FitToWidth(const std::string& text, float width, float fontSize) {
    if (text.find('\n') != std::string::npos) return text;
    // Rounded down: 1060 / (46 * 0.68) is about 33.9, so a message line is planned for 33
    // characters.
    const auto perLine = static_cast<std::size_t>(width / (fontSize * kCharWidth));
    std::string out;
    std::size_t lineChars = 0;
    std::size_t start = 0;
    // With <= an empty text still makes one pass; the last word leaves start at size + 1, which
    // ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Count characters, not bytes (the texts carry accented letters).
        std::size_t chars = 0;
        for (const char ch : word)
            if ((static_cast<unsigned char>(ch) & 0xC0u) != 0x80u) ++chars;
        // The 1 is the blank before the word: at 33 per line, 30 characters and a word of 3 make
        // 34, so the word starts a new line. A word longer than a whole line stays unbroken on a
        // line of its own.
        if (lineChars > 0 && lineChars + 1 + chars > perLine) {
            out += '\n';
            lineChars = 0;
        } else if (lineChars > 0) {
            out += ' ';
            ++lineChars;
        }
        out += word;
        lineChars += chars;
        start = end + 1;
    }
    return out;
}

}  // namespace

AskIntersRewarded& AskIntersRewarded::Build(Node& parent) {
    // The menu's panel and button art when the sprites are at hand, plain panels otherwise.
    SceneManager* manager = parent.Manager();
    const Sprite panelArt = manager ? manager->Sprites().One("menuPanel") : Sprite{};
    const Sprite buttonArt = manager ? manager->Sprites().One("menuButton") : Sprite{};
    auto decorate = [](Node& n, Sprite art, Color tint) {
        if (art.Empty()) return;
        auto* image = n.GetComponent<Image>();
        image->solid = false;
        image->sprite = art;
        image->color = tint;
    };

    Node& root = Solid(parent, "askIntersRewarded", {}, {1920, 1080}, palette::ads::offerShield);
    root.modal = true;  // its shade covers the banner and the sound buttons too, and they wait
    auto& ctrl = root.AddComponent<AskIntersRewarded>();
    Node& frame = Solid(root, "frame", {0, 20}, {1180, 600}, palette::ads::badge);
    Node& panel = Solid(frame, "panel", {}, {1164, 584}, palette::ads::offerPanel);
    if (!panelArt.Empty()) {
        // The frame shows as an 8-unit rim around the panel. With art it turns transparent but
        // stays active, since the panel hangs under it.
        frame.GetComponent<Image>()->color.a = 0.0f;
        decorate(panel, panelArt, {});
    }
    ctrl.textMessage = &Label(panel, "message", {0, 120}, {kMessageWidth, 240}, "", kMessageFont);
    ctrl.buttonTimer = &Label(panel, "timer", {0, -40}, {1060, 70}, "", 44.0f, palette::ads::timer);
    Node& yes = Solid(panel, "yes", {-230, -190}, {360, 120}, palette::ads::yes);
    decorate(yes, buttonArt, {});
    Label(yes, "label", {0, 4}, {360, 120}, "YES|SIM|SÍ", 50.0f).GetNode().AddComponent<TextLang>();
    yes.AddComponent<Button>().Bind(ctrl, &AskIntersRewarded::OnYesClick);
    Node& no = Solid(panel, "no", {230, -190}, {360, 120}, palette::ads::no);
    decorate(no, buttonArt, palette::ads::noArt);
    Label(no, "label", {0, 4}, {360, 120}, "NO|NÃO|NO", 50.0f).GetNode().AddComponent<TextLang>();
    no.AddComponent<Button>().Bind(ctrl, &AskIntersRewarded::OnNoClick);
    root.SetActive(false);
    return ctrl;
}

bool AskIntersRewarded::CheckCredit(const SlotMachine& slot) {
    if (!MyAds::HasInterstitialRewarded()) return false;
    const uint32_t credit = slot.GetCredit();
    // Strictly above: a credit of exactly 10000 does not re-arm the offer.
    if (credit > CREDIT_TO_ASK_AGAIN) alreadyAsk = false;
    // While the credit is below the price, the flag flips at each call that gets this far, giving
    // true, false, true and so on, whatever alreadyAsk says. A call that can pay sets it back to
    // true, so the next such spell opens with an offer.
    if (credit < slot.GetPrice()) {
        const bool ask = firstTimeWithouCredit;
        firstTimeWithouCredit = !firstTimeWithouCredit;
        return ask;
    }
    firstTimeWithouCredit = true;
    return !alreadyAsk && credit <= SlotCredit::creditLowToAskRewaded;
}

void AskIntersRewarded::Show(const std::string& message, AskIRCallBack onAnswer) {
    alreadyAsk = true;
    if (textMessage) textMessage->text = FitToWidth(message, kMessageWidth, kMessageFont);
    callBack = std::move(onAnswer);
    // An answer left over from the last offer would end the new countdown after its first wait.
    clickedButton = 0;
    const std::string base = TextLang::TranslateText("VIDEO STARTS IN |VÍDEO COMEÇA EM |VIDEO COMIENZA EN ");
    if (buttonTimer) buttonTimer->text = base + "3";
    ++shows_;
    // One countdown at a time: a second offer replaces the first (whose caller is not told).
    StopRoutine(routine_);
    GetNode().SetActive(true);
    routine_ = StartRoutine(AskRoutine(base));
}

void AskIntersRewarded::Hide() {
    GetNode().SetActive(false);
}

void AskIntersRewarded::OnYesClick() {
    clickedButton = 1;
}

void AskIntersRewarded::OnNoClick() {
    clickedButton = -1;
}

// baseText is taken by value so that the coroutine keeps its own copy once Show's local string is
// gone. Unanswered, it waits 3 digits x 10 x 0.1 s and then 4 x 0.1 s at zero, about 3.4 s in all.
Routine AskIntersRewarded::AskRoutine(std::string baseText) {
    const uint32_t show = shows_;
    bool answered = false;
    for (const char* digit : {"3", "2", "1"}) {
        if (buttonTimer) buttonTimer->text = baseText + digit;
        for (int32_t i = 0; i < WAITS_PER_DIGIT && !answered; ++i) {
            co_await WaitSeconds(WAIT_STEP);
            answered = clickedButton != 0;
        }
        if (answered) break;
    }
    if (!answered) {
        if (buttonTimer) buttonTimer->text = baseText + "0";
        for (int32_t i = 0; i < WAITS_AT_ZERO && clickedButton == 0; ++i)
            co_await WaitSeconds(WAIT_STEP);
    }
    if (callBack) {
        // Emptied before the call, so that a callback that calls Show can store the next one
        // without replacing the function that is still running.
        AskIRCallBack answer = std::exchange(callBack, nullptr);
        answer(clickedButton >= 0, clickedButton > 0);
    }
    if (show == shows_) Hide();
}
