#pragma once
// Keyboard access to the buttons on screen, for players who do not use a pointer: which
// buttons Tab may visit now, and pressing one as a finger would.
//
// The buttons are those of the touch group that would hear a finger first: of the running,
// visible, touch-taking groups that hold at least one button a finger could press
// (Helper::isTouchable), the one with the lowest touch priority, and of equals the one drawn
// on top. An open dialog thus takes the ring from the screen under it. Buttons (and check
// boxes) come in reading order: rows from the top of the screen, each row from the left.
#include "core/Node.h"
#include "ui/TouchGroup.h"
#include "ui/Widget.h"

#include <vector>

namespace loom::ui {

class FocusRing {
public:
    struct Stops {
        TouchGroup* group = nullptr;  // null when no group has a button to press
        std::vector<Widget*> buttons;
    };

    // Centres closer than this in height count as one row.
    static constexpr float kRowTolerance = 20;

    // The buttons Tab may visit in the tree under root (the running scene).
    static Stops frontButtons(Node* root);
    // A touch down and up at the widget's centre through the touch dispatcher, so that
    // whatever lies on top there takes it, as it would take a finger.
    static void press(const Widget& widget);
    // The widget's rectangle on the design screen.
    static Rect worldBounds(const Widget& widget);
};

} // namespace loom::ui
