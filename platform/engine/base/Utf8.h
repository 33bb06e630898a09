#pragma once

#include <string>
#include <string_view>

/// Conversions of the UTF-8 text that the game uses throughout. Malformed input becomes U+FFFD; nothing throws.
namespace engine::utf {

std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

/// The number of code points.
std::size_t length(std::string_view text);

} // namespace engine::utf
