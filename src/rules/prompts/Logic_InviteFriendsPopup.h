#pragma once

#include "core/enums/WorldEnums.h"
#include "rules/prompts/PromptPacing.h"

namespace game {

/// Asks a signed-in player, every few levels, to invite friends.
class Logic_InviteFriendsPopup {
public:
    void init() { _pacing.load(); }
    void reset() { _pacing.reset(); }
    void serializeAtempt() const { _pacing.save(); }

    /// Answers true once for each occasion.
    bool showInviteFriends(E_LEVEL_WORLD_TYPE world);

private:
    PromptPacing _pacing{"Logic_InviteFriends_Atempt"};
};

} // namespace game
