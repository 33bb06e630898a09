/*
 * Gathers changes of the profile in a NetworkDiff and carries the amounts through a consumables
 * file. The merge methods add amounts up and combine progress entry by entry. For saving,
 * getJSON_Consumables turns the sums, the push in flight and two sets of balances into one string,
 * which writeConsumablesFile stores under a single key. createWithFile goes the other way:
 * checkConsumables reports damage in the raw text first, then initWithJSON_Consumables fills the
 * object. Levels, jewels, crates and messages are not part of that file.
 */
#include "data/sync/NetworkDiff.h"

#include "core/constants/GameConstants.h"
#include "core/constants/ProfileKeys.h"
#include "core/utils/StoredTime.h"
#include "data/ContentJson.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/base/Numbers.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kConsumablesKey = "Value";
// The push in flight, beside the amounts.
constexpr const char* kPushCodeKey = "PushCode";
constexpr const char* kPushAmountKey = "PushAmount";
constexpr const char* kPushBalanceKey = "PushBalance";
// The profile's balances that the amounts were written against, by code.
constexpr const char* kLocalBalancesKey = "LocalBalances";
// The backend's balances as the last reconciliation left them, by code.
constexpr const char* kBackendBalancesKey = "BackendBalances";

void add(S_VG_VALUE& sum, const S_VG_VALUE& change)
{
    sum.amount = saturatingAdd(sum.amount, change.amount);
}

/// The key of the first damaged part of a push in flight; null when there is none or it is whole.
const char* findPushFault(const JsonValue& amounts)
{
    const JsonValue& code = json::getMember(amounts, kPushCodeKey);
    // Without a code there is no push, so the other two keys are not even looked at.
    if (code.IsNull() || (code.IsString() && code.GetStringLength() == 0))
        return nullptr;
    if (!code.IsString() || !isPushableCode(json::asString(code)))
        return kPushCodeKey;
    // An amount of 0 would leave the balance before and after the push equal, and no later balance
    // could tell whether it was booked. With code "GD", amount 0 and balance 200, the result is
    // "PushAmount"; with amount -50 it is null.
    const JsonValue& amount = json::getMember(amounts, kPushAmountKey);
    if (!amount.IsInt() || amount.GetInt() == 0)
        return kPushAmountKey;
    const JsonValue& balance = json::getMember(amounts, kPushBalanceKey);
    if (!balance.IsInt() || balance.GetInt() < 0 || balance.GetInt() > C_CURRENCY_BALANCE_MAX)
        return kPushBalanceKey;
    return nullptr;
}

/// Whether a recorded balance is one of the backend's, within the range of any balance.
bool isSoundBalance(const JsonValue& code, const JsonValue& balance)
{
    return isPushableCode(json::asString(code)) && balance.IsInt() && balance.GetInt() >= 0 &&
           balance.GetInt() <= C_CURRENCY_BALANCE_MAX;
}

/// A damaged recorded balance is left out, so that its amount is settled as in a file that names none.
void checkBalances(SaveReader& file, const JsonValue& amounts, const char* key, const char* what)
{
    // Names the damaged place in the report, such as "Value/LocalBalances" for the whole set or
    // "Value/LocalBalances/GD" for one balance.
    const std::string where = std::string(kConsumablesKey) + "/" + key;
    const JsonValue& balances = json::getMember(amounts, key);
    // A file may leave the balances out, so their absence is no damage.
    if (balances.IsNull())
        return;
    if (!balances.IsObject()) {
        file.repair(where, std::string("the ") + what + " balances are no object; none is compared with the profile");
        return;
    }
    for (const auto& [code, balance] : json::asMembers(balances)) {
        if (!isSoundBalance(code, balance))
            file.repair(where + "/" + json::asString(code),
                        std::string("the ") + what + " balance is damaged; it is not compared with the profile");
    }
}

