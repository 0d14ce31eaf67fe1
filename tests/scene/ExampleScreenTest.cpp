/*
 * Builds a one-button screen in code, clicks it through the driver and steps time by hand to see
 * how far a coroutine has counted. The builder wires the controller to its text and its button
 * before anything runs. Start then writes 0, and the click starts the routine that rewrites the
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/Behaviour.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

// The screen of the README's "how to write a screen": a press starts a counting routine.
class PayCtrl : public Behaviour {
  public:
    Text* txtCredit = nullptr;
    void Start() override { txtCredit->text = "0"; }
    void OnButtonClick(int32_t id) {
        if (id == 4) StartRoutine(PayRoutine());
    }
    Routine PayRoutine() {
        for (int i = 1; i <= 10; ++i) {
            txtCredit->text = std::to_string(i);
            // The wait follows the write, so 1 shows as soon as the routine starts, and 10 is
            // followed by one last wait before the routine ends.
            co_await WaitSeconds(0.04f);
        }
    }
};

TEST(ExampleScreenTest, APressCountsTheCreditUpAtItsOwnPace) {
    SceneDriver driver;
    SceneManager& manager = driver.Manager();
    driver.Sprites().Define("btPlay", 240, 90);
    manager.RegisterBuilder("Pay", [&manager](Node& root) {
        Node& table = root.AddChild("table");
        auto& ctrl = table.AddComponent<PayCtrl>();
        Node& credit = table.AddChild("credit");
        credit.localPosition = {0, 300};
        credit.size = {400, 60};
        ctrl.txtCredit = &credit.AddComponent<Text>("", 48.0f);
        Node& play = table.AddChild("play");
        play.size = {240, 90};
        play.AddComponent<Image>(manager.Sprites().One("btPlay"));
        play.AddComponent<Button>().Bind(ctrl, &PayCtrl::OnButtonClick, 4);
    });
    driver.Load("Pay");
    driver.Step();
    Text& credit = *driver.Root().Find("table/credit")->GetComponent<Text>();
    EXPECT_EQ(credit.text, "0");
    // The button sits at the origin and is 240 by 90, so it reaches 120 to each side and 45 up and
    // down.
    driver.Click({100, 40});  // inside the play button
    driver.Step();
    EXPECT_EQ(credit.text, "1");
    driver.Step(2, 0.02f);  // 0.04 s later: the next step
    EXPECT_EQ(credit.text, "2");
    // From 2, eight more numbers and the last wait take 9 * 0.04 = 0.36 s; these steps give 2 s,
    // so the routine has ended as well.
    driver.Step(100, 0.02f);
    EXPECT_EQ(credit.text, "10");
    EXPECT_EQ(driver.Root().Child(0).GetComponent<PayCtrl>()->RunningRoutineCount(), 0);
}

}  // namespace
