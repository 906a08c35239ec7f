/*
 * Works out the end scale from the factors at the start and leaves the blending to ScaleTo.
 */
#include "actions/ScaleBy.h"

#include "core/Node.h"

namespace loom {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    // These end values only hold until the start, which replaces them.
    return ScaleTo::init(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Must follow the base call, which reads the start scale from the target.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), _factorX, _factorY); }

ScaleBy* ScaleBy::reverse() const {
    if (_factorX == 0 || _factorY == 0) return nullptr;
    // A factor of 4 is undone by 0.25.
    return create(getDuration(), 1 / _factorX, 1 / _factorY);
}

} // namespace loom
