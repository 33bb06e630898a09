/*
 * Sets up one fixed player for tests in separate steps: a profile description to start from,
 * balances written into the live user data and then saved to disk, and a login answered by the
 * Java sandbox.
 */
#include "support/SignedInPlayer.h"

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "online/services/FacebookKit.h"
#include "support/JavaSandbox.h"

namespace support {

using namespace game;

MapTest::MapProfile SignedInPlayer::progress()
{
    return {.passed = {{MapTest::World::eMap, 12}},
            .magicBox = E_TUTORIAL_MAGICBOX_STATE::eDone,
            .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone,
            .hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone,
            .spawnPower = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone};
}

void SignedInPlayer::giveBalances()
{
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    data.setSoftCurrency(kGold);
    data.setHardCurrency(kDiamonds);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
}

void SignedInPlayer::signIn()
{
    // The player and the outcome are set before the login starts, so that they are in place when
    // the sandbox answers it.
    setSandboxPlayer(kId);
    setSandboxOutcome("login", SandboxOutcome::eSucceed);
    FacebookKit::getInstance()->login(/*interactive=*/true);
    awaitSandbox();
}

} // namespace support
