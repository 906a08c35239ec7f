/*
 * Builds the node tree that the candies and obstacles are drawn in, and turns fingers and keys
 * into swaps and prop strikes on the board. The tree grows from the inside out: asking for a
 * container makes the batch, which makes the clipper, so the first request has to come once the
 * board has its map data. Touches and keys pass the same gates before they reach the gesture and
 * the cursor, which call back through the CandyCursorBoard overrides to query cells, start a swap
 * or move the marker. Prop strikes and the reshuffle run as timed action sequences whose later
 * steps read state kept in members.
 */
#include "PlayGame/CandyLayer/CandyBaseLayer.h"

#include "GameData/MusicMgr.h"
#include "GameData/ParticleMgr.h"
#include "GameData/SoundId.h"
#include "GameData/XmlDataMgr.h"
#include "PlayGame/CandyElement/CandyCell.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyLayer/CandyEffectLayer.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyCorrectMap.h"
#include "PlayGame/CandyLogic/CandyDispel.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyLogic/CandyTarget.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyMapData.h"
#include "PlayGame/CandyShare.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "input/TouchDispatcher.h"
#include "input/TouchListener.h"
#include "render/DrawNode.h"
#include "render/SpriteBatchNode.h"
#include "render/SpriteFrameCache.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr const char* kMarkerImage = "Image/CandyGame/Others/ChooseFlag.png";
// Used twice: its texture decides what the batch accepts, and each container is a sprite of this
// frame, so the two match.
constexpr const char* kContainerFrame = "ExplosionAnimation9.png";
constexpr const char* kBrushImage = "Image/CandyGame/PropAnimation/Brush/game_magic.png";
constexpr const char* kHammerImage = "Image/CandyGame/PropAnimation/Lolly/game_hammer.png";
// Indices of the hammer's offsets in the prop data; the brush's follow each of them.
constexpr int kPropFramePosX = 4;
constexpr int kPropFramePosY = 6;
constexpr const char* kFinishProp = "CandyFinishProp";
// Lets a new reshuffle find and stop one that is still running on the layer.
constexpr int kResortActionTag = 5101;
// The keyboard cursor: a bright frame just inside the cell.
constexpr float kCursorHalf = 36;
constexpr float kCursorLine = 2.5f;
constexpr loom::Color4F kCursorColour{1.0f, 0.95f, 0.3f, 1.0f};

// The board of the level in play. The layer is made before the manager is stored, so it
// never asks getInstance() (that would build a second manager); null when no level runs.
CandyManager* board() { return CandyManager::instance; }

// Copies the candies into a list of their own, so callers do not walk the parent's live child list
// while they act on its children. Children that are not candies are left out. The pointers are
// plain and own nothing, so the list is for use at once, not for keeping.
std::vector<CandyCell*> candiesOf(loom::Node* parent) {
    std::vector<CandyCell*> out;
    for (loom::Node* child : parent->getChildren())
        if (auto* candy = dynamic_cast<CandyCell*>(child)) out.push_back(candy);
    return out;
}

} // namespace

CandyBaseLayer* CandyBaseLayer::create() { return loom::createAutoreleased<CandyBaseLayer>(); }

// Makes just the nodes that need no board. The clipper and all below it wait for their first
// caller, because their stencil comes from the map data.
bool CandyBaseLayer::init() {
    if (!Layer::init()) return false;
    _particleHolder = loom::Node::create();
    addChild(_particleHolder, kParticleHolderZ);
    _selectionMarker = loom::Sprite::create(kMarkerImage);
    _selectionMarker->setVisible(false);
    addChild(_selectionMarker, kSelectionMarkerZ);
    _cursorNode = loom::DrawNode::create();
    const loom::Vec2 corners[4] = {{-kCursorHalf, -kCursorHalf}, {kCursorHalf, -kCursorHalf},
                                   {kCursorHalf, kCursorHalf}, {-kCursorHalf, kCursorHalf}};
    // The modulo closes the frame: side 3 runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) _cursorNode->drawSegment(corners[i], corners[(i + 1) % 4], kCursorLine, kCursorColour);
    _cursorNode->setVisible(false);
    addChild(_cursorNode, kKeyCursorZ);
    // Comes after the marker is made, because showSelection uses the marker without a null check.
    _gesture.clearSelection();
    return true;
}

