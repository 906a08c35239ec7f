#pragma once
// What a special candy does when it is cleared: a striped candy clears the rest of its row or
// column, a wrapped bomb blasts its 3 x 3 square twice, a colour bomb clears one colour, a
// time-bonus candy adds five seconds. A special fires whenever it is cleared, so specials caught
// in another one's blast fire in turn and chains need no rule of their own.
//
// The manager also keeps the queue of candies waiting to fire: the bombs waiting for their second
// blast (which go off together once the board has settled) and the bombs queued by the bomb +
// bomb combination. At the end of a won level it fires the specials left on the board.
#include "PlayGame/CandyTypes.h"
#include "core/RefVector.h"

#include <cstdint>
#include <functional>

class CandyCell;

namespace loom {
class Node;
}

class CandySpecialManager {
public:
    // Every cell of a stripe is hit this long after the stripe fires, whatever its length.
    static constexpr float kStripeDelay = 0.3f;
    static constexpr int kBombBlastPoints = 300;
    static constexpr int kBombSecondJellyPoints = 1000;
    static constexpr int kMoreTimeSeconds = 5;
    // The queue acts on every third consecutive frame in which nothing moves.
    static constexpr int kStillFramesToFire = 3;

    CandySpecialManager() = default;
    CandySpecialManager(const CandySpecialManager&) = delete;
    CandySpecialManager& operator=(const CandySpecialManager&) = delete;

    // Fires one special candy by its kind; plain candies and other pieces do nothing. The caller
    // has started the candy's own clear animation already (a colour bomb's effect removes it).
    // The flag has no effect.
    void runSpecialCandy(CandyCell* cell, bool flag);
    // A striped candy: the rest of its row (column) is hit kStripeDelay later.
    void runSpecialHorizontal(CandyCell* cell, bool showEffect);
    void runSpecialVertical(CandyCell* cell, bool showEffect);
    // Schedules the hit of one cell of a stripe after `delay` seconds: a candy there is taken with
    // a delayed clear, an empty cell (or one whose candy is leaving already) is still hit for its
    // cream, chocolate and jelly. Cells off the 9 x 9 grid are ignored. Always false.
    bool stripeDispelCandyDelay(CandyIndex index, float delay);
    // The delayed hit of a cell that held nothing to clear; the cell travels packed into one
    // word (packStripeCell).
    void stripeDispelEmptyCallBack(loom::Node* node, uint32_t packedCell);
    // Column in the low 16 bits, row in the high 16 bits.
    static uint32_t packStripeCell(CandyIndex index);
    static CandyIndex unpackStripeCell(uint32_t packed);

    // The queue: no duplicates; a destroyed candy takes itself out.
    void addActivedSpecial(CandyCell* cell);
    void removeActivedSpecial(CandyCell* cell);
    bool activedSpecialContainsCandy(CandyCell* cell) const;
    // A candy that went through a portal is replaced by its copy at the same place in the queue.
    void replaceActivedSpecial(CandyCell* leaving, CandyCell* copy);
    const loom::RefVector<CandyCell>& getActivedSpecials() const { return actived; }

    // Per frame, right after match detection: on the third still frame every waiting bomb blasts
    // a second time; if there was none, the first other queued candy fires.
    void updateActivedSpecial();
    // The end bonus: fires up to n specials left on the board, column by column. True while
    // something was fired or the board is still busy; false when nothing is left to fire.
    bool activeSpecialCandyInMap(int n);

    int getStillFrames() const { return stillFrames; }

private:
    void runBombFirstBlast(CandyCell* bomb);
    void runBombSecondBlast(CandyCell* bomb);
    // The 3 x 3 walk of a blast, row by row: each neighbour on the board takes a special clear,
    // and `centre` runs in the centre's place in that order. Answers the neighbours' points.
    int blastAround(CandyIndex at, const std::function<void()>& centre);
    enum class StripeLine { Row, Column };
    void runStripe(CandyCell* cell, StripeLine line, bool showEffect);
    // The candy is on the board and not on its way out, so it may still fire.
    static bool canFire(CandyCell* cell);

    loom::RefVector<CandyCell> actived;
    // Consecutive frames in which every candy rested. One counter per level, so that a level
    // replays the same whatever was played before it.
    int stillFrames = 0;
};
