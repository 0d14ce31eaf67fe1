#include <gtest/gtest.h>

#include "BonusRig.h"
#include "scene/Button.h"
#include "scene/Text.h"

namespace {

// The smallest screen: five frog buttons, a 0.05 s tick counting its steps, and the end timer armed
// by a pick.
class ProbeScreen : public BonusCtrl {
  public:
    int32_t clears = 0;
    int32_t steps = 0;
    std::vector<int32_t> picks;
    float endAfter = 1.0f;

    void OnClickPick(int32_t pos) override {
        picks.push_back(pos);
        SetChoiceButtons(kWords, false);
        StartEndTimer(endAfter);
    }
    void Clear() override {
        ++clears;
        spinning = true;
        bonusEnd = false;
        bonusEndTimer = 0;
        SetChoiceButtons(kWords, true);
    }
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    void GetObjects() override {}
    using BonusCtrl::StartEndTimer;

  protected:
    float TickLength() const override { return 0.05f; }
    void AnimationStep() override { ++steps; }

  private:
    static inline const ChoiceWords kWords{"FROG\n", "|SAPO\n", "|RANA\n"};
};

struct ProbeRig : BonusRig {
    ProbeRig()
        : BonusRig([](Node& node, SceneManager&) { node.AddComponent<ProbeScreen>(); },
                   &DontDestroy::slotAmazon) {}
    ProbeScreen& probe() { return *static_cast<ProbeScreen*>(screen); }
    bool ExitEnabled() const { return bar->btExit->interactable; }
    float ExitAlpha() const { return bar->lbExit->color.a; }
};

TEST(BonusCtrl, ShowingTakesTheBarAndHidingGivesItBack) {
    ProbeRig rig;
    ASSERT_NE(rig.screen, nullptr);
    EXPECT_FALSE(rig.Shown());
    EXPECT_TRUE(rig.ExitEnabled());

    rig.Show();
    EXPECT_TRUE(rig.Shown());
    EXPECT_FALSE(rig.ExitEnabled());
    EXPECT_LT(rig.ExitAlpha(), 1.0f);
    EXPECT_EQ(rig.BarLabel(2), "FROG\n3");
    EXPECT_FLOAT_EQ(rig.bar->btLabels[2]->GetNode().localScale.x, 0.79f);

    rig.Show();  // already shown: no second Clear
    EXPECT_EQ(rig.probe().clears, 1);

    ASSERT_TRUE(rig.PressBar(2));
    EXPECT_EQ(rig.probe().picks, std::vector<int32_t>{2});
    EXPECT_TRUE(rig.tablePresses.empty());
    EXPECT_FALSE(rig.BarEnabled(0));  // one action per showing
    EXPECT_FALSE(rig.PressBar(3));

    rig.driver.StepSeconds(1.1f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_TRUE(rig.ExitEnabled());
    EXPECT_FLOAT_EQ(rig.bar->btLabels[2]->GetNode().localScale.x, 1.0f);
    // The bar answers the table again.
    rig.bar->OnButtonClick(1);
    EXPECT_EQ(rig.tablePresses, std::vector<int32_t>{1});
}

TEST(BonusCtrl, OnlyIdsZeroToFourReachThePick) {
    ProbeRig rig;
    rig.Show();
    for (int32_t id : {-1, 5, 9999, -9999})
        rig.probe().OnButtonClick(id);
    EXPECT_TRUE(rig.probe().picks.empty());
    rig.probe().OnButtonClick(4);
    EXPECT_EQ(rig.probe().picks, std::vector<int32_t>{4});
}

TEST(BonusCtrl, TheTickRestartsFromZeroAndRunsOnlyWhileShown) {
    ProbeRig rig;
    rig.driver.Step(30, 0.02f);
    EXPECT_EQ(rig.probe().steps, 0);  // hidden: nothing moves
    rig.Show();
    // 0.02 s frames against a 0.05 s tick: a step on every third frame (0.06 > 0.05, then from 0).
    rig.driver.Step(9, 0.02f);
    EXPECT_EQ(rig.probe().steps, 3);
}

TEST(BonusCtrl, TheEndTimerCanBeReplacedAndTheScreenShownAgainFromItsEnd) {
    ProbeRig rig;
    rig.onEnd = [&rig] {
        if (rig.ends == 1) rig.Show();  // as a table does for a chained bonus game
    };
    rig.Show();
    rig.probe().endAfter = 0.5f;
    rig.probe().OnClickPick(0);
    rig.probe().StartEndTimer(2.0f);  // replaces the 0.5 s
    rig.driver.StepSeconds(1.0f, 0.1f);
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.ends, 0);
    rig.driver.StepSeconds(1.05f, 0.1f);
    EXPECT_EQ(rig.ends, 1);
    // Shown again within the same step, freshly cleared, with the bar taken again.
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.probe().clears, 2);
    EXPECT_FALSE(rig.ExitEnabled());
    EXPECT_TRUE(rig.BarEnabled(0));
}

TEST(BonusCtrl, EnteringABonusPlaysAnEngineHandIntoIt) {
    ProbeRig rig;
    ASSERT_TRUE(rig.Enter(2));
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BONUS2);
}

}  // namespace
