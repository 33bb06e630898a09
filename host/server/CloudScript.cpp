/*
 * Runs the game's cloud functions on the accounts in memory. runCloudScript finds the function by
 * name in a table, and the function reads its argument and changes the player's account or, for a
 * message, the recipient's. An upload goes through updateDiff into the stored profile, where
 * keepBest and mergeElement call each other down the nested values. The inbox functions share
 * inboxVersion, which rises with each delivery and deletion, so that viewMessages can tell whether
 * the game's copy is out of date.
 */
#include "server/CloudScript.h"

#include "backend/PlayFabBaseModel.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace server {

using namespace engine;
using backend::PlayFabBaseModel;

namespace {

// The one promo code, which each account can redeem once.
constexpr const char* kPromoCode = "WREN";
constexpr int kPromoDiamonds = 25;
constexpr const char* kGoldGiftType = "10";

// The result refers into `object`, so `object` must outlive it. A missing key reads as null, which
// the callers test for.
const Value& memberOf(const Value& object, const std::string& key)
{
    return valueAt(object.asValueMap(), key);
}

/// What tells the elements of a list apart: a number is itself, and an object has an "ID" or else a "Level".
const Value& identityOf(const Value& element)
{
    if (element.getType() != Value::Type::eMap)
        return element;
    return memberOf(element, memberOf(element, "ID").isNull() ? "Level" : "ID");
}

// Declared ahead because mergeElement and keepBest call each other.
void keepBest(Value& stored, const Value& sent);

// An element whose identity is not yet in the list is appended. With {"Level": 0, "Score": 2000}
// stored, a sent {"Level": 0, "Score": 2450} has the same identity and level, so keepBest raises
// the score to 2450.
void mergeElement(ValueVector& list, const Value& sent)
{
    const auto stored = std::ranges::find(list, identityOf(sent), identityOf);
    if (stored == list.end()) {
        list.push_back(sent);
        return;
    }
    // A jewel's upgrade times belong to its level.
    const int storedLevel = memberOf(*stored, "Level").asInt();
    // A higher level replaces the element whole, so that larger times of the old level cannot
    // outlast it; a lower level is dropped. Elements told apart by "Level" have equal levels here
    // and go on to keepBest.
    const int sentLevel = memberOf(sent, "Level").asInt();
    if (sentLevel > storedLevel)
        *stored = sent;
    else if (sentLevel == storedLevel)
        keepBest(*stored, sent);
}

/// Progress only rises, so the zeros that stand for unset fields in an upload change nothing.
void keepBest(Value& stored, const Value& sent)
{
    // Members that the upload leaves out stay as they are. A key new to the profile starts as null
    // and so takes the first plain value sent, even a zero.
    if (sent.getType() == Value::Type::eMap) {
        for (const auto& [key, member] : sent.asValueMap())
            keepBest(stored.editValueMap()[key], member);
    } else if (sent.getType() == Value::Type::eVector) {
        for (const Value& element : sent.asValueVector())
            mergeElement(stored.editValueVector(), element);
    } else if (stored.isNull() || sent.asDouble() > stored.asDouble()) {
        stored = sent;
    }
}

/// The game sends these times as their low 32 bits, so the earlier of two is told across the wrap of 2038.
void keepEarliest(Value& stored, const Value& sent)
{
    const auto storedTime = static_cast<std::uint32_t>(memberOf(stored, "Int32").asInt());
    const auto sentTime = static_cast<std::uint32_t>(memberOf(sent, "Int32").asInt());
    // Zero means unset on either side. With 2147483600 stored, a time 96 seconds later arrives as
    // the negative -2147483600; the unsigned difference is still 96, so it counts as later and is
    // not taken.
    if (sentTime != 0 && (storedTime == 0 || static_cast<std::int32_t>(sentTime - storedTime) < 0))
        stored = sent;
}

std::vector<std::string> splitIds(const std::string& list)
{
    std::vector<std::string> ids;
    std::istringstream stream(list);
    // An empty list gives no ids at all, which collectFriends relies on to see that nobody is
    // left.
    for (std::string id; std::getline(stream, id, ',');)
        ids.push_back(id);
    return ids;
}

/// A gold gift is one message for all the friends found, each of whom the player collects alone; the message goes
/// with the last of them.
bool collectFriends(Value& gift, const Value& rewarded)
{
    // "1001,1002,1003" with 1002 rewarded becomes "1001,1003" and the answer is true: the message
    // stays. False means that no friend is left and the caller must erase it.
    std::vector<std::string> ids = splitIds(memberOf(gift, "Data").asString());
    for (const Value& id : rewarded.asValueVector())
        std::erase(ids, id.asString());
    if (ids.empty())
        return false;
    std::string data;
    for (const std::string& id : ids)
        data += (data.empty() ? "" : ",") + id;
    gift.editValueMap()["Data"] = data;
    return true;
}

// Messages are matched by identity, and one that is no longer in the inbox is skipped without
// raising the version, so a repeated deletion does no harm.
void deleteMessages(Account& player, const Value& messages)
{
    for (const Value& message : messages.asValueVector()) {
        const auto kept = std::ranges::find(player.inbox, identityOf(message), identityOf);
        if (kept == player.inbox.end())
            continue;
        const Value& rewarded = memberOf(message, "FriendsRewardIDs");
        const bool isGift = memberOf(*kept, "Type").asString() == kGoldGiftType;
        // The order of the tests matters, since collectFriends rewrites the gift's "Data". It runs
        // only for a gold gift that names rewarded friends; any other message is erased at once.
        if (!isGift || rewarded.isNull() || !collectFriends(*kept, rewarded))
            player.inbox.erase(kept);
        // Raised for a gift that only shrank too, so that the next viewMessages sends its new
        // "Data".
        ++player.inboxVersion;
    }
}

// Merges an upload into the profile and answers with the whole profile, not just what changed. A
// member may come as JSON text, which is parsed first, and each goes back as JSON text.
Value updateDiff(const ValueMap& upload, Account& player, Accounts&)
{
    for (const auto& [key, sent] : upload) {
        const bool isText = sent.getType() == Value::Type::eString;
        const Value value = isText ? PlayFabBaseModel::fromJSONString(sent.asString()) : sent;
        if (key == "DeleteMessages")
            deleteMessages(player, value);
        else if (key == "PlayerSince" || key == "TimeInitialRun")
            keepEarliest(player.profile[key], value);
        else if (key != "DataVersion" && key != "SDKVersion")
            keepBest(player.profile[key], value);
    }

    ValueMap data;
    for (const auto& [key, value] : player.profile) {
        // Looking a key up in the profile creates it as null, and it stays so when, for instance,
        // the time sent was zero; such entries are left out.
        if (!value.isNull())
            data[key] = PlayFabBaseModel::toJSONString(value);
    }
    // The revision rises with every call, even when the upload changed nothing.
    return ValueMap{{"DataVersion", ++player.revision}, {"Data", std::move(data)}};
}

// Level 3 with the prefix "L" goes to the board "L3". Entries are appended in the order of the
// friend list, not sorted by score.
void addScores(ValueMap& boards, const std::string& prefix, const Value& levels, const Account& owner)
{
    for (const Value& level : levels.asValueVector()) {
        // Tested before the board is looked up, so that a level without a score leaves no empty
        // board.
        if (const Value& score = memberOf(level, "Score"); score.asInt() > 0) {
            Value& board = boards[prefix + memberOf(level, "Level").asString()];
            board.editValueVector().emplace_back(ValueMap{{"Score", score}, {"PlayFabID", owner.getPlayerId()}});
        }
    }
}

// Only the ids in "friendList" are read: the caller's own scores appear only if its id is among
// them. Unknown ids are passed over.
Value getLeaderboard(const ValueMap& argument, Account&, Accounts& accounts)
{
    ValueMap boards;
    for (const Value& id : valueAt(argument, "friendList").asValueVector()) {
        const Account* owner = findAccount(accounts, id.asString());
        if (!owner)
            continue;
        addScores(boards, "L", valueAt(owner->profile, "LevelsMap"), *owner);
        for (const Value& world : valueAt(owner->profile, "SubLevelsMap").asValueVector())
            addScores(boards, memberOf(world, "ID").asString(), memberOf(world, "LevelsMap"), *owner);
    }
    return PlayFabBaseModel::toJSONString(std::move(boards));
}

Value viewMessages(const ValueMap& argument, Account& player, Accounts&)
{
    // Compared for equality, so a game whose number is higher than the stored one also gets the
    // whole inbox.
    if (valueAt(argument, "InboxVersion").asInt() == player.inboxVersion)
        return ValueMap{};
    const ValueMap inbox = {{"InboxVersion", player.inboxVersion}, {"Messages", player.inbox}};
    return ValueMap{{"Inbox", PlayFabBaseModel::toJSONString(inbox)}};
}

std::string getDateText()
{
    const std::tm now = Clock::toUtc(Clock::now());
    return (std::ostringstream() << std::put_time(&now, "%FT%TZ")).str();
}

// The raised version doubles as the message's ID: an inbox at version 4 gets message "5".
// Deletions raise the version as well and nothing here lowers it, so an ID is not given out twice.
void deliver(const Value& message, const Account& sender, Account& recipient)
{
    recipient.inbox.emplace_back(ValueMap{
        {"ID", std::to_string(++recipient.inboxVersion)},
        {"FromUserId", sender.userId},
        {"Type", memberOf(message, "Type")},
        {"Data", memberOf(message, "Data")},
        {"Sent", getDateText()},
    });
}

// A message to nobody is acknowledged too, or the game would send it for ever; so is a gold gift, which only the
// backend gives.
Value sendMessages(const ValueMap& argument, Account& player, Accounts& accounts)
{
    ValueVector sent;
    for (const Value& message : valueAt(argument, "messageList").asValueVector()) {
        Account* recipient = findAccount(accounts, memberOf(message, "RecipientId").asString());
        if (recipient && memberOf(message, "Type").asString() != kGoldGiftType)
            deliver(message, player, *recipient);
        sent.push_back(memberOf(message, "CustomID"));
    }
    return ValueMap{{"SentMessages", std::move(sent)}};
}

// The game credits the items itself, and then pushes the amounts like any other gain.
Value redeemCoupon(const ValueMap& argument, Account& player, Accounts&)
{
    const Value& code = valueAt(argument, "CouponCode");
    ValueVector items;
    // A wrong code and one already redeemed both give an empty list. The code is noted in the
    // account, which is what stops a second use.
    if (code.asString() == kPromoCode && std::ranges::count(player.redeemedCodes, code) == 0) {
        player.redeemedCodes.push_back(code);
        items.emplace_back(ValueMap{{"ItemClass", "Diamonds"}, {"RemainingUses", kPromoDiamonds}});
    }
    return ValueMap{{"GrantedItems", std::move(items)}};
}

} // namespace

// An unknown name gives nullopt, which the caller can tell from a function's empty answer. Names
// must match exactly, capitals included.
std::optional<Value> runCloudScript(const std::string& function, const ValueMap& argument, Account& player,
                                    Accounts& accounts)
{
    static const std::map<std::string, Value (*)(const ValueMap&, Account&, Accounts&)> kFunctions = {
        {"updateDiff", updateDiff},     {"GetLeaderboard", getLeaderboard}, {"viewMessages", viewMessages},
        {"sendMessages", sendMessages}, {"redeemCoupon", redeemCoupon},
    };
    if (!kFunctions.contains(function))
        return std::nullopt;
    return kFunctions.at(function)(argument, player, accounts);
}

} // namespace server
