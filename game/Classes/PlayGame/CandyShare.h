#pragma once
// Small services every board component needs: where a cell is on the screen and which cell
// lies under a point, neighbours, whether the board has come to rest, the random candy colour,
// the level's random seed, counting pieces for the collect targets, the tutorial-level test and
// delayed callbacks. One instance belongs to the board manager.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

#include <functional>

class CandyCell;

namespace loom {
class Node;
}

class CandyShare {
public:
    static constexpr float kHudBand = 90.0f;     // design units reserved for the HUD at the top
    static constexpr float kBoardSpan = 684.0f;  // 9 cells of 76

    CandyShare() = default;
    CandyShare(const CandyShare&) = delete;
    CandyShare& operator=(const CandyShare&) = delete;

    // Computes the board origin (top-left corner of cell (0, 0)); called when the board starts.
    void initPos();
    loom::Vec2 getOrigin() const { return origin; }
    // Shifts that centre the cells in use on the screen, in design units.
    int getOffsetXForMakeCenter() const;
    int getOffsetYForMakeCenter() const;

    // Centre of a cell; no range check.
    loom::Vec2 getPosByIndex(CandyIndex index) const;
    // The cell under a point; true only if it is a board cell. `out` is written whenever the
    // point is not left of or below the board.
    bool getIndexByPos(loom::Vec2 pos, CandyIndex& out) const;
    static bool isTwoIndexNeighbour(CandyIndex a, CandyIndex b);

    // The piece is a child of the board layer's candy container.
    bool getLayerIncludeCandy(CandyCell* cell) const;
    // No piece is busy (and, unless allowed, none is a bomb waiting for its second blast).
    bool getAllCandyStopAction(bool allowBombSecond) const;
    // At rest and no combination effect running.
    bool getCandyIdle() const;
    // Per frame: counts consecutive idle frames.
    void updateCandyShare();
    // Idle for at least three frames in a row.
    bool getCandyIdleStable() const { return idleFrames > 2; }
    int getIdleFrames() const { return idleFrames; }

    // Centre of the board cell nearest to the screen centre, (0, 0) when there is none.
    loom::Vec2 getCenterPos() const;

    // Counts a cleared piece (or a combination) for the collect targets of the collect mode.
    void collectTargetCandy(CandyCell* cell, CandyComType type);
    void updateCollectNum(CandyCollectType type, CandyIndex& cell);

    // Seeds the board's generator for this level when a seed is configured.
    void setCandyRandomSeed();
    CandyColor getCandyRandomColor() const;
    bool isGuideLevel() const;

    // Runs the callback after `delay` seconds as an action on the play layer.
    void delayCallBack(float delay, std::function<void()> callback);
    // End of effect sequences: takes the node off its parent.
    static void removeCallBack(loom::Node* node);

private:
    // Height of the visible screen in design units.
    static double visibleHeight();

    loom::Vec2 origin;
    int idleFrames = 0;
};
