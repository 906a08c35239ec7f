#include "PlayGame/CandyLogic/CandyTarget.h"

#include "GameData/MusicMgr.h"
#include "GameData/SoundId.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"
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

CandyTarget* CandyTarget::currentTarget = nullptr;

namespace {
constexpr const char* kBannerPicture = "Image/CandyGame/Others/tck_tsk9g.png";
constexpr const char* kTipsPicture = "Image/CandyGame/Others/CandyTargetTips.png";
constexpr const char* kJellyPicture = "Image/CandyGame/CollectType/CollectJelly.png";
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
constexpr float kItemFlightTime = 0.5f;

CandyManager* board() { return CandyManager::instance; }

std::string fruitPicture(int kind) {
    return "Image/CandyGame/CollectType/CollectFruit" + std::to_string(kind + 1) + ".png";
}

std::string collectPicture(int type) {
    return "Image/CandyGame/CollectType/CollectType" + std::to_string(type) + ".png";
}

// The middle of the screen: the design is 720 units wide and as high as the window's shape makes it.
loom::Vec2 screenMiddle() {
    const loom::Size win = loom::Director::getInstance().getWinSize();
    const float height = win.width > 0 ? win.height / win.width * 720.0f : 1280.0f;
    return {360.0f, height / 2};
}

bool scoreReached() {
    CandyManager* mgr = board();
    return mgr && mgr->candyScore && mgr->candyScore->getCurrentScore() >= CandyScore::starScoreNum[0];
}

bool budgetUsedUp() {
    CandyManager* mgr = board();
    return mgr && mgr->candyMove && mgr->candyMove->isUseOutStep();
}
}  // namespace

CandyTarget::CandyTarget() { currentTarget = this; }

CandyTarget::~CandyTarget() {
    removeIntroNodes();
    if (currentTarget == this) currentTarget = nullptr;
}

bool CandyTarget::getReachingTarget() const {
    CandyManager* mgr = board();
    if (!mgr) return false;
    switch (CandyManager::gameMode) {
    case ModeScore: return budgetUsedUp() && scoreReached();
    case ModeJelly: return mgr->candyJelly && mgr->candyJelly->getCandyJellyRemainNum() <= 0;
    case ModeIngredients:
        for (size_t k = 0; k < 2; ++k) {
            if (CandyIngredients::ingredientNumDropDone[k] < CandyIngredients::numIngredient[k]) return false;
        }
        return true;
    // The clock may stop on exactly 0 (the board freezes once the end is asked for): a score
    // that has reached the first star then must win, not end the level as lost.
    case ModeTime: return CandyMove::timeLimit <= 0 && scoreReached();
    case ModeCollect:
        for (const CandyCollectSlot& slot : CandyManager::collectCandy) {
            if (slot.remaining != 0) return false;
        }
        return true;
    default: return false;
    }
}

int CandyTarget::getLosingTarget() const {
    if (CandyExplosions::isReadyToExplode()) return TargetBombExplode;
    const int mode = CandyManager::gameMode;
    if (mode < ModeScore || mode > ModeCollect) return TargetGoesOn;
    if (budgetUsedUp()) return mode == ModeTime ? TargetTimeUsedUp : TargetMovesUsedUp;
    return TargetGoesOn;
}

int CandyTarget::getCandyTarget() const { return getReachingTarget() ? TargetReached : getLosingTarget(); }

