/*
 * Drives the main menu as a player would, with presses, clicks and keys on a loaded scene, and
 * checks the texts, wallet, settings, sounds, ads and scene changes that follow. The fixture plugs
 * a scripted ad kit, a memory store, a pinned clock and a fixed language into static hooks before
 * a menu is loaded, and unplugs them after each test. Two clocks matter: StepSeconds runs the
 * scene's timers, while DeviceClock moves only by Advance, so a test about waiting has to move
 * both. The wallet outlives a scene load, which lets a test act out coming back from a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/GameVersion.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "menu/MenuCtrl.h"
#include "platform/Browser.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "scene/AssetFixture.h"
#include "scene/Button.h"
#include "scene/Key.h"
#include "scene/Node.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "text/Language.h"

namespace {

// The time in seconds at which the clock is pinned. It leaves room for the twelve hours added to
// it: 1800000000 + 43200 = 1800043200, still below the int32_t limit of 2147483647 that the
// settings store can hold.
constexpr int64_t kNow = 1'800'000'000;

// Holds the fakes as members and lends raw pointers to them to static hooks, so SetUp and TearDown
// have to stay in step: a hook set in one needs its reset in the other.
class MenuCtrlTest : public ::testing::Test {
  protected:
    // The hooks are in place before any test loads a scene, because the menu reads credit,
    // language and clock through them. The two clips are put in the folder before it is scanned.
    void SetUp() override {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &store;
        DeviceClock::Pin(kNow);
        Language::SetOverride(0);
        assets.Clip("menu_sndMenuButton");
        assets.Clip("menu_sndPay");
        driver.UseAssets(AssetFolder::Scan(assets.Dir()));
        MenuCtrl::Register(driver.Manager());
    }
    // The statics outlive the fixture, whose members are destroyed right after this. The opener is
    // cleared here as well, since tests set it to lambdas that refer to their own locals.
    void TearDown() override {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
        DontDestroy::settingsStore = nullptr;
        DeviceClock::Release();
        Language::SetOverride(-1);
        Browser::opener = nullptr;
    }
    // Opens the menu and lets its ad start-up run, with every first ad served.
    void OpenMenu(bool serveAds = true) {
        // The 0.2 seconds take the scene past the tenth of a second after which the ads start, so
        // there are load requests for CompleteLoad to answer. With serveAds false they stay
        // unanswered and the video box has nothing to offer.
        driver.Load("MainMenu");
        driver.StepSeconds(0.2f);
        if (serveAds) {
            for (AdKind kind :
                 {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen})
                sdk.CompleteLoad(kind);
        }
    }
    // Looked up afresh at each call because loading the scene again builds another menu; a
    // reference kept across driver.Load would point into the old one.
    MenuCtrl& Menu() { return *driver.Root().Find("menu")->GetComponent<MenuCtrl>(); }
    SlotCredit& Wallet() { return *DontDestroy::instanceOfThis->slotCredit; }
    // The credit is set before the press because the boxes are worked out when the screen opens.
    // The ASSERT leaves only this helper, so a failed press is recorded and the calling test still
    // goes on.
    void OpenMoreCredit(uint32_t credit) {
        Wallet().credit = credit;
        ASSERT_TRUE(driver.Press("menu/mainMenu/buttons/moreCredit"));
    }
    // A copy of what one credit box shows at a given moment, so it can be compared after the menu
    // has moved on.
    struct Box {
        std::string message;
        std::string caption;
        bool enabled;
        float alpha;
    };
    // The alpha is that of the caption and not of the button: 1.0 when the offer can be taken, 0.3
    // when it cannot.
    Box FreeBox() {
        return {Menu().txtFreeCredit->text, Menu().lblFreeCredit->text, Menu().btFreeCredit->interactable,
                Menu().lblFreeCredit->color.a};
    }
    Box VideoBox() {
        return {Menu().txtVideoCredit->text, Menu().lblVideoCredit->text, Menu().btVideoCredit->interactable,
                Menu().lblVideoCredit->color.a};
    }
    // Counts the audio events whose text contains the clip name, from the start of the test or
    // from the last Clear().
    int32_t Sounds(const std::string& clip) {
        const auto& events = driver.Audio().Events();
        return static_cast<int32_t>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.find(clip) != std::string::npos;
        }));
    }

    // The driver is declared last and so destroyed first, while the ad kit, the store and the
    // assets that its scene was built on still exist.
    ScriptedAdsSdk sdk;
    MemorySettingsStore store;
    AssetFixture assets;
    SceneDriver driver;
};

// The store is empty here, so the 8000 is the credit that a new player starts with. A single step
// shows it, but the ads have not been started yet: that takes the further 0.1 seconds.
TEST_F(MenuCtrlTest, StartShowsTheCreditAndStartsTheAdsATenthOfASecondLater) {
    driver.Load("MainMenu");
    driver.Step();
    EXPECT_EQ(Menu().txtCreditMM->text, "8000");
    EXPECT_TRUE(Menu().scrMainMenu->ActiveSelf());
    EXPECT_FALSE(Menu().scrMoreCredit->ActiveSelf());
    EXPECT_EQ(sdk.initializeCalls, 0);
    driver.StepSeconds(0.1f);
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_TRUE(Menu().txtDebugAd->text.starts_with("MyAds.Init\n"));
    EXPECT_TRUE(sdk.bannerVisible);

    // Back from a table: the same wallet, no second start of the ads, the banner back on.
    Wallet().credit = 1234;
    // Acts as a table would, which plays without the banner, so that the check below can only pass
    // if the second menu turns it on again.
    MyAds::HideBanner();
    driver.Load("MainMenu");
    driver.StepSeconds(0.2f);
    EXPECT_EQ(Menu().txtCreditMM->text, "1234");
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(DontDestroy::instanceCount, 1);
    EXPECT_TRUE(sdk.bannerVisible);
}

// The limit is exclusive: 4000 is refused in both boxes and 3999 is accepted. At 3999 the video
// box also needs a loaded video, while the free box does not care.
TEST_F(MenuCtrlTest, BothBoxesAtTheCreditLimit) {
    struct Case {
        uint32_t credit;
        bool video;
        Box free;
        Box video_;
    };
    const Box only{"Only when less than 4000.", "Wait", false, 0.3f};
    const std::vector<Case> cases = {
        {4000, true, only, only},
        {3999,
         true,
         {"Take 4000 free credits.", "Take", true, 1.0f},
         {"Watch a video for 4000 free credits.", "Watch", true, 1.0f}},
        {3999,
         false,
         {"Take 4000 free credits.", "Take", true, 1.0f},
         {"No video available.", "Try Later", false, 0.3f}},
    };
    OpenMenu();
    for (const Case& c : cases) {
        // This uses up the video for the rest of the test, so a case without a video has to come
        // after those that need one.
        if (!c.video) {
            MyAds::ShowVideoReward({});
            sdk.FailShow();  // the video is gone for the run
        }
        // Leaves the screen so that opening it again rebuilds the boxes. The result is not checked
        // because the first case starts on the main menu, where there is nothing to go back from.
        driver.Press("menu/moreCredit/back");
        OpenMoreCredit(c.credit);
        for (const auto& [box, want] : {std::pair{FreeBox(), c.free}, std::pair{VideoBox(), c.video_}}) {
            EXPECT_EQ(box.message, want.message) << c.credit;
            EXPECT_EQ(box.caption, want.caption) << c.credit;
            EXPECT_EQ(box.enabled, want.enabled) << c.credit;
            EXPECT_FLOAT_EQ(box.alpha, want.alpha) << c.credit;
        }
    }
    // No gift has been taken in this test, so the wait is zero. The line is shown all the same,
    // even in the last case where the gift is on offer.
    EXPECT_EQ(Menu().lblFreeMessage->text,
              "You can get free credits each 12 hours.\nSee how long to wait for more: 00m00s");
}

// Follows one gift through its whole wait. 3000 + 4000 gives 7000, and what is stored is the time
// when the next gift is due, not the time when this one was taken.
TEST_F(MenuCtrlTest, FreeCreditIsTakenOnceAndThenCountsDownTwelveHours) {
    OpenMenu();
    OpenMoreCredit(3000);
    // Taken after the screen is open, so only writes caused by the gift itself can raise the
    // count.
    const int32_t writesBefore = static_cast<int32_t>(store.Writes());
    Button& take = *Menu().btFreeCredit;
    ASSERT_TRUE(driver.Press(take.GetNode()));
    // A second click in the same frame finds the gift already taken.
    take.interactable = true;
    driver.Press(take.GetNode());
    EXPECT_EQ(Wallet().credit, 7000u);
    EXPECT_EQ(Sounds("menu_sndPay"), 1);
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 7000);
    EXPECT_EQ(store.GetInt("PLASTDAILY", 0), static_cast<int32_t>(kNow + 43200));
    EXPECT_GT(static_cast<int32_t>(store.Writes()), writesBefore);
    // With 7000 both reasons to refuse apply, the limit and the wait. The limit is the one that is
    // told.
    EXPECT_EQ(FreeBox().message, "Only when less than 4000.");
    EXPECT_EQ(Menu().txtCreditMC->text, "7000");

    // Half an hour later, with the credit spent below the limit again.
    DeviceClock::Advance(1800);
    // The remaining wait is 43200 - 1800 = 41400 seconds, which reads 11h30m00s. The credit is put
    // back to 3000 so that the limit no longer hides the wait.
    driver.Press("menu/moreCredit/back");
    OpenMoreCredit(3000);
    EXPECT_EQ(FreeBox().message, "Please, wait 11h30m00s");
    EXPECT_EQ(Menu().lblFreeMessage->text,
              "You can get free credits each 12 hours.\nSee how long to wait for more: 11h30m00s");
    EXPECT_EQ(FreeBox().caption, "Wait");
    EXPECT_FALSE(FreeBox().enabled);
    // The press lands on a disabled button and the wallet stays at 3000. The reference is still
    // good since the screen was only hidden and shown, not loaded again.
    driver.Press(take.GetNode());
    EXPECT_EQ(Wallet().credit, 3000u);
    DeviceClock::Advance(1);
    // The device clock is already a second ahead, but the text follows a scene timer. At 0.9
    // seconds it is still the old one; at 1.1 it has been rebuilt from 43200 - 1801 = 41399
    // seconds, which is 11h29m59s.
    driver.StepSeconds(0.9f);
    EXPECT_EQ(FreeBox().message, "Please, wait 11h30m00s") << "refreshed about once a second";
    driver.StepSeconds(0.2f);
    EXPECT_EQ(FreeBox().message, "Please, wait 11h29m59s");

    // Brings the total to 1800 + 1 + 41399 = 43200 seconds, exactly the stored due time. The gift
    // is on offer in that very second, not one later.
    DeviceClock::Advance(43200 - 1801);
    driver.StepSeconds(1.1f);
    EXPECT_EQ(FreeBox().message, "Take 4000 free credits.");
    EXPECT_TRUE(FreeBox().enabled);
}

// The language is changed while the menu is loaded. The boxes pick it up the next time the screen
// opens, so no scene load is needed between cases.
TEST_F(MenuCtrlTest, BoxesSpeakThePlayersLanguage) {
    struct Case {
        int32_t language;
        std::string freeMessage, freeCaption, videoCaption, waitLine;
    };
    OpenMenu(false);  // no video loaded
    for (const Case& c : {Case{1, "Pegue 4000 créditos grátis.", "Resgatar", "Tente mais tarde",
                               "Você pode solicitar crédito grátis a cada 12 horas.\nVeja quanto tempo você "
                               "precisa esperar: 00m00s"},
                          Case{2, "Tomar 4000 creditos gratis.", "Tomar", "Tente mais tarde",
                               "Puedes solicitar crédito gratis cada 12 horas.\nVea cuánto tiempo debe "
                               "esperar: 00m00s"},
                          Case{0, "Take 4000 free credits.", "Take", "Try Later",
                               "You can get free credits each 12 hours.\nSee how long to wait for more: "
                               "00m00s"}}) {
        Language::SetOverride(c.language);
        driver.Press("menu/moreCredit/back");
        OpenMoreCredit(100);
        EXPECT_EQ(FreeBox().message, c.freeMessage);
        EXPECT_EQ(FreeBox().caption, c.freeCaption);
        EXPECT_EQ(VideoBox().caption, c.videoCaption);
        EXPECT_EQ(Menu().lblFreeMessage->text, c.waitLine);
    }
}

// Hours are left out below 3600 seconds and are not padded, while minutes and seconds have two
// digits. For 41400: 11 hours take 39600, and the remaining 1800 are 30 minutes.
TEST_F(MenuCtrlTest, SecsToTimeStr) {
    const std::vector<std::pair<int64_t, std::string>> cases = {{59, "00m59s"},       {61, "01m01s"},
                                                                {3599, "59m59s"},     {3600, "1h00m00s"},
                                                                {41400, "11h30m00s"}, {43200, "12h00m00s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MenuCtrl::secsToTimeStr(seconds), text) << seconds;
}

TEST_F(MenuCtrlTest, AWatchedVideoPaysAndAnAbandonedOneDoesNot) {
    OpenMenu();
    OpenMoreCredit(2000);
    LogCapture log;
    ASSERT_TRUE(driver.Press(Menu().btVideoCredit->GetNode()));
    ASSERT_EQ(sdk.ShowingKind(), AdKind::Rewarded);
    // Closed before the reward was earned, so nothing is paid.
    sdk.Close();
    EXPECT_EQ(Wallet().credit, 2000u);
    // The video box is not rebuilt when a video starts: its stale button does nothing.
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    driver.Press(Menu().btVideoCredit->GetNode());
    EXPECT_EQ(sdk.Shows(AdKind::Rewarded), 1);

    // Starting the first video had asked for the next one; its arrival alone does not revive the
    // box, so the screen is closed and opened again to rebuild it.
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Rewarded));
    driver.Press("menu/moreCredit/back");
    OpenMoreCredit(2000);
    ASSERT_TRUE(driver.Press(Menu().btVideoCredit->GetNode()));
    // The reward is paid when it is earned, while the video is still open: 2000 + 4000 = 6000. The
    // box is rebuilt at the same time and now refuses because of the limit.
    ASSERT_TRUE(sdk.Earn());
    EXPECT_EQ(Wallet().credit, 6000u);
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 6000);
    EXPECT_TRUE(log.Contains("Rewarded True"));
    EXPECT_EQ(Menu().txtCreditMC->text, "6000");
    EXPECT_EQ(VideoBox().message, "Only when less than 4000.");
}

TEST_F(MenuCtrlTest, ChoosingAMachine) {
    LogCapture log;
    OpenMenu();
    driver.Audio().Clear();
    // The tiles run from 0 to 3. An index on either side is dropped before the sound and before
    // the banner is touched.
    Menu().OnGameClick(4);
    Menu().OnGameClick(-1);
    EXPECT_EQ(Sounds("menu_sndMenuButton"), 0);
    EXPECT_TRUE(sdk.bannerVisible);

    // A machine whose scene is not in this build: logged, and the menu stays as it is.
    ASSERT_TRUE(driver.Press("menu/mainMenu/games/game2"));
    driver.Step();
    EXPECT_EQ(driver.Manager().CurrentScene(), "MainMenu");
    EXPECT_TRUE(log.Contains("MainMenu: no scene GameSinuca for machine 2"));
    EXPECT_TRUE(sdk.bannerVisible);
    EXPECT_EQ(Sounds("menu_sndMenuButton"), 1);

    // Empty builders are enough for the scene change to succeed. With them the press leaves the
    // menu, and only then does the banner go.
    for (const char* scene : MenuCtrl::GAME_SCENES)
        driver.Manager().RegisterBuilder(scene, [](Node&) {});
    ASSERT_TRUE(driver.Press("menu/mainMenu/games/game3"));
    driver.Step();
    EXPECT_EQ(driver.Manager().CurrentScene(), "GameTurfe");
    EXPECT_FALSE(sdk.bannerVisible);
    // The hook is a static pointer to a label in the menu scene, so it has to be cleared when that
    // scene is destroyed.
    EXPECT_EQ(MyAds::debugAds2, nullptr) << "the menu's trace label went with the menu";
}

// The interstitial is armed by hand, as a table would on the way out. The second menu shows it in
// stages: after 0.15 seconds only the second trace line is there, and by 0.25 the ad is showing.
// Showing it disarms the flag and brings the counter from 40 down to 15, not to zero.
TEST_F(MenuCtrlTest, BackFromATableTheMenuShowsTheArmedInterstitial) {
    OpenMenu();
    MyAds::interstitialOnExitGameToChangeShow = true;
    MyAds::handsPlayedSinceInterstitial = 40;
    LogCapture log;
    driver.Load("MainMenu");
    driver.StepSeconds(0.15f);
    EXPECT_TRUE(log.Contains("Show I 2"));
    EXPECT_FALSE(sdk.Showing());
    driver.StepSeconds(0.1f);
    EXPECT_TRUE(log.Contains("Show I 3"));
    EXPECT_EQ(sdk.ShowingKind(), AdKind::Interstitial);
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 15);
    EXPECT_FALSE(MyAds::interstitialOnExitGameToChangeShow);
}

TEST_F(MenuCtrlTest, MoreGamesOpensTheStorePage) {
    std::vector<std::string> opened;
    Browser::opener = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    OpenMenu();
    ASSERT_TRUE(driver.Press("menu/mainMenu/buttons/moreGames"));
    ASSERT_TRUE(driver.Press("menu/mainMenu/buttons/facebook"));
    EXPECT_EQ(opened,
              (std::vector<std::string>{GameVersion::storePageAddress, GameVersion::socialPageAddress}));
    EXPECT_EQ(Sounds("menu_sndMenuButton"), 2);
    // Both addresses are turned down before the opener is called, which is why the list still has
    // two entries.
    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
    EXPECT_FALSE(Browser::Open("-help"));
    EXPECT_EQ(opened.size(), 2u);
}

// Esc on the main menu asks before quitting; yes and no by key or by mouse, in the player's language.
TEST_F(MenuCtrlTest, EscAsksQuitAndOnlyYesQuits) {
    struct Case {
        const char* name;
        bool byKey;
        bool yes;
    };
    const Case cases[] = {
        {"Esc then Esc", true, false},
        {"Esc then Enter", true, true},
        {"Esc then click no", false, false},
        {"Esc then click yes", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMenu();
        // Each OpenMenu builds a new dialog, so the reference is taken again after it.
        Node& dialog = *Menu().quitDialog;
        EXPECT_FALSE(dialog.ActiveSelf());
        driver.PressKey(Key::Escape);
        // A key press takes effect in the next frame, so a step is needed before the dialog is
        // looked at.
        driver.Step();
        ASSERT_TRUE(dialog.ActiveSelf());
        EXPECT_EQ(dialog.Find("box/question")->GetComponent<Text>()->text, "Quit?");
        EXPECT_FALSE(driver.Manager().QuitRequested());
        if (c.byKey) {
            driver.PressKey(c.yes ? Key::Enter : Key::Escape);
        } else {
            driver.Click((*dialog.Find(c.yes ? "box/yes" : "box/no")).WorldPosition());
        }
        driver.Step();
        EXPECT_FALSE(dialog.ActiveSelf());
        EXPECT_EQ(driver.Manager().QuitRequested(), c.yes);
        if (c.yes) break;  // the manager stays quitting: the last case
    }
}

// No game scene is registered, so a tile that gets a click logs that its scene is missing. That
// line is used as proof of whether the click came through.
TEST_F(MenuCtrlTest, TheQuitQuestionShieldsTheMenuAndSpeaksThePlayersLanguage) {
    OpenMenu();
    LogCapture log;
    // A position is used instead of a path because a click at a point goes to whatever lies on top
    // there.
    const Vec2 classicTile = driver.Root().Find("menu/mainMenu/games/game0")->WorldPosition();
    driver.PressKey(Key::Escape);
    driver.Step();
    driver.Click(classicTile);
    driver.Step();
    EXPECT_FALSE(log.Contains("MainMenu: no scene GameClassic for machine 0"))
        << "a tile under the question took the click";
    driver.PressKey(Key::Escape);
    driver.Step();
    // The same click once the question is closed. It shows that the point does hit the tile,
    // without which the check above would prove nothing.
    driver.Click(classicTile);
    driver.Step();
    EXPECT_TRUE(log.Contains("MainMenu: no scene GameClassic for machine 0"));

    // Esc on the more-credit screen goes back to the main menu, without the question.
    ASSERT_TRUE(driver.Press("menu/mainMenu/buttons/moreCredit"));
    driver.PressKey(Key::Escape);
    driver.Step();
    EXPECT_TRUE(Menu().scrMainMenu->ActiveSelf());
    EXPECT_FALSE(Menu().quitDialog->ActiveSelf());

    const std::pair<int32_t, const char*> questions[] = {{1, "Sair?"}, {2, "¿Salir?"}};
    for (const auto& [lang, question] : questions) {
        // Set before the load, because the question's text is read here right after the menu
        // starts, without opening the dialog.
        Language::SetOverride(lang);
        driver.Load("MainMenu");
        driver.Step();
        EXPECT_EQ(Menu().quitDialog->Find("box/question")->GetComponent<Text>()->text, question);
    }
}

// Without a browser the menu shows the page's address so the player can open it by hand; with one, it
// shows nothing.
TEST_F(MenuCtrlTest, APageNoBrowserCanOpenIsShownAsItsAddress) {
    struct Case {
        const char* button;
        // Bound to the static strings of GameVersion, which outlive the table of cases.
        const std::string& address;
        bool browserStarts;
        bool failsLater;
    };
    const Case cases[] = {
        {"moreGames", GameVersion::storePageAddress, false, false},
        {"facebook", GameVersion::socialPageAddress, false, false},
        {"moreGames", GameVersion::storePageAddress, true, false},
        {"facebook", GameVersion::socialPageAddress, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.browserStarts ? " with a browser" : " without a browser"));
        std::vector<std::string> opened;
        // Refers to locals of this round. Each round sets a new opener before it opens the menu,
        // and another replaces the last one after the loop.
        Browser::opener = [&](const std::string& address) {
            opened.push_back(address);
            return c.browserStarts;
        };
        OpenMenu();
        ASSERT_TRUE(driver.Press(std::string("menu/mainMenu/buttons/") + c.button));
        driver.Step();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
        Node& message = *Menu().addressMessage;
        if (c.failsLater) Browser::NoteLateFailure();  // xdg-open started but found no browser
        // The menu notices a late failure in its own frame, so it needs another step after the
        // failure is noted.
        driver.Step();
        // Shown if the browser did not start, or if it started and failed afterwards. In the last
        // case the start succeeds, yet the late failure brings the message up.
        const bool shown = !c.browserStarts || c.failsLater;
        ASSERT_EQ(message.ActiveSelf(), shown);
        if (!shown) continue;
        const std::string& text = Menu().txtAddressMessage->text;
        EXPECT_TRUE(text.starts_with("No browser could be opened.")) << text;
        EXPECT_TRUE(text.ends_with("\n" + c.address)) << text;
        // Stops a second before the message is due to go, then runs 1.5 seconds on, which ends
        // half a second past the limit. The margins keep the check clear of frame rounding.
        driver.StepSeconds(MenuCtrl::ADDRESS_MESSAGE_SECONDS - 1.0f);
        EXPECT_TRUE(message.ActiveSelf());
        driver.StepSeconds(1.5f);
        EXPECT_FALSE(message.ActiveSelf());
    }
    // A click puts the message away at once.
    Browser::opener = [](const std::string&) { return false; };
    ASSERT_TRUE(driver.Press("menu/mainMenu/buttons/moreGames"));
    ASSERT_TRUE(Menu().addressMessage->ActiveSelf());
    ASSERT_TRUE(driver.Press("menu/mainMenu/addressMessage"));
    EXPECT_FALSE(Menu().addressMessage->ActiveSelf());
    // The flag is static. The menu has taken the failure noted in the loop, so none is left over
    // for a later test.
    EXPECT_FALSE(Browser::TakeLateFailure());
}

}  // namespace
