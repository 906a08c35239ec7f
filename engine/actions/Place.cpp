/*
 * Writes the stored position to the target on update, whatever t is.
 */
#include "actions/Place.h"

#include "core/Node.h"

namespace loom {

void Place::update(float t) {
    (void)t;
    if (_target) _target->setPosition(_position);
}

} // namespace loom
