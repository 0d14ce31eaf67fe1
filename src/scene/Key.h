#pragma once

// The keys the game reacts to. Buttons list the keys that press them (see Button::keys). `Quit` is the
// quit chord (Ctrl+Q): it ends the game from any screen and goes to no button.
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
    Quit,
    // The player comforts: mute, sound settings, autoplay, quick spin, session statistics.
    M,
    F2,
    A,
    Q,
    S,
};
