// The game killed (SIGKILL) in the middle of a bonus game, at each pick of every bonus family, on the
// real tables and the SQLite store: the next run shows the machine's tile as a game in progress, its
// table reopens the bonus screen where the player was (the second-chance question of the roulette and
// the dice included), and finishing the game pays it exactly once and leaves nothing stored in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BoxPickScreen.h"
#include "bonus/SecondChanceCtrl.h"
#include "engine/SlotMachine.h"
#include "engine/StoredBonus.h"
#include "machines/ForcedHand.h"
#include "menu/MenuCtrl.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "platform/SqliteSettingsStore.h"
#include "scene/AssetFolder.h"
#include "scene/Button.h"
#include "scene/Node.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "support/TempDir.h"
#include "table/GameEXScene.h"
#include "table/GameSinucaScene.h"
#include "table/GameTableCtrl.h"
#include "table/GameTurfeScene.h"
#include "text/Language.h"

namespace {

// One run of the game on a store: the menu and the three tables with bonus games, on the generated
// assets.
struct Game {
    explicit Game(SettingsStore& settings) : store(settings), random(11) {
        Language::SetOverride(0);
        MyAds::ResetForTests();
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &settings;
        DontDestroy::random = &random;
        driver.UseAssets(AssetFolder::Scan(REELHOUSE_ASSET_DIR));
        MenuCtrl::Register(driver.Manager());
        GameEXScene::Register(driver.Manager());
        GameSinucaScene::Register(driver.Manager());
        GameTurfeScene::Register(driver.Manager());
    }
    ~Game() {
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
        DontDestroy::ResetForTests();
        Language::SetOverride(-1);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Open(const char* scene) {
        driver.Load(scene);
        driver.Step();
        table = driver.Root().GetComponentInChildren<GameTableCtrl>();
    }
    SlotMachine& Machine() const { return *table->slot; }
    SlotData& Data() const { return table->slot->GetData(); }
    ButtonsCtrl& Bar() const { return *table->buttonsCtrl; }
    BonusCtrl* Screen(int32_t slot) const { return table->bonus[static_cast<std::size_t>(slot)]; }
    bool Shown(int32_t slot) const { return Screen(slot) && Screen(slot)->IsShown(); }
    // Presses bar button `id` when it is enabled; true when it was.
    bool Press(int32_t id) {
        if (!Bar().btList[static_cast<std::size_t>(id)]->interactable) return false;
        Bar().OnButtonClick(id);
        return true;
    }
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            driver.Step();
        }
        return done();
    }
    // Plays the first hand into bonus `bonusId` and waits for its screen (none: `slot` < 0).
    bool EnterBonus(uint32_t bonusId, int32_t slot) {
        if (!ForcedHand::PrepareBonus(Machine(), bonusId)) return false;
        table->OnButtonClick(GameTableCtrl::ID_PLAY);
        return StepUntil([&] { return Shown(slot); }, 20.0f);
    }

    SettingsStore& store;
    Random random;
    SceneDriver driver;
    GameTableCtrl* table = nullptr;
};

// What the dying process had stored last.
struct Seen {
    int32_t ok = 0;
    SlotState state = SlotState::BET;
    uint32_t prize = 0;
    uint32_t credit = 0;
    std::array<int32_t, SlotData::BONUS_VALUES> values{}, rand{};
};
Seen See(const Game& game) {
    const SlotData& d = game.Data();
    return {1,
            game.Machine().GameInProgress(),
            game.Machine().GetResult().bonusPrize,
            game.Machine().GetCredit(),
            d.bonusValues,
            d.bonusValuesRand};
}

// ---- The moves of the player before the crash ------------------------------------------------------

