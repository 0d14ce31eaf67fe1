/*
 * Checks how the sound players find their clips by name and what they do when one is absent. Clip
 * files are put in a temporary asset folder, the driver scans it, and AssignClips fills the
 * player's fields from the resulting bank under a name prefix. Playback is then read from the
 * driver's record of one-shot sounds and from the clip on the loop channel.
 */
#include <gtest/gtest.h>

#include "bar/Game01Audio.h"
#include "bar/Game04Audio.h"
#include "scene/AssetFixture.h"
#include "scene/AudioSource.h"
#include "scene/SceneDriver.h"

namespace {

class Game01AudioTest : public ::testing::Test {
  protected:
    // The files have to exist before the folder is scanned, and the scan has to come before the
    // scene is loaded, because the builder assigns the clips. Clips of both prefixes are present,
    // so the prefix has to pick the right ones.
    void SetUp() override {
        for (const char* clip : {"g1_sndMenuButton", "g1_sndSpin", "g1_sndPay", "g1_sndPrizes0",
                                 "g1_sndPrizes1", "g4_sndRolStop0", "g4_sndRolStop1", "g4_sndPay"})
            assets.Clip(clip);
        driver.UseAssets(AssetFolder::Scan(assets.Dir()));
        driver.Manager().RegisterBuilder("Audio", [this](Node& root) {
            Node& node = root.AddChild("audio");
            player = &node.AddComponent<Game01Audio>();
            player->oneShotChannel = &node.AddChild("oneShot").AddComponent<AudioSource>();
            player->loopChannel = &node.AddChild("loop").AddComponent<AudioSource>();
            player->AssignClips(driver.Sounds(), "g1_");
        });
        driver.Load("Audio");
        // Drops anything recorded during loading, so a test sees only its own events.
        driver.Audio().Clear();
    }
    // The name of the clip on the loop channel, or an empty string when it is silent.
    std::string Looping() { return driver.Audio().Playing(player->loopChannel->SourceId()); }

    AssetFixture assets;
    SceneDriver driver;
    Game01Audio* player = nullptr;
};

TEST_F(Game01AudioTest, ClipsComeFromTheBankByNameAndAbsentOnesStayEmpty) {
    EXPECT_EQ(player->sndSpin.name, "g1_sndSpin");
    EXPECT_TRUE(player->sndBet.Empty());
    // The list is as long as the run of numbered files: Prizes0 and Prizes1 give two entries.
    ASSERT_EQ(player->sndPrizes.size(), 2u);
    EXPECT_EQ(player->sndPrizes[1].name, "g1_sndPrizes1");
}

TEST_F(Game01AudioTest, AbsentClipsAreSkippedAsEachOperationSays) {
    player->PlayLoop(player->sndSpin, 0.8f);
    EXPECT_EQ(Looping(), "g1_sndSpin");
    player->PlayLoop(player->sndBn1Music);  // absent: the spin loop goes on
    EXPECT_EQ(Looping(), "g1_sndSpin");
    player->PlayLoop(player->sndPay, 0.6f);  // present: replaces it
    EXPECT_EQ(Looping(), "g1_sndPay");

    driver.Audio().Clear();
    player->PlayClip(player->sndBet);          // absent: silent
    player->PlayButton(player->sndBet, 0.5f);  // absent: the menu button sound instead
    player->PlayButton(player->sndPrizes[0]);
    player->PlayClip(player->sndPrizes[1], 0.35f);
    // Four calls leave three events, since the absent clip played directly records nothing. The
    // menu button sound keeps the 0.50 asked for the absent clip, and a call without a volume
    // plays at 1.00.
    EXPECT_EQ(driver.Audio().Events(),
              (std::vector<std::string>{"once g1_sndMenuButton 0.50", "once g1_sndPrizes0 1.00",
                                        "once g1_sndPrizes1 0.35"}));
    player->StopLoop();
    EXPECT_EQ(Looping(), "");
}

TEST(Game04Audio, TakesTheTurfListsByIndex) {
    AssetFixture assets;
    assets.Clip("g4_sndRolStop0");
    assets.Clip("g4_sndRolStop1");
    assets.Clip("g4_sndPrizes0");
    SceneDriver driver;
    driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    // No scene is needed to assign clips; this node owns the player and must outlive the reference
    // to it.
    auto node = Node::Create("audio");
    auto& player = node->AddComponent<Game04Audio>();
    player.AssignClips(driver.Sounds(), "g4_");
    ASSERT_EQ(player.sndRolStop.size(), 2u);
    EXPECT_EQ(player.sndRolStop[0].name, "g4_sndRolStop0");
    // One numbered file still makes a list, with a single entry.
    EXPECT_EQ(player.sndPrizes.size(), 1u);
    EXPECT_TRUE(player.sndSpin.Empty());
}

}  // namespace
