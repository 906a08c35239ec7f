#pragma once
// Removes the node from its parent; with cleanup (the default) its actions and timers stop,
// this one included. The usual last step of a sequence on a short-lived node.
#include "actions/ActionInstant.h"

namespace loom {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return createAutoreleased<RemoveSelf>(cleanup); }
    bool init(bool cleanup) {
        _cleanup = cleanup;
        return true;
    }
    void update(float t) override;
    RemoveSelf* clone() const override { return create(_cleanup); }

private:
    bool _cleanup = true;
};

} // namespace loom
