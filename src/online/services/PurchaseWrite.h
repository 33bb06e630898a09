#pragma once

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "online/NetworkHandler.h"

namespace game {

/// What a purchase brings lands in one write of the profile, and the amounts it leaves for the backend in one write
/// of the consumables file after it. A cut between the two leaves the profile ahead of the balances that the file
/// names, and the next start adds the difference to what is still to push; the other way round, the file would hold
/// amounts that the profile lacks until the purchase is delivered again.
struct PurchaseWrite {
    // Members end in reverse order, so the profile is written first.
    NetworkHandler::ConsumablesHold consumables{*NetworkHandler::getInstance()};
    Data_UserStateData::SaveHold profile{*Data_UserState::getInstance()->getUserData()};
};

} // namespace game
