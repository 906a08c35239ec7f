/*
 * An instant action with no settings of its own, so a clone is simply a fresh instance from
 * create.
 */
#pragma once
// Makes the node invisible.
#include "actions/ActionInstant.h"

namespace loom {

class Hide : public ActionInstant {
public:
    static Hide* create() { return createAutoreleased<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
};

} // namespace loom
