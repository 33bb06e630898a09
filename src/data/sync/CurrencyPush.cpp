/*
 * Finds the code by exact match in the fixed list kPushableCodes.
 */
#include "data/sync/CurrencyPush.h"

#include <algorithm>

namespace game {

bool isPushableCode(std::string_view code)
{
    return std::ranges::find(kPushableCodes, code) != std::end(kPushableCodes);
}

} // namespace game
