/*
 * An instant action without state of its own, so a clone is simply a new instance; the reverse is
 * another action type.
 */
#pragma once
// Makes the node visible.
#include "actions/ActionInstant.h"

namespace loom {

class Show : public ActionInstant {
public:
    static Show* create() { return createAutoreleased<Show>(); }
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
};

} // namespace loom
