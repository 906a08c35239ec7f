/*
 * Keeps the running score and the combo count of the current cascade. Each award goes through
 * addCandyScore, which updates the totals before it posts the new score. Clears raise the combo
 * until updateCandyScore finds the board idle and resets it. Accumulation keeps a side total that
 * a flush sends back through addCandyScore.
 */
#include "PlayGame/CandyLogic/CandyScore.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyScoreLabel.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "core/NotificationCenter.h"

#include <algorithm>

std::array<int32_t, 3> CandyScore::starScoreNum{};

namespace {
constexpr int kFirstPraiseCombo = 4;
constexpr int kHighestPraise = 3;
}  // namespace

int CandyScore::praiseLevel(int combo) {
    if (combo < kFirstPraiseCombo) return -1;
    // Two combos share each level: 4 and 5 give 0, 6 and 7 give 1, and 10 or more stay at 3.
    return std::min((combo - kFirstPraiseCombo) / 2, kHighestPraise);
}

void CandyScore::addCandyScore(int points, loom::Vec2 pos, CandyColor color) {
    if (points < 1) return;
    if (accumulate) accumulated += points;
    currentScore += points;
    displayCandyScore(points, pos, color);
    loom::NotificationCenter::getInstance().postNotificationInt(kUpdateScore, currentScore);
}

void CandyScore::displayCandyScore(int points, loom::Vec2 pos, CandyColor color) {
    CandyManager* mgr = CandyManager::instance;
    // Without a board layer only the label is skipped; the points still count.
    if (!mgr || !mgr->candyBaseLayer) return;
    CandyScoreLabel::show(*mgr->candyBaseLayer, CandyBaseLayer::kScoreLabelZ, points, pos, color);
}

void CandyScore::increaseComboNumber() {
    MusicMgr::getInstance()->playComboEffect(comboNumber);
    ++comboNumber;
}

void CandyScore::updateCandyScore() {
    CandyManager* mgr = CandyManager::instance;
    if (!mgr || comboNumber <= 0 || !mgr->candyShare->getCandyIdle()) return;
    const int praise = praiseLevel(comboNumber);
    // The end bonus makes long cascades of its own; only the player's cascades are praised.
    if (praise >= 0 && mgr->candyStatesMgr && mgr->candyStatesMgr->isPlayingState(true)) {
        MusicMgr::getInstance()->playPraiseEffect(praise);
        if (mgr->candyEffectLayer) mgr->candyEffectLayer->showComboPraise(praise);
    }
    // Reset even without praise, so the next idle frame returns early and a cascade is praised at
    // most once.
    comboNumber = 0;
}

void CandyScore::setAccumulateScoreFlag(bool on, bool flush) {
    // A new gathering starts from nothing, even if the last one ended without its flush.
    if (on && !accumulate) accumulated = 0;
    // Cleared before the flush below, or addCandyScore would gather the total again.
    accumulate = on;
    if (on || !flush) return;
    const int total = accumulated;
    accumulated = 0;
    CandyManager* mgr = CandyManager::instance;
    const loom::Vec2 centre = mgr && mgr->candyShare ? mgr->candyShare->getPosByIndex(cIndex(4, 4)) : loom::Vec2();
    // A total of 0 is dropped by addCandyScore, so an empty gathering shows no label.
    addCandyScore(total, centre, ColorRed);
}
