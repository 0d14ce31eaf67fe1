// The box pick and reveal screens on the real Amazon tables (the Amazon machine and the Halloween
// machine on the Amazon screen): a hand reached by play opens the screen, the game is played on the
// bar, the screen closes, and the table counts the bonus into its credit display.
#include <gtest/gtest.h>

#include <string>

#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/AssetFolder.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/GameEXScene.h"
#include "table/GameTableCtrl.h"
#include "text/Language.h"

namespace {

struct AmazonTable {
    explicit AmazonTable(const char* scene) : random(7) {
        Language::SetOverride(0);
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &store;
        DontDestroy::random = &random;
        driver.UseAssets(AssetFolder::Scan(REELHOUSE_ASSET_DIR));
        GameEXScene::Register(driver.Manager());
        driver.Load(scene);
        driver.Step();
        table = driver.Root().GetComponentInChildren<GameTableCtrl>();
    }
    ~AmazonTable() {
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
        DontDestroy::ResetForTests();
        Language::SetOverride(-1);
    }
    // Steps frames until `done` holds, at most `seconds`; false when it never did.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            driver.Step();
        }
        return done();
    }
    bool Shown(int32_t slot) const { return table->bonus[static_cast<std::size_t>(slot)]->IsShown(); }
    SlotData& Data() const { return table->slot->GetData(); }

    MemorySettingsStore store;
    Random random;
    SceneDriver driver;
    GameTableCtrl* table = nullptr;
};

TEST(AmazonTableBonus, BoxesThenFrogsThenGoldenFrogsArePlayedAndPaidOnBothAmazonTables) {
    for (const char* scene : {GameEXScene::NAME, GameEXScene::NAME_HALLOWEEN}) {
        SCOPED_TRACE(scene);
        AmazonTable t(scene);
        ASSERT_NE(t.table, nullptr);
        ButtonsCtrl& bar = *t.table->buttonsCtrl;

        // Bonus 1: OPEN until the engine ends the game.
        ASSERT_TRUE(ForcedHand::PrepareBonus(*t.table->slot, 1));
        bar.OnButtonClick(4);
        ASSERT_TRUE(t.StepUntil([&] { return t.Shown(0); }, 20.0f));
        for (int32_t k = 0; k < 12 && t.Data().state == SlotState::BONUS1; ++k) {
            bar.OnButtonClick(4);
            t.driver.StepSeconds(0.2f);
        }
        EXPECT_EQ(t.Data().state, SlotState::BET);
        ASSERT_TRUE(t.StepUntil([&] { return !t.Shown(0); }, 3.5f));
        const std::string wallet = std::to_string(t.table->slot->GetCredit());
        EXPECT_TRUE(t.StepUntil([&] { return t.table->txtCredit->text == wallet; }, 30.0f));

        // Bonus 2 through the bonus frog into bonus 3 on the same hand, paid once at the end.
        t.driver.StepSeconds(2.0f);
        ASSERT_TRUE(ForcedHand::PrepareBonus(*t.table->slot, 2));
        bar.OnButtonClick(4);
        ASSERT_TRUE(t.StepUntil([&] { return t.Shown(1); }, 20.0f));
        int32_t mark = 0;
        while (t.Data().bonusValuesRand[static_cast<std::size_t>(mark)] >= 0)
            ++mark;
        const std::string creditShown = t.table->txtCredit->text;
        bar.OnButtonClick(mark);
        EXPECT_EQ(t.Data().state, SlotState::BONUS3);
        t.driver.StepSeconds(3.4f);
        EXPECT_TRUE(t.Shown(1));
        t.driver.StepSeconds(0.2f);
        EXPECT_FALSE(t.Shown(1));
        EXPECT_TRUE(t.Shown(2));
        EXPECT_EQ(t.table->txtCredit->text, creditShown);  // nothing counted in between
        bar.OnButtonClick(0);
        EXPECT_EQ(t.Data().state, SlotState::BET);
        ASSERT_TRUE(t.StepUntil([&] { return !t.Shown(2); }, 4.0f));
        const std::string paid = std::to_string(t.table->slot->GetCredit());
        EXPECT_TRUE(t.StepUntil([&] { return t.table->txtCredit->text == paid; }, 30.0f));
    }
}

}  // namespace
