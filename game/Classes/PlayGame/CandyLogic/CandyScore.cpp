#include "PlayGame/CandyLogic/CandyScore.h"

#include "core/NotificationCenter.h"

std::array<int32_t, 3> CandyScore::starScoreNum{};

void CandyScore::addCandyScore(int points, loom::Vec2, CandyColor) {
    currentScore += points;
    loom::NotificationCenter::getInstance().postNotificationInt("CandyUpdateScore", currentScore);
}

void CandyScore::displayCandyScore(int, loom::Vec2, CandyColor) {}

void CandyScore::updateCandyScore() {}

void CandyScore::setAccumulateScoreFlag(bool, bool) {}
