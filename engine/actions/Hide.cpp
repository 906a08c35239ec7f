/*
 * Hides the target when the instant action fires; its reverse is a Show.
 */
#include "actions/Hide.h"

#include "actions/Show.h"
#include "core/Node.h"

namespace loom {

void Hide::update(float t) {
    (void)t;
    if (_target) _target->setVisible(false);
}

FiniteTimeAction* Hide::reverse() const { return Show::create(); }

} // namespace loom
