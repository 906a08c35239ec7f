#pragma once
// Timed bombs: coloured candies that match like any other but carry a countdown of moves. When
// one reaches zero the level is lost. Bombs are laid out by the level, the board is topped up to
// the level's number of bombs after every move, and besides that one bomb may be produced every
// explosionSpawn moves. The countdown is drawn as digits on the bomb; in its last two moves a
// bomb also shows a looping warning.
#include "PlayGame/CandyTypes.h"

#include <cstdint>

class CandyCell;

class CandyExplosions {
public:
    static int32_t explosionMax;    // bombs the board is topped up to
    static int32_t explosionSpawn;  // moves between extra bombs; 0 or less: none
    static int32_t explosionTurns;  // countdown of a new bomb

    static constexpr int kTensTag = 201;
    static constexpr int kUnitsTag = 202;
    static constexpr int kWarningTag = 203;
    static constexpr const char* kDigitFormat = "CandyExplosionNum%d.png";
    static constexpr const char* kWarningFrameFormat = "%s%d.png";
    static constexpr const char* kWarningFramePrefix = "ExplosionAnimation";
    static constexpr int kWarningFrames = 10;
    static constexpr float kWarningFrameTime = 0.05f;
    static constexpr float kDigitScale = 1.1f;
    // Where on the bomb the countdown's units digit and the warning animation sit (a two-digit
    // count shifts the units right by half a digit and puts the tens left of them).
    static constexpr float kDigitX = 36;
    static constexpr float kDigitY = 26;
    static constexpr float kWarningX = 35;
    static constexpr float kWarningY = 32;
    // The countdown at which the warning starts: a bomb with this many moves left or fewer.
    static constexpr int kWarningTurns = 2;

    CandyExplosions() = default;
    CandyExplosions(const CandyExplosions&) = delete;
    CandyExplosions& operator=(const CandyExplosions&) = delete;

    // At board start: a bomb on every cell the level marks, row by row, each of a colour that
    // does not match with the pieces placed before it.
    void createExplosionsWithMapData();
    // A new bomb for a cell (not yet in the map or the board layer): a random colour and the
    // level's countdown. Null if the sheet cannot draw it.
    CandyCell* createExplosion(CandyIndex index);
    // Asked by a spawn cell: should the next piece be a bomb. Each question uses up one bomb of
    // the top-up.
    bool isNeedToCreateNewExplosion();
    // Per frame: once the board has settled after a move, works out how many bombs the top-up
    // still needs.
    void updateExplosions();
    // A move was completed: every bomb's countdown goes down by one.
    void decreaseExplosionsTime();
    // A move was completed: counts it for the extra bombs and asks for a new top-up.
    void decreaseExplosionsSpawn();
    // Sets a bomb's countdown and redraws its digits.
    static void setCandyExplosionTime(CandyCell* cell, int turns);
    // Adds the looping last-moves warning to a bomb (once).
    static void addExplosionsAnimation(CandyCell* cell);
    // The first bomb (in container order) whose countdown has run out, or null. A bomb that is
    // already being cleared does not count: it is gone before it can go off.
    CandyCell* getExplosionsCandy() const;
    // A bomb has run out: the level is lost (and the board takes no touches).
    static bool isReadyToExplode();
    // Timed bombs in the board layer's candy container.
    static int getCurrentExplosionsNum();

    // For tests and the board check.
    int getMovesSinceSpawn() const { return movesSinceSpawn; }
    bool isTopUpDone() const { return topUpDone != 0; }
    int getBombsToProduce() const { return bombsToProduce; }

private:
    int movesSinceSpawn = 1;  // moves since the last extra bomb
    int topUpDone = 0;        // the top-up of this move has been worked out
    int bombsToProduce = 0;   // bombs the top-up still asks the spawn cells for
};
