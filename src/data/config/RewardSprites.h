#pragma once

#include <string>

namespace game {

/// The picture of a jewel as a reward shows it; empty for a jewel without one.
std::string jewelRewardIcon(int jewelId);

} // namespace game
