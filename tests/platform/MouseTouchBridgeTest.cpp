#include "platform/sdl/MouseTouchBridge.h"

#include <gtest/gtest.h>

namespace {

using loom::DesignMapping;
using loom::HostTouch;
using loom::MouseTouchBridge;
using loom::Size;
using loom::Vec2;
using Phase = HostTouch::Phase;

// A half-size window: one window pixel is two design units.
const DesignMapping kMapping(Size(360, 640), Size(720, 1280));

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

TEST(MouseTouchBridge, LeftButtonDragIsOneTouchInDesignUnits) {
    MouseTouchBridge bridge;
    EXPECT_EQ(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), kMapping),
              (HostTouch{Phase::Began, Vec2(20, 1240)}));
    EXPECT_EQ(bridge.translate(motion(30, 40), kMapping), (HostTouch{Phase::Moved, Vec2(60, 1200)}));
    EXPECT_EQ(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60), kMapping),
              (HostTouch{Phase::Ended, Vec2(100, 1160)}));
    EXPECT_FALSE(bridge.isTouching());
}

TEST(MouseTouchBridge, IgnoresWhatIsNotTheFinger) {
    MouseTouchBridge bridge;
    // Hovering, other buttons and a release without a press make no touch.
    EXPECT_FALSE(bridge.translate(motion(5, 5), kMapping));
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kMapping));
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5), kMapping));
    ASSERT_TRUE(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5), kMapping));
    // A second press and the right button's release during the drag change nothing.
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 6, 6), kMapping));
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 6, 6), kMapping));
    EXPECT_TRUE(bridge.isTouching());
}

TEST(MouseTouchBridge, CancelEndsTheDragWhereItWas) {
    MouseTouchBridge bridge;
    EXPECT_FALSE(bridge.cancel());
    bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), kMapping);
    bridge.translate(motion(100, 100), kMapping);
    EXPECT_EQ(bridge.cancel(), (HostTouch{Phase::Cancelled, Vec2(200, 1080)}));
    // Once cancelled, the button's release is no longer a touch.
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100), kMapping));
    EXPECT_FALSE(bridge.cancel());
}

TEST(MouseTouchBridge, APressInALetterboxBarTouchesNothingButADragMayEndThere) {
    // A wide window: the picture is 360 x 640 in the middle, bars of 220 on either side.
    const DesignMapping wide(Size(800, 640), Size(720, 1280));
    MouseTouchBridge bridge;
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 300), wide));
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 580, 300), wide));
    EXPECT_FALSE(bridge.isTouching());
    EXPECT_FALSE(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 580, 300), wide));
    // Pressed on the picture, the finger goes on into the bar and is lifted there.
    EXPECT_EQ(bridge.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 570, 300), wide),
              (HostTouch{Phase::Began, Vec2(700, 680)}));
    EXPECT_EQ(bridge.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 300), wide),
              (HostTouch{Phase::Ended, Vec2(760, 680)}));
}

} // namespace