void CandyBaseLayer::onEnter() {
    Layer::onEnter();
    auto* listener = loom::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const loom::Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const loom::Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const loom::Touch& t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](const loom::Touch& t) { onTouchCancelled(t); };
    // The callbacks hold a bare pointer to this layer, so the listener must not outlast its time
    // on screen; onExit takes it off again.
    loom::TouchDispatcher::getInstance().addListenerWithFixedPriority(listener, kTouchPriority, this);
    _touchListener = listener;
}

void CandyBaseLayer::onExit() {
    if (_touchListener) loom::TouchDispatcher::getInstance().removeListener(_touchListener);
    _touchListener = nullptr;
    Layer::onExit();
}

// --- hierarchy ---

loom::ClippingNode* CandyBaseLayer::getClipper() {
    // The clipper is made once and kept. A call before the map data exists would fix a clipper
    // with a null stencil for the rest of the layer's life.
    if (!_clipper) {
        // The stencil is the board's cells, so it must be made after the board origin is known:
        // the first candy or obstacle sprite asks for it once the board has started.
        loom::Node* stencil = nullptr;
        if (CandyManager* cm = board(); cm && cm->candyMapData) stencil = cm->candyMapData->getMapShape();
        _clipper = loom::ClippingNode::create(stencil);
        // Anchor and position stay at zero here and in the containers, so a position from
        // getPosByIndex means the same point for a candy deep in the tree as for the marker or a
        // prop sprite directly on the layer.
        _clipper->setAnchorPoint({0, 0});
        _clipper->setPosition(0, 0);
        addChild(_clipper, kClipperZ);
    }
    return _clipper;
}

loom::Node* CandyBaseLayer::getBatchNode() {
    if (!_batchNode) {
        // The containers are sprites of the sheet and a batch takes only sprites of its own
        // texture, so the batch is made from the texture of the container's frame: the sheet.
        loom::SpriteFrame* frame = loom::SpriteFrameCache::getInstance().getSpriteFrameByName(kContainerFrame);
        if (frame && frame->getTexture()) {
            _batchNode = loom::SpriteBatchNode::createWithTexture(frame->getTexture());
        } else {
            // Without the sheet a batch would refuse the containers and every candy with them.
            loom::log("CandyBaseLayer: candy sheet not loaded, the board is drawn without a batch");
            _batchNode = loom::Node::create();
        }
        // Going through getClipper makes the clipper first if nobody has asked for it yet.
        getClipper()->addChild(_batchNode);
    }
    return _batchNode;
}

// The container is a sprite even though it is there to hold children, since a batch takes no plain
// node. If the frame is missing, an empty sprite stands in, which suits the plain node that
// getBatchNode then falls back to.
loom::Node* CandyBaseLayer::makeContainer() {
    loom::Sprite* container = nullptr;
    if (loom::SpriteFrameCache::getInstance().getSpriteFrameByName(kContainerFrame))
        container = loom::Sprite::createWithSpriteFrameName(kContainerFrame);
    if (!container) container = loom::Sprite::create();
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    return container;
}

loom::Node* CandyBaseLayer::getCandyParent() {
    if (!_candyParent) {
        _candyParent = makeContainer();
        // The order among the three containers comes from their z values, 9, 10 and 11, and not
        // from which was asked for first.
        getBatchNode()->addChild(_candyParent, kCandyParentZ);
    }
    return _candyParent;
}