/// Only the sound ones.
BalancesByCode readBalances(const JsonValue& amounts, const char* key)
{
    // Uses the same test as checkBalances, so the entries left out here are those reported there.
    // A balance of 0 is sound and is kept, which differs from a code that is missing.
    BalancesByCode balances;
    for (const auto& [code, balance] : json::asMembers(json::getMember(amounts, key))) {
        if (isSoundBalance(code, balance))
            balances[json::asString(code)] = balance.GetInt();
    }
    return balances;
}

// Takes the caller's allocator because the result becomes part of the caller's JSON; the allocator
// has to outlive both.
JsonValue writeBalances(const BalancesByCode& balances, JsonAllocator& allocator)
{
    content::ObjectWriter written(allocator);
    for (const auto& [code, balance] : balances)
        written.add(code.c_str(), balance);
    return written.finish();
}

/// The pending amounts are whole numbers of either sign; any other is logged. A push in flight is the code of one of
/// the backend's balances, an amount other than 0 and the balance before it; with any of them damaged, no push counts
/// as pending. Tells whether the push may be taken.
bool checkConsumables(SaveReader& file, const std::string& text)
{
    // Empty text is what writeConsumablesFile stores for a null difference, so it is no damage.
    if (text.empty())
        return true;
    const JsonDocument amounts = json::parse(text);
    if (amounts.HasParseError() || !amounts.IsObject()) {
        file.repair(kConsumablesKey, "the pending amounts are no JSON object; nothing is pending");
        // The result speaks only of the push. Text that does not parse is turned away later by
        // initWithJSON_Consumables.
        return true;
    }
    const auto where = [](const char* key) { return std::string(kConsumablesKey) + "/" + key; };
    // Only reports; the values themselves are read in initWithJSON_Consumables. A missing amount
    // is fine. 2.5 or 3000000000 is a number but no int and gets the first message, while the
    // string "7" gets the second.
    for (const std::string& key : {C_UD_KEY_SOFT_CURRENCY, C_UD_KEY_HARD_CURRENCY, C_UD_KEY_RARE_CURRENCY,
                                   C_UD_KEY_BONUSES_HAMMER, C_UD_KEY_BONUSES_POWER}) {
        const JsonValue& amount = json::getMember(amounts, key);
        if (amount.IsNull() || amount.IsInt())
            continue;
        const std::string held = NetworkHelpers_PlayFab::getJSONString(amount);
        file.repair(where(key.c_str()), "the amount " + held +
                                            (amount.IsNumber() ? " is no whole number within range; it reads as 0"
                                                               : " is no number; it reads as 0"));
    }
    checkBalances(file, amounts, kLocalBalancesKey, "local");
    checkBalances(file, amounts, kBackendBalancesKey, "backend's");

    // Only a damaged push changes the result. Dropping it loses no amount, since the sums still
    // include the amount of a push in flight.
    const char* fault = findPushFault(amounts);
    if (fault)
        file.repair(where(fault), "the push in flight is damaged; no push is pending");
    return !fault;
}

} // namespace

NetworkDiff* NetworkDiff::create()
{
    return makeAutoreleased<NetworkDiff>();
}

void NetworkDiff::mergeSoftCurrency(const S_VG_VALUE& change)
{
    add(softCurrency, change);
}

void NetworkDiff::mergeHardCurrency(const S_VG_VALUE& change)
{
    add(hardCurrency, change);
}

void NetworkDiff::mergeRareCurrency(const S_VG_VALUE& change)
{
    add(rareCurrency, change);
}

void NetworkDiff::mergeBonus(E_BONUS_TYPE bonus, const S_VG_VALUE& change)
{
    // The first change of a bonus creates its entry with an amount of 0, to which the change is
    // added.
    add(bonuses[bonus], change);
}

