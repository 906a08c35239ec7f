#pragma once
// One piece on the board: an ordinary or special candy, an ingredient, a licorice or a timed
// bomb. A sprite of the candy sheet that knows its cell, colour and special kind, keeps a few
// busy bits, and carries out every movement the board logic asks for. Falling is simulated per
// frame with gravity, so that a piece can be sent on from cell to cell without stopping.
#include "PlayGame/CandyTypes.h"
#include "render/Sprite.h"

#include <cstdint>
#include <string>

class CandyCell : public loom::Sprite {
public:
    static constexpr float kMoveTime = 0.2f;       // a swap
    static constexpr float kSlideTime = 0.1f;      // a diagonal slide
    static constexpr float kDeleteTime = 0.35f;    // the shrink of a clear
    static constexpr float kDeleteScale = 0.01f;   // ... down to this
    static constexpr float kStartFallSpeed = 300;  // design units per second
    static constexpr double kGravity = 1150;       // design units per second squared
    // A frame of falling covers speed * dt + kHalfGravity * dt * dt (in double precision).
    static constexpr double kHalfGravity = kGravity / 2;
    // The landing bounce: up and down again, each way kBounceHeight * b in kBounceTime * sqrt(b)
    // seconds, where b = sqrt(landing speed / kStartFallSpeed); the rise eases out.
    static constexpr int kBounceTag = 103;
    static constexpr float kBounceHeight = 4;
    static constexpr double kBounceTime = 0.1;
    static constexpr float kBounceEaseRate = 2.5f;
    // Through a portal the piece takes sqrt(rows * kPortalTimeSquaredPerRow) seconds to the exit,
    // then bobs kPortalBobHeight up and down again, kPortalBobTime each way.
    static constexpr float kPortalTimeSquaredPerRow = 0.05f;
    static constexpr float kPortalBobHeight = 5;
    static constexpr float kPortalBobTime = 0.1f;

    // Null (after the assertion log line) when the sheet has no frame for the piece.
    static CandyCell* create(CandyIndex index, CandyColor color, CandySpecial special);
    bool initCandy(CandyIndex index, CandyColor color, CandySpecial special);

    // The sprite frame name of a piece. The text lives in one buffer shared by all calls: use it
    // at once.
    static const char* getFrameName(CandyColor color, CandySpecial special);
    // Whether the candy sheet can draw a piece of this kind (a candy reserved by the end bonus
    // cannot: it is never made anew, only changed).
    static bool hasPicture(CandyColor color, CandySpecial special);

    CandyIndex getIndex() const { return index; }
    void setIndex(CandyIndex i) { index = i; }
    CandyColor getColor() const { return color; }
    CandySpecial getSpecial() const { return special; }
    // Only the end bonus writes a special into a living piece (SpecialBonusTarget).
    void setSpecial(CandySpecial s) { special = s; }
    CandyColor getTargetColor() const { return targetColor; }
    void setTargetColor(CandyColor c) { targetColor = c; }
    float getFallSpeed() const { return fallSpeed; }
    float getFallTargetY() const { return fallTargetY; }
    CandyIndex getDropStart() const { return dropStart; }
    bool isProducedHidden() const { return producedHidden; }
    bool getDeleteEffect() const { return deleteEffect; }
    uint32_t getStateWord() const { return stateWord; }
    // The countdown of a timed bomb.
    int getExplosionTime() const { return explosionTime; }
    void setExplosionTime(int t) { explosionTime = t; }

    // For 0: whether no bit is set; otherwise the bit. Inline: the board's per-frame passes
    // ask it of every candy.
    bool getCandyStates(CandyCellState state) const {
        if (state == CellStateIdle) return stateWord == 0;
        return (stateWord & (1u << state)) != 0;
    }
    void setCandyStates(CandyCellState state, bool on);

    void runCandyMoveAction(CandyIndex to);
    void runCandySlideAction(CandyIndex slideTo, CandyIndex fallTo, bool thenFall);
    void runCandyDropAction(CandyIndex to, bool newChain);
    void runCandyPortalAction(CandyIndex to);
    void runCandyDeleteAction();
    void runCandyDelayDelete(float delay, bool flag);
    // Replaces this piece by one of the same colour (a colour bomb is colourless) and the new
    // special kind; this piece is destroyed. Returns the new piece (null if it cannot be made).
    CandyCell* changeCandySpecial(CandySpecial newSpecial, bool showEffect);
    void displayNewSpecialEffect();
    // Takes the piece off the board, out of every list and out of the candy container.
    void destroyCandy();
    void removeFromArray();
    void setCandyProduceFlag(CandyIndex revealCell);
    void setDeleteEffect(bool on) { deleteEffect = on; }

    // A random ordinary piece on an unlocked cell, or null.
    static CandyCell* getRandomNormalCandy();
    // The decorations of special candies.
    void addCandyMark(CandyCell* cell, CandyColor c, CandySpecial s);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // One step of a fall; landing is handled inside.
    void updateDropPos(float dt);
    void checkCandyDropStatus();

private:
    void addArrows(bool vertical);
    // Gives up a cell: empties its slot if it names this piece; a free slot loses its candy bit
    // only when the bit is this piece's own reservation.
    void releaseCell(CandyIndex cell, bool ownReservation);
    void finishSlide();
    void finishPortal();
    void finishDelete();
    void finishDelayDelete(bool flag);

    CandyIndex index{};
    CandyColor color = ColorRed;
    CandySpecial special = SpecialNone;
    CandyColor targetColor = ColorRed;
    float fallSpeed = 0;
    float fallTargetY = 0;
    bool slideThenFall = false;
    CandyIndex slideFallTo{};
    CandyIndex dropStart{};
    bool producedHidden = false;
    CandyIndex produceRevealCell{};
    uint32_t stateWord = 0;
    bool deleteEffect = true;
    int explosionTime = 0;
};
