// How the main part of the profile is saved and loaded.

#include "core/constants/ProfileKeys.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/ProfileFile.h"
#include "engine/base/Numbers.h"
#include "engine/io/PropertyList.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

ValueVector writeIds(const std::set<int>& ids)
{
    return {ids.begin(), ids.end()};
}

void readIds(const Value& array, std::set<int>& ids)
{
    for (const Value& id : array.asValueVector())
        ids.insert(id.asInt());
}

ValueMap writeLevels(const LevelStates& records)
{
    ValueMap entries;
    for (const auto& [level, record] : records) {
        entries[std::to_string(level)] =
            ValueMap{{C_UD_KEY_LEVELS_STATE, toInt(record.state)}, {C_UD_KEY_LEVELS_SCORE, record.score}};
    }
    return entries;
}

S_USER_LEVEL_STATE readLevel(const ValueMap& entry)
{
    return {static_cast<E_MAP_ITEM_STATE>(valueAt(entry, C_UD_KEY_LEVELS_STATE).asInt()),
            valueAt(entry, C_UD_KEY_LEVELS_SCORE).asInt()};
}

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
std::unique_ptr<Data_UserStateJewel> readJewel(const ValueMap& entry)
{
    const S_CFG_JEWEL& definition =
        Data_GameConfig::getInstance()->getJewelCFGByID(valueAt(entry, C_UD_KEY_JEWEL_SYSTEM_ID).asInt());
    if (definition.id == kNoJewelId)
        return nullptr;

    auto jewel = std::make_unique<Data_UserStateJewel>(definition);
    jewel->restore({
        .level = valueAt(entry, C_UD_KEY_JEWEL_SYSTEM_LEVEL).asInt(),
        .collected = valueAt(entry, C_UD_KEY_JEWEL_SYSTEM_COLLECTED).asInt(),
        .timeStart = truncateTo<std::time_t>(valueAt(entry, C_UD_KEY_JEWEL_SYSTEM_TIME_START).asDouble()),
        .timeEnd = truncateTo<std::time_t>(valueAt(entry, C_UD_KEY_JEWEL_SYSTEM_TIME_END).asDouble()),
    });
    return jewel;
}

} // namespace

/// The file's dictionary on its way from or to the profile, section by section.
struct Data_UserStateData::File {
    Data_UserStateData& data;
    ValueMap entries{};

    const Value& at(const std::string& key) const { return valueAt(entries, key); }

    void writePlayer()
    {
        const S_SOCIAL_USER user = data._user ? data._user->getUser() : S_SOCIAL_USER{};
        entries[C_UD_KEY_PLAYER_ID] = user.id;
        entries[C_UD_KEY_PLAYER_NAME] = user.userName;
        entries[C_UD_KEY_PLAYER_URL] = user.pictureUrl;
        entries[C_UD_KEY_PLAYER_EMAIL] = user.email;
    }

    void readPlayer() const
    {
        S_SOCIAL_USER user;
        user.id = at(C_UD_KEY_PLAYER_ID).asString();
        user.userName = at(C_UD_KEY_PLAYER_NAME).asString();
        user.pictureUrl = at(C_UD_KEY_PLAYER_URL).asString();
        user.email = at(C_UD_KEY_PLAYER_EMAIL).asString();
        data._user = std::make_unique<Data_UserSocial>();
        data._user->init(user, /*isPlayer=*/true);
    }

    void writeValues()
    {
        entries[C_UD_KEY_SOFT_CURRENCY] = data._softCurrency;
        entries[C_UD_KEY_HARD_CURRENCY] = data._hardCurrency;
        entries[C_UD_KEY_RARE_CURRENCY] = data._rareCurrency;
        entries[C_UD_KEY_LIVES] = data._lives;
        entries[C_UD_KEY_TOKEN_CLAIMED] = data._tokensClaimed;
        entries[C_UD_KEY_SESSIONS_PLAYED] = static_cast<int>(data._sessionCount);
        entries[C_UD_KEY_CURRENT_SHOP_VARIANT_ID] = data._shopVariantId;
        entries[C_UD_KEY_CURRENT_SHOP_VARIANT_FROM_ENGAGE] = data._shopVariantFromEngage;
        entries[C_UD_KEY_LAST_WORLD_PLAYED] = toInt(data.lastWorldPlayed);
        // Stored profiles and the backend hold these times in 32 bits.
        entries[C_UD_KEY_PLAYER_SINCE] = static_cast<int>(data._playerSince);
        entries[C_UD_KEY_TIME_LAST_LIFE] = static_cast<int>(data._timeLastLife);
        entries[C_UD_KEY_TIME_INITIAL_RUN] = static_cast<int>(data._timeInitialRun);
    }

