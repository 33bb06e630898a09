/*
 * Keeps the messages received, those waiting to be sent and those claimed, and saves all three in
 * one file. Claiming moves a message from the received list to the claimed one, where it keeps a
 * later answer that still lists the message from bringing it back. Once an answer no longer lists
 * it, the claim is forgotten. Methods that change the lists in memory don't save, so the caller
 * has to do that.
 */
#include "data/profile/Data_UserStateInbox.h"

#include "core/constants/ProfileKeys.h"
#include "data/profile/ProfileFile.h"
#include "engine/io/PropertyList.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

ValueVector writeMessages(const std::vector<S_NETWORK_MESSAGE>& messages)
{
    ValueVector list;
    for (const S_NETWORK_MESSAGE& message : messages) {
        list.emplace_back(ValueMap{
            {C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID, message.localId},
            {C_UD_KEY_INBOX_SENDER_ID, message.senderId},
            {C_UD_KEY_INBOX_RECIPIENT_ID, message.recipientId},
            {C_UD_KEY_INBOX_MESSAGE_ID, message.messageId},
            {C_UD_KEY_INBOX_MESSAGE_DATE, message.sentDate},
            {C_UD_KEY_INBOX_CUSTOM_DATA, message.data},
            {C_UD_KEY_INBOX_TYPE, toInt(message.type)},
        });
    }
    return list;
}

std::vector<S_NETWORK_MESSAGE> readMessages(SaveReader& file, const std::string& key)
{
    constexpr profile::Range kTypes{toInt(E_MAIL_MESSAGE_TYPE::eNil), toInt(E_MAIL_MESSAGE_TYPE::eGoldGift)};
    std::vector<S_NETWORK_MESSAGE> messages;
    for (const Value& element : file.arrayAt(key)) {
        // Counts the messages accepted so far, not the elements seen, so skipped ones use up no
        // room. A list of exactly kMostMessages ends before this test is reached again and needs
        // no repair.
        if (messages.size() == Data_UserStateInbox::kMostMessages) {
            // Dropping the rest counts as a repair, so deserializeFromDisk() saves the shortened
            // list at once.
            file.repair(key, "more messages than a player can have friends; the rest are dropped");
            break;
        }
        const ValueMap* found = file.entryDictionary(element, key);
        if (!found)
            continue;
        const ValueMap& entry = *found;
        const auto text = [&](const std::string& field) {
            return file.text(valueAt(entry, field), profile::keyPath(key, field));
        };
        const Value& type = valueAt(entry, C_UD_KEY_INBOX_TYPE);
        messages.push_back({
            .localId = file.integer(valueAt(entry, C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID),
                                    profile::keyPath(key, C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID), 0),
            .senderId = text(C_UD_KEY_INBOX_SENDER_ID),
            .recipientId = text(C_UD_KEY_INBOX_RECIPIENT_ID),
            .messageId = text(C_UD_KEY_INBOX_MESSAGE_ID),
            .sentDate = text(C_UD_KEY_INBOX_MESSAGE_DATE),
            .data = text(C_UD_KEY_INBOX_CUSTOM_DATA),
            .type = static_cast<E_MAIL_MESSAGE_TYPE>(
                file.state(type, profile::keyPath(key, C_UD_KEY_INBOX_TYPE), 0, kTypes)),
        });
    }
    return messages;
}

} // namespace

std::string Data_UserStateInbox::getPath() const
{
    return profile::getPathOf("UserStateInbox.plist");
}

void Data_UserStateInbox::serializeToDisk()
{
    ValueMap stored{
        {C_UD_KEY_INBOX_MESSAGES_RECIEVED, writeMessages(_received)},
        {C_UD_KEY_INBOX_MESSAGES_TO_SEND, writeMessages(_outgoing)},
        {C_UD_KEY_INBOX_MESSAGES_CLAIMED, writeMessages(_claimed)},
        {C_UD_KEY_INBOX_VERSION, _version},
        {C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID, _nextLocalId},
    };
    PropertyList::save(getPath(), std::move(stored));
}

void Data_UserStateInbox::deserializeFromDisk()
{
    SaveReader file(getPath(), kLargestFileBytes);
    _received = readMessages(file, C_UD_KEY_INBOX_MESSAGES_RECIEVED);
    _outgoing = readMessages(file, C_UD_KEY_INBOX_MESSAGES_TO_SEND);
    _claimed = readMessages(file, C_UD_KEY_INBOX_MESSAGES_CLAIMED);
    _version = file.integerAt(C_UD_KEY_INBOX_VERSION, kUnknownVersion);
    _nextLocalId = file.integerAt(C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID, kFirstLocalId);
    // What was read is saved at once, so that the damage is told once.
    if (file.hasRepairs())
        serializeToDisk();
}

void Data_UserStateInbox::reset()
{
    // The counter for local ids is left alone, so messages queued after a reset don't reuse the
    // ids given out before it.
    _received.clear();
    _outgoing.clear();
    _claimed.clear();
    profile::removeFile(getPath());
}

// With A and B claimed, an answer of B and C leaves B claimed and C received: the claim on A is
// forgotten, and B isn't shown again.
void Data_UserStateInbox::updateMessagesRecieved(int version, std::vector<S_NETWORK_MESSAGE> messages)
{
    // Has to run before the answer is filtered. Afterwards the answer would hold no claimed
    // message, every claim would look outdated, and the next answer could bring those messages
    // back.
    std::erase_if(_claimed,
                  [&](const S_NETWORK_MESSAGE& claimed) { return std::ranges::count(messages, claimed) == 0; });
    std::erase_if(messages, [&](const S_NETWORK_MESSAGE& message) { return isClaimed(message); });
    _received = std::move(messages);
    _version = version;
}

void Data_UserStateInbox::deleteMessage(const S_NETWORK_MESSAGE& message)
{
    // Erasing moves the list's elements, and `message` may be one of them.
    std::erase(_received, S_NETWORK_MESSAGE(message));
}

void Data_UserStateInbox::claimMessage(const S_NETWORK_MESSAGE& message)
{
    // A second claim of the same message adds nothing. The copy is made before the deletion
    // because `message` may refer to an element of the received list, which the deletion moves or
    // destroys.
    if (!isClaimed(message))
        _claimed.push_back(message);
    deleteMessage(message);
}

bool Data_UserStateInbox::isClaimed(const S_NETWORK_MESSAGE& message) const
{
    return std::ranges::count(_claimed, message) > 0;
}

void Data_UserStateInbox::addMessageToSend(S_NETWORK_MESSAGE message)
{
    // Overwrites any local id that the caller set. If the next id is 7, the message gets 7 and the
    // counter moves to 8. The counter is saved along with the messages, so numbering goes on after
    // a restart.
    message.localId = _nextLocalId++;
    _outgoing.push_back(std::move(message));
}

void Data_UserStateInbox::removeMessageToSend(int localId)
{
    // The local id is what identifies a message waiting to be sent. An id that isn't in the list
    // changes nothing, so removing it twice does no harm.
    std::erase_if(_outgoing, [&](const S_NETWORK_MESSAGE& message) { return message.localId == localId; });
}

} // namespace game
