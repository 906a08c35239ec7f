/*
 * Turns a score award into a short-lived node of digit labels set side by side, and animates it
 * with two actions that run at once. One grows, raises and finally removes the node; the other
 * fades it during the last part of the rise.
 */
#include "PlayGame/CandyLayer/CandyScoreLabel.h"

#include "actions/DelayTime.h"
#include "actions/FadeOut.h"
#include "actions/MoveBy.h"
#include "actions/RemoveSelf.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "render/Label.h"

#include <algorithm>

namespace {
constexpr float kStartScale = 0.5f;
constexpr float kGrowTime = 0.2f;
constexpr float kRiseTime = 1.0f;
constexpr float kRise = 25;
// The fade begins at 1.0 s and lasts 0.2 s, so it ends at 1.2 s, just as growth (0.2 s) and rise
// (1.0 s) are over and the node is removed. Change these times together.
constexpr float kFadeDelay = 1.0f;
constexpr float kFadeTime = 0.2f;
}  // namespace

std::string CandyScoreLabel::fontOf(CandyColor color) {
    const int number = isOrdinaryColor(color) ? static_cast<int>(color) : 1;
    return "fonts/Score" + std::to_string(number) + "/font.fnt";
}

std::vector<std::string> CandyScoreLabel::fonts() {
    std::vector<std::string> all;
    for (int32_t c = ColorRed; isOrdinaryColor(c); ++c) all.push_back(fontOf(static_cast<CandyColor>(c)));
    return all;
}

loom::Node* CandyScoreLabel::show(loom::Node& layer, int z, int points, loom::Vec2 pos, CandyColor color) {
    const std::string text = std::to_string(points);
    const std::string font = fontOf(color);

    loom::Node* number = loom::Node::create();
    float x = 0;
    float height = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        loom::Label* digit = loom::Label::createWithBMFont(font, std::string(1, text[i]));
        if (!digit) continue;
        const loom::Size size = digit->getContentSize();
        digit->setAnchorPoint({0, 0});
        // The pull grows with the index: the third digit stands 2 * 8 = 16 left of its unpulled
        // place.
        digit->setPosition(x - kDigitPull * static_cast<float>(i), 0);
        x += size.width;
        height = std::max(height, size.height);
        number->addChild(digit);
    }
    // Three digits 30 wide take 90 - 16 = 74. The box must match the pulled row, or the centre
    // anchor would put the number beside pos.
    const float pulled = kDigitPull * static_cast<float>(text.size() - 1);
    number->setContentSize(loom::Size(std::max(0.0f, x - pulled), height));
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(pos);
    number->setScale(kStartScale);
    layer.addChild(number, z);

    number->runAction(loom::Sequence::create({loom::ScaleTo::create(kGrowTime, 1.0f),
                                              loom::MoveBy::create(kRiseTime, loom::Vec2(0, kRise)),
                                              loom::RemoveSelf::create()}));
    number->runAction(loom::Sequence::create({loom::DelayTime::create(kFadeDelay), loom::FadeOut::create(kFadeTime)}));
    return number;
}
