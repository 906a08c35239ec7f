#pragma once
// One finger on the screen, in design units (720 x 1280, origin bottom left).
#include "core/Geometry.h"

namespace loom {

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : _id(id), _location(location), _previous(location), _start(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // How far the finger went since the previous event.
    Vec2 getDelta() const { return _location - _previous; }

    // The finger moved: the old location becomes the previous one.
    void moveTo(Vec2 location) {
        _previous = _location;
        _location = location;
    }

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

} // namespace loom
