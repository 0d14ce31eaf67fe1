/*
 * Checks the node tree on its own: lookup, active flags, transforms, components, cloning and
 * destruction. Most tests build a detached tree with Node::Create and need no scene. The one that
 * instantiates a template uses a driver, because the clone needs a scene root to hang from and a
 * step to start its components.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Log.h"
#include "scene/Behaviour.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

class Counter : public Behaviour {
  public:
    int32_t value = 0;
    int32_t starts = 0;
    void Start() override { ++starts; }
};

// Adds nothing of its own; it lets a lookup by the base type Counter be checked against a derived
// component.
class Special : public Counter {};

// The unique_ptr member removes the copy constructor, so Clone has no way to copy this component.
class NotCopyable : public Component {
  public:
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

TEST(NodeTest, ChildrenAreFoundByIndexAndPath) {
    auto root = Node::Create("root");
    Node& a = root->AddChild("a");
    Node& b = root->AddChild("b");
    Node& label = b.AddChild("label");
    EXPECT_EQ(&root->Child(0), &a);
    EXPECT_EQ(&root->Child(1), &b);
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_EQ(root->Find("b/label"), &label);
    EXPECT_EQ(root->Find("b/nothing"), nullptr);
    EXPECT_EQ(label.Parent(), &b);
    EXPECT_THROW(root->Child(2), std::out_of_range);
    EXPECT_THROW(root->Child(-1), std::out_of_range);
}

TEST(NodeTest, ActiveInHierarchyNeedsEveryAncestor) {
    auto root = Node::Create("root");
    Node& panel = root->AddChild("panel");
    Node& leaf = panel.AddChild("leaf");
    panel.SetActive(false);
    // Hiding a parent leaves the child's own flag alone, so showing the parent again brings the
    // child back as it was.
    EXPECT_TRUE(leaf.ActiveSelf());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    panel.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

TEST(NodeTest, WorldPlacementComposesParentScaleAndRotation) {
    auto root = Node::Create("root");
    Node& parent = root->AddChild("parent");
    parent.localPosition = {100, 50};
    parent.localScale = {2, 2};
    parent.localRotation = 90;  // counter-clockwise: local +x points up
    Node& child = parent.AddChild("child");
    child.localPosition = {10, 0};
    child.localScale = {0.5f, 3};
    // The child's (10, 0) doubles to (20, 0), turns to (0, 20) and moves by (100, 50) to (100,
    // 70). The scales multiply per axis: 2 * 0.5 = 1 and 2 * 3 = 6.
    const Transform2D world = child.WorldTransform();
    EXPECT_NEAR(world.position.x, 100, 1e-4);
    EXPECT_NEAR(world.position.y, 70, 1e-4);
    EXPECT_FLOAT_EQ(world.scale.x, 1);
    EXPECT_FLOAT_EQ(world.scale.y, 6);
    EXPECT_FLOAT_EQ(world.rotation, 90);

    // The setter has to undo the parent's placement: the offset (-100, -50) turns back to (-50,
    // 100) and halves to a local position of (-25, 50).
    child.SetWorldPosition({0, 0});
    EXPECT_NEAR(child.WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(child.WorldPosition().y, 0, 1e-3);
}

TEST(NodeTest, GetComponentFindsDerivedTypesOnTheNodeAndBelow) {
    auto root = Node::Create("root");
    Node& a = root->AddChild("a");
    auto& special = a.AddChild("deep").AddComponent<Special>();
    auto& text = a.AddComponent<Text>("hello");
    EXPECT_EQ(a.GetComponent<Text>(), &text);
    // GetComponent looks at the node itself only; the Counter sits one level down, where the
    // search through the children finds it.
    EXPECT_EQ(a.GetComponent<Counter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), &special);
    EXPECT_EQ(special.GetComponent<Special>(), &special);
    EXPECT_EQ(&special.GetNode(), &a.Child(0));
}

TEST(NodeTest, CloneCopiesTheSubtreeWithFreshComponents) {
    SceneDriver driver;
    // An empty scene is enough: it supplies the root that Instantiate attaches the clone to.
    driver.Manager().RegisterBuilder("S", [](Node&) {});
    driver.Load("S");
    auto templ = Node::Create("template");
    templ->localPosition = {5, 6};
    templ->size = {30, 40};
    // A value other than the default shows that the clone copies the component's state and does
    // not just create a new Counter.
    templ->AddComponent<Counter>().value = 7;
    Node& child = templ->AddChild("child");
    child.SetActive(false);
    child.AddComponent<Image>().color = {1, 0, 0, 0.5f};

    Node& clone = driver.Manager().Instantiate(*templ);
    EXPECT_EQ(clone.Name(), "template");
    EXPECT_EQ(clone.Parent(), &driver.Root());
    EXPECT_EQ(clone.Manager(), &driver.Manager());
    EXPECT_EQ(clone.localPosition, (Vec2{5, 6}));
    EXPECT_EQ(clone.size, (Vec2{30, 40}));
    auto* counter = clone.GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter, templ->GetComponent<Counter>());
    EXPECT_EQ(counter->value, 7);
    EXPECT_FALSE(clone.Child(0).ActiveSelf());
    EXPECT_EQ(clone.Child(0).GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f}));

    driver.Step();
    EXPECT_EQ(counter->starts, 1);
    EXPECT_EQ(templ->GetComponent<Counter>()->starts, 0);  // the template is no part of the scene
}

TEST(NodeTest, CloneLeavesOutComponentsThatCannotBeCopied) {
    LogCapture log;
    auto templ = Node::Create("t");
    templ->AddComponent<NotCopyable>();
    templ->AddComponent<Text>("kept");
    auto clone = templ->Clone();
    EXPECT_EQ(clone->GetComponent<NotCopyable>(), nullptr);
    ASSERT_NE(clone->GetComponent<Text>(), nullptr);
    EXPECT_EQ(clone->GetComponent<Text>()->text, "kept");
    // The component left out is reported by one log line, and the copyable Text beside it causes
    // none.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(NodeTest, DestroyingADetachedChildFreesItAtOnce) {
    auto root = Node::Create("root");
    root->AddChild("a");
    // This tree belongs to no manager, so there is no end of frame to wait for, and the reference
    // from AddChild is dead after this call.
    root->AddChild("b").Destroy();
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Child(0).Name(), "a");
}

}  // namespace
