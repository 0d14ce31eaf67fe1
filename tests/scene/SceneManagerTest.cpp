/*
 * Drives whole frames through SceneDriver and checks what the manager does in them and in which
 * order. Recorder components write their starts, updates and presses into one shared log, which
 * the tests compare with the expected sequence. Input is queued and handled when the next step
 * begins, ahead of starts and updates; destroys take effect at the end of the frame. The later
 * tests cover hit testing, keys, focus, drawing, the active manager and modal dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "scene/AudioSource.h"
#include "scene/Behaviour.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

// The log pointer must be set before the first step, because Start writes through it without a
// check.
class Recorder : public Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Start() override { log->push_back(tag + " start"); }
    void Update(float) override { log->push_back(tag + " update"); }
    void OnPress(int32_t arg) { log->push_back(tag + " press " + std::to_string(arg)); }
};

class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder runs at each load of the scene, so every load gets a new Recorder that
        // writes into the same log.
        driver.Manager().RegisterBuilder("A", [this](Node& root) {
            auto& r = root.AddChild("a").AddComponent<Recorder>();
            r.log = &log;
            r.tag = "a";
        });
        driver.Manager().RegisterBuilder("B", [this](Node& root) {
            auto& r = root.AddChild("b").AddComponent<Recorder>();
            r.log = &log;
            r.tag = "b";
        });
    }
    Recorder& AddRecorder(Node& parent, const std::string& name) {
        auto& r = parent.AddChild(name).AddComponent<Recorder>();
        r.log = &log;
        r.tag = name;
        return r;
    }
    SceneDriver driver;
    std::vector<std::string> log;
};

TEST_F(SceneManagerTest, ComponentsRunInTreeOrderStartsFirst) {
    driver.Load("A");
    Node& a = driver.Root().Child(0);
    // This one goes below a and the next beside it, so the expected order a, a1, z shows that a
    // node's children run before its next sibling.
    AddRecorder(a, "a1");
    AddRecorder(driver.Root(), "z");
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a1 start", "z start", "a update", "a1 update",
                                             "z update"}));
}

TEST_F(SceneManagerTest, NodesAddedDuringAFrameStartOnTheNextOne) {
    class Spawner : public Behaviour {
      public:
        std::vector<std::string>* out = nullptr;
        // Limits the spawner to one child, or the second step would add another.
        bool done = false;
        void Update(float) override {
            if (done) return;
            done = true;
            auto& r = GetNode().AddChild("spawned").AddComponent<Recorder>();
            r.log = out;
            r.tag = "spawned";
        }
    };
    driver.Load("A");
    driver.Root().AddChild("spawner").AddComponent<Spawner>().out = &log;
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a update"}));
    log.clear();
    driver.Step();
    // The new node starts before any update of this frame, but its own update comes after a's,
    // since it sits below the spawner, later in the tree.
    EXPECT_EQ(log, (std::vector<std::string>{"spawned start", "a update", "spawned update"}));
}

TEST_F(SceneManagerTest, LoadsHappenAtTheEndOfTheFrame) {
    class Loader : public Behaviour {
      public:
        // The call only asks for the load; the tree this component lives in stays up until the
        // updates are over.
        void Update(float) override { GetNode().Manager()->LoadScene("B"); }
    };
    driver.Load("A");
    driver.Root().Child(0).AddComponent<Loader>();
    driver.Step();  // asked for during the updates: the frame still ends in scene A
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a update"}));
    // The new scene is already current when the step returns, but its components start in the next
    // one.
    EXPECT_EQ(driver.Manager().CurrentScene(), "B");
    log.clear();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b start", "b update"}));
    // The root's child is looked up again because the load replaced the tree; the earlier node is
    // gone.
    EXPECT_EQ(driver.Root().Child(0).Name(), "b");
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    LogCapture capture;
    driver.Load("A");
    driver.Manager().LoadScene("Nowhere");
    driver.Step();
    EXPECT_EQ(driver.Manager().CurrentScene(), "A");
    EXPECT_TRUE(capture.Contains("Scene not found: Nowhere"));
}

TEST_F(SceneManagerTest, SurvivorsAreKeptAcrossLoadsAndRunAfterTheScene) {
    driver.Load("A");
    auto templ = Node::Create("app");
    auto& r = templ->AddComponent<Recorder>();
    r.log = &log;
    r.tag = "app";
    Node& clone = driver.Manager().Instantiate(*templ);
    // Instantiate puts the clone under the current scene's root; this call moves it below the
    // persistent root, which a load does not clear.
    clone.SetSurviveLoads();
    EXPECT_EQ(clone.Parent(), &driver.Manager().PersistentRoot());
    driver.Step();
    driver.Manager().LoadScene("B");
    // The load was asked for between frames, so b already starts within this step. Clearing the
    // log after it leaves only updates to compare.
    driver.Step();
    log.clear();
    driver.Step();
    // The persistent root is walked after the scene's own tree, so app comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"b update", "app update"}));
    EXPECT_EQ(driver.Manager().PersistentRoot().Child(0).Name(), "app");
}

TEST_F(SceneManagerTest, ASurvivorsRoutinesRunOnThroughALoad) {
    class Ticker : public Behaviour {
      public:
        int32_t ticks = 0;
        Routine Run() {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        }
    };
    driver.Load("A");
    Node& app = driver.Root().AddChild("app");
    auto& ticker = app.AddComponent<Ticker>();
    // The node is moved and not copied, so the ticker reference stays good across the load below.
    app.SetSurviveLoads();
    ticker.StartRoutine(ticker.Run());
    driver.Step(2);
    driver.Manager().LoadScene("B");
    driver.Step(3);
    EXPECT_EQ(driver.Manager().CurrentScene(), "B");
    // Two steps before the load and three from it on make 5 ticks, so the frame that loads does
    // not cost the routine one.
    EXPECT_EQ(ticker.ticks, 5);
    EXPECT_EQ(ticker.RunningRoutineCount(), 1);
}

TEST_F(SceneManagerTest, DestroysWaitForTheEndOfTheFrameAndTakeTheSubtree) {
    driver.Load("A");
    Node& parent = driver.Root().AddChild("parent");
    Node& child = parent.AddChild("child");
    AddRecorder(child, "leaf");
    driver.Step();
    log.clear();
    // A destroyed node is only marked until the frame ends, so the references stay usable for the
    // calls below, and marking a node twice does no harm.
    child.Destroy();
    parent.Destroy();  // both marked; the parent takes the child with it
    child.Destroy();
    driver.Step();
    // The marked leaf still gets its update in the frame that removes it.
    EXPECT_EQ(log, (std::vector<std::string>{"a update", "leaf update"}));
    EXPECT_EQ(driver.Root().ChildCount(), 1);
}

// The press layout: a button with a label child, a second button half covered by a panel image.
class InputTest : public SceneManagerTest {
  protected:
    void SetUp() override {
        // The base fixture's scenes are registered first, so tests here can use them too.
        SceneManagerTest::SetUp();
        driver.Manager().RegisterBuilder("Input", [this](Node& root) {
            Node& holder = root.AddChild("holder");
            // This has to be set before the first MakeButton call, which binds to *target.
            target = &holder.AddComponent<Recorder>();
            target->log = &log;
            target->tag = "t";
            first = &MakeButton(root, "first", {-300, 0}, 1);
            // It covers its parent exactly, and its argument 99 would show in the log if a press
            // ever went to it instead of to the first button.
            MakeButton(first->GetNode(), "label", {0, 0}, 99).enabled = false;  // a plain child node
            first->GetNode().Child(0).AddComponent<Image>().solid = true;
            second = &MakeButton(root, "second", {300, 0}, 2);
            Node& panel = root.AddChild("panel");
            // The panel spans x 300 to 400 and the second button 200 to 400, so only the button's
            // left half stays free.
            panel.localPosition = {350, 0};
            panel.size = {100, 100};
            panel.AddComponent<Image>().solid = true;
        });
        driver.Load("Input");
    }
    // Makes a 200 by 100 button centred on the given point; its argument ends up in the log and
    // tells which button was pressed.
    Button& MakeButton(Node& parent, const std::string& name, Vec2 at, int32_t arg) {
        Node& n = parent.AddChild(name);
        n.localPosition = at;
        n.size = {200, 100};
        auto& b = n.AddComponent<Button>();
        b.Bind(*target, &Recorder::OnPress, arg);
        return b;
    }
    Recorder* target = nullptr;
    Button* first = nullptr;
    Button* second = nullptr;
};

TEST_F(InputTest, ClicksReachTheTopmostButtonThroughItsChildren) {
    struct Case {
        Vec2 at;
        std::string expect;
    };
    // The first button spans x -400 to -200 and y -50 to 50, so (-210, 45) is just inside its
    // corner and (-300, 60) just above it. (260, 0) is on the free half of the second, (330, 0) is
    // under the panel, and (0, 0) lies between the two.
    for (const Case& c :
         {Case{{-300, 0}, "t press 1"}, Case{{-210, 45}, "t press 1"}, Case{{260, 0}, "t press 2"},
          Case{{330, 0}, ""}, Case{{0, 0}, ""}, Case{{-300, 60}, ""}}) {
        log.clear();
        driver.Click(c.at);
        // The click is only queued until this step handles it.
        driver.Step();
        // The log also holds start and update lines, so only a press line is picked out; the
        // string stays empty when nothing was pressed.
        std::string pressed;
        for (const auto& line : log)
            if (line.find("press") != std::string::npos) pressed = line;
        EXPECT_EQ(pressed, c.expect) << c.at.x << "," << c.at.y;
    }
}

TEST_F(InputTest, ButtonsThatMayNotBePressedIgnoreClicksAndDriverPresses) {
    first->interactable = false;
    driver.Click({-300, 0});
    driver.Step();
    // Press reports whether the button took it: a button that is not interactable, a hidden one
    // and an unknown name all give false.
    EXPECT_FALSE(driver.Press(first->GetNode()));
    second->GetNode().SetActive(false);
    EXPECT_FALSE(driver.Press("second"));
    EXPECT_FALSE(driver.Press("nothing"));
    for (const auto& line : log)
        EXPECT_EQ(line.find("press"), std::string::npos) << line;
    second->GetNode().SetActive(true);
    EXPECT_TRUE(driver.Press("second"));
    // No step lies between the press and this check: the driver's Press runs the handler at once,
    // unlike a queued click.
    EXPECT_EQ(log.back(), "t press 2");
}

TEST_F(InputTest, RotatedAndScaledButtonsAreHitInTheirOwnFrame) {
    Node& n = first->GetNode();
    n.localRotation = 90;  // now 100 wide, 200 tall
    n.localScale = {1.5f, 1.5f};
    // Turned and scaled, the button is 150 wide and 300 tall, spanning x -375 to -225 and y -150
    // to 150. Without the turn it would reach x -150 and miss y 140, so both points would give the
    // opposite answer.
    EXPECT_EQ(driver.Manager().ButtonAt({-300, 140}), first);
    EXPECT_EQ(driver.Manager().ButtonAt({-200, 0}), nullptr);
}

TEST_F(InputTest, KeysPressTheTopmostButtonListingThemOthersGoToTheHandler) {
    first->keys = {Key::Space, Key::Digit1};
    second->keys = {Key::Space};
    std::vector<Key> unhandled;
    driver.Manager().SetUnhandledKeyHandler([&](Key k) { unhandled.push_back(k); });
    driver.PressKey(Key::Space);
    driver.PressKey(Key::Digit1);
    driver.PressKey(Key::Escape);
    // Set after the keys are queued but before they are handled, so the button's state at handling
    // time is what counts.
    second->interactable = false;
    driver.Step();
    // Space goes to the later (topmost) button, which is not interactable: nothing happens.
    EXPECT_EQ(log, (std::vector<std::string>{"t press 1", "t start", "t update"}));
    EXPECT_EQ(unhandled, (std::vector<Key>{Key::Escape}));
}

// The quit chord ends the game on whatever screen is up; no button and no handler can take it.
TEST_F(InputTest, TheQuitChordQuitsFromAnyScreenPastEveryButton) {
    // A button lists the key on purpose, to show that it is never offered to buttons.
    first->keys = {Key::Quit};
    std::vector<Key> unhandled;
    driver.Manager().SetUnhandledKeyHandler([&](Key k) { unhandled.push_back(k); });
    driver.Step();
    // The first step has logged the start, and clearing leaves only what the quit frame itself
    // writes.
    log.clear();
    EXPECT_FALSE(driver.Manager().QuitRequested());
    driver.PressKey(Key::Quit);
    driver.Step();
    EXPECT_TRUE(driver.Manager().QuitRequested());
    EXPECT_TRUE(unhandled.empty());
    for (const std::string& line : log)
        EXPECT_EQ(line.find("press"), std::string::npos) << line;
}

TEST_F(InputTest, FocusChangesReachEveryListener) {
    std::vector<bool> seen;
    driver.Manager().AddFocusListener([&](bool fg) { seen.push_back(fg); });
    // This listener adds true whatever it is told, so its calls can be told apart: the first
    // change gives false and true, and the second, after its removal, only the true of the other
    // listener.
    const int32_t id = driver.Manager().AddFocusListener([&](bool) { seen.push_back(true); });
    driver.Manager().QueueFocus(false);
    driver.Step();
    driver.Manager().RemoveFocusListener(id);
    driver.Manager().QueueFocus(true);
    driver.Step();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

TEST(DrawTest, ChildrenPaintOverParentsAndHiddenThingsAreLeftOut) {
    SceneDriver driver;
    driver.Sprites().Define("pic", 64, 32);
    driver.Manager().RegisterBuilder("D", [&](Node& root) {
        Node& back = root.AddChild("back");
        back.size = {1920, 1080};
        back.AddComponent<Image>(driver.Sprites().One("pic"));
        Node& label = back.AddChild("label");
        label.AddComponent<Text>("hi", 40.0f);
        label.AddChild("empty").AddComponent<Text>("");
        root.AddChild("nosprite").AddComponent<Image>();
        root.AddChild("panel").AddComponent<Image>().solid = true;
        root.AddChild("faded").AddComponent<Image>(driver.Sprites().One("pic"), Color{1, 1, 1, 0});
        Node& hidden = root.AddChild("hidden");
        hidden.AddComponent<Image>(driver.Sprites().One("pic"));
        hidden.SetActive(false);
        root.AddChild("off").AddComponent<Text>("x").enabled = false;
    });
    driver.Load("D");
    const auto items = driver.Draw();
    // Only back, label and panel remain. Left out are the empty text, the image with neither
    // sprite nor solid fill, the one with zero alpha, the one on a hidden node and the disabled
    // text.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(items[0].sprite.name, "pic");
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[1].text->text, "hi");
    EXPECT_EQ(items[2].kind, DrawItem::Kind::Solid);
}

}  // namespace

// Static helpers (the persistent object's Get) find the manager here: it must never name one that is gone,
// whatever order the managers go in.
TEST(SceneManagerActive, IsTheNewestLiveManagerInAnyDestructionOrder) {
    auto first = std::make_unique<SceneDriver>();
    auto second = std::make_unique<SceneDriver>();
    EXPECT_EQ(SceneManager::Active(), &second->Manager());
    // Removing the older manager must not disturb the newer one, which stays active.
    first.reset();
    EXPECT_EQ(SceneManager::Active(), &second->Manager());
    second.reset();
    EXPECT_EQ(SceneManager::Active(), nullptr);

    auto third = std::make_unique<SceneDriver>();
    auto fourth = std::make_unique<SceneDriver>();
    // Here the newest goes first, so the active manager falls back to the older one still alive.
    fourth.reset();
    EXPECT_EQ(SceneManager::Active(), &third->Manager());
}

// An open dialog is drawn over the survivors of scene loads (the banner, the sound buttons), so its
// shade dims them too, and it alone takes clicks and keys until it closes.
TEST_F(SceneManagerTest, AnOpenDialogIsDrawnOverTheSurvivorsAndAloneTakesInput) {
    driver.Load("A");
    int32_t survivorPresses = 0;
    int32_t dialogPresses = 0;
    // Makes a solid 100 by 100 button that adds to the counter passed in and answers to the M key.
    const auto button = [](Node& parent, const std::string& name, Vec2 at, int32_t& presses) -> Node& {
        Node& node = parent.AddChild(name);
        node.localPosition = at;
        node.size = {100, 100};
        node.AddComponent<Image>(Sprite{}, Color{1, 1, 1, 1}).solid = true;
        auto& b = node.AddComponent<Button>();
        b.onClick = [&presses](int32_t) { ++presses; };
        b.keys = {Key::M};
        return node;
    };
    Node& speaker = button(driver.Manager().PersistentRoot(), "speaker", {800, -400}, survivorPresses);
    Node& dialog = driver.Root().AddChild("dialog");
    dialog.size = {1920, 1080};
    // Set while the dialog is still to be hidden below; a modal node holds input back only while
    // it is active.
    dialog.modal = true;
    dialog.AddComponent<Image>(Sprite{}, Color{0, 0, 0, 0.6f}).solid = true;  // the shade
    // The dialog's button swaps M for Enter, so M has no taker but the speaker, and a count of
    // zero shows that the dialog blocked it.
    button(dialog, "yes", {0, 0}, dialogPresses).GetComponent<Button>()->keys = {Key::Enter};
    dialog.SetActive(false);
    driver.Step();

    const auto drawOrder = [&] {
        std::vector<const Node*> order;
        std::vector<DrawItem> items;
        driver.Manager().CollectDrawItems(items);
        // Items are matched by centre x and width: 800 and 100 for the speaker, 0 and 1920 for the
        // shade. The "yes" button shares x 0 with the shade but is 100 wide, so it matches
        // neither.
        for (const DrawItem& item : items)
            for (const Node* n : {&speaker, &dialog})
                if (item.transform.position.x == n->WorldPosition().x && item.size.x == n->size.x)
                    order.push_back(n);
        return order;
    };
    EXPECT_EQ(drawOrder(), (std::vector<const Node*>{&speaker}));
    dialog.SetActive(true);
    EXPECT_EQ(drawOrder(), (std::vector<const Node*>{&speaker, &dialog})) << "the shade over the speaker";

    // The speaker at (800, -400) lies within the shade, which reaches 960 to the sides and 540 up
    // and down.
    driver.Click(speaker.WorldPosition());
    driver.PressKey(Key::M);
    driver.Step();
    EXPECT_EQ(survivorPresses, 0) << "nothing under the dialog takes a press";
    driver.PressKey(Key::Enter);
    driver.Step();
    EXPECT_EQ(dialogPresses, 1);

    dialog.SetActive(false);
    driver.Click(speaker.WorldPosition());
    driver.PressKey(Key::M);
    driver.Step();
    // With the dialog hidden, the click and the M key each count once.
    EXPECT_EQ(survivorPresses, 2);
}
