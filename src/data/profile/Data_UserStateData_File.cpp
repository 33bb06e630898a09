// How the main part of the profile is saved and loaded.

#include "core/constants/ProfileKeys.h"
#include "core/utils/StoredTime.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/ProfileFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

const S_CFG_EXCHANGE_AND_CURRENCY& economy()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
}

ValueVector writeIds(const std::set<int>& ids)
{
    return {ids.begin(), ids.end()};
}

// Adds to whatever the set already holds and clears nothing. An element that yields no number is
// passed over, and repeats collapse in the set: a stored list of 3, 5, 3 leaves 3 and 5.
void readIds(SaveReader& file, const std::string& key, std::set<int>& ids)
{
    for (const Value& id : file.arrayAt(key)) {
        if (const std::optional<int> number = file.entry(id, key, profile::kCountRange))
            ids.insert(*number);
    }
}

// Each level goes under its number written as decimal text, so level 12 has the key "12".
// readWorld() turns that text back with numberedKey(), so the two must keep to the same form.
ValueMap writeLevels(const LevelStates& records)
{
    ValueMap entries;
    for (const auto& [level, record] : records) {
        entries[std::to_string(level)] =
            ValueMap{{C_UD_KEY_LEVELS_STATE, toInt(record.state)}, {C_UD_KEY_LEVELS_SCORE, record.score}};
    }
    return entries;
}

// A level entry with a damaged state still counts as open, with its score read on its own, and a
// damaged score gives 0 without touching the state.
S_USER_LEVEL_STATE readLevel(SaveReader& file, const Value& stored, const std::string& key)
{
    // The integer is cast to the enumeration below, so this range has to span its stored values. A
    // new state outside these two ends would be treated as damage on the next load.
    constexpr profile::Range kStates{toInt(E_MAP_ITEM_STATE::eLocked), toInt(E_MAP_ITEM_STATE::eThreeStars)};
    const ValueMap& entry = file.dictionary(stored, key);
    const int state = file.state(valueAt(entry, C_UD_KEY_LEVELS_STATE), key + "/" + C_UD_KEY_LEVELS_STATE,
                                 toInt(E_MAP_ITEM_STATE::eOpen), kStates);
    return {static_cast<E_MAP_ITEM_STATE>(state),
            file.integer(valueAt(entry, C_UD_KEY_LEVELS_SCORE), key + "/" + C_UD_KEY_LEVELS_SCORE, 0,
                         profile::kCountRange)};
}

// The two times go out as doubles, which hold whole seconds exactly far beyond 32 bits.
// readJewel() takes them back with real() and truncateTo(), so a change of type here needs the
// same change there.
ValueMap writeJewel(const Data_UserStateJewel& jewel)
{
    return {
        {C_UD_KEY_JEWEL_SYSTEM_ID, jewel.getJewelCFG().id},
        {C_UD_KEY_JEWEL_SYSTEM_LEVEL, jewel.getJewelLevel()},
        {C_UD_KEY_JEWEL_SYSTEM_COLLECTED, jewel.getJewelCollectedStuff()},
        {C_UD_KEY_JEWEL_SYSTEM_TIME_START, static_cast<double>(jewel.getJewelUpgradeTimeStart())},
        {C_UD_KEY_JEWEL_SYSTEM_TIME_END, static_cast<double>(jewel.getJewelUpgradeTimeEnd())},
    };
}

