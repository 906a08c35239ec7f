/*
 * Drives one board piece through its life: it is built from a sprite frame, slides, falls, bounces
 * and swaps, and at last shrinks away or leaves through a portal. The piece's own cell changes as
 * soon as a motion starts, while the map's slot is filled only on arrival; until then a falling or
 * sliding piece holds its target through the MapCellCandy bit. Swaps, slides, portals and deletes
 * run as actions that end in a callback, whereas falls advance frame by frame in update(). Settled
 * pieces go to the dispel logic, and destroyed ones leave the working lists, the board layer and
 * the map.
 */
#include "PlayGame/CandyElement/CandyCell.h"

#include "GameData/MusicMgr.h"
#include "PlayGame/CandyLayer/CandyBaseLayer.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyPlace.h"
#include "PlayGame/CandyLogic/CandySpecialManager.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "actions/Actions.h"
#include "core/Assert.h"
#include "core/Log.h"
#include "render/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kArrowFrame = "game_arrow.png";
constexpr const char* kMoreTimeFrame = "MoreFiveSecond.png";

// The arrows of a striped candy glide kArrowStep outwards while they fade in, as far again while
// they fade out, each in kArrowFadeTime, and jump back in kArrowReturnTime.
constexpr float kArrowStep = 10;
constexpr float kArrowFadeTime = 0.5f;
constexpr float kArrowReturnTime = 0.1f;

// A wrapped candy breathes between these scales; one waiting for its second blast throbs harder.
constexpr float kBombPulseTime = 0.5f;
constexpr float kBombPulseLarge = 1.1f;
constexpr float kBombPulseSmall = 0.9f;
constexpr float kSecondBlastPulseTime = 0.3f;
constexpr float kSecondBlastPulseLarge = 1.3f;

// The running manager, without making one: a piece may be made while no level is in play
// (the tests of the piece itself, a sheet check).
CandyManager* manager() { return CandyManager::instance; }

CandyMapData* mapData() { return manager() ? manager()->candyMapData.get() : nullptr; }

// The y axis points up while rows count downwards, so rows get negative y. Without a manager the
// fallback puts cell (0, 0) at (kHalfCell, -kHalfCell), one pitch further right per column and one
// further down per row.
loom::Vec2 centreOf(CandyIndex index) {
    if (manager() && manager()->candyShare) return manager()->candyShare->getPosByIndex(index);
    return loom::Vec2(kHalfCell + static_cast<float>(index.x) * kCellPitch,
                      -kHalfCell - static_cast<float>(index.y) * kCellPitch);
}

const char* colourPart(CandyColor c) {
    switch (c) {
    case ColorRed: return "CandyRed";
    case ColorBlue: return "CandyBlue";
    case ColorGreen: return "CandyGreen";
    case ColorOrange: return "CandyOrange";
    case ColorYellow: return "CandyYellow";
    case ColorPurple: return "CandyPurple";
    case ColorIngredientA: return "CandyIngredientA0.png";
    case ColorIngredientB: return "CandyIngredientB0.png";
    case ColorLicorice: return "licorice.png";
    default: return "";
    }
}

// Joined behind colourPart: red with SpecialHorizontal gives "CandyRedHorizontal.png". Colours
// whose part already ends in ".png" need a special that falls to the empty default. A second-blast
// or more-time piece uses the normal picture and is told apart by its mark.
const char* specialPart(CandySpecial s) {
    switch (s) {
    case SpecialHorizontal: return "Horizontal.png";
    case SpecialVertical: return "Vertical.png";
    case SpecialBomb: return "Bomb.png";
    case SpecialColorful: return "CandyColorful.png";
    case SpecialExplosion: return "Explosion.png";
    case SpecialNone:
    case SpecialBombSecond:
    case SpecialMoreTime: return "Normal.png";
    default: return "";
    }
}

}  // namespace

