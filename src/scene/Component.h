#pragma once

#include <cstdint>
#include <vector>

class Node;

// Base of everything attached to a node. The frame loop calls Start() once, before the first Update, on
// the first frame the component is enabled on a node that is active in the hierarchy; then Update(dt)
// every frame with the frame time in seconds. Components are owned by their node.
class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // The node this component is attached to (always set once it has been added).
    Node& GetNode() const { return *node_; }
    // The first component of type T on the same node, or nullptr.
    template <class T>
    T* GetComponent() const;

    // Called once, on the component's first frame (see above).
    virtual void Start() {}
    // Called every frame after Start while enabled and active; dt in seconds (clamped by the loop).
    // A component that overrides it is taken to animate: while it is active the loop runs every frame
    // (it still paints only frames whose picture changed). Overrides need not call this one.
    virtual void Update(float dt) {
        (void)dt;
        updateIsDefault_ = true;
    }

    // Adds the textures of the sprites this component keeps to show later, beyond what the images of
    // the tree hold (a reel's spin strips): a new screen makes them with the rest, before an animation
    // needs them.
    virtual void CollectTextures(std::vector<int32_t>& out) const { (void)out; }

    // True once Start has been called.
    bool Started() const { return started_; }

    // A disabled component gets no Start/Update and is not drawn; its routines keep running.
    bool enabled = true;

  protected:
    Component() = default;
    // Clones copy the settings only: a clone is a fresh component that starts again.
    Component(const Component& other) : enabled(other.enabled) {}

  private:
    friend class Node;
    friend class SceneManager;
    Node* node_ = nullptr;
    bool started_ = false;
    // Set by the base Update: this component has no per-frame work of its own.
    bool updateIsDefault_ = false;
};
