#pragma once
// Fades the node to full opacity from wherever it is.
#include "actions/FadeTo.h"

namespace loom {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

} // namespace loom
