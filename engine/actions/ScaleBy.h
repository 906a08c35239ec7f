#pragma once
// Multiplies the node's scale by a factor (each axis on its own) over the duration.
#include "actions/ScaleTo.h"

namespace loom {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Null when a factor is 0: nothing scales back from nothing.
    ScaleBy* reverse() const override;

private:
    float _factorX = 1, _factorY = 1;
};

} // namespace loom
