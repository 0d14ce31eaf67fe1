#include "scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Log.h"
#include "scene/Behaviour.h"
#include "scene/Button.h"
#include "scene/FrameClock.h"
#include "scene/Image.h"
#include "scene/Text.h"

namespace {
// Live managers, oldest first. A list rather than a chain of "previous" pointers: managers need not go in
// the reverse order they came (a chain then names one that is gone).
std::vector<SceneManager*>& LiveManagers() {
    static std::vector<SceneManager*> live;
    return live;
}

bool Contains(const Transform2D& world, Vec2 size, Vec2 point) {
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    const Vec2 local = world.ToLocal(point);
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

// Active modal nodes met on a walk, with their parents' world placement, to be walked last.
using Modals = std::vector<std::pair<const Node*, Transform2D>>;

// Walks the active part of a tree in painting order with each node's world placement. With `modals`,
// modal subtrees are left out and listed there instead.
template <class Visit>
void WalkActive(const Node& node, const Transform2D& parentWorld, Visit& visit, Modals* modals = nullptr) {
    if (!node.ActiveSelf()) return;
    if (modals && node.modal) {
        modals->emplace_back(&node, parentWorld);
        return;
    }
    const Transform2D world = parentWorld.Combine(node.localPosition, node.localScale, node.localRotation);
    visit(node, world);
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        WalkActive(node.Child(i), world, visit, modals);
}

// The layers as they are drawn: the scene, the survivors, then the open dialogs over both. With
// `onlyDialogs`, an open dialog hides the rest from `visit` (the input search: nothing under a dialog
// takes a press).
template <class Visit>
void WalkLayers(const Node& scene, const Node& survivors, Visit& visit, bool onlyDialogs) {
    Modals modals;
    if (onlyDialogs) {
        auto none = [](const Node&, const Transform2D&) {};
        WalkActive(scene, Transform2D{}, none, &modals);
        WalkActive(survivors, Transform2D{}, none, &modals);
    }
    if (modals.empty()) {
        WalkActive(scene, Transform2D{}, visit, &modals);
        WalkActive(survivors, Transform2D{}, visit, &modals);
    }
    for (const auto& [node, world] : modals)
        WalkActive(*node, world, visit);
}
}  // namespace

SceneManager::SceneManager(FrameClock& clock, SpriteStore& sprites, SoundBank& sounds, AudioOut& audio)
    : clock_(clock),
      sprites_(sprites),
      sounds_(sounds),
      audio_(audio),
      sceneRoot_(Node::Create("scene")),
      persistentRoot_(Node::Create("survivors")) {
    sceneRoot_->SetManager(this);
    persistentRoot_->SetManager(this);
    LiveManagers().push_back(this);
}

SceneManager::~SceneManager() {
    std::erase(LiveManagers(), this);
    // Survivors first: they may refer to the scene, never the other way round.
    persistentRoot_.reset();
    sceneRoot_.reset();
}

SceneManager* SceneManager::Active() {
    const auto& live = LiveManagers();
    return live.empty() ? nullptr : live.back();
}

void SceneManager::RegisterBuilder(std::string name, Builder builder) {
    for (auto& [known, existing] : builders_)
        if (known == name) {
            existing = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == name; });
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Write("Scene not found: " + std::string(name));
        return;
    }
    pendingLoad_ = std::string(name);
}

void SceneManager::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    const std::string name = std::move(*pendingLoad_);
    pendingLoad_.reset();
    LoadNow(name);
}

void SceneManager::LoadNow(const std::string& name) {
    ApplyDestroys();
    pointerDownOn_ = nullptr;
    // The old scene goes entirely; its routines end with their behaviours.
    sceneRoot_ = Node::Create(name);
    sceneRoot_->SetManager(this);
    current_ = name;
    for (auto& [known, builder] : builders_)
        if (known == name) {
            builder(*sceneRoot_);
            break;
        }
}

Node& SceneManager::Instantiate(const Node& templ) {
    return sceneRoot_->AddChild(templ.Clone());
}

void SceneManager::QueueDestroy(Node& node) {
    if (node.pendingDestroy_ || &node == sceneRoot_.get() || &node == persistentRoot_.get()) return;
    node.pendingDestroy_ = true;
    pendingDestroys_.push_back(&node);
}

