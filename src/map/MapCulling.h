#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

/// Culls the things that stand still on a map while they lie outside a band of heights, looking in each step only at
/// those near the band, so that a step costs what is near the screen and not what the whole map holds.
class MapCulling {
public:
    /// Something that stands between `bottom` and `top`, in the space in which the band is given.
    struct Fixture {
        float bottom = 0.0f;
        float top = 0.0f;
        std::function<void(bool culled)> setCulled;
    };

    /// Takes the place of the earlier fixtures, all culled until the next `cullOutside`.
    void reset(std::vector<Fixture> fixtures);
    /// Culls the fixtures that lie wholly below `lowest` or above `highest`, and shows the others.
    void cullOutside(float lowest, float highest);

    std::size_t getFixtureCount() const { return _fixtures.size(); }

private:
    /// Sorted by their bottoms.
    std::vector<Fixture> _fixtures;
    float _tallest = 0.0f;
    /// The fixtures from `_first` to `_end` were looked at last; all others are culled.
    std::size_t _first = 0;
    std::size_t _end = 0;
};

} // namespace game