loom::Node* CandyBaseLayer::getCandyBarrierTopParent() {
    if (!_barrierTopParent) {
        _barrierTopParent = makeContainer();
        getBatchNode()->addChild(_barrierTopParent, kTopObstacleZ);
    }
    return _barrierTopParent;
}

loom::Node* CandyBaseLayer::getCandyBarrierBottomParent() {
    if (!_barrierBottomParent) {
        _barrierBottomParent = makeContainer();
        getBatchNode()->addChild(_barrierBottomParent, kBottomObstacleZ);
    }
    return _barrierBottomParent;
}

void CandyBaseLayer::addToCandyParent(CandyCell* candy) {
    if (candy) getCandyParent()->addChild(candy);
}

// The z orders the node among its siblings in this container; however low, it does not bring the
// node beneath the candies, whose container is a separate one with a lower z.
void CandyBaseLayer::addToCandyBarrierTopBatchNode(loom::Node* node, int z) {
    if (node) getCandyBarrierTopParent()->addChild(node, z);
}

void CandyBaseLayer::addToCandyBarrierBottomBatchNode(loom::Node* node, int z) {
    if (node) getCandyBarrierBottomParent()->addChild(node, z);
}

// --- touch ---

bool CandyBaseLayer::getResonableCandyIndex(const loom::Touch& touch, CandyIndex& index) {
    return _gesture.selectableCellUnder(touch.getLocation(), index);
}

bool CandyBaseLayer::tryToExchangeCandy(CandyIndex& from, CandyIndex& to) { return _gesture.tryToExchange(from, to); }

// A true answer also proves that there is a board with its move and share objects. onTouchBegan
// and onTouchMoved use board() without a check of their own on the strength of that, so this call
// must stay first in both.
bool CandyBaseLayer::isTouchAllowed() const {
    CandyManager* cm = board();
    if (!cm || !cm->candyMove || !cm->candyShare) return false;
    if (CandyExplosions::isReadyToExplode()) return false;
    if (cm->candyMove->isUseOutStep()) return false;
    return cm->candyShare->getCandyIdleStable();
}

bool CandyBaseLayer::isGoalReached() const {
    CandyManager* cm = board();
    // A level without a target counts as not reached, so play is not held back.
    if (!cm || !cm->candyStatesMgr || !cm->candyStatesMgr->getTarget()) return false;
    return cm->candyStatesMgr->getTarget()->getReachingTarget();
}

bool CandyBaseLayer::onTouchBegan(const loom::Touch& touch) {
    if (!isTouchAllowed()) return false;
    CandyStatesMgr* states = board()->candyStatesMgr.get();
    if (!states) return false;
    if (states->isPlayingState(true)) return !isGoalReached() && _gesture.touchBegan(touch.getLocation());
    // A prop strikes at touch down. The answer stays false afterwards, because there is no drag
    // for the gesture to follow.
    if (states->isUsingPropState()) touchPropTarget(touch);
    return false;
}

void CandyBaseLayer::onTouchMoved(const loom::Touch& touch) {
    // The same gates as a new touch: a drag must not swap once the moves or the time have run
    // out, or the play state has left StatePlaying, while the finger was down.
    if (!isTouchAllowed() || !board()->candyStatesMgr || !board()->candyStatesMgr->isPlayingState(true)) return;
    if (isGoalReached()) return;
    _gesture.touchMoved(touch.getLocation());
}

// Not gated as a move is: the gesture has to be told that the finger is up even if the board
// stopped taking touches in the meantime.
void CandyBaseLayer::onTouchEnded(const loom::Touch& touch) { _gesture.touchEnded(touch.getLocation()); }

void CandyBaseLayer::onTouchCancelled(const loom::Touch& touch) { _gesture.touchEnded(touch.getLocation()); }

