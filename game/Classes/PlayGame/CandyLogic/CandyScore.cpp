#include "PlayGame/CandyLogic/CandyScore.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
#include "actions/DelayTime.h"
#include "actions/FadeOut.h"
#include "actions/MoveBy.h"
#include "actions/RemoveSelf.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "core/NotificationCenter.h"
#include "render/Label.h"

#include <algorithm>

std::array<int32_t, 3> CandyScore::starScoreNum{};

namespace {
constexpr float kLabelStartScale = 0.5f;
constexpr float kLabelGrowTime = 0.2f;
constexpr float kLabelRiseTime = 1.0f;
constexpr float kLabelRise = 25;
constexpr float kLabelFadeDelay = 1.0f;
constexpr float kLabelFadeTime = 0.2f;
constexpr int kFirstPraiseCombo = 4;
constexpr int kHighestPraise = 3;
}  // namespace

int CandyScore::praiseLevel(int combo) {
    if (combo < kFirstPraiseCombo) return -1;
    return std::min((combo - kFirstPraiseCombo) / 2, kHighestPraise);
}

std::string CandyScore::labelFont(CandyColor color) {
    const int number = isOrdinaryColor(color) ? static_cast<int>(color) : 1;
    return "fonts/Score" + std::to_string(number) + "/font.fnt";
}

void CandyScore::addCandyScore(int points, loom::Vec2 pos, CandyColor color) {
    if (points < 1) return;
    if (accumulate) accumulated += points;
    currentScore += points;
    displayCandyScore(points, pos, color);
    loom::NotificationCenter::getInstance().postNotificationInt(kUpdateScore, currentScore);
}

// The number is built of one label per digit, so that the later digits can be pulled together:
// the score fonts are wide, and a long number would otherwise spread over several cells.
void CandyScore::displayCandyScore(int points, loom::Vec2 pos, CandyColor color) {
    CandyManager* mgr = CandyManager::instance;
    if (!mgr || !mgr->candyBaseLayer) return;
    const std::string text = std::to_string(points);
    const std::string font = labelFont(color);

    loom::Node* number = loom::Node::create();
    float x = 0;
    float height = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        loom::Label* digit = loom::Label::createWithBMFont(font, std::string(1, text[i]));
        if (!digit) continue;
        const loom::Size size = digit->getContentSize();
        digit->setAnchorPoint({0, 0});
        digit->setPosition(x - kDigitPull * static_cast<float>(i), 0);
        x += size.width;
        height = std::max(height, size.height);
        number->addChild(digit);
    }
    const float pulled = kDigitPull * static_cast<float>(text.size() - 1);
    number->setContentSize(loom::Size(std::max(0.0f, x - pulled), height));
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(pos);
    number->setScale(kLabelStartScale);
    mgr->candyBaseLayer->addChild(number, kLabelZ);

    number->runAction(loom::Sequence::create({loom::ScaleTo::create(kLabelGrowTime, 1.0f),
                                              loom::MoveBy::create(kLabelRiseTime, loom::Vec2(0, kLabelRise)),
                                              loom::RemoveSelf::create()}));
    number->runAction(
        loom::Sequence::create({loom::DelayTime::create(kLabelFadeDelay), loom::FadeOut::create(kLabelFadeTime)}));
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
    comboNumber = 0;
}

void CandyScore::setAccumulateScoreFlag(bool on, bool flush) {
    // A new gathering starts from nothing, even if the last one ended without its flush.
    if (on && !accumulate) accumulated = 0;
    accumulate = on;
    if (on || !flush) return;
    const int total = accumulated;
    accumulated = 0;
    CandyManager* mgr = CandyManager::instance;
    const loom::Vec2 centre = mgr && mgr->candyShare ? mgr->candyShare->getPosByIndex(cIndex(4, 4)) : loom::Vec2();
    addCandyScore(total, centre, ColorRed);
}
