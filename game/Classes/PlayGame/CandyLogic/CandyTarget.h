#pragma once
// The level's goal: whether it has been reached or lost, by game mode, and the banner that
// shows it at the start of a level. The banner slides into the middle of the screen with the
// goal text and the goal's items; after two seconds the items fly to their slots in the HUD
// and play begins (the time mode counts down first). This class decides the goal's items and
// paces the intro; CandyTargetIntro builds and moves the banner's nodes.
//
// The play-state machine owns one target and asks getCandyTarget() whenever the board rests
// in StatePlaying. The newest target is CandyTarget::currentTarget.
#include "PlayGame/CandyLayer/CandyTargetIntro.h"
#include "PlayGame/CandyTypes.h"
#include "core/Geometry.h"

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

    using Item = CandyTargetIntro::Item;

    // The banner while the intro runs (null before and after), and the goal items built on it.
    loom::Node* getBanner() const { return intro.getBanner(); }
    const std::vector<Item>& getItems() const { return intro.getItems(); }
    loom::Vec2 getOrigin() const { return intro.getOrigin(); }
    loom::Size getBannerSize() const { return intro.getBannerSize(); }

private:
    // The goal's items of the current mode, without their nodes.
    static std::vector<Item> goalItems();

    CandyTargetIntro intro;
};
