/*
 * Maps SDL keycodes to the game's keys with one switch, where several desktop keys may share a
 * game key.
 */
#include "platform/sdl/SdlKeys.h"

namespace loom {

KeyCode gameKeyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP:
    // Keypad keys have keycodes of their own; the 8 above the letters is another code and gives
    // None.
    case SDLK_KP_8: return KeyCode::Up;
    case SDLK_DOWN:
    case SDLK_KP_2: return KeyCode::Down;
    case SDLK_LEFT:
    case SDLK_KP_4: return KeyCode::Left;
    case SDLK_RIGHT:
    case SDLK_KP_6: return KeyCode::Right;
    case SDLK_TAB: return KeyCode::Tab;
    default: return KeyCode::None;
    }
}

} // namespace loom