bool CandyBaseLayer::cellUnder(loom::Vec2 point, CandyIndex& cell) const {
    CandyManager* cm = board();
    if (!cm || !cm->candyShare) return false;
    // The lookup works on a copy, so the caller's cell keeps its old value when the point lies on
    // no cell.
    CandyIndex under = cell;
    if (!cm->candyShare->getIndexByPos(point, under)) return false;
    cell = under;
    return true;
}

bool CandyBaseLayer::isSelectable(CandyIndex cell) const {
    CandyManager* cm = board();
    if (!cm || !cm->candyMapData) return false;
    const CandyCell* candy = cm->candyMapData->getCandyByIndex(cell);
    // An empty cell has no candy and is refused, as is a candy that is still moving or one under a
    // lock.
    return candy && candy->getCandyStates(CellStateIdle) && !cm->candyMapData->getMapCellStates(cell, MapCellLock);
}

bool CandyBaseLayer::startSwap(CandyIndex from, CandyIndex to) {
    CandyManager* cm = board();
    return cm && cm->candyMove && cm->candyMove->moveCandy(from, to, ChangeSwap);
}

bool CandyBaseLayer::isBoardCell(CandyIndex cell) const {
    CandyManager* cm = board();
    return cm && cm->candyMapData && cm->candyMapData->getMapCellStates(cell, MapCellExist);
}

void CandyBaseLayer::showSelection(bool selected, CandyIndex cell) {
    _selectionMarker->setVisible(selected);
    CandyManager* cm = board();
    // The position matters just when the marker is shown; on hiding, the cell passed in is
    // ignored.
    if (selected && cm && cm->candyShare) _selectionMarker->setPosition(cm->candyShare->getPosByIndex(cell));
}

// --- keyboard ---

bool CandyBaseLayer::handleBoardKey(loom::KeyCode key) {
    CandyManager* cm = board();
    if (!cm || !cm->candyStatesMgr) return false;
    const CandyStatesMgr& states = *cm->candyStatesMgr;
    // The gates of a touch: a finger could not pick up or swap now, nor can a key.
    const bool mayPlay = isTouchAllowed() && states.isPlayingState(true);
    bool handled = true;
    switch (key) {
    case loom::KeyCode::Up:
    case loom::KeyCode::Down:
    case loom::KeyCode::Left:
    case loom::KeyCode::Right: {
        // Row 0 is the top row.
        const int dx = key == loom::KeyCode::Left ? -1 : key == loom::KeyCode::Right ? 1 : 0;
        const int dy = key == loom::KeyCode::Up ? -1 : key == loom::KeyCode::Down ? 1 : 0;
        // With nothing picked up an arrow moves the cursor at any time, even while candies fall.
        // With a candy picked up an arrow can mean a swap, so it has to pass the gates. A blocked
        // arrow still counts as handled.
        if (!_cursor.isPickedUp() || mayPlay) _cursor.move(dx, dy);
        break;
    }
    case loom::KeyCode::Space:
    case loom::KeyCode::Enter:
        // Placing may find no cell to stand on, which is why the prop branch below asks isPlaced
        // again.
        if (!_cursor.isPlaced()) _cursor.placeAtStart();
        // While a prop is chosen the key belongs to the prop: it does not pick up a candy, even if
        // the strike has to wait.
        if (CandyUiLayer::usingPropFlag) {
            // A prop chosen this frame waits for its play state before it takes a cell.
            if (states.isUsingPropState() && isTouchAllowed() && _cursor.isPlaced()) {
                _propIndex = _cursor.getCell();
                useProp();
            }
        } else if (mayPlay) {
            _cursor.pick();
        }
        break;
    // Whether Back was used here is up to cancel; on false the caller may give the key another
    // meaning.
    case loom::KeyCode::Back: handled = _cursor.cancel(); break;
    default: handled = false; break;
    }
    showKeyCursor();
    return handled;
}

