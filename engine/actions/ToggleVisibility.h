/*
 * An instant action without state; a second flip undoes the first, so clone and reverse both
 * return a new instance of the same type.
 */
#pragma once
// Flips the node's visibility.
#include "actions/ActionInstant.h"

namespace loom {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return createAutoreleased<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
};

} // namespace loom