/// Null for a jewel that the configuration does not know.
std::unique_ptr<Data_UserStateJewel> readJewel(SaveReader& file, const ValueMap& entry, const std::string& key)
{
    // Pairs a field's value with its full path, which the reader's calls take as the value's name.
    // The value is a reference, so the bindings below copy the path but not the value, and `entry`
    // has to outlive them.
    const auto at = [&](const std::string& field) -> std::pair<const Value&, std::string> {
        return {valueAt(entry, field), key + "/" + field};
    };
    const auto [id, idKey] = at(C_UD_KEY_JEWEL_SYSTEM_ID);
    const S_CFG_JEWEL& definition =
        Data_GameConfig::getInstance()->getJewelCFGByID(file.integer(id, idKey, kNoJewelId));
    // This test comes before the other fields are read, so a jewel that is dropped adds no repairs
    // for its level, count or times.
    if (definition.id == kNoJewelId)
        return nullptr;

    // The upper end comes from the configuration, not from the file. If the configured maximum is
    // 10, a stored level of 12 is out of range.
    const profile::Range levels{1, Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel};
    const auto [level, levelKey] = at(C_UD_KEY_JEWEL_SYSTEM_LEVEL);
    const auto [collected, collectedKey] = at(C_UD_KEY_JEWEL_SYSTEM_COLLECTED);
    const auto [start, startKey] = at(C_UD_KEY_JEWEL_SYSTEM_TIME_START);
    const auto [end, endKey] = at(C_UD_KEY_JEWEL_SYSTEM_TIME_END);
    auto jewel = std::make_unique<Data_UserStateJewel>(definition);
    jewel->restore({
        .level = file.integer(level, levelKey, 1, levels),
        .collected = file.integer(collected, collectedKey, 0, profile::kCountRange),
        .timeStart = truncateTo<std::time_t>(file.real(start, startKey, 0.0)),
        .timeEnd = truncateTo<std::time_t>(file.real(end, endKey, 0.0)),
    });
    return jewel;
}

} // namespace

/// The file's dictionary on its way to disk, section by section.
struct Data_UserStateData::File {
    // Held by reference, so this object must not outlive the profile. serializeToDisk() makes it
    // on the stack for a single save.
    Data_UserStateData& data;
    ValueMap entries{};

    void writePlayer()
    {
        // A profile without a user still writes all four keys, from an empty record. The next load
        // then makes a user object from them, so a missing user doesn't stay missing across a save
        // and a load.
        const S_SOCIAL_USER user = data._user ? data._user->getUser() : S_SOCIAL_USER{};
        entries[C_UD_KEY_PLAYER_ID] = user.id;
        entries[C_UD_KEY_PLAYER_NAME] = user.userName;
        entries[C_UD_KEY_PLAYER_URL] = user.pictureUrl;
        entries[C_UD_KEY_PLAYER_EMAIL] = user.email;
    }

    void writeValues()
    {
        entries[C_UD_KEY_SOFT_CURRENCY] = data._softCurrency;
        entries[C_UD_KEY_HARD_CURRENCY] = data._hardCurrency;
        entries[C_UD_KEY_RARE_CURRENCY] = data._rareCurrency;
        entries[C_UD_KEY_LIVES] = data._lives;
        entries[C_UD_KEY_TOKEN_CLAIMED] = data._tokensClaimed;
        // The count is unsigned in memory but a plain int in the file. readValues() holds it to
        // kCountRange before it casts it back, so a negative number can't turn into a huge count.
        entries[C_UD_KEY_SESSIONS_PLAYED] = truncateTo<int>(data._sessionCount);
        entries[C_UD_KEY_CURRENT_SHOP_VARIANT_ID] = data._shopVariantId;
        entries[C_UD_KEY_CURRENT_SHOP_VARIANT_FROM_ENGAGE] = data._shopVariantFromEngage;
        entries[C_UD_KEY_LAST_WORLD_PLAYED] = toInt(data.lastWorldPlayed);
        // Stored profiles and the backend hold these times in 32 bits.
        entries[C_UD_KEY_PLAYER_SINCE] = stored32::fromTime(data._playerSince);
        entries[C_UD_KEY_TIME_LAST_LIFE] = stored32::fromTime(data._timeLastLife);
        entries[C_UD_KEY_TIME_INITIAL_RUN] = stored32::fromTime(data._timeInitialRun);
        // Only a profile saved before its starting balances holds this.
        if (data._isNewProfile)
            entries[C_UD_KEY_NEW_PROFILE] = true;
    }

    void writeBonuses()
    {
        // Indexing creates the key, so a profile without bonuses still writes an entry for them.
        ValueMap& counts = entries[C_UD_KEY_BONUSES].editValueMap();
        for (const auto& [bonus, count] : data.bonuses)
            counts[std::to_string(toInt(bonus))] = ValueMap{{C_UD_KEY_BONUSES_AMOUNT, count}};
    }

    // A world without levels or crates gets no key at all. The contains() tests also keep the
    // indexing below them from adding an empty record to the live profile during a save.
    void writeWorld(const profile::WorldKeys& keys)
    {
        if (data.levels.contains(keys.world))
            entries[keys.levels] = writeLevels(data.levels[keys.world]);
        if (data.openedCrates.contains(keys.world))
            entries[keys.crates] = writeIds(data.openedCrates[keys.world]);
    }

