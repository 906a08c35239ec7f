/*
 * Moves to a fixed position by running MoveBy with a distance worked out from where the node
 * stands at the start.
 */
#include "actions/MoveTo.h"

#include "core/Node.h"

namespace loom {

MoveTo* MoveTo::create(float duration, Vec2 position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, Vec2 position) {
    _endPosition = position;
    // The distance stays zero until startWithTarget can read the node's position.
    return MoveBy::init(duration, Vec2());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(getDuration(), _endPosition); }

} // namespace loom
