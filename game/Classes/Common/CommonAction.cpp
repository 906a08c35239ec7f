/*
 * Starts ready-made motions on a node by building engine actions and handing them to runAction.
 * Entrances read the node's resting scale or position, displace the node at once, and animate back
 * to what was read. Targets are fixed at the call, so a helper started while another is still
 * moving the node takes the halfway state as its resting one.
 */
#include "Common/CommonAction.h"

#include "actions/Actions.h"
#include "core/Director.h"

#include <vector>

namespace {

constexpr float kAppearStartShare = 0.1f;
constexpr float kPulseScale = 1.05f;
constexpr float kBobHeight = 10;
constexpr float kBobTime = 1.5f;

// Runs `main` followed by `done` (when there is one) on the node.
loom::Action* runThen(loom::Node* node, loom::FiniteTimeAction* main, const CommonAction::Done& done) {
    if (!done) return node->runAction(main);
    // The callback is a step of the sequence, so it runs after main has finished, and it is
    // dropped if the action is stopped before that.
    return node->runAction(loom::Sequence::create({main, loom::CallFunc::create(done)}));
}

} // namespace

loom::Action* CommonAction::runAppearScaleAction(loom::Node* node, float t, Done done) {
    if (!node) return nullptr;
    // Both axes are read before the shrink, so a node at scale 0.8 goes to 0.08 and springs back
    // to 0.8.
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    node->setScaleX(sx * kAppearStartShare);
    node->setScaleY(sy * kAppearStartShare);
    auto* grow = loom::EaseElasticOut::create(loom::ScaleTo::create(t, sx, sy), kElasticPeriod);
    return runThen(node, grow, done);
}

loom::Action* CommonAction::runEaseMoveAction(loom::Node* node, float t, loom::Vec2 offset, Done done) {
    if (!node) return nullptr;
    loom::Vec2 p = node->getPosition();
    // With p at (100, 200) and offset (0, 1000) the node jumps to (100, 1200) now, so it is not
    // drawn at rest before the spring starts.
    node->setPosition(p + offset);
    auto* move = loom::EaseElasticOut::create(loom::MoveTo::create(t, p), kElasticPeriod);
    return runThen(node, move, done);
}

loom::Action* CommonAction::runDelayEaseMoveWithTarget(loom::Node* node, float delay, float t, loom::Vec2 target,
                                                       Done done) {
    if (!node) return nullptr;
    loom::Vec2 d = target - node->getPosition();
    auto* move = loom::MoveTo::create(t, target);
    loom::FiniteTimeAction* eased = nullptr;
    // Up wins over right: a move by (50, 10) springs out, while (50, 0), (50, -10) and no move at
    // all wind in.
    if (d.y > 0 || d.x < 0) {
        eased = loom::EaseElasticOut::create(move, kElasticPeriod);
    } else {
        eased = loom::EaseElasticIn::create(move, kElasticPeriod);
    }
    std::vector<loom::FiniteTimeAction*> steps{loom::DelayTime::create(delay), eased};
    if (done) steps.push_back(loom::CallFunc::create(std::move(done)));
    return node->runAction(loom::Sequence::create(steps));
}

loom::Action* CommonAction::runMoveAction(loom::Node* node, float t, loom::Vec2 offset, Done done) {
    if (!node) return nullptr;
    loom::Vec2 p = node->getPosition();
    node->setPosition(p + offset);
    return runThen(node, loom::MoveTo::create(t, p), done);
}

loom::Action* CommonAction::runFallDownAction(loom::Node* node, float t, loom::Vec2 offset) {
    if (!node) return nullptr;
    loom::Vec2 p = node->getPosition();
    node->setPosition(p + offset);
    return node->runAction(loom::EaseBackOut::create(loom::MoveTo::create(t, p)));
}

loom::Action* CommonAction::runGetUpAction(loom::Node* node, float t, loom::Vec2 offset) {
    if (!node) return nullptr;
    // The node is not displaced first; the back curve pulls it slightly away from the target
    // before it leaves. It stays in its parent afterwards, so removal is up to the caller.
    loom::Vec2 target = node->getPosition() + offset;
    return node->runAction(loom::EaseBackIn::create(loom::MoveTo::create(t, target)));
}

loom::Action* CommonAction::showTipsAction(loom::Node* node, float hold, float fadeTime) {
    if (!node) return nullptr;
    loom::Size win = loom::Director::getInstance().getWinSize();
    node->setPosition(win.width / 2, win.height / 2);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setOpacity(0);
    return node->runAction(loom::Sequence::create({
        loom::FadeIn::create(fadeTime),
        loom::DelayTime::create(hold),
        loom::FadeOut::create(fadeTime),
        loom::RemoveSelf::create(),
    }));
}

void CommonAction::removeCallBack(loom::Node* node) {
    if (node) node->removeFromParent();
}

loom::Action* CommonAction::runScaleAction(loom::Node* node, float t) {
    if (!node) return nullptr;
    // The scales are absolute, so a node that rests at another scale, say 0.8, ends the first
    // round at 1.0.
    return node->runAction(loom::RepeatForever::create(loom::Sequence::create({
        loom::ScaleTo::create(t, kPulseScale),
        loom::ScaleTo::create(t, 1.0f),
    })));
}

loom::Action* CommonAction::runMovePositionAction(loom::Node* node) {
    if (!node) return nullptr;
    loom::Vec2 p = node->getPosition();
    return node->runAction(loom::RepeatForever::create(loom::Sequence::create({
        loom::MoveTo::create(kBobTime, p + loom::Vec2(0, kBobHeight)),
        loom::MoveTo::create(kBobTime, p),
    })));
}
