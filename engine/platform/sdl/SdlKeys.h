#pragma once
// Which of the game's keys a desktop key stands for. Escape and Backspace are the back key.
#include "input/KeyCode.h"

#include <SDL.h>

namespace loom {

// KeyCode::None for keys the game does not listen to.
KeyCode gameKeyFor(SDL_Keycode key);

} // namespace loom