    void readValues() const
    {
        data._softCurrency = at(C_UD_KEY_SOFT_CURRENCY).asInt();
        data._hardCurrency = at(C_UD_KEY_HARD_CURRENCY).asInt();
        data._rareCurrency = at(C_UD_KEY_RARE_CURRENCY).asInt();
        data._lives = at(C_UD_KEY_LIVES).asInt();
        data._tokensClaimed = at(C_UD_KEY_TOKEN_CLAIMED).asBool();
        data._sessionCount = static_cast<unsigned>(at(C_UD_KEY_SESSIONS_PLAYED).asInt());
        data._shopVariantId = at(C_UD_KEY_CURRENT_SHOP_VARIANT_ID).asInt();
        data._shopVariantFromEngage = at(C_UD_KEY_CURRENT_SHOP_VARIANT_FROM_ENGAGE).asBool();
        data._playerSince = at(C_UD_KEY_PLAYER_SINCE).asInt();
        data._timeLastLife = at(C_UD_KEY_TIME_LAST_LIFE).asInt();
        if (entries.contains(C_UD_KEY_TIME_INITIAL_RUN))
            data._timeInitialRun = at(C_UD_KEY_TIME_INITIAL_RUN).asInt();
        if (entries.contains(C_UD_KEY_LAST_WORLD_PLAYED))
            data.lastWorldPlayed = static_cast<E_LEVEL_WORLD_TYPE>(at(C_UD_KEY_LAST_WORLD_PLAYED).asInt());
    }

    void writeBonuses()
    {
        ValueMap& counts = entries[C_UD_KEY_BONUSES].editValueMap();
        for (const auto& [bonus, count] : data.bonuses)
            counts[std::to_string(toInt(bonus))] = ValueMap{{C_UD_KEY_BONUSES_AMOUNT, count}};
    }

    void readBonuses() const
    {
        for (const auto& [key, entry] : at(C_UD_KEY_BONUSES).asValueMap()) {
            const auto bonus = static_cast<E_BONUS_TYPE>(profile::getNumberOfKey(key));
            data.bonuses[bonus] = valueAt(entry.asValueMap(), C_UD_KEY_BONUSES_AMOUNT).asInt();
        }
    }

    void writeWorld(const profile::WorldKeys& keys)
    {
        if (data.levels.contains(keys.world))
            entries[keys.levels] = writeLevels(data.levels[keys.world]);
        if (data.openedCrates.contains(keys.world))
            entries[keys.crates] = writeIds(data.openedCrates[keys.world]);
    }

    void readWorld(const profile::WorldKeys& keys) const
    {
        int& highest = data.highestLoadedLevel[keys.world];
        for (const auto& [key, entry] : at(keys.levels).asValueMap()) {
            const int level = profile::getNumberOfKey(key);
            data.levels[keys.world][level] = readLevel(entry.asValueMap());
            highest = std::max(highest, level);
        }
        if (entries.contains(keys.crates))
            readIds(at(keys.crates), data.openedCrates[keys.world]);
    }

    void writeJewels()
    {
        ValueVector& list = entries[C_UD_KEY_JEWEL_SYSTEM].editValueVector();
        for (const auto& jewel : data.jewels) {
            if (jewel->getJewelCFG().id != profile::kUnsetJewelId)
                list.emplace_back(writeJewel(*jewel));
        }
    }

    void readJewels() const
    {
        for (const Value& entry : at(C_UD_KEY_JEWEL_SYSTEM).asValueVector()) {
            if (auto jewel = readJewel(entry.asValueMap()))
                data.jewels.push_back(std::move(jewel));
        }
        data.sortJewels();
    }

    // Profiles that never bought anything with a transaction id keep their old form.
    void writeTransactions()
    {
        if (!data.creditedTransactions.empty())
            entries[C_UD_KEY_STORE_TRANSACTIONS] =
                ValueVector(data.creditedTransactions.begin(), data.creditedTransactions.end());
    }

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
    }

    void read() const
    {
        readPlayer();
        readValues();
        readBonuses();
        for (const profile::WorldKeys& keys : profile::getKeptWorlds())
            readWorld(keys);
        readJewels();
        readIds(at(C_UD_KEY_RETENTION_OFFERS), data.retentionOffers);
        for (const Value& transaction : at(C_UD_KEY_STORE_TRANSACTIONS).asValueVector())
            data.creditedTransactions.insert(transaction.asString());
    }
};

std::string Data_UserStateData::getPath() const
{
    return profile::getPathOf("UserState.plist");
}

void Data_UserStateData::serializeToDisk()
{
    File file{*this};
    file.write();
    PropertyList::write(getPath(), std::move(file.entries));
}

void Data_UserStateData::deserializeFromDisk()
{
    std::optional<ValueMap> stored = profile::readFile(getPath());
    _isNewProfile = !stored;
    if (stored) {
        openFirstLevels();
        File{*this, std::move(*stored)}.read();
    }
    fixLifes();
}

} // namespace game