void SceneManager::ApplyDestroys() {
    if (pendingDestroys_.empty()) return;
    // First find the topmost marked nodes (nothing is freed yet, so every pointer is valid), then free
    // those disjoint subtrees.
    std::vector<Node*> tops;
    for (Node* node : pendingDestroys_) {
        bool underMarked = false;
        for (const Node* up = node->Parent(); up; up = up->Parent())
            if (up->pendingDestroy_) underMarked = true;
        if (!underMarked) tops.push_back(node);
    }
    pendingDestroys_.clear();
    pointerDownOn_ = nullptr;
    for (Node* node : tops) {
        node->EndRoutinesInSubtree();
        if (Node* parent = node->Parent()) parent->Detach(*node);
    }
}

void SceneManager::CollectActive(std::vector<Component*>& out) const {
    out.clear();
    auto visit = [&](const Node& node, const Transform2D&) {
        for (int32_t i = 0; i < node.ComponentCount(); ++i)
            out.push_back(&node.ComponentAt(i));
    };
    WalkActive(*sceneRoot_, Transform2D{}, visit);
    WalkActive(*persistentRoot_, Transform2D{}, visit);
}

void SceneManager::Tick() {
    ApplyPendingLoad();
    ++frame_;
    frameTime_ = std::clamp(clock_.FrameTime(), 0.0f, MAX_FRAME_TIME);
    if (!(frameTime_ >= 0.0f)) frameTime_ = 0.0f;  // NaN from a broken clock
    time_ += frameTime_;

    DeliverInput();

    // Components whose node was hidden or destroyed meanwhile are skipped: destroys wait for the end of
    // the frame, so every pointer in the list stays valid.
    std::vector<Component*> list;
    list.swap(scratch_);
    CollectActive(list);
    for (Component* c : list)
        if (!c->started_ && c->enabled && c->GetNode().ActiveInHierarchy()) {
            c->started_ = true;
            c->Start();
        }
    CollectActive(list);
    for (Component* c : list)
        if (c->started_ && c->enabled && c->GetNode().ActiveInHierarchy()) {
            c->updateIsDefault_ = false;
            c->Update(frameTime_);
        }
    CollectActive(list);
    for (Component* c : list)
        if (auto* b = dynamic_cast<Behaviour*>(c);
            b && !b->routines_.empty() && b->GetNode().ActiveInHierarchy())
            b->ResumeDue(frame_, frameTime_);
    list.swap(scratch_);

    ApplyDestroys();
    ApplyPendingLoad();
}

float SceneManager::NextFrameIn() const {
    if (!input_.empty() || pendingLoad_ || !pendingDestroys_.empty() || quit_) return 0.0f;
    std::vector<Component*> list;
    CollectActive(list);
    // A little short of the clamp, so that a frame after the longest sleep still counts in full.
    float next = MAX_FRAME_TIME * 0.9f;
    for (Component* c : list) {
        // Not started, or started and overriding Update (its flag stays clear): it works every frame.
        // A disabled component does neither, but its routines go on.
        if (c->enabled && (!c->started_ || !c->updateIsDefault_)) return 0.0f;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->routines_.empty()) next = b->NextDueIn(next);
        if (next <= 0.0f) return 0.0f;
    }
    return next;
}

void SceneManager::QueuePointerDown(Vec2 point) {
    input_.push_back({InputEvent::Kind::Down, point});
}
void SceneManager::QueuePointerUp(Vec2 point) {
    input_.push_back({InputEvent::Kind::Up, point});
}
void SceneManager::QueueKey(Key key) {
    input_.push_back({InputEvent::Kind::Key, {}, key});
}
void SceneManager::QueueFocus(bool foreground) {
    input_.push_back({InputEvent::Kind::Focus, {}, Key::Space, foreground});
}

