/*
 * Inverts the visibility the target has at that moment, on each update.
 */
#include "actions/ToggleVisibility.h"

#include "core/Node.h"

namespace loom {

void ToggleVisibility::update(float t) {
    (void)t;
    if (_target) _target->setVisible(!_target->isVisible());
}

} // namespace loom