void CandyBaseLayer::setKeyFocus(bool focused) {
    _keyFocus = focused;
    CandyManager* cm = board();
    // A candy that is picked up keeps the cursor where it is; jumping to a hint would part the
    // two.
    if (focused && !_cursor.isPickedUp() && cm && cm->candyCorrectMap) {
        // A hint on show is where a player looking for a move wants to be.
        if (CandyCell* hinted = cm->candyCorrectMap->getHintCandy(0)) _cursor.place(hinted->getIndex());
    }
    // The start cell is the last resort: a cursor placed earlier, or just now by the hint, stays
    // put.
    if (focused && !_cursor.isPlaced()) _cursor.placeAtStart();
    showKeyCursor();
}

void CandyBaseLayer::showKeyCursor() {
    CandyManager* cm = board();
    const bool shown = _keyFocus && _cursor.isPlaced() && cm && cm->candyShare;
    _cursorNode->setVisible(shown);
    if (shown) _cursorNode->setPosition(cm->candyShare->getPosByIndex(_cursor.getCell()));
}

// --- props ---

bool CandyBaseLayer::isPropTargetAccepted(int propId, CandyIndex index) const {
    CandyManager* cm = board();
    if (!cm || !cm->candyMapData) return false;
    // The hammer takes each cell that exists on the board, whether or not a candy stands there.
    if (propId == kPropCrush) return cm->candyMapData->getMapCellStates(index, MapCellExist);
    if (propId == kPropBrush) {
        const CandyCell* candy = cm->candyMapData->getCandyByIndex(index);
        // The brush needs a candy of an ordinary colour. Whether it is at rest is checked when the
        // strike lands, in usePropCallback.
        return candy && isOrdinaryColor(candy->getColor());
    }
    return false;
}

void CandyBaseLayer::touchPropTarget(const loom::Touch& touch) {
    CandyIndex cell = _propIndex;
    if (!cellUnder(touch.getLocation(), cell)) return;
    // Stored even if the prop then refuses the cell; the next touch on a cell overwrites it.
    _propIndex = cell;
    useProp();
}

void CandyBaseLayer::useProp() {
    // The HUD's choice: the prop stays chosen until a cell accepts it.
    if (!CandyUiLayer::usingPropFlag) return;
    // The choice is used up when the swing starts, not when it lands, so a second touch during the
    // swing does not strike again.
    if (usePropOn(CandyUiLayer::selectedPropType)) CandyUiLayer::usingPropFlag = false;
}

bool CandyBaseLayer::usePropOn(int propId) {
    if (!isPropTargetAccepted(propId, _propIndex)) return false;
    // Must be set before the animation starts, which reads it to pick the image, the offset and
    // the sound.
    _propInUse = propId;
    usePropAnimation();
    return true;
}

loom::Vec2 CandyBaseLayer::propOffset(int propId) const {
    // The prop data interleaves the two props: the hammer at even indices, the brush one after.
    const int prop = propId == kPropBrush ? 1 : 0;
    const XmlDataMgr& data = *XmlDataMgr::getInstance();
    // The hammer reads entries 4 and 6; for the brush prop is 1, so it reads 5 and 7.
    return {static_cast<float>(data.getXmlData(kPropFramePosX + prop, XmlDataMgr::BlockUseProp)),
            static_cast<float>(data.getXmlData(kPropFramePosY + prop, XmlDataMgr::BlockUseProp))};
}

