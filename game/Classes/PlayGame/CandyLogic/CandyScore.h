#pragma once
// The level's score. Every award shows as a floating number on the board and is posted as
// "CandyUpdateScore" (the new score as the integer notification object). The combo counts the
// clears of the current cascade: it multiplies match points, picks the combo sound, and a long
// cascade is praised when the board comes to rest. The points of one long effect can be gathered
// and shown once more as one large number at its end (accumulation).
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

#include <array>
#include <cstdint>

class CandyScore {
public:
    // Scores for one, two and three stars, written by the level loader.
    static std::array<int32_t, 3> starScoreNum;

    static constexpr const char* kUpdateScore = "CandyUpdateScore";
    // The praise a cascade of `combo` clears earns: -1 for none, else 0..3.
    static int praiseLevel(int combo);

    CandyScore() = default;
    CandyScore(const CandyScore&) = delete;
    CandyScore& operator=(const CandyScore&) = delete;

    // Awards points (nothing below 1): adds them to the score (and to the accumulated total while
    // accumulating), shows the label and posts the new score.
    void addCandyScore(int points, loom::Vec2 pos, CandyColor color);
    // The floating label of an award, on the board layer (CandyScoreLabel).
    void displayCandyScore(int points, loom::Vec2 pos, CandyColor color);
    int getCurrentScore() const { return currentScore; }
    int getComboNumber() const { return comboNumber; }
    // Plays the combo sound of the count so far, then counts one more clear.
    void increaseComboNumber();
    // Per frame: when the board is at rest after a cascade, the praise and the combo reset.
    void updateCandyScore();
    // Accumulation on or off; turning it off with flush awards the total once more.
    void setAccumulateScoreFlag(bool on, bool flush);
    bool getAccumulateScoreFlag() const { return accumulate; }
    int getAccumulatedScore() const { return accumulated; }
    // Nothing: the HUD follows "CandyUpdateScore".
    void updateStarScoreProgressBar() {}

private:
    bool accumulate = false;
    int accumulated = 0;
    int currentScore = 0;
    int comboNumber = 0;
};
