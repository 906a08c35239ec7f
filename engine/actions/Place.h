#pragma once
// Puts the node at a position at once.
#include "actions/ActionInstant.h"
#include "core/Geometry.h"

namespace loom {

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return createAutoreleased<Place>(position); }
    bool init(Vec2 position) {
        _position = position;
        return true;
    }
    void update(float t) override;
    Place* clone() const override { return create(_position); }

private:
    Vec2 _position;
};

} // namespace loom
