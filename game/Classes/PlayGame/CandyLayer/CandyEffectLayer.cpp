/*
 * Turns calls from the game logic into sprites, particle nodes and action sequences placed over
 * the board. Cell effects go through cellPos and showParticle to ParticleMgr, while flights and
 * banners are sprites that remove themselves at the end of their sequence. Effects that steer the
 * game put a callback behind a delay, and that callback reaches the board through CandyManager,
 * which is looked up again each time because it may be gone by then. The countdown and the
 * extra-moves count are chains in which one step schedules the next, so their counters are state
 * shared between steps and repeated calls.
 */
#include "PlayGame/CandyLayer/CandyEffectLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/ParticleMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "actions/Animate.h"
#include "actions/Animation.h"
#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/FadeIn.h"
#include "actions/FadeOut.h"
#include "actions/MoveBy.h"
#include "actions/MoveTo.h"
#include "actions/RemoveSelf.h"
#include "actions/RepeatForever.h"
#include "actions/RotateBy.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"
#include "core/Director.h"
#include "core/Ref.h"
#include "core/RefPtr.h"
#include "render/Sprite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

constexpr int kCountTimerTag = 4110;  // the action that shows the next countdown frame
constexpr int kMoreStepTag = 4111;    // the action that adds the next extra move
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Asks hasInstance() first, so that a late effect callback gets null when there is no manager and
// never goes on to getInstance(). Callers have to check the result.
CandyManager* board() { return CandyManager::hasInstance() ? CandyManager::getInstance() : nullptr; }

// The pointer is borrowed from the manager's own reference. It is null both without a manager and
// without a HUD, so one check by the caller covers both cases.
CandyUiLayer* hud() {
    CandyManager* mgr = board();
    return mgr ? mgr->candyUiLayer.get() : nullptr;
}

// A point of the HUD's space in the space of `layer`. The HUD and this layer both sit at the
// play layer's origin, so this changes nothing unless one of them is moved.
loom::Vec2 fromHud(const loom::Node* layer, const CandyUiLayer* ui, loom::Vec2 point) {
    // Goes through world space, which keeps the result right even if the HUD and the layer have
    // different parents or offsets.
    return layer->convertToNodeSpace(ui->convertToWorldSpace(point));
}

// The request is dropped silently when the manager or its state machine is missing. The delay is
// handed on to changeCandyState, not waited for here.
void requestState(CandyStatesType state, float delay) {
    if (CandyManager* mgr = board(); mgr && mgr->candyStatesMgr) mgr->candyStatesMgr->changeCandyState(state, delay);
}

// The pattern must hold exactly one %d, since it is used as the format string. snprintf cuts a
// name longer than 127 characters instead of overrunning the buffer; the patterns below stay far
// under that.
std::string numbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The pictures the layer shows; preloadPictures() lists them all.
constexpr const char* kColorfulLine = "Image/CandyGame/Others/ColorfulLine%d.png";  // frames 1, 2
constexpr int kColorfulLineFrames = 2;
constexpr const char* kCollectFruit = "Image/CandyGame/CollectType/CollectFruit%d.png";  // ingredients 1, 2
constexpr int kCollectFruits = 2;
constexpr const char* kCollectType = "Image/CandyGame/CollectType/CollectType%d.png";  // CandyCollectType
constexpr const char* kCollectJelly = "Image/CandyGame/CollectType/CollectJelly.png";
constexpr const char* kStepBullet = "Image/CandyGame/Others/UserStepBullet.png";
constexpr const char* kBonusTime = "Image/CandyGame/Others/BonusTime.png";
constexpr const char* kResortTips = "Image/CandyGame/Others/GameResort.png";
constexpr const char* kComboPraise = "Image/CandyGame/Others/comboPraise%d.png";  // 1..4
constexpr int kComboPraises = 4;
constexpr const char* kCountClock = "Image/CandyGame/Others/CountTimeClock.png";
constexpr const char* kCountClockHand = "Image/CandyGame/Others/CountTimeClockHand.png";
constexpr const char* kCountNumber = "Image/CandyGame/Others/CountTime%d.png";  // 3 down to 0
// Sets both the first number of the countdown and the last picture of the preload loop, so raising
// it requires a CountTime picture for each added number.
constexpr int kCountFrom = 3;
constexpr const char* kMoreSecondsBanner = "Image/CandyGame/Others/More15Second.png";
constexpr const char* kMoreStepsBanner = "Image/CandyGame/Others/MoreFiveStep.png";

}  // namespace

