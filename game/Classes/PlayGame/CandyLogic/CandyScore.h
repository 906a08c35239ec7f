#pragma once
// PLACEHOLDER until score and combos land. Points are added up and posted as
// "CandyUpdateScore", and the combo count goes up when asked, so that match clearing can be
// scored already; the floating labels, the combo sounds and praise, the end-of-cascade reset
// and the accumulation come with the real class.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

#include <array>
#include <cstdint>

class CandyScore {
public:
    // Scores for one, two and three stars, written by the level loader.
    static std::array<int32_t, 3> starScoreNum;

    CandyScore() = default;
    CandyScore(const CandyScore&) = delete;
    CandyScore& operator=(const CandyScore&) = delete;

    void addCandyScore(int points, loom::Vec2 pos, CandyColor color);
    // Placeholder: no label yet.
    void displayCandyScore(int points, loom::Vec2 pos, CandyColor color);
    int getCurrentScore() const { return currentScore; }
    int getComboNumber() const { return comboNumber; }
    // Placeholder: counts, without the combo sound.
    void increaseComboNumber() { ++comboNumber; }
    // Placeholder: no praise, no reset yet.
    void updateCandyScore();
    // Placeholder: points are always added at once.
    void setAccumulateScoreFlag(bool on, bool flush);
    void updateStarScoreProgressBar() {}

private:
    int currentScore = 0;
    int comboNumber = 0;
};
