#pragma once
// Scales the node to a scale (each axis on its own) over the duration.
#include "actions/ActionInterval.h"

namespace loom {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float _endX = 1, _endY = 1;
    float _startX = 1, _startY = 1;
};

} // namespace loom