CandyEffectLayer* CandyEffectLayer::create() { return loom::createAutoreleased<CandyEffectLayer>(); }

bool CandyEffectLayer::init() {
    if (!loom::Layer::init()) return false;
    countTimeNum = 0;
    moreStepNum = 0;
    moreStepRunning = false;
    return true;
}

loom::Vec2 CandyEffectLayer::getScreenCenter() {
    loom::Size win = loom::Director::getInstance().getWinSize();
    // Layer coordinates are 720 units wide whatever the window, so the height is scaled by the
    // same ratio. A window of 1080 x 1920 gives 720 * 1920 / 1080 = 1280 and a centre of (360,
    // 640). The test on the width avoids a division by zero.
    float visibleHeight = win.width > 0 ? 720.0f * win.height / win.width : 0.0f;
    return loom::Vec2(360.0f, visibleHeight / 2);
}

// Without a manager or its candyShare the result is a default point, so a caller still gets a
// usable value but the effect is not at the cell.
loom::Vec2 CandyEffectLayer::cellPos(CandyIndex index) const {
    CandyManager* mgr = board();
    return mgr && mgr->candyShare ? mgr->candyShare->getPosByIndex(index) : loom::Vec2();
}

// With onClipper the particle becomes a child of the base layer's clipper instead of this layer,
// and nothing is shown if that layer is missing. The same cellPos is used for both parents, so the
// clipper's space has to line up with this layer's. The result may be null.
loom::Node* CandyEffectLayer::showParticle(int id, CandyIndex index, bool onClipper) {
    loom::Node* parent = this;
    if (onClipper) {
        CandyManager* mgr = board();
        if (!mgr || !mgr->candyBaseLayer) return nullptr;
        parent = mgr->candyBaseLayer->getClipper();
    }
    return ParticleMgr::getInstance()->displayParticleNode(id, parent, cellPos(index), 0, 0);
}

// Each call gets its own node, so several timers can run side by side without disturbing one
// another. The callback comes before RemoveSelf in the sequence, and a timer dies with the layer
// because its node is a child.
void CandyEffectLayer::runTimer(float delay, std::function<void()> callback) {
    loom::Node* timer = loom::Node::create();
    addChild(timer);
    timer->runAction(loom::Sequence::create({loom::DelayTime::create(delay), loom::CallFunc::create(std::move(callback)),
                                             loom::RemoveSelf::create()}));
}

// --- particle effects at one cell ---

void CandyEffectLayer::displayExchangeCandyEffect(CandyIndex index) { showParticle(kEffectExchange, index, false); }
void CandyEffectLayer::displaySingleNormalDispelEffect(CandyIndex index) {
    showParticle(kEffectNormalDispel, index, false);
}
void CandyEffectLayer::displayExplosionDispelEffect(CandyIndex index) {
    showParticle(kEffectBreakExplosion, index, false);
}
void CandyEffectLayer::displayBombDispelEffect(CandyIndex index) { showParticle(kEffectBomb, index, false); }

void CandyEffectLayer::displayHorizonDispelEffect(CandyIndex index, CandyColor color) {
    // The colour is set on the shared ParticleMgr, not passed with the effect, so this call has to
    // come directly before the showParticle that uses it. The same order holds in the other
    // coloured effects.
    ParticleMgr::getInstance()->setParticleColor(color, 0);
    showParticle(kEffectHorizon, index, true);
}

void CandyEffectLayer::displayVerticalDispelEffect(CandyIndex index, CandyColor color) {
    ParticleMgr::getInstance()->setParticleColor(color, 0);
    showParticle(kEffectVertical, index, true);
}

void CandyEffectLayer::displayComSSEffect(CandyIndex index, CandyColor a, CandyColor b) {
    ParticleMgr::getInstance()->setParticleColor(a, b);
    showParticle(kEffectComSS, index, true);
}