    void writeJewels()
    {
        ValueVector& list = entries[C_UD_KEY_JEWEL_SYSTEM].editValueVector();
        for (const auto& jewel : data.jewels) {
            // A jewel that still has the unset id is left out of the file. The others keep the
            // order of the list in memory.
            if (jewel->getJewelCFG().id != profile::kUnsetJewelId)
                list.emplace_back(writeJewel(*jewel));
        }
    }

    // Profiles that never bought anything with a transaction id keep their old form.
    void writeTransactions()
    {
        if (!data.creditedTransactions.empty())
            entries[C_UD_KEY_STORE_TRANSACTIONS] =
                ValueVector(data.creditedTransactions.begin(), data.creditedTransactions.end());
    }

    // Only a claim that a cut may have parted from its reward is kept, so most files keep their old form.
    void writeMessagesPaid()
    {
        // Returning before the indexing below is what keeps the key out of the file, since
        // indexing would create it.
        if (data.messagesPaid.empty())
            return;
        ValueVector& list = entries[C_UD_KEY_INBOX_MESSAGES_PAID].editValueVector();
        for (const S_NETWORK_MESSAGE& message : data.messagesPaid) {
            // Only the sender, the message id and the type are kept, and readMessagesPaid() fills
            // just those three. Any other field of the message is at its default after a load.
            list.emplace_back(ValueMap{
                {C_UD_KEY_INBOX_SENDER_ID, message.senderId},
                {C_UD_KEY_INBOX_MESSAGE_ID, message.messageId},
                {C_UD_KEY_INBOX_TYPE, toInt(message.type)},
            });
        }
    }

    // Retention offers are written even when there are none, while transactions and paid messages
    // leave their keys out when empty.
    void write()
    {
        writePlayer();
        writeValues();
        writeBonuses();
        for (const profile::WorldKeys& keys : profile::getKeptWorlds())
            writeWorld(keys);
        writeJewels();
        entries[C_UD_KEY_RETENTION_OFFERS] = writeIds(data.retentionOffers);
        writeTransactions();
        writeMessagesPaid();
    }
};

/// The file read back section by section; a damaged value gives its default and leaves the others whole.
struct Data_UserStateData::Reader {
    Data_UserStateData& data;
    SaveReader& file;

    // Puts a new user object in place of the old one, so a pointer obtained from getUser() before
    // a load has to be fetched again after it.
    void readPlayer() const
    {
        S_SOCIAL_USER user;
        user.id = file.textAt(C_UD_KEY_PLAYER_ID);
        user.userName = file.textAt(C_UD_KEY_PLAYER_NAME);
        user.pictureUrl = file.textAt(C_UD_KEY_PLAYER_URL);
        user.email = file.textAt(C_UD_KEY_PLAYER_EMAIL);
        data._user = std::make_unique<Data_UserSocial>();
        data._user->init(user, /*isPlayer=*/true);
    }

    void readValues() const
    {
        constexpr profile::Range kWorlds{toInt(E_LEVEL_WORLD_TYPE::eMap), toInt(E_LEVEL_WORLD_TYPE::eScience)};
        // The most lives a file may hold follows the configuration at the time of the load, so a
        // lowered limit also applies to profiles saved before it.
        const profile::Range lives{0, economy().LivesMax};
        data._softCurrency = readBalance(C_UD_KEY_SOFT_CURRENCY, E_CURRENCY_TYPE::eSoft);
        data._hardCurrency = readBalance(C_UD_KEY_HARD_CURRENCY, E_CURRENCY_TYPE::eHard);
        data._rareCurrency = readBalance(C_UD_KEY_RARE_CURRENCY, E_CURRENCY_TYPE::eRare);
        data._lives = file.integerAt(C_UD_KEY_LIVES, 0, lives);
        data._tokensClaimed = file.truthAt(C_UD_KEY_TOKEN_CLAIMED, false);
        data._sessionCount = static_cast<unsigned>(file.integerAt(C_UD_KEY_SESSIONS_PLAYED, 0, profile::kCountRange));
        data._shopVariantId = file.integerAt(C_UD_KEY_CURRENT_SHOP_VARIANT_ID, 0);
        data._shopVariantFromEngage = file.truthAt(C_UD_KEY_CURRENT_SHOP_VARIANT_FROM_ENGAGE, false);
        // The default is first brought into the stored 32-bit form, because integerAt() works on
        // what the file holds. The result then takes the same way back through toTime() whether it
        // was read or defaulted.
        const auto time = [&](const std::string& key, std::time_t fallback) {
            return stored32::toTime(file.integerAt(key, stored32::fromTime(fallback)), Clock::now());
        };
        data._playerSince = time(C_UD_KEY_PLAYER_SINCE, 0);
        data._timeLastLife = time(C_UD_KEY_TIME_LAST_LIFE, 0);
        // Unlike the two times above, which fall back to 0, this one keeps the value it has in
        // memory when the file gives none. The last world played does the same.
        data._timeInitialRun = time(C_UD_KEY_TIME_INITIAL_RUN, data._timeInitialRun);
        data.lastWorldPlayed = static_cast<E_LEVEL_WORLD_TYPE>(
            file.stateAt(C_UD_KEY_LAST_WORLD_PLAYED, toInt(data.lastWorldPlayed), kWorlds));
    }

