#pragma once

namespace loom {

// The keys the game listens to. Back is Android's back key; desktop hosts send it for
// Escape and Backspace.
enum class KeyCode {
    None,
    Back,
    Menu,
    Enter,
    Space,
};

} // namespace loom
