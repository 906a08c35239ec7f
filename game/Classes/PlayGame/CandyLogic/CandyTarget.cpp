/*
 * Judges the level's goal by game mode and paces the banner that announces it. getCandyTarget()
 * combines the goal test with the loss test, reading the counters that the board's parts keep. The
 * intro runs from slideInTarget() through slideOutTarget() and displayTargetItem() to
 * displayTargetItemCb(), which hands control back to the state machine. Its delayed steps find
 * their target through currentTarget, so they do nothing when no target is left. A touch may jump
 * straight to the last step, and the steps still to come then find no banner or a different state
 * and return.
 */
#include "PlayGame/CandyLogic/CandyTarget.h"

#include "GameData/MusicMgr.h"
#include "GameData/SoundId.h"
#include "PlayGame/CandyElement/CandyExplosions.h"
#include "PlayGame/CandyElement/CandyIngredients.h"
#include "PlayGame/CandyElement/CandyJelly.h"
#include "PlayGame/CandyLayer/CandyUiLayer.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "PlayGame/CandyLogic/CandyStatesMgr.h"
#include "PlayGame/CandyManager.h"
#include "PlayGame/CandyShare.h"

#include <optional>
#include <string>

CandyTarget* CandyTarget::currentTarget = nullptr;

namespace {
constexpr const char* kJellyPicture = "Image/CandyGame/CollectType/CollectJelly.png";
constexpr int kMaxItems = CandyTargetIntro::kMaxItems;

CandyManager* board() { return CandyManager::instance; }

// File numbers start at 1 while kinds start at 0: kind 0 gives CollectFruit1.png. collectPicture()
// uses its number unchanged.
std::string fruitPicture(int kind) {
    return "Image/CandyGame/CollectType/CollectFruit" + std::to_string(kind + 1) + ".png";
}

std::string collectPicture(int type) {
    return "Image/CandyGame/CollectType/CollectType" + std::to_string(type) + ".png";
}

// Without a board or a score part the answer is false, so a level cannot be won while the board is
// incomplete. budgetUsedUp() treats its parts the same way.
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
    // A newer target may have registered itself already; clearing the pointer regardless would cut
    // that one off from its intro callbacks.
    if (currentTarget == this) currentTarget = nullptr;
}

bool CandyTarget::getReachingTarget() const {
    CandyManager* mgr = board();
    if (!mgr) return false;
    switch (CandyManager::gameMode) {
    // Reaching the score early does not end the level: play goes on until the moves are used up,
    // and then the score decides.
    case ModeScore: return budgetUsedUp() && scoreReached();
    case ModeJelly: return mgr->candyJelly && mgr->candyJelly->getCandyJellyRemainNum() <= 0;
    case ModeIngredients:
        for (size_t k = 0; k < 2; ++k) {
            // An ingredient the level does not ask for has a required number of 0 and passes,
            // since 0 < 0 is false.
            if (CandyIngredients::ingredientNumDropDone[k] < CandyIngredients::numIngredient[k]) return false;
        }
        return true;
    // The clock may stop on exactly 0 (the board freezes once the end is asked for): a score
    // that has reached the first star then must win, not end the level as lost.
    case ModeTime: return CandyMove::timeLimit <= 0 && scoreReached();
    case ModeCollect:
        for (const CandyCollectSlot& slot : CandyManager::collectCandy) {
            // All slots are checked, so one that the level does not use must hold 0 remaining, or
            // the goal could not be reached.
            if (slot.remaining != 0) return false;
        }
        return true;
    default: return false;
    }
}

int CandyTarget::getLosingTarget() const {
    // Tested before the mode and the budget, so a due bomb is reported even when the last move is
    // gone too.
    if (CandyExplosions::isReadyToExplode()) return TargetBombExplode;
    const int mode = CandyManager::gameMode;
    // A range test on the enum: a new mode placed outside ModeScore to ModeCollect would not be
    // lost through its budget.
    if (mode < ModeScore || mode > ModeCollect) return TargetGoesOn;
    if (budgetUsedUp()) return mode == ModeTime ? TargetTimeUsedUp : TargetMovesUsedUp;
    return TargetGoesOn;
}

int CandyTarget::getCandyTarget() const { return getReachingTarget() ? TargetReached : getLosingTarget(); }

// The second field is the item's slot in the HUD, not its place in the list. If only the second
// ingredient is wanted, the list has one item with slot 1, and that item flies to the second slot.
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

void CandyTarget::createTargetBg() {
    // Clears an earlier banner first, so calling this twice does not leave two on the layer.
    // Without a play layer nothing is built and getBanner() stays null, which slideInTarget()
    // relies on.
    removeIntroNodes();
    if (loom::Layer* root = CandyManager::currentLayer) intro.build(*root, goalItems(), CandyScore::starScoreNum[0]);
}

void CandyTarget::slideInTarget() {
    createTargetBg();
    if (!intro.getBanner()) {
        // No play layer to show it on: the intro has nothing to wait for.
        displayTargetItemCb(nullptr, nullptr);
        return;
    }
    MusicMgr::getInstance()->playMusic(SoundSlideIn);
    intro.slideIn([] {
        // Goes through currentTarget instead of capturing this, because the target may be
        // destroyed before the slide has finished.
        if (currentTarget) currentTarget->slideOutTarget();
    });
}

void CandyTarget::slideOutTarget() {
    // A touch may have ended the intro already; without a banner there is nothing to send off.
    if (!intro.getBanner()) return;
    displayTargetItem();
    MusicMgr::getInstance()->playMusic(SoundSlideOut);
    intro.slideOut();
}

void CandyTarget::displayTargetItem() {
    for (const Item& item : intro.getItems()) {
        if (item.node) doTargetItemAction(item.node.get(), intro.copyOf(item), item.slot);
    }
    CandyManager* mgr = board();
    if (mgr && mgr->candyShare) {
        // This timer, not the items' arrival, ends the intro. It still fires after a touch has
        // skipped the banner, and the state check in displayTargetItemCb() then stops it.
        mgr->candyShare->delayCallBack(CandyTargetIntro::kItemFlightTime, [] {
            if (currentTarget) currentTarget->displayTargetItemCb(nullptr, nullptr);
        });
    }
}

void CandyTarget::doTargetItemAction(loom::Node* item, loom::Node* copy, int i) {
    loom::Layer* root = CandyManager::currentLayer;
    if (!root) return;
    CandyManager* mgr = board();
    // Stays empty when there is no HUD layer; flyItem() is still called and receives the empty
    // value.
    std::optional<loom::Vec2> slot;
    if (mgr && mgr->candyUiLayer) slot = mgr->candyUiLayer->getTargetItemPos(i);
    intro.flyItem(*root, item, copy, i, slot);
}

void CandyTarget::displayTargetItemCb(loom::Node*, void*) {
    CandyManager* mgr = board();
    // Lets the intro end once: the change requested below leaves StateTargetIntro immediately, so
    // a second call, by touch or timer, returns here. Neither argument is used.
    if (!mgr || !mgr->candyStatesMgr || mgr->candyStatesMgr->getCurrentState() != StateTargetIntro) return;
    removeIntroNodes();
    if (mgr->candyUiLayer) mgr->candyUiLayer->displayTargetItemAction();
    mgr->candyStatesMgr->changeCandyState(CandyManager::gameMode == ModeTime ? StateCountDown : StatePlaying, 0);
}

void CandyTarget::removeIntroNodes() { intro.remove(CandyManager::currentLayer); }
