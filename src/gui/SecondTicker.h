#pragma once

namespace game {

/// Tells a clock on screen when to rewrite itself: on its first frame, then whenever a second has gathered.
class SecondTicker {
public:
    bool tick(float deltaSeconds)
    {
        _gathered += deltaSeconds;
        if (_gathered < 1.0f)
            return false;
        _gathered = 0.0f;
        return true;
    }

private:
    float _gathered = 1.0f;
};

} // namespace game