// Opens `boxes` boxes with OPEN.
std::function<bool(Game&)> OpenBoxes(int32_t boxes) {
    return [boxes](Game& g) {
        for (int32_t k = 0; k < boxes; ++k) {
            g.Press(4);
            g.driver.StepSeconds(0.3f);
        }
        return g.Data().state == SlotState::BONUS1;
    };
}
// Picks the bonus frog (or the cauldron's bonus), which leads into bonus 3 on its own screen.
bool PickBonusMark(Game& g) {
    int32_t mark = 0;
    while (g.Data().bonusValuesRand[static_cast<std::size_t>(mark)] >= 0)
        ++mark;
    g.Press(mark);
    return g.StepUntil([&] { return g.Shown(2); }, 6.0f);
}
// Runs `races` races on horse 1, each until the screen is back with its horses to choose.
std::function<bool(Game&)> RunRaces(int32_t races) {
    return [races](Game& g) {
        for (int32_t k = 0; k < races; ++k) {
            if (!g.Press(0)) return false;
            g.driver.StepSeconds(0.5f);
            if (!g.StepUntil([&] { return g.Shown(7) && g.Bar().btList[0]->interactable; }, 40.0f))
                return false;
        }
        return g.Data().state == SlotState::BONUS8;
    };
}
// STOP on the roulette: decided, paid and stored at once, while the wheel still turns.
bool StopRoulette(Game& g) {
    const uint32_t before = g.Machine().GetCredit();
    g.Press(4);
    g.driver.StepSeconds(0.5f);
    const uint32_t prize = g.Machine().GetResult().bonusPrize;
    return g.Shown(3) && g.Data().state == SlotState::BET && prize > 0 &&
           g.Machine().GetCredit() == before + prize;
}
// STOP, then yes to the second chance: the prize goes back and the roulette waits for its second spin
// (here no ad can be shown, so the screen opens again at once; with one, the crash comes during the ad).
bool TakeSecondChance(Game& g) {
    g.Press(4);
    g.driver.StepSeconds(0.5f);
    static_cast<SecondChanceCtrl*>(g.Screen(3))->OnAskAgain(true, false);
    g.driver.StepSeconds(0.5f);
    return g.Shown(3) && g.Data().state == SlotState::BONUS4 && g.Data().repetingBonus;
}
// The second chance's question on screen `slot` (roulette 3, dice 4).
AskIntersRewarded& Question(const Game& g, int32_t slot) {
    return *static_cast<SecondChanceCtrl*>(g.Screen(slot))->askIntersRewarded;
}
bool Asking(const Game& g, int32_t slot) {
    return Question(g, slot).GetNode().ActiveInHierarchy();
}
// With a rewarded interstitial ready, the pick `pick` draws a weak result (the scripted draws `weak`):
// paid at once, and the screen asks whether to play again; the process dies before the answer.
std::function<bool(Game&)> WaitForTheQuestion(int32_t slot, int32_t pick, std::vector<int32_t> weak) {
    return [slot, pick, weak](Game& g) {
        static ScriptedAdsSdk ads;  // this child's, until it is killed
        MyAds::sdk = &ads;
        MyAds::RequestIntersRewarded();
        if (!ads.CompleteLoad(AdKind::RewardedInterstitial)) return false;
        const uint32_t before = g.Machine().GetCredit();
        {
            ScriptedRandom script(g.random);
            for (const int32_t draw : weak)
                script.Push(draw);
            g.Press(pick);
        }
        const uint32_t prize = g.Machine().GetResult().bonusPrize;
        return g.StepUntil([&] { return Asking(g, slot); }, 5.0f) && g.Data().state == SlotState::BET &&
               g.Machine().GetCredit() == before + prize;
    };
}
// The next run asks the same question over the same result, whether or not an ad is ready yet; the
// player answers `yes` (the result goes back, a second spin or throw follows) or no (the result stays).
std::function<bool(Game&)> AnswerTheQuestion(int32_t slot, const char* question, bool yes) {
    return [slot, question, yes](Game& g) {
        const uint32_t credit = g.Machine().GetCredit(), prize = g.Machine().GetResult().bonusPrize;
        if (!g.StepUntil([&] { return Asking(g, slot); }, 5.0f)) return false;
        AskIntersRewarded& dialog = Question(g, slot);
        std::string asked = dialog.textMessage->text;  // broken into lines to fit the panel
        std::replace(asked.begin(), asked.end(), '\n', ' ');
        EXPECT_EQ(asked, question);
        const Node& displays = *static_cast<SecondChanceCtrl*>(g.Screen(slot))->displayHolder;
        bool prizeShown = false;
        for (int32_t i = 0; i < displays.ChildCount(); ++i)
            prizeShown = prizeShown || displays.Child(i).GetComponent<Text>()->text == std::to_string(prize);
        EXPECT_TRUE(prizeShown) << "the result's prize " << prize << " is not shown";
        EXPECT_FALSE(g.Press(4) || g.Press(0)) << "the bar is live behind the question";
        if (yes) {
            dialog.OnYesClick();
        } else {
            dialog.OnNoClick();
        }
        g.driver.StepSeconds(0.5f);
        const SlotState expected = yes ? BonusState(static_cast<uint32_t>(slot) + 1) : SlotState::BET;
        return g.Data().state == expected && g.Machine().GetCredit() == credit - (yes ? prize : 0) &&
               g.Machine().SecondChanceOffered() == 0;
    };
}
bool Nothing(Game&) {
    return true;
}
// No table has a screen for the pool table (bonus 6, which no machine's hand enters): the machine is put
// in it after a hand, as a machine that did enter it would be.
bool EnterPoolTable(Game& g) {
    if (g.Machine().Play() != 0) return false;
    g.StepUntil([&] { return !g.table->animating; }, 20.0f);
    g.Machine().GetResult().bonusMultiplier = 1;
    g.Machine().SetStateBonus(6);
    g.Machine().Save(true);
    return true;
}

