#include "scene/SceneDriver.h"

#include "scene/Button.h"

SceneDriver::SceneDriver()
    : sprites_(textures_), sounds_(audio_), manager_(clock_, sprites_, sounds_, audio_) {}

void SceneDriver::UseAssets(const AssetFolder& folder) {
    sprites_.Index(folder);
    sounds_.Index(folder);
}

void SceneDriver::Load(std::string_view name) {
    manager_.LoadScene(name);
    manager_.ApplyPendingLoad();
}

void SceneDriver::Step(int32_t frames, float dt) {
    clock_.SetFrameTime(dt);
    for (int32_t i = 0; i < frames; ++i)
        manager_.Tick();
}

int32_t SceneDriver::StepSeconds(float seconds, float dt) {
    clock_.SetFrameTime(dt);
    int32_t frames = 0;
    float passed = 0.0f;
    // With `dt` 0.25, 0.3 seconds take 2 frames. `dt` must be positive for the loop to end.
    while (passed < seconds) {
        manager_.Tick();
        passed += dt;
        ++frames;
    }
    return frames;
}

bool SceneDriver::Press(Node& node) {
    auto* button = node.GetComponent<Button>();
    return button && button->Press();
}

bool SceneDriver::Press(std::string_view path) {
    Node* node = Root().Find(path);
    return node && Press(*node);
}

void SceneDriver::Click(Vec2 point) {
    // The manager presses a button only when down and up hit the same one.
    manager_.QueuePointerDown(point);
    manager_.QueuePointerUp(point);
}

void SceneDriver::PressKey(Key key) {
    manager_.QueueKey(key);
}

std::vector<DrawItem> SceneDriver::Draw() const {
    std::vector<DrawItem> items;
    manager_.CollectDrawItems(items);
    return items;
}
