/*
 * Creates the four parts of the profile, and passes loads, saves, resets and backend answers on to
 * them. Saving, merging and resetting need the parts in memory, so deserializeFromFile comes
 * first. A full load ends by settling rewards between the data part and the inbox, which is why it
 * reads both before that step.
 */
#include "data/profile/Data_UserState.h"

#include "data/profile/ProfileListener.h"
#include "engine/base/Log.h"

namespace game {
namespace {

template <class Part>
void load(std::unique_ptr<Part>& part)
{
    part = std::make_unique<Part>();
    part->deserializeFromDisk();
}

// The reset alone is not enough: the data part's reset leaves its balances and lives, and only the
// new object made by load brings them back to their defaults.
template <class Part>
void startOver(std::unique_ptr<Part>& part)
{
    part->reset();
    load(part);
}

} // namespace

std::array<IUserState*, 4> Data_UserState::parts() const
{
    // This is the order in which merges and resets run. The pointers are borrowed, and a load
    // makes them stale.
    return {_data.get(), _friends.get(), _tutorial.get(), _inbox.get()};
}

Data_UserSocial* Data_UserState::getUserByID(const std::string& id) const
{
    if (Data_UserSocial* player = _data->getUser(); player && player->getUser().id == id)
        return player;
    for (const auto& user : _friends->getFriends()) {
        if (user->getUser().id == id)
            return user.get();
    }
    return nullptr;
}

void Data_UserState::deserializeFromFile()
{
    load(_data);
    load(_friends);
    load(_tutorial);
    load(_inbox);
    claimWhatWasPaid();
}

// A cut between the two writes of a claim left its reward in the data part and the message in the inbox.
void Data_UserState::claimWhatWasPaid()
{
    std::vector<S_NETWORK_MESSAGE>& paid = _data->messagesPaid;
    if (paid.empty())
        return;
    for (const S_NETWORK_MESSAGE& message : paid) {
        // The check decides only about the log. The claim is made either way, also for a message
        // that the inbox already holds as claimed.
        if (!_inbox->isClaimed(message))
            engine::log("Inbox: message %s from %s was paid before a cut; it is claimed now and not paid again",
                        message.messageId.c_str(), message.senderId.c_str());
        _inbox->claimMessage(message);
    }
    // The inbox is saved before the list is cleared. After a cut between the two saves, the data
    // file still names the messages and the next load repeats the claims; in the other order a
    // claim could be lost.
    _inbox->serializeToDisk();
    paid.clear();
    _data->serializeToDisk();
}

void Data_UserState::serializeToDisk(E_USER_DATA_TYPE part, bool upload)
{
    switch (part) {
    case E_USER_DATA_TYPE::eData: _data->serializeToDisk(); break;
    case E_USER_DATA_TYPE::eFriends: _friends->serializeToDisk(); break;
    case E_USER_DATA_TYPE::eTutorial: _tutorial->serializeToDisk(); break;
    case E_USER_DATA_TYPE::eInbox: _inbox->serializeToDisk(); break;
    default: break;
    }
    // A type that matches no case writes nothing, but the upload is still announced.
    if (upload)
        profileListener().onSavedForUpload();
}

void Data_UserState::ensureBackwardCompatibility()
{
    for (IUserState* part : parts())
        part->ensureBackwardCompatibility();
}

void Data_UserState::updateFromNetworkDiff(NetworkDiff* answer)
{
    if (!answer)
        return;
    for (IUserState* part : parts())
        part->updateFromNetworkDiff(answer);
}

void Data_UserState::reset()
{
    for (IUserState* part : parts())
        part->reset();
    deserializeFromFile();
}

void Data_UserState::resetFacebookLogout()
{
    reset();
}

// The parts are loaded one by one here, so claimWhatWasPaid does not run as it does in a full
// load.
void Data_UserState::resetFacebookLogin()
{
    startOver(_data);
    startOver(_tutorial);
    startOver(_inbox);
    profileListener().onStartedOverForSignIn();
}

void Data_UserState::resetUserFriends()
{
    startOver(_friends);
    startOver(_inbox);
}

void Data_UserState::end()
{
    _data.reset();
    _tutorial.reset();
    _friends.reset();
    _inbox.reset();
}

} // namespace game
