#pragma once
// The level's goal: whether it has been reached or lost, by game mode, and the banner that
// shows it at the start of a level. The banner slides into the middle of the screen with the
// goal text and the goal's items; after two seconds the items fly to their slots in the HUD
// and play begins (the time mode counts down first).
//
// The play-state machine owns one target and asks getCandyTarget() whenever the board rests
// in StatePlaying. The newest target is CandyTarget::currentTarget.
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"
#include "core/RefPtr.h"

#include <string>
#include <vector>

namespace loom {
class Node;
}

class CandyTarget {
public:
    // What getCandyTarget() answers.
    enum Outcome : int {
        TargetReached = 0,
        TargetBombExplode = 1,
        TargetMovesUsedUp = 2,
        TargetTimeUsedUp = 3,
        TargetGoesOn = 4,
    };

    static constexpr int kBannerZ = 4;
    static constexpr int kBannerTag = 3001;
    static constexpr int kItemCopyZ = 3001;
    static constexpr int kItemCopyTag = 3005;  // + the item's number
    static constexpr int kMaxItems = 3;
    static constexpr float kBannerWidth = 633;
    static constexpr float kBannerHeight = 283;

    static CandyTarget* currentTarget;

    CandyTarget();
    ~CandyTarget();
    CandyTarget(const CandyTarget&) = delete;
    CandyTarget& operator=(const CandyTarget&) = delete;

    // The goal test of the current game mode.
    bool getReachingTarget() const;
    // The loss test: TargetBombExplode, TargetMovesUsedUp, TargetTimeUsedUp or TargetGoesOn.
    int getLosingTarget() const;
    // The goal is tested first: a move that reaches it with the last move, or while a timed
    // bomb is due, wins.
    int getCandyTarget() const;

    // Builds the banner on the play scene's root layer, at its start position.
    void createTargetBg();
    // The banner's way in and out; the intro ends about 3.1 s after slideInTarget().
    void slideInTarget();
    void slideOutTarget();
    // The goal items fly from the banner to the HUD; the intro ends 0.5 s later.
    void displayTargetItem();
    void doTargetItemAction(loom::Node* item, loom::Node* copy, int i);
    // The end of the intro, also called early when a touch skips the banner. Does nothing once
    // the play state has left StateTargetIntro.
    void displayTargetItemCb(loom::Node* node, void* data);
    // Takes the banner and the flying items off the screen and stops their animations.
    void removeIntroNodes();

    // One goal item on the banner: its node, the HUD slot it flies to, and its picture (empty
    // for the number of the score and time modes).
    struct Item {
        loom::RefPtr<loom::Node> node;
        int slot = 0;
        std::string picture;
    };

    // The banner while the intro runs (null before and after), and the goal items built on it.
    loom::Node* getBanner() const { return banner.get(); }
    const std::vector<Item>& getItems() const { return items; }
    loom::Vec2 getOrigin() const { return origin; }
    loom::Size getBannerSize() const { return bannerSize; }

private:
    struct Layout {
        int originX = 0, originY = 0;
        int itemX = 0, itemY = 0, itemOffset = 0;
        int tipsX = 0, tipsY = 0;
        std::string tips;
    };
    static Layout readLayout();
    // The goal's items of the current mode, without their nodes.
    static std::vector<Item> goalItems();
    void addItems(const Layout& layout);
    static loom::Node* makeScoreLabel();

    loom::RefPtr<loom::Node> banner;
    std::vector<Item> items;
    loom::Vec2 origin;
    loom::Size bannerSize;
};