// The result points into one static buffer that the next call overwrites, so a caller that keeps
// the name must copy it, as initCandy does.
const char* CandyCell::getFrameName(CandyColor color, CandySpecial special) {
    static char name[50];
    std::snprintf(name, sizeof name, "%s%s", colourPart(color), specialPart(special));
    return name;
}

// The new piece belongs to the autorelease pool, so the caller has to give it a parent or another
// owner soon. A colour and special without a picture yield null.
CandyCell* CandyCell::create(CandyIndex index, CandyColor color, CandySpecial special) {
    auto* cell = new CandyCell();
    if (cell->initCandy(index, color, special)) {
        cell->autorelease();
        return cell;
    }
    cell->release();
    LOOM_ASSERT_LOG("CandyCell::create failed");
    return nullptr;
}

bool CandyCell::hasPicture(CandyColor color, CandySpecial special) {
    return loom::SpriteFrameCache::getInstance().getSpriteFrameByName(getFrameName(color, special)) != nullptr;
}

bool CandyCell::initCandy(CandyIndex at, CandyColor c, CandySpecial s) {
    std::string name = getFrameName(c, s);
    if (!hasPicture(c, s)) return false;
    if (!initWithSpriteFrameName(name)) return false;
    index = at;
    color = c;
    special = s;
    // Without a level the colour comes from lrand48, 0 to 5. Both picture checks come first, so a
    // refused piece uses up no random number on this path.
    targetColor = manager() && manager()->candyShare ? manager()->candyShare->getCandyRandomColor()
                                                     : static_cast<CandyColor>(lrand48() % 6);
    stateWord = 0;
    producedHidden = false;
    dropStart = at;
    deleteEffect = true;
    setPosition(centreOf(at));
    addCandyMark(this, c, s);
    return true;
}

// Two arrows on opposite edges pointing outwards: each glides out while it fades in, glides on
// while it fades out, then jumps back.
void CandyCell::addArrows(bool vertical) {
    loom::Size size = getContentSize();
    struct Arrow {
        loom::Vec2 at;
        float rotation;
        loom::Vec2 step;
    };
    Arrow arrows[2];
    if (vertical) {
        arrows[0] = {{size.width / 2, size.height}, -90, {0, kArrowStep}};
        arrows[1] = {{size.width / 2, 0}, 90, {0, -kArrowStep}};
    } else {
        arrows[0] = {{size.width, size.height / 2}, 0, {kArrowStep, 0}};
        arrows[1] = {{0, size.height / 2}, 180, {-kArrowStep, 0}};
    }
    for (const Arrow& a : arrows) {
        loom::Sprite* arrow = loom::Sprite::createWithSpriteFrameName(kArrowFrame);
        arrow->setPosition(a.at);
        arrow->setRotation(a.rotation);
        arrow->setOpacity(0);
        // One round takes 0.5 + 0.5 + 0.1 seconds and moves 10 + 10 - 20 = 0 units, so the arrow
        // does not drift however long it repeats. The jump back happens while it is fully faded
        // out.
        arrow->runAction(loom::RepeatForever::create(loom::Sequence::create({
            loom::Spawn::create({loom::FadeIn::create(kArrowFadeTime), loom::MoveBy::create(kArrowFadeTime, a.step)}),
            loom::Spawn::create({loom::FadeOut::create(kArrowFadeTime), loom::MoveBy::create(kArrowFadeTime, a.step)}),
            loom::MoveBy::create(kArrowReturnTime, a.step * -2),
        })));
        addChild(arrow);
    }
}

void CandyCell::addCandyMark(CandyCell* cell, CandyColor, CandySpecial s) {
    LOOM_ASSERT(cell, "a piece marks itself");
    if (s == SpecialVertical || s == SpecialHorizontal) cell->addArrows(s == SpecialVertical);
    if (s == SpecialBomb) {
        cell->runAction(loom::RepeatForever::create(loom::Sequence::create(
            {loom::ScaleTo::create(kBombPulseTime, kBombPulseLarge),
             loom::ScaleTo::create(kBombPulseTime, kBombPulseSmall)})));
    }
    if (s == SpecialBombSecond) {
        cell->runAction(loom::RepeatForever::create(loom::Sequence::create(
            {loom::ScaleTo::create(kSecondBlastPulseTime, kSecondBlastPulseLarge),
             loom::ScaleTo::create(kSecondBlastPulseTime, 1.0f)})));
    }
    if (s == SpecialMoreTime) {
        loom::Sprite* mark = loom::Sprite::createWithSpriteFrameName(kMoreTimeFrame);
        loom::Size size = cell->getContentSize();
        mark->setPosition(size.width / 2, size.height / 2);
        cell->addChild(mark);
    }
}

