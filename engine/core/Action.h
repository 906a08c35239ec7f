#pragma once
// The base of every action. Concrete actions live in the actions room.
#include "core/Ref.h"

namespace loom {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { _target = target; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { _target = nullptr; }
    // A fresh copy with the same parameters, not started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    int _tag = kInvalidTag;
};

} // namespace loom
