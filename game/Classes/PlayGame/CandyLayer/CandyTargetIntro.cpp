/*
 * Moves a level's goal from a banner in the middle of the screen to the HUD. build comes first,
 * since the other steps do nothing or find nothing without its banner. slideIn then brings the
 * banner in and reports through its callback when it has been shown long enough. For the flight, a
 * node made by copyOf is handed to flyItem, which starts it from wherever the banner stands at
 * that moment, so its timing against slideOut matters. remove ends the show at whatever point it
 * has reached.
 */
#include "PlayGame/CandyLayer/CandyTargetIntro.h"

#include "GameData/XmlDataMgr.h"
#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/EaseCurve.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/Sequence.h"
#include "core/Director.h"
#include "render/Label.h"
#include "render/Layer.h"
#include "render/Scale9Sprite.h"
#include "render/Sprite.h"

#include <utility>

namespace {
constexpr const char* kBannerPicture = "Image/CandyGame/Others/tck_tsk9g.png";
constexpr const char* kTipsPicture = "Image/CandyGame/Others/CandyTargetTips.png";
constexpr const char* kTipsFont = "fonts/DejaVuSans.ttf";
constexpr const char* kScoreAtlas = "Image/NumLabel/CommonNumLabel.png";
constexpr int kScoreGlyphWidth = 29;
constexpr int kScoreGlyphHeight = 35;
constexpr int kScoreFirstChar = '0';
constexpr float kTipsFontSize = 28;
const loom::Vec2 kTipsPicturePos(100, 200);

constexpr float kSlideInDelay = 0.1f;
constexpr float kSlideTime = 0.5f;
constexpr float kShowTime = 2.0f;

// The middle of the screen: the design is 720 units wide and as high as the window's shape makes it.
loom::Vec2 screenMiddle() {
    const loom::Size win = loom::Director::getInstance().getWinSize();
    // A window of 1080 by 1920 gives 1280, so the middle is (360, 640); a window without a width
    // gets the same height instead of a division by zero.
    const float height = win.width > 0 ? win.height / win.width * 720.0f : 1280.0f;
    return {360.0f, height / 2};
}
}  // namespace

CandyTargetIntro::Layout CandyTargetIntro::readLayout() {
    const XmlDataMgr& data = *XmlDataMgr::getInstance();
    auto number = [&data](int index) { return data.getXmlData(index, XmlDataMgr::BlockOthers); };
    Layout l;
    l.originX = number(0);
    l.originY = number(1);
    l.itemX = number(2);
    l.itemY = number(3);
    l.itemOffset = number(4);
    l.tipsX = number(5);
    l.tipsY = number(6);
    l.tips = data.getTargetTips();
    return l;
}

loom::Node* CandyTargetIntro::makeScoreLabel() const {
    loom::Label* label = loom::Label::createWithCharMap(kScoreAtlas, kScoreGlyphWidth, kScoreGlyphHeight, kScoreFirstChar);
    if (!label) return nullptr;
    label->setString(std::to_string(_starScore));
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

loom::Node* CandyTargetIntro::copyOf(const Item& item) const {
    loom::Node* node = item.picture.empty() ? makeScoreLabel() : loom::Sprite::create(item.picture);
    return node ? node : loom::Node::create();  // a missing picture keeps its place
}

void CandyTargetIntro::addItems(const Layout& layout) {
    // With three items, an offset of 100 and an item position of 300, the row starts at 300 - 100
    // * 2 / 2 = 200 and goes on to 300 and 400. A single item sits exactly on the item position.
    const float offset = static_cast<float>(layout.itemOffset);
    // The row of items is centred on the item position.
    float x = static_cast<float>(layout.itemX) - offset * static_cast<float>(static_cast<int>(_items.size()) - 1) / 2;
    for (Item& item : _items) {
        loom::Node* node = copyOf(item);
        node->setPosition(x, static_cast<float>(layout.itemY));
        _banner->addChild(node);
        item.node = node;
        x += offset;
    }
}

void CandyTargetIntro::build(loom::Layer& root, std::vector<Item> goal, int starScore) {
    _items = std::move(goal);
    _starScore = starScore;
    const Layout layout = readLayout();
    loom::Scale9Sprite* bg = loom::Scale9Sprite::create(kBannerPicture);
    if (!bg) bg = loom::Scale9Sprite::create();
    bg->setContentSize(loom::Size(kBannerWidth, kBannerHeight));
    _banner = bg;
    if (loom::Sprite* tips = loom::Sprite::create(kTipsPicture)) {
        tips->setPosition(kTipsPicturePos);
        bg->addChild(tips);
    }
    root.addChild(bg, kBannerZ, kBannerTag);
    if (loom::Label* text = loom::Label::createWithTTF(layout.tips, kTipsFont, kTipsFontSize)) {
        text->setPosition(static_cast<float>(layout.tipsX), static_cast<float>(layout.tipsY));
        bg->addChild(text);
    }
    addItems(layout);
    _origin = loom::Vec2(static_cast<float>(layout.originX), static_cast<float>(layout.originY));
    // Kept for flyItem, which needs the size to turn places on the banner into places on the root
    // layer.
    _bannerSize = bg->getContentSize();
    bg->setPosition(_origin);
}

// The callback comes 0.1 + 0.5 + 2.0 = 2.6 seconds after the call. It is part of the banner's own
// action, so remove cancels it when it stops the banner.
void CandyTargetIntro::slideIn(std::function<void()> shown) {
    if (!_banner) return;
    _banner->runAction(loom::Sequence::create({
        loom::DelayTime::create(kSlideInDelay),
        loom::EaseBackOut::create(loom::MoveTo::create(kSlideTime, screenMiddle())),
        loom::DelayTime::create(kShowTime),
        loom::CallFunc::create(std::move(shown)),
    }));
}

// RemoveSelf takes the banner off the layer, but _banner goes on referring to it until remove
// resets it.
void CandyTargetIntro::slideOut() {
    if (!_banner) return;
    _banner->runAction(loom::Sequence::create({
        loom::EaseBackIn::create(loom::MoveTo::create(kSlideTime, _origin)),
        loom::RemoveSelf::create(),
    }));
}

void CandyTargetIntro::flyItem(loom::Layer& root, loom::Node* item, loom::Node* copy, int slot,
                               std::optional<loom::Vec2> target) {
    if (!item || !copy || !_banner) return;
    // Item positions count from the banner's lower left corner, the banner's own position from its
    // centre. An item at (316.5, 141.5) on a 633 by 283 banner centred at (360, 640) therefore
    // starts its flight at (360, 640).
    const loom::Vec2 half(_bannerSize.width / 2, _bannerSize.height / 2);
    copy->setPosition(item->getPosition() + _banner->getPosition() - half);
    root.addChild(copy, kItemCopyZ, kItemCopyTag + slot);
    item->removeFromParent();
    copy->runAction(loom::MoveTo::create(kItemFlightTime, target.value_or(copy->getPosition())));
}

void CandyTargetIntro::remove(loom::Layer* root) {
    if (_banner) {
        _banner->stopAllActions();
        _banner->removeFromParent();
        _banner.reset();
    }
    _items.clear();
    if (!root) return;
    // Copies are found by tag, 3005 to 3007, so a slot must stay below kMaxItems for its copy to
    // be cleared here.
    for (int i = 0; i < kMaxItems; ++i) {
        if (loom::Node* copy = root->getChildByTag(kItemCopyTag + i)) {
            copy->stopAllActions();
            copy->removeFromParent();
        }
    }
}