void NetworkDiff::mergeLevel(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result)
{
    // try_emplace stores the result only when the level has none yet; bestWith then changes
    // nothing. Otherwise state and score are compared separately: a replay scoring 200 over a
    // stored 300 keeps 300, but a better state from that replay still counts.
    S_USER_LEVEL_STATE& stored = levels[world].try_emplace(level, result).first->second;
    stored = stored.bestWith(result);
}

void NetworkDiff::mergeJewelSystem(int jewelId, const S_JEWEL_SYSTEM_DIFF& jewel)
{
    const Data_GameConfig* config = Data_GameConfig::getInstance();
    // For an unknown id the configuration answers with a record whose id is kNoJewelId.
    if (config->getJewelCFGByID(jewelId).id == kNoJewelId)
        return;

    S_JEWEL_SYSTEM_DIFF& stored = jewels.try_emplace(jewelId, jewel).first->second;
    // Each field is compared on its own, so the merged entry can take its level from one side and
    // its count from the other. With level 3 stored, 9 arriving and a highest level of 7, the
    // entry becomes 7.
    if (jewel.level > stored.level)
        stored.level = std::min(jewel.level, config->getCFGJJewelSystem().maxLevel);
    if (jewel.collected > stored.collected)
        stored.collected = std::max(0, jewel.collected);
    stored.timeStart = std::max(stored.timeStart, jewel.timeStart);
    stored.timeEnd = std::max(stored.timeEnd, jewel.timeEnd);
}

void NetworkDiff::mergeMessageToDelete(const S_NETWORK_MESSAGE& message)
{
    const auto matches = [&](const S_NETWORK_MESSAGE_DELETE& entry) { return entry.messageId == message.messageId; };
    // Keeps one entry for each message id, however often the message is merged.
    if (std::ranges::none_of(messagesToDelete, matches))
        messagesToDelete.push_back({message.messageId});
    if (message.type != E_MAIL_MESSAGE_TYPE::eGoldGift)
        return;
    // Searches the list again because the entry may be new or from an earlier call. The set takes
    // a sender only once, so a repeated merge adds no second reward.
    for (S_NETWORK_MESSAGE_DELETE& entry : messagesToDelete) {
        if (matches(entry))
            entry.rewardedFriendIds.insert(message.senderId);
    }
}

void NetworkDiff::mergeTimeInitialRun(int time)
{
    // 0 means no time on either side: it never replaces a stored time, and a stored 0 gives way to
    // whatever other time arrives first.
    if (time != 0 && (_timeInitialRun == 0 || stored32::isEarlier(time, _timeInitialRun)))
        _timeInitialRun = time;
}

void NetworkDiff::mergeFriendsProgress(const FriendsProgress& progress)
{
    for (const auto& [world, resultsByLevel] : progress) {
        // Results are appended without a search for the same player, so merging one batch twice
        // would list its results twice.
        for (const auto& [level, results] : resultsByLevel)
            std::ranges::copy(results, std::back_inserter(_friendsProgress[world][level]));
    }
}

std::string NetworkDiff::getJSON_Consumables(const BalancesByCode& localBalances)
{
    // Declared before the writer so that it is destroyed after it; the nested balances are built
    // from it too.
    JsonAllocator allocator;
    content::ObjectWriter amounts(allocator);
    // Looking a bonus up with [] inserts a zero amount when it has not changed yet, which is why
    // this method cannot be const.
    amounts.add(C_UD_KEY_SOFT_CURRENCY.c_str(), softCurrency.amount)
        .add(C_UD_KEY_HARD_CURRENCY.c_str(), hardCurrency.amount)
        .add(C_UD_KEY_RARE_CURRENCY.c_str(), rareCurrency.amount)
        .add(C_UD_KEY_BONUSES_HAMMER.c_str(), bonuses[E_BONUS_TYPE::eHammer].amount)
        .add(C_UD_KEY_BONUSES_POWER.c_str(), bonuses[E_BONUS_TYPE::eSpawnPower].amount);
    // The three push keys are written together or not at all; a reader takes a missing code as no
    // push.
    if (currencyPush) {
        amounts.add(kPushCodeKey, currencyPush->code)
            .add(kPushAmountKey, currencyPush->amount)
            .add(kPushBalanceKey, currencyPush->balanceBefore);
    }
    if (!localBalances.empty())
        amounts.add(kLocalBalancesKey, writeBalances(localBalances, allocator));
    if (!backendBalances.empty())
        amounts.add(kBackendBalancesKey, writeBalances(backendBalances, allocator));
    return NetworkHelpers_PlayFab::getJSONString(amounts.finish());
}

