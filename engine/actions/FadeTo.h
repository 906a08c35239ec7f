#pragma once
// Changes the node's opacity to a value over the duration.
#include "actions/ActionInterval.h"

#include <cstdint>

namespace loom {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t _to = 255;
    uint8_t _from = 255;
};

} // namespace loom
