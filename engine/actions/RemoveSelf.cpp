/*
 * Detaches the target from its parent on update, handing on the cleanup flag.
 */
#include "actions/RemoveSelf.h"

#include "core/Node.h"

namespace loom {

void RemoveSelf::update(float t) {
    (void)t;
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

} // namespace loom