// Replaces the amounts instead of adding to them, so what this object had pending is gone.
// recordedLocalBalances stays as it was, and so does the progress.
void NetworkDiff::takeAmountsOf(const NetworkDiff& other)
{
    hardCurrency = other.hardCurrency;
    softCurrency = other.softCurrency;
    rareCurrency = other.rareCurrency;
    bonuses = other.bonuses;
    currencyPush = other.currencyPush;
    backendBalances = other.backendBalances;
}

bool NetworkDiff::initWithJSON_Consumables(const std::string& text)
{
    const JsonDocument amounts = json::parse(text);
    // Empty text fails to parse as well, so a file written for a null difference is refused here.
    if (amounts.HasParseError())
        return false;
    softCurrency.amount = content::getInt(amounts, C_UD_KEY_SOFT_CURRENCY);
    hardCurrency.amount = content::getInt(amounts, C_UD_KEY_HARD_CURRENCY);
    rareCurrency.amount = content::getInt(amounts, C_UD_KEY_RARE_CURRENCY);
    // The check keeps a bonus that the file does not name from gaining an entry in the map.
    if (json::has(amounts, C_UD_KEY_BONUSES_HAMMER))
        bonuses[E_BONUS_TYPE::eHammer].amount = content::getInt(amounts, C_UD_KEY_BONUSES_HAMMER);
    if (json::has(amounts, C_UD_KEY_BONUSES_POWER))
        bonuses[E_BONUS_TYPE::eSpawnPower].amount = content::getInt(amounts, C_UD_KEY_BONUSES_POWER);
    // Takes the push without testing its parts; createWithFile drops it again when
    // checkConsumables found it damaged.
    if (std::string code = json::getString(amounts, kPushCodeKey, ""); !code.empty()) {
        currencyPush = S_CURRENCY_PUSH{std::move(code), content::getInt(amounts, kPushAmountKey),
                                       content::getInt(amounts, kPushBalanceKey)};
    }
    recordedLocalBalances = readBalances(amounts, kLocalBalancesKey);
    backendBalances = readBalances(amounts, kBackendBalancesKey);
    return true;
}

// The raw text is checked before it is parsed into the object, because the object no longer shows
// which values were damaged or what they held.
NetworkDiff* NetworkDiff::createWithFile(const std::string& fileName)
{
    SaveReader file(profile::getPathOf(fileName));
    const std::string text = file.textAt(kConsumablesKey);
    const bool pushSound = checkConsumables(file, text);
    NetworkDiff* stored = makeWith<NetworkDiff>(&NetworkDiff::initWithJSON_Consumables, text);
    // Has to come before the write below, or the damaged push would be saved again.
    if (stored && !pushSound)
        stored->currencyPush.reset();
    // What was read is written back at once, so that the damage is told once.
    if (stored && file.hasRepairs())
        writeConsumablesFile(fileName, stored, stored->recordedLocalBalances);
    return stored;
}

void NetworkDiff::writeConsumablesFile(const std::string& fileName, NetworkDiff* diff,
                                       const BalancesByCode& localBalances)
{
    // The JSON is stored as a string inside the property list, not as nested entries, so
    // createWithFile parses it separately.
    PropertyList::save(profile::getPathOf(fileName),
                       ValueMap{{kConsumablesKey, diff ? diff->getJSON_Consumables(localBalances) : std::string()}});
}

} // namespace game