void CandyEffectLayer::displayColorLaunch(CandyIndex index) { showParticle(kEffectColorLaunch, index, false); }
void CandyEffectLayer::displayColorTarget(CandyIndex index) { showParticle(kEffectColorTarget, index, false); }
void CandyEffectLayer::displayRouleteeMakeStrip(CandyIndex index) { showParticle(kEffectNewStripe, index, false); }
void CandyEffectLayer::displayRouleteeMakeBomb(CandyIndex index) { showParticle(kEffectNewBomb, index, false); }
void CandyEffectLayer::displayRouleteeMakeColor(CandyIndex index) { showParticle(kEffectNewColor, index, false); }
void CandyEffectLayer::displayBreakLicorices(CandyIndex index) { showParticle(kEffectBreakLicorice, index, false); }
void CandyEffectLayer::displayBreakCream(CandyIndex index) { showParticle(kEffectBreakCream, index, false); }
void CandyEffectLayer::displayBreakLock(CandyIndex index) { showParticle(kEffectBreakLock, index, false); }
void CandyEffectLayer::displayBreakChocolate(CandyIndex index) { showParticle(kEffectBreakChocolate, index, false); }

void CandyEffectLayer::displayBreakJelly(CandyIndex index, int layers) {
    // The jelly picture sits a little above the cell centre; so does its break.
    loom::Vec2 at = cellPos(index) + loom::Vec2(0, 5);
    // Calls ParticleMgr directly because showParticle places effects exactly at the cell centre
    // and takes no offset.
    ParticleMgr::getInstance()->displayParticleNode(layers == 2 ? kEffectBreakJelly2 : kEffectBreakJelly1, this, at, 0, 0);
}

void CandyEffectLayer::displayPortalIn(CandyIndex index) { showParticle(kEffectPortalIn, index, false); }
void CandyEffectLayer::displayPortalOut(CandyIndex index) { showParticle(kEffectPortalOut, index, false); }
void CandyEffectLayer::displayPropCrush(CandyIndex index) { showParticle(kEffectPropCrush, index, false); }

// --- combinations ---

void CandyEffectLayer::displayComBBEffect(CandyIndex index, std::function<void()> callback) {
    showParticle(kEffectComBB, index, false);
    runTimer(kComBBTime, std::move(callback));
}

void CandyEffectLayer::displayComSBEffect(CandyIndex index, std::function<void()> callback) {
    showParticle(kEffectComSB, index, true);
    // The timer does not depend on the particle: if the clipper is missing and showParticle shows
    // nothing, the callback still runs and the game goes on.
    runTimer(kComSBTime, std::move(callback));
}

void CandyEffectLayer::displayComCCEffect(std::function<void()> callback) {
    ParticleMgr::getInstance()->displayParticleNode(kEffectComCC, this, getScreenCenter(), 0, 0);
    // On the layer itself rather than on a timer node: the layer lives as long as the board.
    runAction(loom::Sequence::create({loom::DelayTime::create(kComCCTime), loom::CallFunc::create(std::move(callback))}));
}

void CandyEffectLayer::displayColorFire(CandyIndex from, CandyIndex to) {
    loom::Sprite* beam = loom::Sprite::create(numbered(kColorfulLine, 1));
    float width = beam->getContentSize().width;
    if (width <= 0) return;  // no picture: nothing to stretch

    loom::Animation* flicker = loom::Animation::create();
    for (int frame = 1; frame <= kColorfulLineFrames; ++frame) flicker->addSpriteFrameWithFile(numbered(kColorfulLine, frame));
    flicker->setDelayPerUnit(0.1f);
    beam->runAction(loom::RepeatForever::create(loom::Animate::create(flicker)));

    loom::Vec2 start = cellPos(from);
    loom::Vec2 d = cellPos(to) - start;
    float length = std::hypot(d.x, d.y);
    // The angle is in radians, counted counter-clockwise from the positive x axis. It is negated
    // and turned into degrees for setRotation below, so a target straight above the start gives 90
    // degrees here and a rotation of -90.
    float angle = std::atan2(d.y, d.x);
    beam->setScale(0.01f);
    // Anchored at the middle of its left edge, the beam keeps that end on the starting cell while
    // it stretches towards the target.
    beam->setAnchorPoint({0, 0.5f});
    beam->setPosition(start);
    beam->setRotation(-(angle * kRadToDeg));
    addChild(beam);
    // The x scale makes the picture exactly as long as the distance: a picture 100 wide and cells
    // 250 apart give 2.5. The beam lasts 0.1 + 0.15 + 0.05 = 0.3 s, and its endless flicker ends
    // when the beam is removed.
    beam->runAction(loom::Sequence::create({loom::ScaleTo::create(0.1f, length / width, 1.0f),
                                            loom::DelayTime::create(0.15f), loom::FadeOut::create(0.05f),
                                            loom::RemoveSelf::create()}));
}

