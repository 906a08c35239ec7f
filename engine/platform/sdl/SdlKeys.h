#pragma once
// Which of the game's keys a desktop key stands for. Escape and Backspace are the back key;
// the arrows (and the keypad's 8, 2, 4, 6) are the four directions. F11 is the window's own
// (SdlWindowHost), not the game's.
#include "input/KeyCode.h"

#include <SDL.h>

namespace loom {

// KeyCode::None for keys the game does not listen to.
KeyCode gameKeyFor(SDL_Keycode key);

} // namespace loom
