#pragma once
// The board layer of the play scene. It owns the drawing hierarchy every candy and obstacle
// sprite lives in, cut to the board's outline by a clipping node; it turns the player's
// touches into swaps and prop targets, strikes the hammer and brush props, and plays the
// reshuffle animation.
//
//   layer
//   +- particle holder (z 2)        reshuffle particles
//   +- clipper (z 10)               stencil: the board's cells (CandyMapData::getMapShape)
//   |  +- batch node                the candy sheet
//   |     +- bottom obstacle parent (z 9)   jelly, cream
//   |     +- candy parent (z 10)            every CandyCell
//   |     +- top obstacle parent (z 11)     locks, chocolate
//   +- score labels, prop sprite (z 12)
//   +- selection marker (z 100)
//   +- keyboard cursor (z 101)      shown once the board is played from the keyboard
//
// The clipper, the batch node and the three containers are made by the first caller that
// needs them, after the board origin is known.
#include "PlayGame/CandyLayer/CandyKeyCursor.h"
#include "PlayGame/CandyLayer/CandyTouchGesture.h"
#include "PlayGame/CandyTypes.h"
#include "core/RefPtr.h"
#include "input/KeyCode.h"
#include "input/Touch.h"
#include "render/ClippingNode.h"
#include "render/Layer.h"
#include "render/Sprite.h"

#include <functional>

class CandyCell;

namespace loom {
class DrawNode;
class TouchListener;
}

class CandyBaseLayer : public loom::Layer, private CandyCursorBoard {
public:
    static constexpr int kParticleHolderZ = 2;
    static constexpr int kClipperZ = 10;
    static constexpr int kBottomObstacleZ = 9;
    static constexpr int kCandyParentZ = 10;
    static constexpr int kTopObstacleZ = 11;
    static constexpr int kPropSpriteZ = 12;
    static constexpr int kScoreLabelZ = 12;
    static constexpr int kSelectionMarkerZ = 100;
    static constexpr int kKeyCursorZ = 101;
    // The board hears touches at priority 0: listeners with lower values hear them first.
    static constexpr int kTouchPriority = 0;

    static constexpr int kPropBrush = 2;
    static constexpr int kPropCrush = 3;
    static constexpr float kPropStrikeTime = 0.2f;
    static constexpr float kPropFadeTime = 0.3f;
    static constexpr float kResortGatherTime = 0.5f;
    static constexpr float kResortHoldTime = 1.2f;
    static constexpr float kResortReturnTime = 0.5f;
    static constexpr float kResortRestTime = 0.6f;
    static constexpr int kResortParticle = 31;
    // The hint's pulse runs as an action with this tag, so that it can be stopped alone.
    static constexpr int kHintActionTag = 101;

    static CandyBaseLayer* create();
    bool init() override;
    // Listens to the finger while the layer is on screen.
    void onEnter() override;
    void onExit() override;

    // --- the drawing hierarchy ---
    loom::ClippingNode* getClipper();
    // A sprite batch of the candy sheet when the sheet is loaded; a plain node otherwise,
    // so that the containers (and with them every candy) always have a parent.
    loom::Node* getBatchNode();
    loom::Node* getCandyParent();
    loom::Node* getCandyBarrierTopParent();
    loom::Node* getCandyBarrierBottomParent();
    void addToCandyParent(CandyCell* candy);
    void addToCandyBarrierTopBatchNode(loom::Node* node, int z);
    void addToCandyBarrierBottomBatchNode(loom::Node* node, int z);
    loom::Node* getParticleHolder() const { return _particleHolder.get(); }
    loom::Sprite* getSelectionMarker() const { return _selectionMarker.get(); }

    // --- touch and swaps ---
    // The touched cell, if it holds a resting, unlocked candy.
    bool getResonableCandyIndex(const loom::Touch& touch, CandyIndex& index);
    // Starts the player's swap of two orthogonal neighbours holding resting, unlocked candies
    // and clears the selection. The entry point for the level bot and the tests as well.
    bool tryToExchangeCandy(CandyIndex& from, CandyIndex& to);
    // Whether a touch may act now: no timed bomb about to go off, moves or time left, and
    // the board idle for more than two frames.
    bool isTouchAllowed() const;
    // The level's goal is reached and the state machine will start the end bonus at its next
    // look at the board. The board comes to rest a frame before that look, and a swap started
    // in between would run on a board that no longer updates; one that queues candies (colour
    // bomb + striped, say) would then never let the board rest, and the level would hang. So
    // the finger's swap waits for this, and so does the level bot.
    bool isGoalReached() const;