void CandyBaseLayer::usePropAnimation() {
    CandyManager* cm = board();
    if (!cm || !cm->candyShare) return;
    const int propId = _propInUse;
    const CandyIndex target = _propIndex;
    loom::Sprite* prop = loom::Sprite::create(propId == kPropBrush ? kBrushImage : kHammerImage);
    // The swing turns about the middle of the image's right edge: it starts at 90 degrees and the
    // turn by -90 brings it to 0 as it strikes.
    prop->setAnchorPoint({1.0f, 0.5f});
    prop->setRotation(90);
    const loom::Size size = prop->getContentSize();
    // Width and half the height make up for the anchor, so that the image's corner, once the swing
    // has reached 0 degrees, lies at the cell's position plus the offset. An image of 80 by 60 is
    // moved by 80 and 30.
    prop->setPosition(cm->candyShare->getPosByIndex(target) + propOffset(propId) +
                      loom::Vec2(size.width, size.height / 2));
    // The sprite lives for 0.5 seconds: 0.2 for the swing, then the effect, then 0.3 to fade
    // before it removes itself.
    addChild(prop, kPropSpriteZ);
    // The strike lands on the cell chosen now, whatever is chosen before it lands.
    prop->runAction(loom::Sequence::create({
        loom::RotateBy::create(kPropStrikeTime, -90),
        loom::CallFunc::create([this, propId, target] {
            _propInUse = propId;
            _propIndex = target;
            usePropCallback();
        }),
        loom::FadeOut::create(kPropFadeTime),
        loom::RemoveSelf::create(),
    }));
    MusicMgr::getInstance()->playMusic(propId == kPropBrush ? SoundUsePropBrush : SoundUsePropCrush);
}

void CandyBaseLayer::usePropCallback() {
    // Posted before the checks, so listeners hear that the prop is finished even when the brush
    // finds nothing left to paint.
    loom::NotificationCenter::getInstance().postNotification(kFinishProp);
    CandyManager* cm = board();
    if (!cm || !cm->candyMapData) return;
    if (_propInUse == kPropBrush) {
        // The cell as it is now: the brush paints nothing that is no longer an ordinary candy,
        // and leaves a candy alone that is already on its way somewhere.
        CandyCell* candy = cm->candyMapData->getCandyByIndex(_propIndex);
        if (!candy || !isOrdinaryColor(candy->getColor()) || !candy->getCandyStates(CellStateIdle)) return;
        // An even random number gives a horizontal candy, an odd one a vertical candy.
        candy->changeCandySpecial(lrand48() % 2 == 0 ? SpecialHorizontal : SpecialVertical, true);
    } else if (_propInUse == kPropCrush) {
        if (cm->candyDispel) cm->candyDispel->specialDispelSingleCandy(_propIndex, true);
        if (cm->candyEffectLayer) cm->candyEffectLayer->displayPropCrush(_propIndex);
    }
}

// --- shown for the rules ---

void CandyBaseLayer::showHintPulse(CandyCell* candy) {
    if (!candy) return;
    // A candy that is already pulsing starts afresh; without this, two pulses would work on its
    // scale at once.
    candy->stopActionByTag(kHintActionTag);
    loom::Action* pulse = loom::RepeatForever::create(
        loom::Sequence::create({loom::ScaleTo::create(0.5f, 1.2f), loom::ScaleTo::create(0.5f, 1.0f)}));
    pulse->setTag(kHintActionTag);
    candy->runAction(pulse);
}

void CandyBaseLayer::stopHintPulse(CandyCell* candy) {
    if (!candy) return;
    candy->stopActionByTag(kHintActionTag);
    // Stopping can catch the pulse midway, say at 1.1, and the action does not undo itself.
    candy->setScale(1.0f);
}

void CandyBaseLayer::showWaitingPulse(CandyCell* candy) {
    if (!candy) return;
    // Carries no hint tag, so stopping a hint does not end this pulse.
    candy->runAction(loom::RepeatForever::create(
        loom::Sequence::create({loom::ScaleTo::create(0.3f, 1.3f), loom::ScaleTo::create(0.3f, 1.0f)})));
}

void CandyBaseLayer::runAfter(float delay, std::function<void()> then) {
    runAction(loom::Sequence::create({loom::DelayTime::create(delay), loom::CallFunc::create(std::move(then))}));
}

// --- reshuffle ---

