#pragma once
// Fades the node to full transparency from wherever it is.
#include "actions/FadeTo.h"

namespace loom {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

} // namespace loom
