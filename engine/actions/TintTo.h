#pragma once
// Changes the node's colour to a colour over the duration.
#include "actions/ActionInterval.h"
#include "core/Geometry.h"

namespace loom {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B{r, g, b}); }
    bool init(float duration, Color3B color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B _to;
    Color3B _from;
};

} // namespace loom
