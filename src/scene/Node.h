#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "scene/Component.h"
#include "scene/Transform2D.h"
#include "scene/Vec2.h"

class SceneManager;

// One node of a scene tree: a name, an active flag, ordered children (found by index), a local placement
// relative to the parent's centre (work-area units, y up, rotation in degrees counter-clockwise), a size
// and components. A node owns its children and components. Nodes built by a scene builder live in the
// scene manager's tree; a node made with Create() is a detached template until it is added or cloned in.
class Node {
  public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A detached node (a template for cloning, or a subtree to attach later).
    static std::unique_ptr<Node> Create(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Appends a new child at the end of the child list and returns it.
    Node& AddChild(std::string name);
    // Appends a detached subtree (e.g. a clone) as the last child and returns it.
    Node& AddChild(std::unique_ptr<Node> child);
    // Child `index` in order; throws std::out_of_range when there is no such child (a layout error).
    Node& Child(int32_t index) const;
    int32_t ChildCount() const { return static_cast<int32_t>(children_.size()); }
    // The descendant at a "/"-separated path of child names ("bar/button3/label"), or nullptr.
    Node* Find(std::string_view path) const;
    // The parent, or nullptr for a root or a detached node.
    Node* Parent() const { return parent_; }
    // Position among the parent's children (0 for a root).
    int32_t SiblingIndex() const;

    // Shows or hides the node and its subtree. Hiding ends the routines of every behaviour in the
    // subtree that was active.
    void SetActive(bool active);
    bool ActiveSelf() const { return active_; }
    // True when this node and all its ancestors are active.
    bool ActiveInHierarchy() const;

    // Local placement, relative to the parent's centre.
    Vec2 localPosition;
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;
    // Unscaled size of the node's rectangle (images fill it, texts align in it, buttons are hit in it).
    Vec2 size;
    // A dialog: while it is active its subtree is drawn over everything else, the survivors of scene
    // loads included (so its shade dims them too), and only its buttons take clicks and keys.
    bool modal = false;

    // Placement in the work area (centre 0,0 is the middle of the screen), through all ancestors.
    Transform2D WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().position; }
    // Moves the node so that its world position becomes `world`.
    void SetWorldPosition(Vec2 world);

    // Attaches a new component built from `args`; returns it. Start comes on the next frame's start step.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), &CloneAs<T>);
        return ref;
    }
    // The first component of type T (or derived from T), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& slot : components_)
            if (auto* found = dynamic_cast<T*>(slot.component.get())) return found;
        return nullptr;
    }
    // The first component of type T on this node or a descendant (depth first, inactive ones included).
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    int32_t ComponentCount() const { return static_cast<int32_t>(components_.size()); }
    Component& ComponentAt(int32_t index) const;

    // A deep copy of this subtree: names, flags, placement, sizes and copies of the components (their
    // settings, as their copy constructors make them; pointers to other nodes are copied as they are).
    // Components that cannot be copied are left out, with a log line. The copy is detached.
    std::unique_ptr<Node> Clone() const;

    // Removes the node and its subtree at the end of the frame (at once for a detached child).
    void Destroy();

    // Keeps this node (moved to the top of the tree) across scene loads.
    void SetSurviveLoads();
    bool SurvivesLoads() const { return surviveLoads_; }

    // The scene manager whose tree holds this node, or nullptr when detached.
    SceneManager* Manager() const { return manager_; }

  private:
    friend class SceneManager;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    struct Slot {
        std::unique_ptr<Component> component;
        Cloner clone;
    };

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            return nullptr;
        }
    }
    void Attach(std::unique_ptr<Component> component, Cloner clone);
    void SetManager(SceneManager* manager);
    std::unique_ptr<Node> Detach(Node& child);
    void EndRoutinesInSubtree();

    std::string name_;
    bool active_ = true;
    bool surviveLoads_ = false;
    bool pendingDestroy_ = false;
    Node* parent_ = nullptr;
    SceneManager* manager_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Slot> components_;
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