struct CrashCase {
    const char* name;
    const char* scene;
    int32_t tile;  // the machine's tile on the menu
    uint32_t bonusId;
    // The screen the hand opens (-1: none, the move enters the bonus).
    int32_t firstScreen;
    std::function<bool(Game&)> moves;
    // The bonus game the process dies in.
    uint32_t crashBonusId;
    // What the player does in the next run before playing on; with one, the game's prize so far had
    // been paid before the crash (none: nothing had).
    std::function<bool(Game&)> answer = nullptr;
};

// The child: plays into the bonus, makes the moves, reports what is stored and waits to be killed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& file, const CrashCase& c, int reportFd) {
    SqliteSettingsStore store(file);
    Game game(store);
    game.Open(c.scene);
    Seen seen;
    const bool entered = c.firstScreen < 0 || game.EnterBonus(c.bonusId, c.firstScreen);
    if (entered && c.moves(game)) seen = See(game);
    if (!entered) seen.ok = -1;  // the hand did not open the bonus screen
    [[maybe_unused]] const ssize_t written = ::write(reportFd, &seen, sizeof seen);
    for (;;)
        ::pause();
}

// Runs one case: the child dies at the case's moment, this process is the next run of the game.
void CrashAndResume(const CrashCase& c) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        PlayUntilKilled(file, c, fds[1]);
    }
    ::close(fds[1]);
    Seen seen;
    const ssize_t got = ::read(fds[0], &seen, sizeof seen);
    ::close(fds[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof seen));
    ASSERT_EQ(seen.ok, 1) << "the child did not reach the moment of the crash";
    // The last action ended the game, and the process died while the screen still showed it.
    const bool decided = c.crashBonusId == 0;
    ASSERT_EQ(seen.state, decided ? SlotState::BET : BonusState(c.crashBonusId));

    SqliteSettingsStore store(file);
    Game game(store);
    // The menu marks the machine's tile, and only that one.
    game.driver.Load(MenuCtrl::SCENE);
    game.driver.Step();
    const auto* menu = game.driver.Root().GetComponentInChildren<MenuCtrl>();
    ASSERT_NE(menu, nullptr);
    for (int32_t tile = 0; tile < 4; ++tile)
        EXPECT_EQ(menu->tileInProgress[static_cast<std::size_t>(tile)]->ActiveSelf(),
                  tile == c.tile && !decided)
            << tile;

    game.Open(c.scene);
    if (decided) {
        game.driver.StepSeconds(1.0f);
        EXPECT_EQ(game.Data().state, SlotState::BET);
        EXPECT_FALSE(game.table->BonusScreenShown());
        EXPECT_EQ(game.Machine().GetCredit(), seen.credit);
        return;
    }
    const int32_t slot = static_cast<int32_t>(seen.state) - 11;
    if (game.Screen(slot)) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Shown(slot); }, 10.0f));
        const Seen now = See(game);
        EXPECT_EQ(now.state, seen.state);
        EXPECT_EQ(now.prize, seen.prize);
        EXPECT_EQ(now.credit, seen.credit);
        EXPECT_EQ(now.values, seen.values);
        EXPECT_EQ(now.rand, seen.rand);
        if (auto* boxes = dynamic_cast<BoxPickScreen*>(game.Screen(slot))) {
            for (int32_t i = 0; i < 12; ++i) {
                const std::string& label = boxes->slotHolder->Child(i).Child(0).GetComponent<Text>()->text;
                EXPECT_EQ(label.empty(), seen.values[static_cast<std::size_t>(i)] == 0) << "box " << i;
            }
        }
    }
    if (c.answer) {
        ASSERT_TRUE(c.answer(game));
    }
    // Play on to the end: every enabled choice, the action button last.
    for (int32_t round = 0; round < 300 && game.Data().state != SlotState::BET; ++round) {
        if (!game.Press(0)) game.Press(4);
        game.driver.StepSeconds(0.5f);
    }
    ASSERT_EQ(game.Data().state, SlotState::BET);
    const uint32_t wallet = game.Machine().GetCredit();
    const uint32_t paidBeforeCrash = c.crashBonusId == 8 || c.answer ? seen.prize : 0;
    EXPECT_EQ(wallet, seen.credit + game.Machine().GetResult().bonusPrize - paidBeforeCrash);
    // The table counts the bonus into its credit display; TAKE hurries the count.
    const std::string shown = std::to_string(wallet);
    EXPECT_TRUE(game.StepUntil(
        [&] {
            if (game.table->animating && !game.table->BonusScreenShown()) game.Press(GameTableCtrl::ID_PLAY);
            return !game.table->animating && game.table->txtCredit->text == shown;
        },
        20.0f));
    // Nothing is left stored in progress: a further start asks and resumes nothing.
    StoredBonus record;
    record.PrepareKeys(game.Machine().GetConfig().gameID);
    BonusSnapshot left;
    EXPECT_EQ(record.Load(store, left), StoredBonus::Read::NONE);
}

