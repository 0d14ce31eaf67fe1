// What the frame loop needs to know to leave a still screen alone: whether the picture changed, and how
// long nothing is due.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/Behaviour.h"
#include "scene/DrawSnapshot.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

// Waits in an endless loop and counts the waits that ended. Both settings are read at the top of a
// pass, so a change made during a wait counts only from the next one.
class Waiter : public Behaviour {
  public:
    float seconds = 1.0f;
    bool frameWait = false;
    int32_t resumed = 0;
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        for (;;) {
            if (frameWait) {
                co_await NextFrame();
            } else {
                co_await WaitSeconds(seconds);
            }
            ++resumed;
        }
    }
};

// The empty body is enough: having an Update override is what keeps frames coming, whatever it
// does.
class Animator : public Behaviour {
  public:
    void Update(float) override {}
};

// A behaviour with nothing of its own per frame.
class Idle : public Behaviour {};

struct IdleFrameTest : ::testing::Test {
    SceneDriver driver;
    Node* node = nullptr;
    void SetUp() override {
        driver.Manager().RegisterBuilder("S", [this](Node& root) {
            // The builder runs again on a later load of the scene, so this pointer follows the
            // newest tree.
            node = &root.AddChild("n");
            node->size = {100, 100};
            node->AddComponent<Image>(Sprite{3, {0, 0, 8, 8}, "pic", 0});
            node->AddChild("label").AddComponent<Text>("A");
        });
        driver.Load("S");
    }
};

TEST_F(IdleFrameTest, NextFrameInFollowsWhatTheSceneIsDoing) {
    driver.Step();
    // The longest sleep NextFrameIn reports, a tenth below MAX_FRAME_TIME.
    const float cap = SceneManager::MAX_FRAME_TIME * 0.9f;
    EXPECT_FLOAT_EQ(driver.Manager().NextFrameIn(), cap) << "nothing runs: sleep as long as allowed";

    // Added between frames, so its Start is still due and the manager must not sleep until a step
    // has run it.
    auto& idle = node->AddComponent<Idle>();
    EXPECT_EQ(driver.Manager().NextFrameIn(), 0.0f) << "not started yet";
    driver.Step();
    EXPECT_FLOAT_EQ(driver.Manager().NextFrameIn(), cap) << "a behaviour without Update asks nothing";
    (void)idle;

    auto& waiter = node->AddComponent<Waiter>();
    waiter.seconds = 0.05f;
    driver.Step();  // starts the routine, which waits 0.05 s
    EXPECT_NEAR(driver.Manager().NextFrameIn(), 0.05f, 1e-6f);
    // 0.02 s of the 0.05 s wait pass, which leaves 0.03 s. The 0.04 s step after it runs past the
    // end, so the routine resumes once and begins a second wait.
    driver.Step(1, 0.02f);
    EXPECT_NEAR(driver.Manager().NextFrameIn(), 0.03f, 1e-6f);
    driver.Step(1, 0.04f);
    EXPECT_EQ(waiter.resumed, 1);

    // The routine is already inside its second timed wait, so a step of 0.05 s has to end that one
    // before the loop reads the flag and waits for a frame instead.
    waiter.frameWait = true;
    driver.Step(1, 0.05f);
    EXPECT_EQ(driver.Manager().NextFrameIn(), 0.0f) << "a routine waiting a frame";
    // With its routine gone the Waiter is a behaviour without Update, so the full sleep comes
    // back.
    node->GetComponent<Waiter>()->StopAllRoutines();
    driver.Step();
    EXPECT_FLOAT_EQ(driver.Manager().NextFrameIn(), cap);

    auto& animator = node->AddComponent<Animator>();
    driver.Step();
    EXPECT_EQ(driver.Manager().NextFrameIn(), 0.0f) << "an Update override animates";
    animator.enabled = false;
    driver.Step();
    EXPECT_FLOAT_EQ(driver.Manager().NextFrameIn(), cap);
    // The node is hidden before the animator is enabled again, so the hidden node alone explains
    // why no frame is asked for.
    node->SetActive(false);
    animator.enabled = true;
    driver.Step();
    EXPECT_FLOAT_EQ(driver.Manager().NextFrameIn(), cap) << "on a hidden node it does not";

    driver.PressKey(Key::Space);
    EXPECT_EQ(driver.Manager().NextFrameIn(), 0.0f) << "queued input";
    // This step uses up the queued key, so the 0 expected next comes from the pending load alone.
    driver.Step();
    driver.Manager().LoadScene("S");
    EXPECT_EQ(driver.Manager().NextFrameIn(), 0.0f) << "a pending load";
}