    bool onTouchBegan(const loom::Touch& touch);
    void onTouchMoved(const loom::Touch& touch);
    void onTouchEnded(const loom::Touch& touch);
    void onTouchCancelled(const loom::Touch& touch);

    bool isCandySelected() const { return _gesture.isSelected(); }
    CandyIndex getSelectedIndex() const { return _gesture.getSelectedIndex(); }
    CandyIndex getTouchIndex() const { return _gesture.getTouchIndex(); }
    // Drops the selection and hides the marker.
    void clearSelection() { _gesture.clearSelection(); }

    // --- the keyboard ---
    // An arrow, Space, Enter or the back key (Escape) while the board has the keyboard's
    // focus. Picking up and swapping pass the same gates as a finger; with a board prop chosen,
    // Space or Enter strikes it on the cursor's cell. True when the key meant something here.
    bool handleBoardKey(loom::KeyCode key);
    // The board takes the keyboard's focus (the cursor shows; on a hint showing, the cursor
    // goes to the candy it points at) or gives it up (the cursor hides).
    void setKeyFocus(bool focused);
    const CandyKeyCursor& getKeyCursor() const { return _cursor; }
    loom::DrawNode* getKeyCursorNode() const { return _cursorNode.get(); }

    // --- board props (brush, hammer) ---
    CandyIndex getPropIndex() const { return _propIndex; }
    void setPropIndex(CandyIndex index) { _propIndex = index; }
    // Applies the prop the HUD has chosen to the prop index if the cell takes it; the choice
    // is then used up. Nothing happens without a choice, or when the cell is refused.
    void useProp();
    // Strikes a prop on the prop index if the cell takes it: the animation starts and the
    // effect lands at the end of the swing. False, and nothing happens, otherwise.
    bool usePropOn(int propId);
    void usePropAnimation();
    void usePropCallback();
    // Whether a prop accepts a cell as its target.
    bool isPropTargetAccepted(int propId, CandyIndex index) const;

    // --- what the board's rules ask to show ---
    // The hint: the candy pulses (1.2 and back, 0.5 s each) until stopHintPulse puts it back to
    // its size.
    static void showHintPulse(CandyCell* candy);
    static void stopHintPulse(CandyCell* candy);
    // A colour bomb waiting for its turn pulses (1.3 and back, 0.3 s each) until it fires.
    static void showWaitingPulse(CandyCell* candy);
    // Runs `then` after `delay` seconds on this layer's clock (its actions pause with the board).
    void runAfter(float delay, std::function<void()> then);

    // --- the reshuffle ---
    void runResortCandyAction();
    // phase 0: the shuffled candies fly to the gather point; phase 1: they fly to their cells.
    void resortCandyAction(loom::Node* node, int phase);
    void resorCandy();
    void resortCandyFinish();
    loom::Vec2 getGatherPoint() const { return _gatherPoint; }
    // The candies a reshuffle takes off the board and puts back: ordinary colours, not a colour
    // bomb, timed bomb, ingredient or licorice, on an unlocked cell.
    static bool isShuffledCandy(const CandyCell* candy);

private:
    // CandyCursorBoard
    bool isBoardCell(CandyIndex cell) const override;
    bool cellUnder(loom::Vec2 point, CandyIndex& cell) const override;
    bool isSelectable(CandyIndex cell) const override;
    bool startSwap(CandyIndex from, CandyIndex to) override;
    void showSelection(bool selected, CandyIndex cell) override;

    loom::Node* makeContainer();
    void touchPropTarget(const loom::Touch& touch);
    // The cursor drawn where the keyboard cursor stands, while the board has the focus.
    void showKeyCursor();
    loom::Vec2 propOffset(int propId) const;

    CandyTouchGesture _gesture{*this};
    CandyKeyCursor _cursor{*this, _gesture};
    bool _keyFocus = false;
    CandyIndex _propIndex{-1, -1};
    int _propInUse = 0;  // the prop whose animation runs, for its callback
    loom::Vec2 _gatherPoint;

    loom::RefPtr<loom::Sprite> _selectionMarker;
    loom::RefPtr<loom::DrawNode> _cursorNode;
    loom::RefPtr<loom::Node> _particleHolder;
    loom::RefPtr<loom::ClippingNode> _clipper;
    loom::RefPtr<loom::Node> _batchNode;
    loom::RefPtr<loom::Node> _candyParent;
    loom::RefPtr<loom::Node> _barrierTopParent;
    loom::RefPtr<loom::Node> _barrierBottomParent;
    loom::RefPtr<loom::TouchListener> _touchListener;
};
