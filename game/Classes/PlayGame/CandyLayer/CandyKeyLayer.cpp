/*
 * Routes released keys to the HUD's buttons, an open dialog's buttons or the board, and draws a
 * frame round the focused button. The front buttons are looked up afresh for each key, because
 * dialogs come and go in between, and a focus missing from that list is dropped before the key is
 * handled. A null focus means the board when no dialog is open. Key presses change the focus
 * through focus(), which also tells the board layer whether the keys are its own.
 */
#include "PlayGame/CandyLayer/CandyKeyLayer.h"

#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "core/Director.h"
#include "core/Scene.h"
#include "input/KeyListener.h"
#include "input/KeyboardDispatcher.h"
#include "ui/TouchGroup.h"

#include <algorithm>

namespace {

constexpr loom::Color4F kRingColour{1.0f, 0.95f, 0.3f, 1.0f};

CandyManager* board() { return CandyManager::instance; }

CandyBaseLayer* boardLayer() {
    CandyManager* cm = board();
    return cm ? cm->candyBaseLayer.get() : nullptr;
}

bool holds(const loom::ui::FocusRing::Stops& stops, const loom::ui::Widget* button) {
    return button && std::find(stops.buttons.begin(), stops.buttons.end(), button) != stops.buttons.end();
}

} // namespace

CandyKeyLayer* CandyKeyLayer::create() { return loom::createAutoreleased<CandyKeyLayer>(); }

bool CandyKeyLayer::init() {
    if (!Layer::init()) return false;
    _ring = loom::DrawNode::create();
    _ring->setVisible(false);
    addChild(_ring);
    return true;
}

void CandyKeyLayer::onEnter() {
    Layer::onEnter();
    _keys = loom::KeyListener::create();
    _keys->onKeyReleased = [this](loom::KeyCode key) { keyReleased(key); };
    loom::KeyboardDispatcher::getInstance().addListener(_keys, this);
    scheduleUpdate();
}

void CandyKeyLayer::onExit() {
    unscheduleUpdate();
    // The listener's handler holds a plain pointer to this layer, so it has to leave the
    // dispatcher here; onEnter makes a new one.
    if (_keys) loom::KeyboardDispatcher::getInstance().removeListener(_keys);
    _keys = nullptr;
    _focus = nullptr;
    Layer::onExit();
}

loom::ui::FocusRing::Stops CandyKeyLayer::currentStops() const {
    return loom::ui::FocusRing::frontButtons(loom::Director::getInstance().getRunningScene());
}

// The group in front decides: no group, or the HUD's own widget layer, means no dialog. Another
// group counts as a dialog, as does any group when there is no board.
bool CandyKeyLayer::isDialogOpen(const loom::ui::FocusRing::Stops& stops) const {
    if (!stops.group) return false;
    CandyManager* cm = board();
    return !(cm && cm->candyUiLayer && stops.group == cm->candyUiLayer->getWidgetLayer());
}

void CandyKeyLayer::keyReleased(loom::KeyCode key) {
    _keyboardUsed = true;
    const loom::ui::FocusRing::Stops stops = currentStops();
    const bool dialog = isDialogOpen(stops);
    // A focused button that has gone (its dialog closed) hands the focus back.
    if (_focus && !holds(stops, _focus)) focus(nullptr);
    // A null focus is not enough: in a freshly opened dialog nothing is focused yet, and the board
    // must not get the keys then.
    const bool onBoard = !_focus && !dialog;
    switch (key) {
    case loom::KeyCode::Tab: step(1); break;
    case loom::KeyCode::Enter:
    case loom::KeyCode::Space:
        if (onBoard) {
            if (CandyBaseLayer* layer = boardLayer()) layer->handleBoardKey(key);
            focus(nullptr);
        } else {
            pressFocused(stops);
        }
        break;
    case loom::KeyCode::Up:
    case loom::KeyCode::Down:
    case loom::KeyCode::Left:
    case loom::KeyCode::Right:
        if (onBoard) {
            if (CandyBaseLayer* layer = boardLayer()) layer->handleBoardKey(key);
            focus(nullptr);
        } else {
            step(key == loom::KeyCode::Left || key == loom::KeyCode::Up ? -1 : 1);
        }
        break;
    case loom::KeyCode::Back:
        // Escape puts a picked candy down, or takes the focus from a HUD button back to the
        // board; a dialog keeps it (dialogs close by their own buttons).
        if (onBoard) {
            if (CandyBaseLayer* layer = boardLayer()) layer->handleBoardKey(key);
        } else if (!dialog) {
            focus(nullptr);
        }
        break;
    default: break;
    }
    drawRing();
}

void CandyKeyLayer::step(int direction) {
    const loom::ui::FocusRing::Stops stops = currentStops();
    std::vector<loom::ui::Widget*> ring = stops.buttons;
    // Null stands for the board.
    if (!isDialogOpen(stops) && boardLayer()) ring.insert(ring.begin(), nullptr);
    if (ring.empty()) return;
    const auto at = std::find(ring.begin(), ring.end(), _focus.get());
    const int n = static_cast<int>(ring.size());
    int next = 0;
    // A dialog's ring has no null stop, so with nothing focused the search fails and the step
    // enters at the first button, or at the last when going backwards.
    if (at != ring.end()) {
        // Adding n keeps the sum from going negative: with the board and three buttons, stepping
        // back from the board gives (0 - 1 + 4) % 4 = 3, the last button.
        next = (static_cast<int>(at - ring.begin()) + direction + n) % n;
    } else if (direction < 0) {
        next = n - 1;
    }
    focus(ring[static_cast<size_t>(next)]);
}

void CandyKeyLayer::focus(loom::ui::Widget* button) {
    _focus = button;
    if (CandyBaseLayer* layer = boardLayer()) layer->setKeyFocus(!button && !isDialogOpen(currentStops()));
    drawRing();
}

void CandyKeyLayer::pressFocused(const loom::ui::FocusRing::Stops& stops) {
    // The first Enter in a dialog shows where the focus is before anything is pressed.
    if (!holds(stops, _focus)) {
        if (!stops.buttons.empty()) focus(stops.buttons.front());
        return;
    }
    // The press may close the dialog or change the focus, so a second reference keeps the button
    // alive until the call returns.
    loom::RefPtr<loom::ui::Widget> pressed = _focus;
    loom::ui::FocusRing::press(*pressed);
    // A board prop waits for its cell: the board takes the focus to choose it.
    if (CandyUiLayer::usingPropFlag) focus(nullptr);
}

void CandyKeyLayer::update(float) {
    if (!_keyboardUsed) return;
    if (_focus && !holds(currentStops(), _focus)) focus(nullptr);
    drawRing();
}

void CandyKeyLayer::drawRing() {
    _ring->clear();
    _ring->setVisible(_keyboardUsed && _focus);
    if (!_keyboardUsed || !_focus) return;
    const loom::Rect r = loom::ui::FocusRing::worldBounds(*_focus);
    // The bounds are in world coordinates while the ring is drawn in this layer's, so both corners
    // are converted after the margin is added.
    const loom::Vec2 lo = convertToNodeSpace(loom::Vec2(r.minX() - kRingMargin, r.minY() - kRingMargin));
    const loom::Vec2 hi = convertToNodeSpace(loom::Vec2(r.maxX() + kRingMargin, r.maxY() + kRingMargin));
    const loom::Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // The modulo joins the fourth corner back to the first, and half the line width goes in as the
    // segment's radius: 5 / 2 = 2.5.
    for (int i = 0; i < 4; ++i) _ring->drawSegment(corners[i], corners[(i + 1) % 4], kRingLine / 2, kRingColour);
}
