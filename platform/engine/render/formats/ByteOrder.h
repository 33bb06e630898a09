#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Unsigned numbers of up to four bytes in a file's content. The caller has checked that the bytes are there.

inline std::uint32_t readBigEndian(std::string_view bytes, std::size_t offset, std::size_t size = 4)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

inline std::uint32_t readLittleEndian(std::string_view bytes, std::size_t offset, std::size_t size = 4)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

} // namespace engine
