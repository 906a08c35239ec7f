#pragma once
// Turns the node to an angle in degrees (clockwise) the short way round, over the duration.
// It ends exactly on the given angle; a start a whole turn away is first brought within
// half a turn of it, which looks the same.
#include "actions/ActionInterval.h"

namespace loom {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float _end = 0;
    float _start = 0;
};

} // namespace loom
