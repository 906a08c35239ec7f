#pragma once

namespace loom {

// The keys the game listens to. Back is Android's back key; desktop hosts send it for
// Escape and Backspace. The arrows and Tab come from a keyboard: they play the board and
// move the focus over the buttons for players who do not use a pointer.
enum class KeyCode {
    None,
    Back,
    Menu,
    Enter,
    Space,
    Up,
    Down,
    Left,
    Right,
    Tab,
};

} // namespace loom