void SceneManager::DeliverInput() {
    std::vector<InputEvent> events;
    events.swap(input_);
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::Kind::Down || e.kind == InputEvent::Kind::Key) {
            auto listeners = inputListeners_;
            for (auto& [id, listener] : listeners)
                listener();
        }
        switch (e.kind) {
            case InputEvent::Kind::Down:
                pointerDownOn_ = ButtonAt(e.point);
                break;
            case InputEvent::Kind::Up: {
                // A press is a release over the button the pointer went down on.
                Button* up = ButtonAt(e.point);
                if (up && up == pointerDownOn_) up->Press();
                pointerDownOn_ = nullptr;
                break;
            }
            case InputEvent::Kind::Key:
                if (e.key == Key::Quit) {
                    // Nothing to save first: the engine stores every hand and gift as it happens.
                    RequestQuit();
                } else if (Button* b = ButtonForKey(e.key)) {
                    b->Press();
                } else if (onUnhandledKey_) {
                    onUnhandledKey_(e.key);
                }
                break;
            case InputEvent::Kind::Focus: {
                auto listeners = focusListeners_;
                for (auto& [id, listener] : listeners)
                    listener(e.foreground);
                break;
            }
        }
    }
}

Button* SceneManager::ButtonAt(Vec2 point) const {
    const Node* hit = nullptr;
    auto visit = [&](const Node& node, const Transform2D& world) {
        bool target = false;
        if (auto* button = node.GetComponent<Button>(); button && button->enabled) target = true;
        if (auto* image = node.GetComponent<Image>();
            image && image->enabled && image->raycastTarget && (image->solid || !image->sprite.Empty()))
            target = true;
        if (target && Contains(world, node.size, point)) hit = &node;
    };
    WalkLayers(*sceneRoot_, *persistentRoot_, visit, true);
    for (const Node* at = hit; at; at = at->Parent())
        if (auto* button = at->GetComponent<Button>(); button && button->enabled) return button;
    return nullptr;
}

Button* SceneManager::ButtonForKey(Key key) const {
    Button* found = nullptr;
    auto visit = [&](const Node& node, const Transform2D&) {
        auto* button = node.GetComponent<Button>();
        if (button && button->enabled &&
            std::find(button->keys.begin(), button->keys.end(), key) != button->keys.end())
            found = button;
    };
    WalkLayers(*sceneRoot_, *persistentRoot_, visit, true);
    return found;
}

int32_t SceneManager::AddFocusListener(FocusListener listener) {
    focusListeners_.emplace_back(nextFocusId_, std::move(listener));
    return nextFocusId_++;
}

void SceneManager::RemoveFocusListener(int32_t id) {
    std::erase_if(focusListeners_, [&](const auto& entry) { return entry.first == id; });
}

int32_t SceneManager::AddInputListener(InputListener listener) {
    inputListeners_.emplace_back(nextFocusId_, std::move(listener));
    return nextFocusId_++;
}

void SceneManager::RemoveInputListener(int32_t id) {
    std::erase_if(inputListeners_, [&](const auto& entry) { return entry.first == id; });
}

void SceneManager::CollectDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    auto visit = [&](const Node& node, const Transform2D& world) {
        for (int32_t i = 0; i < node.ComponentCount(); ++i) {
            const Component& c = node.ComponentAt(i);
            if (!c.enabled) continue;
            if (auto* image = dynamic_cast<const Image*>(&c)) {
                if (image->color.a <= 0.0f) continue;
                if (!image->sprite.Empty()) {
                    out.push_back(
                        {DrawItem::Kind::Sprite, world, node.size, image->color, image->sprite, nullptr});
                } else if (image->solid) {
                    out.push_back({DrawItem::Kind::Solid, world, node.size, image->color, {}, nullptr});
                }
            } else if (auto* text = dynamic_cast<const Text*>(&c)) {
                if (text->color.a <= 0.0f || text->text.empty()) continue;
                out.push_back({DrawItem::Kind::Text, world, node.size, text->color, {}, text});
            }
        }
    };
    WalkLayers(*sceneRoot_, *persistentRoot_, visit, false);
}

void SceneManager::CollectTextures(std::vector<int32_t>& out) const {
    out.clear();
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        for (int32_t i = 0; i < node.ComponentCount(); ++i) {
            const Component& component = node.ComponentAt(i);
            if (auto* image = dynamic_cast<const Image*>(&component); image && !image->sprite.Empty())
                out.push_back(image->sprite.texture);
            component.CollectTextures(out);
        }
        for (int32_t i = 0; i < node.ChildCount(); ++i)
            visit(node.Child(i));
    };
    visit(*sceneRoot_);
    visit(*persistentRoot_);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void SceneManager::SetScreenSize(int32_t width, int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
}