    // The repair count only tells how many repairs there were in total, so it is compared before
    // and after this one read. If it goes from 2 to 3, this balance was the damaged one, and its
    // currency is noted next to the default that replaces it.
    int readBalance(const std::string& key, E_CURRENCY_TYPE currency) const
    {
        const int repairs = file.repairCount();
        const int balance = file.integerAt(key, 0, profile::kBalanceRange);
        if (file.repairCount() > repairs)
            data._repairedCurrencies.insert(currency);
        return balance;
    }

    /// Any repair among them may have lost a count, so none of them is as saved then.
    void readBonuses() const
    {
        // One flag covers all bonuses, where each currency is noted by itself: a key outside the
        // range can't be tied to the bonus whose count it was.
        const int repairs = file.repairCount();
        readBonusCounts();
        data._bonusesRepaired = file.repairCount() > repairs;
    }

    void readBonusCounts() const
    {
        constexpr profile::Range kBoosters{toInt(E_BONUS_TYPE::eSpawnPower), toInt(E_BONUS_TYPE::eHammer)};
        for (const auto& [key, entry] : file.dictionaryAt(C_UD_KEY_BONUSES)) {
            // An unusable key skips its entry alone, and the loop goes on with the rest.
            const std::optional<int> bonus = file.numberedKey(key, C_UD_KEY_BONUSES, kBoosters);
            if (!bonus)
                continue;
            const std::string where = profile::keyPath(C_UD_KEY_BONUSES, key);
            const Value& amount = valueAt(file.dictionary(entry, where), C_UD_KEY_BONUSES_AMOUNT);
            // Sets the count of the bonuses named in the file and clears none, so a bonus that the
            // file doesn't mention keeps the count it had.
            data.bonuses[static_cast<E_BONUS_TYPE>(*bonus)] =
                file.integer(amount, profile::keyPath(where, C_UD_KEY_BONUSES_AMOUNT), 0, profile::kBalanceRange);
        }
    }

    void readWorld(const profile::WorldKeys& keys) const
    {
        // A world seen for the first time starts at 0, and the reference lets the loop raise the
        // stored value directly. Levels 3, 7 and 5 leave 7, whatever order they come in.
        int& highest = data.highestLoadedLevel[keys.world];
        for (const auto& [key, entry] : file.dictionaryAt(keys.levels)) {
            const std::optional<int> level = file.numberedKey(key, keys.levels, profile::kLevelIndexRange);
            if (!level)
                continue;
            data.levels[keys.world][*level] = readLevel(file, entry, keys.levels + "/" + key);
            highest = std::max(highest, *level);
        }
        // Without this test, a file that lacks the key would leave an empty set for the world, and
        // writeWorld() would then write a key that wasn't there before.
        if (file.entries().contains(keys.crates))
            readIds(file, keys.crates, data.openedCrates[keys.world]);
    }

    void readJewels() const
    {
        for (const Value& stored : file.arrayAt(C_UD_KEY_JEWEL_SYSTEM)) {
            const ValueMap* entry = file.entryDictionary(stored, C_UD_KEY_JEWEL_SYSTEM);
            // An element that is no dictionary and a jewel that the configuration doesn't know
            // both end as null here and are dropped. The others are appended, so the list has to
            // be empty before a load.
            if (auto jewel = entry ? readJewel(file, *entry, C_UD_KEY_JEWEL_SYSTEM) : nullptr)
                data.jewels.push_back(std::move(jewel));
        }
        // Sorted once after the last jewel is in, so the order in the file doesn't matter.
        data.sortJewels();
    }