// Each state is one bit, so several can be on together, such as falling while waiting for a
// delayed delete. Idle is the absence of all bits; asking for it changes nothing and does not end
// the other states.
void CandyCell::setCandyStates(CandyCellState state, bool on) {
    if (state == CellStateIdle) return;
    stateWord = on ? (stateWord | (1u << state)) : (stateWord & ~(1u << state));
}

// Falling and revealing both depend on update(), so they advance only while the piece is in a
// running scene.
void CandyCell::onEnter() {
    loom::Sprite::onEnter();
    scheduleUpdate();
}

void CandyCell::onExit() {
    unscheduleUpdate();
    loom::Sprite::onExit();
}

void CandyCell::update(float dt) {
    // A busy piece never keeps a hint or pulse scale, except while it shrinks away.
    if (stateWord != 0 && !getCandyStates(CellStateDeleting)) setScale(1.0f);
    // Height shrinks on the way down, so "at or below the centre of the reveal cell" is a
    // less-or-equal test.
    if (producedHidden && !isVisible() && getPositionY() <= centreOf(produceRevealCell).y) {
        producedHidden = false;
        setVisible(true);
    }
    if (getCandyStates(CellStateDropping)) updateDropPos(dt);
}

void CandyCell::setCandyProduceFlag(CandyIndex revealCell) {
    producedHidden = true;
    produceRevealCell = revealCell;
    setVisible(false);
}

// Gives up a cell without harming another piece. A slot holding this piece is emptied; an empty
// slot loses its occupied bit only if the caller says the reservation is this piece's own; a slot
// holding another piece is left alone.
void CandyCell::releaseCell(CandyIndex cell, bool ownReservation) {
    CandyMapData* map = mapData();
    if (!map) return;
    CandyCell* resting = map->getCandyByIndex(cell);
    if (resting == this) {
        map->setCandyByIndex(cell, nullptr, true, true);
    } else if (resting == nullptr && ownReservation) {
        map->setMapCellStates(cell, MapCellCandy, false);
    }
}

// The old slot is not emptied here: the partner of the swap writes itself into it on arrival. Both
// pieces must therefore be sent, or the old slot would go on naming this one.
void CandyCell::runCandyMoveAction(CandyIndex to) {
    index = to;
    setCandyStates(CellStateMoving, true);
    runAction(loom::Sequence::create({loom::MoveTo::create(kMoveTime, centreOf(to)), loom::CallFunc::create([this] {
                                          setCandyStates(CellStateMoving, false);
                                          if (CandyMapData* map = mapData()) map->setCandyByIndex(index, this, true, true);
                                      })}));
}

void CandyCell::runCandySlideAction(CandyIndex slideTo, CandyIndex fallTo, bool thenFall) {
    CandyIndex old = index;
    // With a fall to follow, the final cell is claimed at once and the slide cell is only passed
    // through, so other pieces see the final cell as taken during the whole slide.
    index = thenFall ? fallTo : slideTo;
    setCandyStates(CellStateSliding, true);
    slideThenFall = thenFall;
    slideFallTo = fallTo;
    if (thenFall && manager()) manager()->candyPlace->addCandyToDropArray(this);
    releaseCell(old, false);
    if (CandyMapData* map = mapData()) map->setMapCellStates(index, MapCellCandy, true);
    // A landing bounce may still be running; it moves the position too and would pull against the
    // slide.
    stopActionByTag(kBounceTag);
    runAction(loom::Sequence::create(
        {loom::MoveTo::create(kSlideTime, centreOf(slideTo)), loom::CallFunc::create([this] { finishSlide(); })}));
}

