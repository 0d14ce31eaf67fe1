/*
 * Implements the scene tree: ownership, lookup, placement, copying and removal of nodes. A parent
 * owns its children, while `parent_` and `manager_` are plain back pointers that AddChild and
 * Detach keep in step for the whole subtree. A node with a manager leaves destruction to it; a
 * loose one is freed directly. Deactivating a node ends the routines below it.
 */
#include "scene/Node.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/Log.h"
#include "scene/Behaviour.h"
#include "scene/SceneManager.h"

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::unique_ptr<Node> Node::Create(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

Node& Node::AddChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    // The child must not be null. The reference is taken before the move below empties the
    // pointer.
    Node& ref = *child;
    ref.parent_ = this;
    ref.SetManager(manager_);
    children_.push_back(std::move(child));
    return ref;
}

Node& Node::Child(int32_t index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("node \"" + name_ + "\" has no child " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

// For "panel/value" the first round finds `panel` and leaves "value" for the second. An empty path
// returns this node, the first of several children with the same name wins, and inactive nodes are
// found too.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

int32_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int32_t>(i);
    return 0;
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    // Must be read before the flag changes. If an ancestor was already inactive, this is false and
    // there is nothing to end, since StartRoutine refuses inactive nodes.
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    if (wasActive && !active) EndRoutinesInSubtree();
}

void Node::EndRoutinesInSubtree() {
    for (auto& slot : components_)
        if (auto* behaviour = dynamic_cast<Behaviour*>(slot.component.get())) behaviour->StopAllRoutines();
    for (auto& child : children_)
        child->EndRoutinesInSubtree();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* at = this; at; at = at->parent_)
        if (!at->active_) return false;
    return true;
}

// Nothing is cached: each call walks up to the root, so a moved ancestor shows at once, at a cost
// that grows with depth.
Transform2D Node::WorldTransform() const {
    if (!parent_) return Transform2D{}.Combine(localPosition, localScale, localRotation);
    return parent_->WorldTransform().Combine(localPosition, localScale, localRotation);
}

void Node::SetWorldPosition(Vec2 world) {
    localPosition = parent_ ? parent_->WorldTransform().ToLocal(world) : world;
}

Component& Node::ComponentAt(int32_t index) const {
    if (index < 0 || index >= ComponentCount())
        throw std::out_of_range("node \"" + name_ + "\" has no component " + std::to_string(index));
    return *components_[static_cast<std::size_t>(index)].component;
}

void Node::Attach(std::unique_ptr<Component> component, Cloner clone) {
    component->node_ = this;
    // The cloner is kept beside the component because the slot holds only a base pointer, and
    // Clone needs a way to copy the concrete type.
    components_.push_back(Slot{std::move(component), clone});
}

void Node::SetManager(SceneManager* manager) {
    manager_ = manager;
    for (auto& child : children_)
        child->SetManager(manager);
}

// Passes ownership to the caller, so dropping the result frees the subtree. Returns null when
// `child` is not a direct child of this node.
std::unique_ptr<Node> Node::Detach(Node& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the node.
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->SetManager(nullptr);
    return owned;
}

// The copy has no parent or manager until it is added somewhere, and the survive-loads mark is not
// carried over.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = Create(name_);
    copy->active_ = active_;
    copy->localPosition = localPosition;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->size = size;
    copy->modal = modal;
    for (const auto& slot : components_) {
        auto component = slot.clone(*slot.component);
        if (!component) {
            Log::Write("Node " + name_ + ": a component cannot be copied (" +
                       std::string(typeid(*slot.component).name()) + ")");
            // The copy goes on without this component, so the indices of later ones shift down by
            // one.
            continue;
        }
        copy->Attach(std::move(component), slot.clone);
    }
    for (const auto& child : children_)
        copy->AddChild(child->Clone());
    return copy;
}

void Node::Destroy() {
    if (manager_) {
        // Queued rather than freed here, so a component may destroy its own node and still return
        // through it.
        manager_->QueueDestroy(*this);
        return;
    }
    // A loose node without a parent is left alone; whoever holds its unique_ptr frees it.
    if (parent_) parent_->Detach(*this);  // the detached subtree is freed here
}

void Node::SetSurviveLoads() {
    surviveLoads_ = true;
    if (!manager_ || parent_ == &manager_->PersistentRoot()) return;
    Node* top = this;
    // Climbs until the parent is a root. For root/A/B/C, a call on C moves `top` to B and then to
    // A, and the whole of A is kept.
    while (top->parent_ && top->parent_->parent_)
        top = top->parent_;
    if (top != this) Log::Write("Node " + name_ + " survives loads only with its top node " + top->name_);
    // A top node that is not directly under the scene root, such as one already under the
    // persistent root, is not moved.
    if (!top->parent_ || top->parent_ != &manager_->SceneRoot()) return;
    // Saved first because Detach clears `manager_` in the whole subtree, this node included;
    // AddChild then sets it again.
    SceneManager* manager = manager_;
    top->surviveLoads_ = true;
    manager->PersistentRoot().AddChild(top->parent_->Detach(*top));
}
