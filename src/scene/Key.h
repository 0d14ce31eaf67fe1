#pragma once

// The keys the game reacts to. Buttons list the keys that press them (see Button::keys).
enum class Key {
    Space,
    Enter,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Escape,
    Left,
    Right,
    // The player comforts: mute, sound settings, autoplay, quick spin, session statistics.
    M,
    F2,
    A,
    Q,
    S,
};