void CandyCell::finishSlide() {
    setCandyStates(CellStateSliding, false);
    if (slideThenFall) {
        // The cell still names the end of the fall, so it is set back to where the piece now is.
        // Otherwise the drop would start its chain at its own target: sliding to row 3 and falling
        // to row 6 must count 3 rows, not 0.
        if (manager()) manager()->candyShare->getIndexByPos(getPosition(), index);
        runCandyDropAction(slideFallTo, true);
        return;
    }
    if (CandyMapData* map = mapData()) map->setCandyByIndex(index, this, true, true);
    if (manager()) manager()->candyDispel->addCandyToChangeArray(this);
}

// Starts a fall, or sends a falling piece further. The target is reserved at once, but its slot
// stays empty until landing. A new chain also resets the row from which the landing sound measures
// the fall.
void CandyCell::runCandyDropAction(CandyIndex to, bool newChain) {
    CandyIndex old = index;
    bool wasFalling = getCandyStates(CellStateDropping);
    index = to;
    if (newChain) dropStart = old;
    // A piece sent on in mid-fall keeps its speed, so a drop over several cells looks like one
    // motion.
    if (!wasFalling) fallSpeed = kStartFallSpeed;
    setCandyStates(CellStateDropping, true);
    fallTargetY = centreOf(to).y;
    if (manager()) manager()->candyPlace->addCandyToDropArray(this);
    // A piece produced above the board has no cell to give up. One that is sent on while it
    // falls gives up the reservation of its former target.
    if (!producedHidden) releaseCell(old, wasFalling);
    if (CandyMapData* map = mapData()) map->setMapCellStates(to, MapCellCandy, true);
}

void CandyCell::updateDropPos(float dt) {
    double step = static_cast<double>(dt);
    double speed = fallSpeed;
    // The step uses the speed from the start of the frame; raising the speed first would count
    // this frame's gain twice.
    double y = static_cast<double>(getPositionY()) - (speed * step + kHalfGravity * step * step);
    setPositionY(static_cast<float>(y));
    fallSpeed = static_cast<float>(speed + kGravity * step);
    // Landing is noticed only once the piece is below the target centre. The overshoot is taken
    // back when it comes to rest, and kept when it falls on.
    if (fallTargetY > getPositionY()) checkCandyDropStatus();
}

void CandyCell::checkCandyDropStatus() {
    CandyManager* mgr = manager();
    if (mgr) {
        // Filling the slot comes before the question of falling on, because runCandyDropAction
        // then finds this piece in the slot and releases it in the ordinary way.
        mgr->candyMapData->setCandyByIndex(index, this, true, true);
        mgr->candyPlace->removeCandyFromDropArray(this);
        CandyIndex next{};
        if (mgr->candyPlace->getCandyDropEnable(index, next)) {
            runCandyDropAction(next, false);
            return;
        }
    }
    // Faster landings bounce higher and longer, but damped: at 16 times the starting speed b is 4
    // and c is 2, so the bounce is four times as high and each half lasts twice as long.
    double b = std::sqrt(static_cast<double>(fallSpeed) / kStartFallSpeed);
    double c = std::sqrt(b);
    setCandyStates(CellStateDropping, false);
    setPositionY(fallTargetY);
    if (mgr) mgr->candyDispel->addCandyToChangeArray(this);
    float height = static_cast<float>(kBounceHeight * b);
    float time = static_cast<float>(kBounceTime * c);
    auto* rise = loom::EaseOut::create(loom::MoveBy::create(time, {0, height}), kBounceEaseRate);
    loom::Action* bounce = loom::Sequence::create({rise, loom::MoveBy::create(time, {0, -height})});
    bounce->setTag(kBounceTag);
    runAction(bounce);
    MusicMgr::getInstance()->playDropEffect(index.y - dropStart.y);
}