void CandyEffectLayer::displayExplosionBombEffect() {
    CandyManager* mgr = board();
    CandyCell* bomb = mgr && mgr->candyExplosions ? mgr->candyExplosions->getExplosionsCandy() : nullptr;
    // With no timed bomb to be found there is neither effect nor sound.
    if (!bomb) return;
    ParticleMgr::getInstance()->setParticleColor(bomb->getColor(), 0);
    showParticle(kEffectExplosionBomb, bomb->getIndex(), false);
    MusicMgr::getInstance()->playMusic(SoundComBombBomb);
}

// --- flights to the HUD ---

void CandyEffectLayer::displayCollectAction(CandyIndex& index, int k) {
    CandyUiLayer* ui = hud();
    std::string picture;
    int target = -1;
    switch (CandyManager::gameMode) {
    case ModeIngredients:
        // The kind k counts from 0 but the fruit pictures from 1, so k = 0 shows CollectFruit1.
        // The collect kinds below are used as picture numbers unchanged.
        picture = numbered(kCollectFruit, k + 1);
        target = k;
        break;
    case ModeCollect:
        // With several slots of the same kind the flight goes to the last one still open.
        for (int i = 0; i < static_cast<int>(CandyManager::collectCandy.size()); ++i) {
            const CandyCollectSlot& slot = CandyManager::collectCandy[static_cast<size_t>(i)];
            // Here k is a kind, not a slot, so the slot has to be searched for. With slots (kind
            // 3, 0 left), (kind 3, 4 left) and (kind 5, 2 left), k = 3 gives target 1. If no slot
            // of the kind is open, target stays -1.
            if (slot.kind == k && slot.remaining > 0) target = i;
        }
        picture = numbered(kCollectType, k);
        break;
    case ModeJelly:
        picture = kCollectJelly;
        target = k;
        break;
    default: break;
    }
    // Reached with -1 in modes that have no flying pieces and for a kind whose slots are all
    // filled; no sprite is made then.
    if (target < 0) return;

    loom::Sprite* piece = loom::Sprite::create(picture);
    piece->setPosition(cellPos(index));
    piece->setScale(0.78f);
    addChild(piece);
    // Without a HUD there is nowhere to go: the piece shrinks where it was collected.
    loom::Vec2 goal = ui ? fromHud(this, ui, ui->getTargetItemPos(target)) : piece->getPosition();
    piece->runAction(loom::Sequence::create(
        {loom::MoveTo::create(0.6f, goal), loom::ScaleTo::create(0.3f, 0.65f), loom::RemoveSelf::create()}));
}

// Only the shot is handled here: the number of remaining moves is not changed, so that is left to
// the caller. If there is no normal candy to pick, nothing happens and no score is given.
void CandyEffectLayer::displayUseStepToStrip() {
    CandyCell* candy = CandyCell::getRandomNormalCandy();
    if (!candy) return;
    // Reserved, so that the next shot picks another candy.
    candy->setSpecial(SpecialBonusTarget);

    CandyUiLayer* ui = hud();
    loom::Vec2 to = cellPos(candy->getIndex());
    // Without a HUD the bullet starts on its target. The flight time is fixed, so the candy still
    // changes after the same 0.4 s.
    loom::Vec2 from = ui ? fromHud(this, ui, ui->getStepNumPos()) : to;
    float a = std::atan2(to.y - from.y, to.x - from.x);

    loom::Sprite* bullet = loom::Sprite::create(kStepBullet);
    // The anchor is the middle of the top edge, so it is the bullet's tip that starts at the
    // counter and lands on the cell.
    bullet->setAnchorPoint({0.5f, 1.0f});
    bullet->setPosition(from);
    bullet->setOpacity(0);
    // The 90 degrees are taken off because the unrotated picture points up: a shot straight up
    // (90) needs no rotation, and a shot to the right (0) gets 90.
    bullet->setRotation(-(a * kRadToDeg - 90.0f));
    addChild(bullet);
    loom::Size size = bullet->getContentSize();
    // Attached to the bullet at its tip, in the bullet's own coordinates, so that the effect
    // travels with it and goes away with it.
    ParticleMgr::getInstance()->displayParticleNode(kEffectUseStep, bullet, loom::Vec2(size.width / 2, size.height), 0, 0);

    // The candy is held until the bullet lands: the board may have cleared it by then.
    loom::RefPtr<CandyCell> held(candy);
    // The fade and the flight start together and the spawn lasts as long as the longer one, so the
    // landing comes after 0.4 s. The raw pointers hold because the action runs on the bullet,
    // which is a child of this layer.
    bullet->runAction(loom::Sequence::create(
        {loom::Spawn::create({loom::FadeIn::create(kBulletFadeTime), loom::MoveTo::create(kBulletFlightTime, to)}),
         loom::CallFunc::create([this, bullet, held] { displayUseStepToStripCb(bullet, held.get()); })}));
}

