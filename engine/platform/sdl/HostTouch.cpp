/*
 * Routes one touch step to the shared dispatcher's handler for its phase; the point goes on
 * unchanged, so it must be in design units before it gets here.
 */
#include "platform/sdl/HostTouch.h"

#include "input/TouchDispatcher.h"

namespace loom {

void deliverToTouchDispatcher(const HostTouch& touch) {
    auto& dispatcher = TouchDispatcher::getInstance();
    switch (touch.phase) {
    case HostTouch::Phase::Began: dispatcher.handleTouchBegan(touch.point); break;
    case HostTouch::Phase::Moved: dispatcher.handleTouchMoved(touch.point); break;
    case HostTouch::Phase::Ended: dispatcher.handleTouchEnded(touch.point); break;
    case HostTouch::Phase::Cancelled: dispatcher.handleTouchCancelled(touch.point); break;
    }
}

} // namespace loom
