/*
 * Loads one level file into plain fields and child records, and writes them back under the same
 * short keys. initWithFile resolves the path, parses the text and hands the root to read;
 * saveTohFile sends the result of write, the mirror of read, to the remembered path. A key changed
 * in one of the two must change in the other, or a saved level loses that field when it is loaded
 * again.
 */
#include "data/levels/Data_LevelDetail.h"

#include "data/ContentJson.h"
#include "data/ContentValues.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/io/FileUtils.h"

namespace game {

using namespace content;
using namespace engine;

Data_LevelDetail* Data_LevelDetail::createWithFile(const std::string& path, unsigned world, bool pathIsFull,
                                                   E_LEVEL_WORLD_TYPE worldType)
{
    return makeWith<Data_LevelDetail>(&Data_LevelDetail::initWithFile, path, world, pathIsFull, worldType);
}

bool Data_LevelDetail::initWithFile(const std::string& path, unsigned world, bool pathIsFull,
                                    E_LEVEL_WORLD_TYPE worldType)
{
    _worldType = worldType;
    // Kept in resolved form, because saveTohFile and getFileName work from it later.
    _filePath = pathIsFull ? path : Manager_AssetHandler::getInstance()->getLevelFile(path, worldType);

    const JsonDocument document = json::parse(FileUtils::getInstance()->getStringFromFile(_filePath));
    // A root that is no JSON object ends the load before any content field is touched.
    if (!document.IsObject())
        return false;

    _world = static_cast<int>(world);
    read(document);
    return true;
}

bool Data_LevelDetail::saveTohFile() const
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(_filePath))
        return false;

    // Owns the memory of the tree that write builds, so it has to live until the text has been
    // made from that tree.
    JsonAllocator allocator;
    return files->writeFile(files->fullPathForFilename(_filePath),
                            NetworkHelpers_PlayFab::getJSONString(write(allocator)));
}

std::string Data_LevelDetail::getFileName() const
{
    // Accepts both kinds of slash: "pack/12.json" gives "12.json", and a path without a separator
    // is returned whole.
    const std::size_t separator = _filePath.find_last_of("/\\");
    return separator == std::string::npos ? _filePath : _filePath.substr(separator + 1);
}

E_MAP_ITEM_STATE Data_LevelDetail::getStarsForScore(int score) const
{
    // The highest threshold is tested first, as a score that reaches it normally passes the lower
    // one too. With thresholds of 2000 and 3000, 2500 gives two stars, 3000 gives three and 0
    // gives one.
    if (score >= _star3Score)
        return E_MAP_ITEM_STATE::eThreeStars;
    return score >= _star2Score ? E_MAP_ITEM_STATE::eTwoStars : E_MAP_ITEM_STATE::eOneStar;
}

// Makes new objects, so a caller can change probabilities without altering the level's own list.
// The vector from getRespawnsCopy still shares its elements with the level.
std::vector<RefPtr<Data_Respawn>> Data_LevelDetail::getRespawnsDeepCopy() const
{
    std::vector<RefPtr<Data_Respawn>> copies;
    for (const Data_Respawn* respawn : respawns) {
        Data_Respawn* copy = Data_Respawn::create(respawn->getTile(), respawn->getProbability());
        // create raises this flag by itself for currency tiles only; copying it also carries over
        // a value that was set by hand.
        copy->setStaticProbability(respawn->getStaticProbability());
        copies.emplace_back(copy);
    }
    return copies;
}

void Data_LevelDetail::read(const JsonValue& root)
{
    // A file without a number counts as level 1. write adds the 1 back to the index.
    _level = numberToIndex(getInt(root, "L", 1));
    _name = getString(root, "N");
    _star1Score = getInt(root, "S1");
    _star2Score = getInt(root, "S2");
    _star3Score = getInt(root, "S3");
    _currencyScore = getInt(root, "A");
    _infiniteLastEncounter = getBool(root, "I");
    _cascadingType = getEnum<E_CASCADING_TYPE>(root, "CA");
    _cascadingOnce = getBool(root, "CO");
    _levelDifficultyType = getInt(root, "D");
    _flaskCapacity = getInt(root, "F");

    _grid = readRecord<Data_Grid>(getMember(root, "G"));
    _quest = readRecord<Data_Quest>(getMember(root, "Q"));
    respawns = readRecords<Data_Respawn>(getMember(root, "R"));
    encounters = readRecords<Data_Encounter>(getMember(root, "E"));
    for (const JsonValue& spot : getArray(root, "GSS"))
        gearSpawnSpots.emplace_back(getInt(spot, "R"), getInt(spot, "C"));
    respawnOverrides = readRecords<Data_RespawnOverride>(getMember(root, "GR"));
}

JsonValue Data_LevelDetail::write(JsonAllocator& allocator) const
{
    ObjectWriter root(allocator);
    root.add("L", _level + 1).add("N", _name);
    root.add("S1", _star1Score).add("S2", _star2Score).add("S3", _star3Score).add("A", _currencyScore);
    root.add("I", _infiniteLastEncounter).add("CA", _cascadingType).add("CO", _cascadingOnce);
    root.add("D", _levelDifficultyType).add("F", _flaskCapacity);

    const auto writeSpot = [&](const Vec2I& spot) {
        return ObjectWriter(allocator).add("R", spot.x).add("C", spot.y).finish();
    };
    // Missing or empty parts are left out of the file, and read turns an absent key back into null
    // or an empty list.
    if (_grid)
        root.add("G", _grid->getJSONValue(allocator));
    if (_quest)
        root.add("Q", _quest->getJSONValue(allocator));
    if (!respawns.empty())
        root.add("R", writeRecords(respawns, allocator));
    if (!encounters.empty())
        root.add("E", writeRecords(encounters, allocator));
    if (!gearSpawnSpots.empty())
        root.add("GSS", writeEach(gearSpawnSpots, allocator, writeSpot));
    if (!respawnOverrides.empty())
        root.add("GR", writeRecords(respawnOverrides, allocator));
    return root.finish();
}

} // namespace game
