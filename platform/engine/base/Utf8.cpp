/*
 * Converts between UTF-8, UTF-16 and code points, putting U+FFFD in place of malformed input
 * instead of failing. UTF-8 goes through repaired() first, and the other two forms are checked
 * value by value, because the library's unchecked functions do no checking of their own.
 */
#include "engine/base/Utf8.h"

#include <iterator>
#include <utf8.h>

namespace engine::utf {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

constexpr bool isLeadSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool isTrailSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr bool isCodePoint(char32_t value)
{
    // Surrogates are halves of UTF-16 pairs and not characters, so they are ruled out although
    // they lie within the range.
    return value <= 0x10FFFF && !isLeadSurrogate(value) && !isTrailSurrogate(value);
}

std::string repaired(std::string_view text)
{
    // The blank ends a sequence that is cut short, which the library would otherwise throw about.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid), kReplacement);
    // Takes the added blank off again; it is valid by itself, so it comes through as the last byte
    // even for an empty text.
    valid.pop_back();
    return valid;
}

} // namespace

std::u32string toCodePoints(std::string_view text)
{
    const std::string valid = repaired(text);
    std::u32string codePoints;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t value : codePoints)
        utf8::unchecked::append(isCodePoint(value) ? value : kReplacement, std::back_inserter(text));
    return text;
}

std::u16string toUtf16(std::string_view text)
{
    const std::string valid = repaired(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string fromUtf16(std::u16string_view units)
{
    std::string text;
    while (!units.empty()) {
        // D83D DE00 is a pair and becomes one character; D83D alone, or before anything but a
        // trail, becomes one U+FFFD, and the loop moves on by a single unit.
        const bool isPair = units.size() > 1 && isLeadSurrogate(units[0]) && isTrailSurrogate(units[1]);
        const std::u16string_view character = units.substr(0, isPair ? 2 : 1);
        if (isPair || isCodePoint(character[0]))
            utf8::unchecked::utf16to8(character.begin(), character.end(), std::back_inserter(text));
        else
            utf8::unchecked::append(kReplacement, std::back_inserter(text));
        units.remove_prefix(character.size());
    }
    return text;
}

std::size_t length(std::string_view text)
{
    // Counts code points, not bytes or visible characters: an "e" with a separate combining accent
    // counts as 2, and each replacement made by repaired() as 1.
    return toCodePoints(text).size();
}

} // namespace engine::utf
