/*
 * Turns left-button events into touch steps through two pieces of state: whether a touch is under
 * way, and the last design point it reached. A press sets the flag, a release or cancel clears it,
 * and everything else depends on it.
 */
#include "platform/sdl/MouseTouchBridge.h"

namespace loom {

std::optional<HostTouch> MouseTouchBridge::translate(const SDL_Event& event, const DesignMapping& mapping) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        // Dropping a second press keeps the steps paired: one Began, then one Ended or Cancelled.
        if (event.button.button != SDL_BUTTON_LEFT || _touching) return std::nullopt;
        const Vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // A press in a letterbox bar touches nothing: no finger lands beside the screen.
        if (!mapping.isOnPicture(at)) return std::nullopt;
        _touching = true;
        _last = mapping.toDesign(at);
        return HostTouch{HostTouch::Phase::Began, _last};
    }
    case SDL_MOUSEMOTION:
        if (!_touching) return std::nullopt;
        // No isOnPicture test here, so a drag into a bar still reports its point.
        _last = mapping.toDesign(Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return HostTouch{HostTouch::Phase::Moved, _last};
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !_touching) return std::nullopt;
        _touching = false;
        _last = mapping.toDesign(Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        return HostTouch{HostTouch::Phase::Ended, _last};
    default:
        return std::nullopt;
    }
}

std::optional<HostTouch> MouseTouchBridge::cancel() {
    if (!_touching) return std::nullopt;
    // With the flag cleared, the button coming up later gives no Ended after the Cancelled.
    _touching = false;
    return HostTouch{HostTouch::Phase::Cancelled, _last};
}

} // namespace loom