void CandyEffectLayer::displayUseStepToStripCb(loom::Node* bullet, CandyCell* candy) {
    bullet->removeFromParent();
    CandyManager* mgr = board();
    if (!mgr || !candy) return;
    // A candy that has left its cell meanwhile (cleared, or the board rebuilt) earns nothing.
    CandyIndex at = candy->getIndex();
    // Looking the candy up by its own index shows whether the board still holds this very object
    // there. Both tests come before the random draw below, so a shot that earns nothing takes no
    // number from the generator.
    if (mgr->candyMapData->getCandyByIndex(at) != candy || candy->getCandyStates(CellStateDeleting)) return;
    // The direction is part of the board's outcome, so it comes from the board's generator.
    CandySpecial kind = (lrand48() & 1) ? SpecialHorizontal : SpecialVertical;
    CandyColor color = candy->getColor();
    loom::Vec2 pos = cellPos(at);
    candy->changeCandySpecial(kind, true);
    mgr->candyScore->addCandyScore(kBonusStepScore, pos, color);
}

// --- banners ---

void CandyEffectLayer::showTips(loom::Sprite* sprite) {
    if (!sprite) return;
    float s = sprite->getScale();
    // A picture too wide for the screen at its peak is shown smaller, so that no banner is cut.
    const float peakWidth = kBannerPeak * s * sprite->getContentSize().width;
    const float room = 720.0f - 2 * kBannerMargin;
    // A picture 640 wide at scale 1 would peak at 1.4 * 640 = 896, but the room is 720 - 40 = 680.
    // So s becomes 680 / 896, about 0.76, and the peak is exactly 680 wide. A width of 0 never
    // gets here, so there is no division by zero.
    if (peakWidth > room) s *= room / peakWidth;
    sprite->setPosition(getScreenCenter());
    sprite->setScale(0.01f);
    addChild(sprite);
    sprite->runAction(loom::Sequence::create(
        {loom::ScaleTo::create(0.3f, kBannerPeak * s), loom::MoveBy::create(0.6f, loom::Vec2(0, 40)),
         loom::Spawn::create({loom::MoveBy::create(0.2f, loom::Vec2(0, 8)), loom::FadeOut::create(0.2f)}),
         loom::RemoveSelf::create()}));
}

void CandyEffectLayer::showBanner(const char* picture) { showTips(loom::Sprite::create(picture)); }

void CandyEffectLayer::displayBonusTime() { showBanner(kBonusTime); }
void CandyEffectLayer::showResortTips() { showBanner(kResortTips); }

// Clamps n to the pictures that exist: -5 and 0 give picture 1, 2 gives 3, and 3 or more gives 4.
std::string CandyEffectLayer::comboPraisePicture(int n) {
    if (n < 0) n = 0;
    int k = n < kComboPraises ? n + 1 : kComboPraises;
    return numbered(kComboPraise, k);
}

// A picture added to the layer has to be added here too. The loop bounds must match the numbers
// the effects pass to numbered(): the countdown starts at 0 because its last frame shows 0, while
// the other counted sets start at 1.
std::vector<std::string> CandyEffectLayer::preloadPictures() {
    std::vector<std::string> all{kCollectJelly, kStepBullet,      kBonusTime,         kResortTips,
                                 kCountClock,   kCountClockHand, kMoreSecondsBanner, kMoreStepsBanner};
    for (int i = 1; i <= kColorfulLineFrames; ++i) all.push_back(numbered(kColorfulLine, i));
    for (int i = 1; i <= kCollectFruits; ++i) all.push_back(numbered(kCollectFruit, i));
    // Steps through the enum as plain integers, so a picture is expected for each value from
    // CollectRed to CollectBombBomb.
    for (int i = CollectRed; i <= CollectBombBomb; ++i) all.push_back(numbered(kCollectType, i));
    for (int i = 1; i <= kComboPraises; ++i) all.push_back(numbered(kComboPraise, i));
    for (int i = 0; i <= kCountFrom; ++i) all.push_back(numbered(kCountNumber, i));
    return all;
}

