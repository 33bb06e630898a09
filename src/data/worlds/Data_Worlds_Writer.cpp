/*
 * Writes a main map back as the property list that Data_Worlds::read() takes. serializeToFile()
 * builds the whole tree in memory, with a small function for each kind of record, and hands it
 * over to be written in one go. The key names have to match those the readers ask for. Pieces and
 * gates, held apart in memory, are merged again into the single MapParts list.
 */
#include "data/worlds/Data_Worlds.h"

#include "core/device/PlatformUtils.h"
#include "engine/base/Numbers.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

#include <string_view>

namespace game {

using namespace engine;

namespace {

// Keeps the order of the list. An empty list gives an empty array, so a key such as Items is still
// there when the reader checks for it.
template <class List, class Write>
ValueVector writeEach(const List& list, Write write)
{
    ValueVector array;
    for (const auto& element : list)
        array.emplace_back(write(element));
    return array;
}

ValueVector writeTexts(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

ValueMap writeBackgroundItem(const Data_WorldBackgroundItems* item)
{
    return {{"SpriteFrameName", item->getSpriteFrameName()}, {"PosX", item->getPosX()}, {"PosY", item->getPosY()}};
}

ValueMap writeBackground(const Data_WorldBackground* background)
{
    return {
        {"Game", background->getGame()},
        {"QuestRecap", background->getQuestRecap()},
        {"Items", writeEach(background->getArrItems(), writeBackgroundItem)},
    };
}

ValueMap writeLevel(const Data_Level* level)
{
    // Levels count from 0 in memory and from 1 in the file, so level 0 is written as 1. Of the
    // level's files, the one of the played variant is written.
    return {
        {"Level", level->getLevel() + 1},
        {"File", level->getLevelFile(Data_Level::kPlayedVariant)},
        {"MapPosX", level->getMapPosX()},
        {"MapPosY", level->getMapPosY()},
    };
}

// The number comes from the caller's count and not from getWorld().
ValueMap writeWorld(const Data_World* world, int number)
{
    return {
        {"World", number},
        {"PlayerPosX", world->getPlayerPosX()},
        {"PlayerPosY", world->getPlayerPosY()},
        {"EnemyPosX", world->getEnemyPosX()},
        {"EnemyPosY", world->getEnemyPosY()},
        {"MusicMap", world->getMusicMap()},
        {"Music", writeTexts(world->getArrMusic())},
        {"Background", writeBackground(world->getBackground())},
        {"Cache", writeTexts(world->getrArrCache())},
        {"Levels", writeEach(world->getArrLevels(), writeLevel)},
    };
}

ValueMap writeParticle(const S_MAP_PART_PARTICLE& particle)
{
    return {
        {"Type", toInt(particle.type)}, {"PosX", particle.posX}, {"PosY", particle.posY}, {"Scale", particle.scale}};
}

ValueMap writePart(const Data_MapPart* part)
{
    ValueMap map{
        {"Particles", writeEach(part->getArrParticles(), writeParticle)},
        {"FileName", part->getFile()},
        {"Height", part->getPartHeight()},
        {"Width", part->getPartWidth()},
        {"Type", part->getType()},
    };
    // An offset of 0 or less leaves its key out.
    if (part->getOffsetX() > 0.0f)
        map["OffsetX"] = part->getOffsetX();
    if (part->getOffsetY() > 0.0f)
        map["OffsetY"] = part->getOffsetY();
    return map;
}

/// A chapter's first piece has a 1 in front of its extension.
bool startsChapter(const Data_MapPart* piece)
{
    // The tail of forest1.pvr.ccz is 1.pvr.ccz, which reads as 1; that of forest2.pvr.ccz reads as
    // 2. The length is checked first, as the subtraction would wrap around for a shorter name.
    constexpr std::size_t kTailLength = std::string_view("1.pvr.ccz").size();
    const std::string& file = piece->getFile();
    return file.size() >= kTailLength && parseInteger(file.substr(file.size() - kTailLength)) == 1;
}

/// Puts a gate back in front of every chapter but the first.
ValueVector writeParts(const Data_Worlds& definition)
{
    const auto& gates = definition.getArrMapGates();
    auto nextGate = gates.begin();
    bool pastFirstChapterStart = false;

    ValueVector parts;
    for (const Data_MapPart* piece : definition.getArrMapParts()) {
        if (startsChapter(piece)) {
            // Pieces A1, A2, B1, B2 and one gate give A1, A2, gate, B1, B2. The place in the list
            // is what counts, as stack() takes a gate's height from it.
            if (pastFirstChapterStart && nextGate != gates.end())
                parts.emplace_back(writePart(*nextGate++));
            pastFirstChapterStart = true;
        }
        parts.emplace_back(writePart(piece));
    }
    return parts;
}

ValueMap writePosition(const Vec2& position)
{
    return {{"X", position.x}, {"Y", position.y}};
}

ValueMap writeAnimation(const S_MAP_PART_ANIMATION& animation)
{
    ValueMap map{
        {"Type", toInt(animation.type)},
        {"Scale", animation.scale},
        {"RotateAnimation", animation.rotateAnimation},
        {"RandomAnimation", animation.randomAnimation},
    };
    // Leaves out a value that equals the given mark. For the two map parts the mark is also the
    // default that readAnimation() falls back on.
    const auto addUnless = [&](const char* key, auto value, auto unset) {
        if (value != unset)
            map[key] = value;
    };
    addUnless("MinLoopAnimationDelay", animation.minLoopAnimationDelay, 0.0f);
    addUnless("MaxLoopAnimationDelay", animation.maxLoopAnimationDelay, 0.0f);
    addUnless("MinAnimationDuration", animation.minAnimationDuration, 0.0f);
    addUnless("MaxAnimationDuration", animation.maxAnimationDuration, 0.0f);
    addUnless("MapPartTop", animation.mapPartTop, S_MAP_PART_ANIMATION::kNoMapPart);
    addUnless("MapPartBottom", animation.mapPartBottom, S_MAP_PART_ANIMATION::kNoMapPart);
    if (!animation.positions.empty())
        map["Positions"] = writeEach(animation.positions, writePosition);
    return map;
}

} // namespace

bool Data_Worlds::serializeToFile(const std::string& fileName) const
{
    // A parallel world is not written, being built anew from the main map by createWithData().
    if (_worldType != E_LEVEL_WORLD_TYPE::eMap)
        return false;

    // Numbers the chapters 1, 2, 3 by their place in the list, starting over with each call.
    int number = 0;
    const ValueMap root{
        {"Worlds", writeEach(_worlds, [&](const Data_World* world) { return writeWorld(world, ++number); })},
        {"MapParts", writeParts(*this)},
        {"MapAnimations", writeEach(_mapAnimations, writeAnimation)},
    };
    // Folder and name are joined as they are, so the separator has to be in one of them.
    const std::string path = PlatformUtils::getDocumnetFolder() + fileName;
    return PropertyList::write(FileUtils::getInstance()->fullPathForFilename(path), root);
}

} // namespace game