// Sends the piece into a portal. Its cell is freed at the start and nothing is reserved at the
// destination, because the piece is destroyed after the bob instead of resting there.
void CandyCell::runCandyPortalAction(CandyIndex to) {
    setCandyStates(CellStatePortal, true);
    releaseCell(index, true);
    float rows = static_cast<float>(to.y - index.y);
    // Time grows with the root of the distance, as in a fall from rest: four rows take twice as
    // long as one. The clamp keeps an upward target from taking the root of a negative number.
    float time = std::sqrt(std::max(rows, 0.0f) * kPortalTimeSquaredPerRow);
    runAction(loom::Sequence::create({loom::MoveTo::create(time, centreOf(to)),
                                      loom::MoveBy::create(kPortalBobTime, {0, kPortalBobHeight}),
                                      loom::MoveBy::create(kPortalBobTime, {0, -kPortalBobHeight}),
                                      loom::CallFunc::create([this] { finishPortal(); })}));
}

void CandyCell::finishPortal() {
    setCandyStates(CellStatePortal, false);
    destroyCandy();
}

// Does nothing when the slot at the piece's cell is empty, as for a falling piece whose target is
// not filled yet. The goal count is made at the start of the shrinking, but the slot stays
// occupied until finishDelete.
void CandyCell::runCandyDeleteAction() {
    CandyManager* mgr = manager();
    if (!mgr || mgr->candyMapData->getCandyByIndex(index) == nullptr) return;
    // A second clear of a piece that is already shrinking would count it twice.
    if (getCandyStates(CellStateDeleting)) return;
    mgr->candyShare->collectTargetCandy(this, ComNormal);
    setCandyStates(CellStateDeleting, true);
    runAction(loom::Sequence::create(
        {loom::ScaleTo::create(kDeleteTime, kDeleteScale), loom::CallFunc::create([this] { finishDelete(); })}));
    if (CandyEffectLayer* effects = mgr->candyEffectLayer.get()) {
        if (special == SpecialExplosion) {
            effects->displayExplosionDispelEffect(index);
        } else if (deleteEffect) {
            effects->displaySingleNormalDispelEffect(index);
        }
    }
}

void CandyCell::finishDelete() {
    CandyMapData* map = mapData();
    // By now another piece may stand in the slot, so it is emptied only if it still names this
    // one.
    if (map && map->getCandyByIndex(index) == this) map->setCandyByIndex(index, nullptr, true, true);
    destroyCandy();
}

// Ingredients are never cleared this way. The first request wins: while one delay runs, later ones
// are dropped, along with their delay and flag.
void CandyCell::runCandyDelayDelete(float delay, bool flag) {
    if (special == SpecialIngredient || color == ColorIngredientA || color == ColorIngredientB) return;
    if (getCandyStates(CellStateDelayDelete) || getCandyStates(CellStateDeleting)) return;
    setCandyStates(CellStateDelayDelete, true);
    runAction(loom::Sequence::create(
        {loom::DelayTime::create(delay), loom::CallFunc::create([this, flag] { finishDelayDelete(flag); })}));
}

void CandyCell::finishDelayDelete(bool flag) {
    loom::RefPtr<CandyCell> keep(this);  // the clear may destroy this piece
    // The waiting bit must go first: a piece that survives the clear would otherwise refuse every
    // later delayed delete.
    setCandyStates(CellStateDelayDelete, false);
    CandyManager* mgr = manager();
    if (!mgr) return;
    CandyIndex at = index;
    bool licorice = color == ColorLicorice;
    mgr->candyDispel->specialDispelSingleCandy(at, flag);
    LOOM_ASSERT(mgr->candyEffectLayer, "the board's effect layer lives as long as the board");
    if (licorice) mgr->candyEffectLayer->displayBreakLicorices(at);
}