// The temporary string lives until the end of the full expression, so the pointer stays valid
// while showBanner creates the sprite.
void CandyEffectLayer::showComboPraise(int n) { showBanner(comboPraisePicture(n).c_str()); }

void CandyEffectLayer::displayTargetEffect() {
    CandyUiLayer* ui = hud();
    if (!ui) return;
    loom::Rect r = ui->getTargetRect();
    // The middle of the HUD's target area, moved 50 units to the right. An area at (100, 1000) of
    // size 200 x 80 gives (250, 1040) in the HUD's space, before the conversion.
    loom::Vec2 at = fromHud(this, ui, loom::Vec2(r.origin.x + r.size.width / 2 + 50, r.origin.y + r.size.height / 2));
    ParticleMgr::getInstance()->displayParticleNode(kEffectTargetFrame, this, at, 0, 0);
}

// The point is used as it is, so it has to be in this layer's coordinates already.
void CandyEffectLayer::displayScoreBarEffect(loom::Vec2 point) {
    ParticleMgr::getInstance()->displayParticleNode(kEffectScoreBarStar, this, point, 0, 0);
}

void CandyEffectLayer::displayPropButton(loom::Vec2 point) {
    removePropButton();  // one glow at a time
    ParticleMgr::getInstance()->displayParticleNode(kEffectPropButton, this, point, 0, kPropButtonTag);
}

void CandyEffectLayer::removePropButton() { removeChildByTag(kPropButtonTag); }

// --- the time mode's countdown ---

void CandyEffectLayer::displayCountTime() {
    // A second start replaces a countdown still running, so that play is handed back once.
    stopActionByTag(kCountTimerTag);
    // Must be set before the first frame is drawn, since displayCountTimeFrame shows this value
    // and then counts it down.
    countTimeNum = kCountFrom;
    displayCountTimeFrame();
}

// Builds one frame from scratch after removing the previous clock and number by their tags, so at
// most one pair is on screen. It shows the current number, lowers it, and either schedules itself
// again or ends the countdown.
void CandyEffectLayer::displayCountTimeFrame() {
    removeChildByTag(kCountNumberTag);
    removeChildByTag(kCountClockTag);
    loom::Vec2 centre = getScreenCenter();

    loom::Sprite* clock = loom::Sprite::create(kCountClock);
    clock->setPosition(centre);
    addChild(clock, 0, kCountClockTag);
    clock->runAction(loom::ScaleTo::create(0.3f, 1.2f));
    loom::Sprite* hand = loom::Sprite::create(kCountClockHand);
    hand->setAnchorPoint({1.0f, 0.5f});
    hand->setPosition(96, 96);
    // As a child of the clock, the hand grows, moves and disappears with it.
    clock->addChild(hand);
    hand->runAction(loom::RotateBy::create(0.5f, 180.0f));

    loom::Sprite* number = loom::Sprite::create(numbered(kCountNumber, countTimeNum));
    number->setPosition(centre);
    number->setScale(2.0f);
    addChild(number, 0, kCountNumberTag);
    number->runAction(loom::ScaleTo::create(0.3f, 1.0f));

    // Lowered after drawing, so the counter already holds the next number. From 3 the frames show
    // 3, 2, 1 and 0; after the 0 it is -1 and the countdown finishes, which makes four frames with
    // three waits between them.
    --countTimeNum;
    if (countTimeNum < 0) {
        finishCountTime();
        return;
    }
    loom::Action* next = loom::Sequence::create(
        {loom::DelayTime::create(kCountFrameInterval), loom::CallFunc::create([this] { displayCountTimeFrame(); })});
    next->setTag(kCountTimerTag);
    // Runs on the layer, since the clock and the number are removed with each new frame and would
    // take a timer of theirs along. The tag lets displayCountTime stop a pending frame.
    runAction(next);
}