TEST_F(IdleFrameTest, TheSnapshotSeesEveryChangeToThePicture) {
    // Changed compares the picture with the one it last saw and remembers the new one, so a second
    // call on the same picture returns false.
    DrawSnapshot snapshot;
    driver.Step();
    EXPECT_TRUE(snapshot.Changed(driver.Draw())) << "the first picture";
    EXPECT_FALSE(snapshot.Changed(driver.Draw()));
    driver.Step(10);
    EXPECT_FALSE(snapshot.Changed(driver.Draw())) << "frames that change nothing";

    Node& label = node->Child(0);
    // The changes pile up on one scene, so their order matters: "shown" needs the label hidden by
    // the entry before it, and the edits to the image come before it is disabled, since a disabled
    // image is not drawn and its edits could not be seen.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"text", [&] { label.GetComponent<Text>()->text = "B"; }},
        {"font size", [&] { label.GetComponent<Text>()->fontSize = 20.0f; }},
        {"alignment", [&] { label.GetComponent<Text>()->alignment = TextAlign::Left; }},
        {"bold", [&] { label.GetComponent<Text>()->bold = false; }},
        {"fit", [&] { label.GetComponent<Text>()->fit = TextFit::Wrap; }},
        {"text colour", [&] { label.GetComponent<Text>()->color.g = 0.5f; }},
        {"position", [&] { node->localPosition.x += 1.0f; }},
        {"parent's scale",
         [&] {
             // Nothing on the node itself changes here, but its drawn transform includes the scale
             // of its ancestors.
             driver.Root().localScale = {2.0f, 2.0f};
         }},
        {"rotation", [&] { node->localRotation = 5.0f; }},
        {"size", [&] { node->size.y = 50.0f; }},
        {"image colour", [&] { node->GetComponent<Image>()->color.a = 0.5f; }},
        {"sprite", [&] { node->GetComponent<Image>()->sprite.rect.x = 8; }},
        {"hidden", [&] { label.SetActive(false); }},
        {"shown", [&] { label.SetActive(true); }},
        {"disabled image", [&] { node->GetComponent<Image>()->enabled = false; }},
        {"new node", [&] { node->AddChild("more").AddComponent<Text>("C"); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        driver.Step();
        EXPECT_TRUE(snapshot.Changed(driver.Draw())) << what;
        EXPECT_FALSE(snapshot.Changed(driver.Draw())) << what << ", again";
    }
    // The picture is the same as in the last comparison, so only the call to Invalidate can make
    // the next one report a change.
    snapshot.Invalidate();
    EXPECT_TRUE(snapshot.Changed(driver.Draw())) << "after the window lost its contents";
}

}  // namespace

namespace {

// A new screen makes the textures of every picture it may show, hidden ones too, each once.
TEST(SceneTexturesTest, EveryImageOfTheTreeCountsShownOrHidden) {
    SceneDriver driver;
    driver.Manager().RegisterBuilder("T", [](Node& root) {
        root.AddChild("a").AddComponent<Image>(Sprite{4, {0, 0, 1, 1}, "a", 0});
        Node& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        hidden.AddChild("b").AddComponent<Image>(Sprite{9, {0, 0, 1, 1}, "b", 0});
        hidden.AddChild("again").AddComponent<Image>(Sprite{4, {1, 0, 1, 1}, "a", 1});
        root.AddChild("empty").AddComponent<Image>();
        root.AddChild("off").AddComponent<Image>(Sprite{2, {0, 0, 1, 1}, "c", 0}).enabled = false;
    });
    driver.Load("T");
    std::vector<int32_t> textures;
    driver.Manager().CollectTextures(textures);
    // The result is sorted and free of repeats: the tree meets 4 first and again under the hidden
    // node, 9 is below an inactive parent, 2 is on a disabled image, and the image without a
    // sprite adds nothing.
    EXPECT_EQ(textures, (std::vector<int32_t>{2, 4, 9}));
}

}  // namespace
