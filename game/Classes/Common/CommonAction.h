#pragma once
// The game's recurring animations, built from the engine's actions: pop in, drop in, rise
// away, elastic slides, floating buttons, fading tips. Screens and dialogs call these
// instead of assembling the actions themselves, so the same motion looks the same
// everywhere.
//
// "p" below is the node's position when the helper is called; moves go to absolute
// positions. Each helper does nothing for a null node and returns the action it started.
// An empty `done` callback is left out of the sequence.
#include "core/Action.h"
#include "core/Geometry.h"
#include "core/Node.h"

#include <functional>

class CommonAction {
public:
    using Done = std::function<void()>;

    // Elastic curves settle with this period; back curves overshoot by the engine's standard
    // 1.70158.
    static constexpr float kElasticPeriod = 0.3f;

    // Shrinks the node to a tenth of its scale, then springs it back to that scale in t.
    static loom::Action* runAppearScaleAction(loom::Node* node, float t, Done done = {});
    // Puts the node at p + offset and springs it back to p in t.
    static loom::Action* runEaseMoveAction(loom::Node* node, float t, loom::Vec2 offset, Done done = {});
    // After `delay`, moves to target in t: springing out when the move goes up or to the
    // left, winding in otherwise.
    static loom::Action* runDelayEaseMoveWithTarget(loom::Node* node, float delay, float t, loom::Vec2 target,
                                                    Done done = {});
    // Puts the node at p + offset and slides it back to p in t at an even speed.
    static loom::Action* runMoveAction(loom::Node* node, float t, loom::Vec2 offset, Done done = {});
    // Puts the node at p + offset and drops it back to p in t, overshooting slightly.
    static loom::Action* runFallDownAction(loom::Node* node, float t, loom::Vec2 offset);
    // Winds up and leaves for p + offset in t.
    static loom::Action* runGetUpAction(loom::Node* node, float t, loom::Vec2 offset);
    // Centres the node on the screen, invisible, fades it in over fadeTime, holds it, fades it
    // out over fadeTime, then removes it: it is gone hold + 2 x fadeTime later.
    static loom::Action* showTipsAction(loom::Node* node, float hold, float fadeTime);
    // Removes the node from its parent (the last step of many sequences).
    static void removeCallBack(loom::Node* node);
    // Forever: grows to 1.05 in t and back to 1.0 in t (a gentle pulse).
    static loom::Action* runScaleAction(loom::Node* node, float t);
    // Forever: rises 10 units in 1.5 s and comes back in 1.5 s (a floating bob).
    static loom::Action* runMovePositionAction(loom::Node* node);
};
