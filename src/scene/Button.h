#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "scene/Component.h"
#include "scene/Key.h"

// A pressable area (its node's rectangle, including its children's images). A press calls `onClick`
// with `argument`, only while the button is interactable, enabled and active in the hierarchy.
class Button : public Component {
  public:
    // Binds the press to `op` of `target` with the fixed argument `arg` (the design-time binding).
    template <class C>
    void Bind(C& target, void (C::*op)(int32_t), int32_t arg) {
        argument = arg;
        onClick = [&target, op](int32_t value) { (target.*op)(value); };
    }
    // Binds the press to an operation without argument.
    template <class C>
    void Bind(C& target, void (C::*op)()) {
        onClick = [&target, op](int32_t) { (target.*op)(); };
    }

    // Presses the button as the player would: calls onClick(argument) when it may. True when it was called.
    bool Press();
    // True when a press would be delivered now.
    bool CanPress() const;

    std::function<void(int32_t)> onClick;
    int32_t argument = 0;
    bool interactable = true;
    // Keys that press this button (the topmost active button listing a key receives it).
    std::vector<Key> keys;
};
