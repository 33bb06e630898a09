#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Image;

/// Where a picture is wholly opaque, so that whatever it is drawn over there need not be drawn: the runs of opaque
/// pixels of each row, but for runs too short to hide much.
class OpaqueAreas {
public:
    /// Knows of no opaque pixel.
    OpaqueAreas() = default;
    explicit OpaqueAreas(const Image& image);

    /// Every pixel of the rectangle, given by its first and last columns and rows counted from the top-left corner,
    /// lies in the picture and is opaque.
    bool isOpaque(int left, int top, int right, int bottom) const;

private:
    /// Columns from `begin` up to `end`, which is not in the run.
    struct Run {
        std::uint16_t begin = 0;
        std::uint16_t end = 0;
    };

    void addRunsOfRow(const std::vector<std::uint8_t>& opaque);
    bool rowIsOpaque(int row, int left, int right) const;

    int _width = 0;
    int _height = 0;
    /// Then the runs are left empty.
    bool _wholly = false;
    /// The runs of row y are those from _rowStarts[y] up to _rowStarts[y + 1].
    std::vector<std::uint32_t> _rowStarts;
    std::vector<Run> _runs;
};

} // namespace engine
