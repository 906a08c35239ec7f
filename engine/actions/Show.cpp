/*
 * Makes the target visible on update and offers Hide as the reverse.
 */
#include "actions/Show.h"

#include "actions/Hide.h"
#include "core/Node.h"

namespace loom {

void Show::update(float t) {
    (void)t;
    if (_target) _target->setVisible(true);
}

FiniteTimeAction* Show::reverse() const { return Hide::create(); }

} // namespace loom