bool CandyBaseLayer::isShuffledCandy(const CandyCell* candy) {
    if (!candy || !isOrdinaryColor(candy->getColor())) return false;
    switch (candy->getSpecial()) {
    case SpecialColorful:
    case SpecialExplosion:
    case SpecialIngredient:
    case SpecialLicorice:
        return false;
    default:
        break;
    }
    CandyManager* cm = board();
    // The lock is looked up through the cell the candy names as its own. Without a board or map
    // data no lock is known, and the candy counts as unlocked.
    return !(cm && cm->candyMapData && cm->candyMapData->getMapCellStates(candy->getIndex(), MapCellLock));
}

void CandyBaseLayer::runResortCandyAction() {
    CandyManager* cm = board();
    if (!cm || !cm->candyShare) return;
    // The candies leave their cells: a selection would point at whatever lands there.
    clearSelection();
    // A sequence still under way is dropped, so its later steps cannot rearrange the board or
    // change the state in the middle of the new one.
    stopActionByTag(kResortActionTag);
    // Kept in a member because resorCandy needs the same point 1.2 seconds later.
    _gatherPoint = cm->candyShare->getCenterPos();
    ParticleMgr::getInstance()->displayParticleNode(kResortParticle, _particleHolder, _gatherPoint, 0, 0);
    // The flights run on the candies while this sequence only waits, so each delay must cover its
    // flight. The candies gather within 0.5 of the first 1.2 seconds, are rearranged at 1.2, fly
    // back within 0.5 of the next 0.6, and the finish comes at about 1.8.
    loom::Action* sequence = loom::Sequence::create({
        loom::CallFuncN::create([this](loom::Node* node) { resortCandyAction(node, 0); }),
        loom::DelayTime::create(kResortHoldTime),
        loom::CallFunc::create([this] { resorCandy(); }),
        loom::CallFuncN::create([this](loom::Node* node) { resortCandyAction(node, 1); }),
        loom::DelayTime::create(kResortRestTime),
        loom::CallFunc::create([this] { resortCandyFinish(); }),
    });
    sequence->setTag(kResortActionTag);
    runAction(sequence);
}

void CandyBaseLayer::resortCandyAction(loom::Node* node, int phase) {
    (void)node;
    CandyManager* cm = board();
    if (!cm || !cm->candyShare) return;
    for (CandyCell* candy : candiesOf(getCandyParent())) {
        if (!isShuffledCandy(candy)) continue;
        // In phase 1 the index is already the new cell, because resorCandy has run; the order of
        // the two steps in the sequence matters.
        const loom::Vec2 to = phase == 0 ? _gatherPoint : cm->candyShare->getPosByIndex(candy->getIndex());
        candy->runAction(loom::MoveTo::create(phase == 0 ? kResortGatherTime : kResortReturnTime, to));
    }
}

void CandyBaseLayer::resorCandy() {
    CandyManager* cm = board();
    if (!cm || !cm->candyCorrectMap) return;
    cm->candyCorrectMap->setResortState(true);
    // The outcome is stored now and acted on in resortCandyFinish, after the candies have flown
    // back.
    cm->candyCorrectMap->setResortResult(cm->candyCorrectMap->resortCandyExecute(false));
    // The rearrangement put the candies straight into their new cells; they start from the
    // gather point again and fly there.
    for (CandyCell* candy : candiesOf(getCandyParent()))
        if (isShuffledCandy(candy)) candy->setPosition(_gatherPoint);
}

void CandyBaseLayer::resortCandyFinish() {
    CandyManager* cm = board();
    if (!cm || !cm->candyCorrectMap || !cm->candyStatesMgr) return;
    // The reshuffle is declared over before the state changes, so the next state does not begin
    // with the flag still set.
    cm->candyCorrectMap->setResortState(false);
    // A failed rearrangement ends in StateNoMoves; a successful one returns to the state that was
    // left for the reshuffle.
    if (!cm->candyCorrectMap->getResortResult())
        cm->candyStatesMgr->changeCandyState(StateNoMoves, 0);
    else
        cm->candyStatesMgr->recallLastCandyState(0);
}
