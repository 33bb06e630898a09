/*
 * Names the sides and centres to which text can be aligned.
 */
#pragma once

namespace engine {

enum class TextHAlignment { eLeft, eCenter, eRight };
enum class TextVAlignment { eTop, eCenter, eBottom };

} // namespace engine
