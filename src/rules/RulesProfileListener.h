#pragma once

#include "data/profile/ProfileRulesListener.h"

namespace game {

/// Follows the profile's changes up with the rules: the magic box grants the tokens that an old profile is owed, the
/// tutorials bring old states up to date, and a merged answer moves the map's walk and grants the crates of passed
/// levels that were never opened.
class RulesProfileListener final : public IProfileRulesListener {
public:
    void onOldTokensOwed() override;
    void onOldVersionsChecked() override;
    void onLevelsMerged() override;
    void onProgressMerged() override;
};

} // namespace game