CandyTarget::Layout CandyTarget::readLayout() {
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

std::vector<CandyTarget::Item> CandyTarget::goalItems() {
    std::vector<Item> out;
    switch (CandyManager::gameMode) {
    case ModeJelly: out.push_back({nullptr, 0, kJellyPicture}); break;
    case ModeIngredients:
        for (int k = 0; k < 2; ++k) {
            if (CandyIngredients::numIngredient[static_cast<size_t>(k)] != 0) out.push_back({nullptr, k, fruitPicture(k)});
        }
        break;
    case ModeCollect:
        for (int i = 0; i < kMaxItems; ++i) {
            const CandyCollectSlot& slot = CandyManager::collectCandy[static_cast<size_t>(i)];
            if (slot.total != 0) out.push_back({nullptr, i, collectPicture(slot.kind)});
        }
        break;
    case ModeScore:
    case ModeTime: out.push_back({nullptr, 0, ""}); break;
    default: break;
    }
    return out;
}

loom::Node* CandyTarget::makeScoreLabel() {
    loom::Label* label = loom::Label::createWithCharMap(kScoreAtlas, kScoreGlyphWidth, kScoreGlyphHeight, kScoreFirstChar);
    if (!label) return nullptr;
    label->setString(std::to_string(CandyScore::starScoreNum[0]));
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

void CandyTarget::addItems(const Layout& layout) {
    items = goalItems();
    const float offset = static_cast<float>(layout.itemOffset);
    // The row of items is centred on the item position.
    float x = static_cast<float>(layout.itemX) - offset * static_cast<float>(static_cast<int>(items.size()) - 1) / 2;
    for (Item& item : items) {
        loom::Node* node = item.picture.empty() ? makeScoreLabel() : loom::Sprite::create(item.picture);
        if (!node) node = loom::Node::create();  // a missing picture keeps its place in the row
        node->setPosition(x, static_cast<float>(layout.itemY));
        banner->addChild(node);
        item.node = node;
        x += offset;
    }
}

void CandyTarget::createTargetBg() {
    removeIntroNodes();
    loom::Layer* root = CandyManager::currentLayer;
    if (!root) return;
    const Layout layout = readLayout();
    loom::Scale9Sprite* bg = loom::Scale9Sprite::create(kBannerPicture);
    if (!bg) bg = loom::Scale9Sprite::create();
    bg->setContentSize(loom::Size(kBannerWidth, kBannerHeight));
    banner = bg;
    if (loom::Sprite* tips = loom::Sprite::create(kTipsPicture)) {
        tips->setPosition(kTipsPicturePos);
        bg->addChild(tips);
    }
    root->addChild(bg, kBannerZ, kBannerTag);
    if (loom::Label* text = loom::Label::createWithTTF(layout.tips, kTipsFont, kTipsFontSize)) {
        text->setPosition(static_cast<float>(layout.tipsX), static_cast<float>(layout.tipsY));
        bg->addChild(text);
    }
    addItems(layout);
    origin = loom::Vec2(static_cast<float>(layout.originX), static_cast<float>(layout.originY));
    bannerSize = bg->getContentSize();
    bg->setPosition(origin);
}

void CandyTarget::slideInTarget() {
    createTargetBg();
    if (!banner) {
        // No play layer to show it on: the intro has nothing to wait for.
        displayTargetItemCb(nullptr, nullptr);
        return;
    }
    MusicMgr::getInstance()->playMusic(SoundSlideIn);
    banner->runAction(loom::Sequence::create({
        loom::DelayTime::create(kSlideInDelay),
        loom::EaseBackOut::create(loom::MoveTo::create(kSlideTime, screenMiddle())),
        loom::DelayTime::create(kShowTime),
        loom::CallFunc::create([] {
            if (currentTarget) currentTarget->slideOutTarget();
        }),
    }));
}

void CandyTarget::slideOutTarget() {
    if (!banner) return;
    displayTargetItem();
    MusicMgr::getInstance()->playMusic(SoundSlideOut);
    banner->runAction(loom::Sequence::create({
        loom::EaseBackIn::create(loom::MoveTo::create(kSlideTime, origin)),
        loom::RemoveSelf::create(),
    }));
}

void CandyTarget::displayTargetItem() {
    for (Item& item : items) {
        if (!item.node) continue;
        loom::Node* copy = item.picture.empty() ? makeScoreLabel() : loom::Sprite::create(item.picture);
        if (!copy) copy = loom::Node::create();
        doTargetItemAction(item.node, copy, item.slot);
    }
    CandyManager* mgr = board();
    if (mgr && mgr->candyShare) {
        mgr->candyShare->delayCallBack(kItemFlightTime, [] {
            if (currentTarget) currentTarget->displayTargetItemCb(nullptr, nullptr);
        });
    }
}

void CandyTarget::doTargetItemAction(loom::Node* item, loom::Node* copy, int i) {
    loom::Layer* root = CandyManager::currentLayer;
    if (!item || !copy || !root || !banner) return;
    const loom::Vec2 half(bannerSize.width / 2, bannerSize.height / 2);
    copy->setPosition(item->getPosition() + banner->getPosition() - half);
    root->addChild(copy, kItemCopyZ, kItemCopyTag + i);
    item->removeFromParent();
    CandyManager* mgr = board();
    const loom::Vec2 slot = mgr && mgr->candyUiLayer ? mgr->candyUiLayer->getTargetItemPos(i) : copy->getPosition();
    copy->runAction(loom::MoveTo::create(kItemFlightTime, slot));
}

void CandyTarget::displayTargetItemCb(loom::Node*, void*) {
    CandyManager* mgr = board();
    if (!mgr || !mgr->candyStatesMgr || mgr->candyStatesMgr->getCurrentState() != StateTargetIntro) return;
    removeIntroNodes();
    if (mgr->candyUiLayer) mgr->candyUiLayer->displayTargetItemAction();
    mgr->candyStatesMgr->changeCandyState(CandyManager::gameMode == ModeTime ? StateCountDown : StatePlaying, 0);
}

void CandyTarget::removeIntroNodes() {
    if (banner) {
        banner->stopAllActions();
        banner->removeFromParent();
        banner.reset();
    }
    items.clear();
    if (loom::Layer* root = CandyManager::currentLayer) {
        for (int i = 0; i < kMaxItems; ++i) {
            if (loom::Node* copy = root->getChildByTag(kItemCopyTag + i)) {
                copy->stopAllActions();
                copy->removeFromParent();
            }
        }
    }
}
