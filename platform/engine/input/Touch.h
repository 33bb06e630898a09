#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { eBegan, eMoved, eEnded, eCancelled };

/// One finger on the screen, in world points. A finger takes the lowest free id, so the first has id 0.
class Touch {
public:
    Touch(int id, Vec2 location) : _id(id), _start(location), _previous(location), _location(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void moveTo(Vec2 location)
    {
        _previous = _location;
        _location = location;
    }

private:
    int _id = 0;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
};

} // namespace engine