// Called in the same step that drew the 0, so the clock and number found by tag are the ones of
// that last frame. The clock shrinks into the HUD's step counter, or stays at the centre without a
// HUD.
void CandyEffectLayer::finishCountTime() {
    CandyUiLayer* ui = hud();
    loom::Vec2 counter = ui ? fromHud(this, ui, ui->getStepNumPos()) : getScreenCenter();
    if (loom::Node* clock = getChildByTag(kCountClockTag)) {
        // The wait of 0.8 s lets the 0.3 s growth from the last frame finish first, so two scale
        // actions never work on the clock at once.
        clock->runAction(loom::Sequence::create(
            {loom::DelayTime::create(0.8f),
             loom::Spawn::create({loom::ScaleTo::create(0.4f, 0.2f), loom::MoveTo::create(0.4f, counter)}),
             loom::RemoveSelf::create()}));
    }
    if (loom::Node* number = getChildByTag(kCountNumberTag)) {
        number->runAction(loom::Sequence::create({loom::DelayTime::create(0.8f),
                                                  loom::MoveBy::create(0.4f, loom::Vec2(0, 1000)),
                                                  loom::RemoveSelf::create()}));
    }
    // The delay of 1.2 s equals the 0.8 + 0.4 s of the closing animations, so play is asked to
    // start as the clock and number disappear.
    requestState(StatePlaying, kCountResumeDelay);
}

// --- the result frame ---

void CandyEffectLayer::displayGameResultFrame() { finishGameResultFrame(nullptr); }

// The state is requested whether or not a child carries the banner tag, so the flow to the result
// does not depend on a banner being shown.
void CandyEffectLayer::finishGameResultFrame(loom::Node*) {
    removeChildByTag(kResultBannerTag);
    requestState(StateResultDone, 0);
}

// --- the extra-moves prop ---

void CandyEffectLayer::displayPropMoreStep() {
    const bool timeMode = CandyManager::gameMode == ModeTime;
    showBanner(timeMode ? kMoreSecondsBanner : kMoreStepsBanner);
    // A second prop while the first still counts joins its count instead of starting a second
    // chain on the same counter, so that every bought move is added exactly once.
    moreStepNum += timeMode ? kMoreSeconds : kMoreSteps;
    // Each prop runs its own sequence, but only one chain counts. If a second prop of five comes
    // 1.0 s after the first, two moves are left and the count becomes 7; its callback at 1.5 s
    // finds the chain running and leaves it alone.
    runAction(loom::Sequence::create(
        {loom::DelayTime::create(kMoreStepFirstDelay), loom::CallFunc::create([this] {
             if (!moreStepRunning) displayPropMoreStepCb1();
         }),
         loom::DelayTime::create(kMoreStepEndDelay), loom::CallFunc::create([this] { displayPropMoreStepCb2(); })}));
}

// One link of the chain: adds one move, then schedules itself while any are left. The flag is
// cleared first and set again only when a next link is scheduled, so no early return can leave it
// set and block a later prop.
void CandyEffectLayer::displayPropMoreStepCb1() {
    moreStepRunning = false;
    if (moreStepNum <= 0) return;
    --moreStepNum;
    if (CandyManager* mgr = board(); mgr && mgr->candyMove) mgr->candyMove->addMove(1);
    if (moreStepNum <= 0) return;
    moreStepRunning = true;
    // The intervals let one prop finish before its sequence ends at 1.5 s: five moves end at 0.5 +
    // 4 * 0.2 = 1.3 s, fifteen seconds at 0.5 + 14 / 15, about 1.43 s.
    float interval = CandyManager::gameMode == ModeTime ? kMoreSecondInterval : kMoreStepInterval;
    loom::Action* next = loom::Sequence::create(
        {loom::DelayTime::create(interval), loom::CallFunc::create([this] { displayPropMoreStepCb1(); })});
    next->setTag(kMoreStepTag);
    runAction(next);
}

void CandyEffectLayer::displayPropMoreStepCb2() {
    CandyManager* mgr = board();
    // Play is resumed only from StateMoreSteps. If the game has moved on to another state, or an
    // earlier prop has already handed play back, this late callback changes nothing.
    if (mgr && mgr->candyStatesMgr && mgr->candyStatesMgr->getCurrentState() == StateMoreSteps) {
        requestState(StatePlaying, 0);
    }
}