// Replaces the piece by a new one in the same cell, so callers must go on with the returned
// pointer. If no picture exists for the new kind, null comes back and the old piece stays as it
// was.
CandyCell* CandyCell::changeCandySpecial(CandySpecial newSpecial, bool showEffect) {
    // The colourful picture has no colour prefix, so keeping the old colour would build a
    // different frame name.
    CandyColor newColor = newSpecial == SpecialColorful ? ColorColorless : color;
    CandyCell* replacement = create(index, newColor, newSpecial);
    if (!replacement) return nullptr;
    CandyManager* mgr = manager();
    if (mgr) {
        // The slot takes the replacement before the old piece is destroyed, so the sweep in
        // destroyCandy does not empty it. After that call this object may be gone, and only the
        // replacement is used.
        mgr->candyMapData->setCandyByIndex(index, replacement, true, true);
        mgr->candyBaseLayer->addToCandyParent(replacement);
    }
    destroyCandy();
    if (showEffect) replacement->displayNewSpecialEffect();
    return replacement;
}

void CandyCell::displayNewSpecialEffect() {
    CandyManager* mgr = manager();
    if (!mgr) return;  // a piece made without a level in play shows nothing
    CandyEffectLayer* effects = mgr->candyEffectLayer.get();
    LOOM_ASSERT(effects, "the board's effect layer lives as long as the board");
    if (isStriped(special)) {
        effects->displayRouleteeMakeStrip(index);
        MusicMgr::getInstance()->playMusic(SoundNewStrip);
    } else if (special == SpecialBomb) {
        effects->displayRouleteeMakeBomb(index);
        MusicMgr::getInstance()->playMusic(SoundNewBomb);
    } else if (special == SpecialColorful) {
        effects->displayRouleteeMakeColor(index);
        MusicMgr::getInstance()->playMusic(SoundNewColorful);
    }
}

void CandyCell::removeFromArray() {
    CandyManager* mgr = manager();
    if (!mgr) return;
    // The manager takes its components down one by one: a piece let go meanwhile (from the
    // reshuffle pool, say) finds some of them gone already.
    if (mgr->candySpecialManager) mgr->candySpecialManager->removeActivedSpecial(this);
    if (mgr->candyPlace) mgr->candyPlace->removeCandyFromDropArray(this);
    if (mgr->candyDispel) mgr->candyDispel->removeCandyFromChangeArray(this);
}

void CandyCell::destroyCandy() {
    loom::RefPtr<CandyCell> keep(this);  // alive until every slot naming it is emptied
    removeFromArray();
    removeFromParent();
    CandyMapData* map = mapData();
    if (!map) return;
    // The whole board is searched because the piece's own cell may not be the slot that holds it:
    // a swapping piece already names its target while its old slot still points to it.
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (map->getCandyByIndex(cIndex(x, y)) != this) continue;
            loom::log("candyDeleteActionCallBack %d %d", x, y);
            map->setCandyByIndex(cIndex(x, y), nullptr, true, true);
        }
    }
}

// Picks a plain piece in an unlocked cell, or null when there is none. The board layer's children
// can include other nodes, which the cast skips.
CandyCell* CandyCell::getRandomNormalCandy() {
    CandyManager* mgr = manager();
    if (!mgr) return nullptr;
    LOOM_ASSERT(mgr->candyBaseLayer, "the board layer lives as long as the board");
    const auto& children = mgr->candyBaseLayer->getCandyParent()->getChildren();
    long count = static_cast<long>(children.size());
    if (count == 0) return nullptr;
    long at = lrand48() % count;
    // Walks on from a random child and wraps around, so the search ends even if nothing fits. With
    // 3 children and a start at 2 it looks at 2, 0, 1, 2, 0. A piece behind a run of unfit ones is
    // chosen more often, so the pick is not uniform.
    for (long looks = 0; looks < count + 2; ++looks, at = (at + 1) % count) {
        auto* cell = dynamic_cast<CandyCell*>(children.at(static_cast<size_t>(at)));
        if (!cell || cell->getSpecial() != SpecialNone) continue;
        if (mgr->candyMapData->getMapCellStates(cell->getIndex(), MapCellLock)) continue;
        return cell;
    }
    return nullptr;
}
