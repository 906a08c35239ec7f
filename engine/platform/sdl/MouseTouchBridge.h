#pragma once
// The mouse is the finger: the left button going down begins a touch, motion while it is
// held moves it, the button coming up ends it. Other buttons, motion without the button, a
// press in a letterbox bar and a second press while a touch is under way are ignored; a drag
// that started on the picture goes on into the bars and beyond the window.
#include "platform/sdl/DesignMapping.h"
#include "platform/sdl/HostTouch.h"

#include <SDL.h>

#include <optional>

namespace loom {

class MouseTouchBridge {
public:
    // The touch an SDL event stands for, mapped through the window's current size.
    std::optional<HostTouch> translate(const SDL_Event& event, const DesignMapping& mapping);

    // Cancels the touch in progress (the window went to the background mid-drag), at the
    // last point it reached; nothing when no touch is under way.
    std::optional<HostTouch> cancel();

    bool isTouching() const { return _touching; }

private:
    bool _touching = false;
    Vec2 _last;
};

} // namespace loom
