#pragma once
// The play scene from the keyboard, for players who cannot use a pointer comfortably. It
// hears every key and hands it on: Tab moves a focus ring round the HUD's buttons and the
// board, or round the buttons of the dialog that is open (FocusRing picks them); Enter or
// Space presses the focused button as a finger would; while the board has the focus the
// arrows, Space, Enter and Escape play it (CandyBaseLayer::handleBoardKey). In a dialog the
// arrows move the focus as Tab does.
//
// Nothing shows until a key is used, so a player with a mouse sees the screen as ever. The
// play layer holds one over everything else it shows.
#include "core/RefPtr.h"
#include "input/KeyCode.h"
#include "render/DrawNode.h"
#include "render/Layer.h"
#include "ui/FocusRing.h"
#include "ui/Widget.h"

namespace loom {
class KeyListener;
}

class CandyKeyLayer : public loom::Layer {
public:
    static constexpr int kZ = 100;  // over the dialogs the play layer shows
    static constexpr float kRingMargin = 6;
    static constexpr float kRingLine = 5;

    static CandyKeyLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Keeps the ring on its button (dialogs fly in) and lets go of a button that left.
    void update(float dt) override;

    void keyReleased(loom::KeyCode key);

    // --- what tests look at ---
    // The focused button; null while the board has the focus (or nothing is focused yet).
    loom::ui::Widget* getFocusedButton() const { return _focus.get(); }
    loom::DrawNode* getRing() const { return _ring.get(); }

private:
    loom::ui::FocusRing::Stops currentStops() const;
    // The HUD's ring has the board as its first stop; a dialog's has only its buttons.
    bool isDialogOpen(const loom::ui::FocusRing::Stops& stops) const;
    void step(int direction);
    void focus(loom::ui::Widget* button);
    void pressFocused(const loom::ui::FocusRing::Stops& stops);
    void drawRing();

    loom::RefPtr<loom::ui::Widget> _focus;
    loom::RefPtr<loom::DrawNode> _ring;
    loom::RefPtr<loom::KeyListener> _keys;
    bool _keyboardUsed = false;
};
