/*
 * Exercises the button bar on a headless scene: presses and keys go in through the driver, and the
 * tests read the ids passed to the callback, the colours of labels and pictures, and the current
 * scene. SetUp loads a bar built by ButtonBarScene and calls Init on its controller before any
 * test presses a button. The callback can be replaced at any time, and a press goes to the one set
 * at that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bar/ButtonBarScene.h"
#include "bar/ButtonsCtrl.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

class ButtonsCtrlTest : public ::testing::Test {
  protected:
    // The menu scene is registered as well because the exit button loads it. A fatal failure here
    // keeps the test body from running with a null bar.
    void SetUp() override {
        SceneManager& manager = driver.Manager();
        manager.RegisterBuilder(
            "Bar", [&manager](Node& root) { ButtonBarScene::Build(manager, root, "g1", -420.0f); });
        manager.RegisterBuilder("MainMenu", [](Node& root) { root.AddChild("menu"); });
        driver.Load("Bar");
        bar = driver.Root().GetComponentInChildren<ButtonsCtrl>();
        ASSERT_NE(bar, nullptr);
        bar->Init();
    }
    // Takes ids 0 to 4 and expects the node to exist. Inside the fixture this name hides the
    // Button component class.
    Node& Button(int32_t id) { return *driver.Root().Find("buttons/button" + std::to_string(id)); }

    SceneDriver driver;
    ButtonsCtrl* bar = nullptr;
    std::vector<int32_t> pressed;
};

TEST_F(ButtonsCtrlTest, PressesGoByIdToWhicheverCallbackIsSet) {
    EXPECT_TRUE(driver.Press(Button(2)));  // no callback yet: nothing happens
    bar->SetCallBack([this](int32_t id) { pressed.push_back(id); });
    for (int32_t id = 0; id < 5; ++id)
        EXPECT_TRUE(driver.Press(Button(id)));
    EXPECT_EQ(pressed, (std::vector<int32_t>{0, 1, 2, 3, 4}));

    // A bonus screen swaps the callback in and back.
    const ButtonCallBack table = bar->GetCallback();
    std::vector<int32_t> bonus;
    bar->SetCallBack([&bonus](int32_t id) { bonus.push_back(id); });
    driver.PressKey(Key::Space);  // the main button by key
    driver.Step();
    EXPECT_EQ(bonus, (std::vector<int32_t>{4}));
    bar->SetCallBack(table);
    driver.PressKey(Key::Digit1);
    driver.Step();
    // Digit keys count from one and ids from zero, so Digit1 is button 0. The last entry before it
    // was 4, so a lost press would be noticed.
    EXPECT_EQ(pressed.back(), 0);
}

TEST_F(ButtonsCtrlTest, ADisabledButtonKeepsItsLabelDimmedAndTakesNoPress) {
    bar->SetCallBack([this](int32_t id) { pressed.push_back(id); });
    bar->SetButtonState(3, "LINES", true);
    // This form takes no label and must leave the old text in place; only the alpha drops.
    bar->SetButtonState(3, false);
    EXPECT_EQ(bar->btLabels[3]->text, "LINES");
    EXPECT_FLOAT_EQ(bar->btLabels[3]->color.a, ButtonsCtrl::DIMMED_ALPHA);
    EXPECT_FALSE(driver.Press(Button(3)));
    EXPECT_TRUE(pressed.empty());
    bar->SetButtonState(3, "LINHAS", true);
    EXPECT_EQ(bar->btLabels[3]->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(driver.Press(Button(3)));

    bar->SetExitState(false);
    EXPECT_FALSE(driver.Press(*driver.Root().Find("buttons/exit")));
    bar->SetExitState(true);
    bar->SetTextScale(1, 0.5f, 0.75f);
    // The two factors are x and y; the second one is read back.
    EXPECT_FLOAT_EQ(bar->btLabels[1]->GetNode().localScale.y, 0.75f);
}

// A button that takes no press looks it: its picture is darkened too, so a blank bar button or the
// home button of a bonus screen does not stay bright; enabled again, it is as before.
TEST_F(ButtonsCtrlTest, ADisabledButtonsPictureIsDimmedToo) {
    // Reads the picture on the button's own node, whose colour is separate from the label's.
    const auto face = [](Node& node) { return node.GetComponent<Image>()->color; };
    Node& exit = *driver.Root().Find("buttons/exit");
    for (int32_t id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        // An empty label leaves no text to show the dimming, so the picture has to.
        bar->SetButtonState(id, "", false);
        EXPECT_EQ(face(Button(id)), ButtonsCtrl::DIMMED_FACE);
        bar->SetButtonState(id, "BET", true);
        EXPECT_EQ(face(Button(id)), (Color{1, 1, 1, 1}));
    }
    bar->SetExitState(false);
    EXPECT_EQ(face(exit), ButtonsCtrl::DIMMED_FACE);
    bar->SetExitState(true);
    EXPECT_EQ(face(exit), (Color{1, 1, 1, 1}));
}

TEST_F(ButtonsCtrlTest, ExitAsksTheExitCheckTellsTheTableAndLoadsTheMenu) {
    std::vector<std::string> order;
    bar->SetCallBack([&order](int32_t id) { order.push_back(std::to_string(id)); });
    bar->SetExitCheck([&order] { order.push_back("check"); });
    EXPECT_TRUE(driver.Press(*driver.Root().Find("buttons/exit")));
    // The check runs before the table is told, and the table hears of the exit as id 9999, outside
    // the ids 0 to 4 of the bar buttons.
    EXPECT_EQ(order, (std::vector<std::string>{"check", "9999"}));
    // The menu is looked for only after a frame has been stepped.
    driver.Step();
    EXPECT_EQ(driver.Manager().CurrentScene(), "MainMenu");
}

}  // namespace
