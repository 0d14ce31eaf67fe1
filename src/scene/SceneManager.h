#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/DrawItem.h"
#include "scene/Key.h"
#include "scene/Node.h"
#include "scene/Vec2.h"

class AudioOut;
class Behaviour;
class Button;
class FrameClock;
class SoundBank;
class SpriteStore;

// Owns the scene tree and runs frames. One frame (Tick):
//   input (pointer presses, keys, focus) -> Start of new components -> Update of active components in
//   tree order -> resume due routines -> deferred destroys -> pending scene load.
// Drawing happens after Tick, from DrawItems(). Scenes are built in code by builders registered under
// their names. Nodes marked to survive loads live under a second root that is updated and drawn after
// the scene (so overlays such as ads stay on top).
class SceneManager {
  public:
    // Builds a scene's design-time content under `root`.
    using Builder = std::function<void(Node& root)>;
    // Told of every key and pointer press before it reaches a button (autoplay stops on them).
    using InputListener = std::function<void()>;
    // Gets true when the app comes to the foreground, false when it goes to the background.
    using FocusListener = std::function<void(bool foreground)>;
    // Receives keys that no button took.
    using KeyHandler = std::function<void(Key)>;

    static constexpr float MAX_FRAME_TIME = 0.1f;
    static constexpr float WORK_WIDTH = 1920.0f;
    static constexpr float WORK_HEIGHT = 1080.0f;

    // The services must outlive the manager.
    SceneManager(FrameClock& clock, SpriteStore& sprites, SoundBank& sounds, AudioOut& audio);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The most recently created manager that is still alive (for static helpers of game code).
    static SceneManager* Active();

    void RegisterBuilder(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;
    // Asks for scene `name`; the switch happens at the end of the current frame (or at the start of the
    // next Tick when asked between frames). The last request wins. An unknown name is logged and ignored.
    void LoadScene(std::string_view name);
    // Applies a pending load now (start-up and tests, never from inside a frame).
    void ApplyPendingLoad();
    // Name of the scene now shown ("" before the first load).
    const std::string& CurrentScene() const { return current_; }

    Node& SceneRoot() { return *sceneRoot_; }
    Node& PersistentRoot() { return *persistentRoot_; }
    // Clones `templ` into the current scene (as the scene root's last child) and returns the clone.
    Node& Instantiate(const Node& templ);

    // Runs one frame with the clock's frame time (clamped to [0, MAX_FRAME_TIME]).
    void Tick();
    // Frame time, in seconds from the end of the last Tick, until the next frame has something to do:
    // 0 when it is needed at once (queued input, a pending load, a component not yet started, an active
    // component that overrides Update, a routine waiting for the next frame); otherwise the nearest
    // routine wait, and never more than MAX_FRAME_TIME (a longer frame would be clamped). The loop may
    // sleep that long; whether the picture changed is for the caller to tell from the draw items.
    float NextFrameIn() const;
    // Frame time of the frame running or last run, seconds.
    float FrameTime() const { return frameTime_; }
    // Number of frames started so far.
    uint64_t FrameCount() const { return frame_; }
    // Sum of all frame times, seconds.
    double Time() const { return time_; }

    // Input, delivered at the start of the next frame. Points are in work-area units (centre 0,0, y up).
    void QueuePointerDown(Vec2 point);
    void QueuePointerUp(Vec2 point);
    void QueueKey(Key key);
    void QueueFocus(bool foreground);
    // The button a press at `point` would reach: the topmost image or button hit, then its nearest button
    // up the tree; nullptr when none. Does not check interactable.
    Button* ButtonAt(Vec2 point) const;
    // The button that `key` presses: the topmost active button listing the key; nullptr when none.
    Button* ButtonForKey(Key key) const;
    void SetUnhandledKeyHandler(KeyHandler handler) { onUnhandledKey_ = std::move(handler); }
    // Returns an id for RemoveFocusListener.
    int32_t AddFocusListener(FocusListener listener);
    void RemoveFocusListener(int32_t id);
    // Returns an id for RemoveInputListener.
    int32_t AddInputListener(InputListener listener);
    void RemoveInputListener(int32_t id);

    // What to paint for the current tree, in order.
    void CollectDrawItems(std::vector<DrawItem>& out) const;
    // The texture of every sprite an image of the tree holds, shown or hidden (what a screen may show
    // without loading anything more), each once.
    void CollectTextures(std::vector<int32_t>& out) const;

    // Window size in pixels (the device's screen size for layout code).
    void SetScreenSize(int32_t width, int32_t height);
    int32_t ScreenWidth() const { return screenWidth_; }
    int32_t ScreenHeight() const { return screenHeight_; }

    // Asks the app to end after this frame.
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    SpriteStore& Sprites() { return sprites_; }
    SoundBank& Sounds() { return sounds_; }
    AudioOut& Audio() { return audio_; }

  private:
    friend class Node;
    struct InputEvent {
        enum class Kind { Down, Up, Key, Focus };
        Kind kind;
        Vec2 point;
        Key key = Key::Space;
        bool foreground = false;
    };

    void QueueDestroy(Node& node);
    void DeliverInput();
    void ApplyDestroys();
    void LoadNow(const std::string& name);
    // Active components in tree order (scene, then survivors).
    void CollectActive(std::vector<Component*>& out) const;

    FrameClock& clock_;
    SpriteStore& sprites_;
    SoundBank& sounds_;
    AudioOut& audio_;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
    std::string current_;
    std::optional<std::string> pendingLoad_;
    std::vector<Node*> pendingDestroys_;
    std::vector<InputEvent> input_;
    Button* pointerDownOn_ = nullptr;
    std::vector<std::pair<int32_t, FocusListener>> focusListeners_;
    int32_t nextFocusId_ = 1;
    std::vector<std::pair<int32_t, InputListener>> inputListeners_;
    KeyHandler onUnhandledKey_;
    std::vector<Component*> scratch_;
    float frameTime_ = 0.0f;
    uint64_t frame_ = 0;
    double time_ = 0.0;
    bool quit_ = false;
    int32_t screenWidth_ = 1920;
    int32_t screenHeight_ = 1080;
};