TEST(BonusCrash, KilledAtEachPickTheTableResumesTheScreenAndPaysTheGameOnce) {
    constexpr const char* kSpinAgain =
        "OH! YOU GOT A LOW NUMBER. DO YOU WANNA WATCH A VIDEO AND SPIN IT AGAIN?";
    constexpr const char* kRollAgain =
        "OH! YOU GOT 1 ON YOUR DICE. DO YOU WANNA WATCH A VIDEO AND ROLL IT AGAIN?";
    const CrashCase cases[] = {
        {"box pick before the first box", GameEXScene::NAME, 1, 1, 0, OpenBoxes(0), 1},
        {"box pick after one box", GameSinucaScene::NAME, 2, 1, 0, OpenBoxes(1), 1},
        {"box pick after two boxes", GameEXScene::NAME, 1, 1, 0, OpenBoxes(2), 1},
        {"reveal before the frog pick", GameEXScene::NAME, 1, 2, 1, Nothing, 2},
        {"reveal after the bonus frog", GameEXScene::NAME, 1, 2, 1, PickBonusMark, 3},
        {"reveal before the cauldron pick", GameSinucaScene::NAME, 2, 2, 1, Nothing, 2},
        {"roulette before the spin", GameEXScene::NAME, 1, 4, 3, Nothing, 4},
        {"roulette after the second chance was taken", GameEXScene::NAME, 1, 4, 3, TakeSecondChance, 4},
        {"roulette while it spins", GameEXScene::NAME, 1, 4, 3, StopRoulette, 0},
        {"roulette asking for its second chance, taken", GameEXScene::NAME, 1, 4, 3,
         WaitForTheQuestion(3, 4, {0, 0}), 4, AnswerTheQuestion(3, kSpinAgain, true)},
        {"roulette asking for its second chance, declined", GameEXScene::NAME, 1, 4, 3,
         WaitForTheQuestion(3, 4, {0, 0}), 4, AnswerTheQuestion(3, kSpinAgain, false)},
        {"dice before the roll", GameSinucaScene::NAME, 2, 5, 4, Nothing, 5},
        {"dice asking for the second chance, taken", GameSinucaScene::NAME, 2, 5, 4,
         WaitForTheQuestion(4, 2, {0}), 5, AnswerTheQuestion(4, kRollAgain, true)},
        {"dice asking for the second chance, declined", GameSinucaScene::NAME, 2, 5, 4,
         WaitForTheQuestion(4, 2, {0}), 5, AnswerTheQuestion(4, kRollAgain, false)},
        {"tiger before the reveal", GameEXScene::NAME, 1, 7, 6, Nothing, 7},
        {"pool table (no screen)", GameSinucaScene::NAME, 2, 6, -1, EnterPoolTable, 6},
        {"horse boxes before the pick", GameTurfeScene::NAME, 3, 3, 2, Nothing, 3},
        {"race before the first race", GameTurfeScene::NAME, 3, 8, 7, Nothing, 8},
        {"race after one race", GameTurfeScene::NAME, 3, 8, 7, RunRaces(1), 8},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        CrashAndResume(c);
    }
}

}  // namespace