    void readTransactions() const
    {
        for (const Value& transaction : file.arrayAt(C_UD_KEY_STORE_TRANSACTIONS)) {
            // An empty id can't tell one purchase from another, so it is not kept as credited.
            if (std::string id = file.text(transaction, C_UD_KEY_STORE_TRANSACTIONS); !id.empty())
                data.creditedTransactions.insert(std::move(id));
        }
    }

    void readMessagesPaid() const
    {
        const std::string& key = C_UD_KEY_INBOX_MESSAGES_PAID;
        // Starts at eLifeRequest, where the inbox's own range starts at eNil, so a type that is
        // valid in the inbox file may count as damage here.
        constexpr profile::Range kPaying{toInt(E_MAIL_MESSAGE_TYPE::eLifeRequest),
                                         toInt(E_MAIL_MESSAGE_TYPE::eGoldGift)};
        // Appends to a copy, since `key` refers to the shared constant.
        const auto fieldKey = [&](const std::string& field) { return std::string(key).append("/").append(field); };
        for (const Value& element : file.arrayAt(key)) {
            const ValueMap* entry = file.entryDictionary(element, key);
            if (!entry)
                continue;
            const auto text = [&](const std::string& field) {
                return file.text(valueAt(*entry, field), fieldKey(field));
            };
            const Value& type = valueAt(*entry, C_UD_KEY_INBOX_TYPE);
            data.messagesPaid.push_back({
                .senderId = text(C_UD_KEY_INBOX_SENDER_ID),
                .messageId = text(C_UD_KEY_INBOX_MESSAGE_ID),
                .type = static_cast<E_MAIL_MESSAGE_TYPE>(file.state(type, fieldKey(C_UD_KEY_INBOX_TYPE), 0, kPaying)),
            });
        }
    }

    // Sections share one reader and its running repair count. Those that need to know about their
    // own damage compare the count before and after, so repairs made by an earlier section don't
    // mislead them.
    void read() const
    {
        readPlayer();
        readValues();
        readBonuses();
        for (const profile::WorldKeys& keys : profile::getKeptWorlds())
            readWorld(keys);
        readJewels();
        readIds(file, C_UD_KEY_RETENTION_OFFERS, data.retentionOffers);
        readTransactions();
        readMessagesPaid();
    }
};

std::string Data_UserStateData::getPath() const
{
    return profile::getPathOf("UserState.plist");
}

void Data_UserStateData::serializeToDisk()
{
    // While a hold is in place nothing is written, and the flag only notes that a save is due. Ten
    // calls during one hold leave the same single flag as one call.
    if (_saveHolds > 0) {
        _heldSave = true;
        return;
    }
    File file{*this};
    file.write();
    // The entries are moved out, so `file` is of no further use after this line.
    PropertyList::save(getPath(), std::move(file.entries), SaveKind::eValuable);
}

void Data_UserStateData::deserializeFromDisk()
{
    SaveReader file(getPath());
    // A missing file and a file with the new-profile mark both count as new. writeValues() writes
    // the mark only when it is true, so an ordinary file has no such key and gives false.
    _isNewProfile = !file.exists() || file.truthAt(C_UD_KEY_NEW_PROFILE, false);
    // Both records of damage are emptied before the read, because readBalance() only ever adds to
    // the set, and without a file the reader doesn't run at all.
    _repairedCurrencies.clear();
    _bonusesRepaired = false;
    if (file.exists()) {
        // Has to come before the reader, so that a level found in the file replaces the record set
        // up here and not the other way round.
        openFirstLevels();
        Reader{*this, file}.read();
    }
    // Damage doesn't clear this flag. A file with a repaired balance still counts as read, and
    // _repairedCurrencies and _bonusesRepaired tell which parts are not as saved.
    _readAsSaved = file.exists() && !_isNewProfile;
    // Comes last because readValues() would overwrite the lives and their time if they were
    // adjusted earlier. It also runs when there is no file.
    fixLifes();
}

} // namespace game
