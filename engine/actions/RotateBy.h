#pragma once
// Turns the node by an angle in degrees (clockwise) over the duration.
#include "actions/ActionInterval.h"

namespace loom {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float _angle = 0;
    float _start = 0;
};

} // namespace loom
