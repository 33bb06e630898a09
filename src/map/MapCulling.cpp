/*
 * Keeps the fixtures sorted by their bottoms, so that binary searches find those near the band.
 * reset() culls them all and empties the range last looked at; cullOutside() then culls what has
 * left that range and decides on each fixture in the new one.
 */
#include "map/MapCulling.h"

#include <algorithm>

namespace game {

void MapCulling::reset(std::vector<Fixture> fixtures)
{
    _fixtures = std::move(fixtures);
    std::ranges::sort(_fixtures, {}, &Fixture::bottom);
    _tallest = 0.0f;
    for (const Fixture& fixture : _fixtures) {
        _tallest = std::max(_tallest, fixture.top - fixture.bottom);
        fixture.setCulled(true);
    }
    _first = _end = 0;
}

void MapCulling::cullOutside(float lowest, float highest)
{
    // Only a fixture whose bottom lies in this range can reach into the band.
    const auto bottomAbove = [&](float height) {
        return static_cast<std::size_t>(std::ranges::lower_bound(_fixtures, height, {}, &Fixture::bottom) -
                                        _fixtures.begin());
    };
    // With a tallest fixture of 30 and a band from 100 to 200, bottoms from 70 to 200 are looked
    // at; one at 69 reaches 99 at most.
    const std::size_t first = bottomAbove(lowest - _tallest);
    const std::size_t end = static_cast<std::size_t>(
        std::ranges::upper_bound(_fixtures, highest, {}, &Fixture::bottom) - _fixtures.begin());

    for (std::size_t index = _first; index < _end; ++index) {
        if (index < first || index >= end)
            _fixtures[index].setCulled(true);
    }
    for (std::size_t index = first; index < end; ++index) {
        const Fixture& fixture = _fixtures[index];
        fixture.setCulled(fixture.top < lowest || fixture.bottom > highest);
    }
    _first = first;
    _end = end;
}

} // namespace game
