/*
 * Turns a map file into chapters, stacked pictures and decorations, and answers lookups on them.
 * createWithFile() passes the file's map to read(), which parses everything into local lists and
 * moves them into the members only when all of it has succeeded; stack() then gives the pieces
 * their heights. The lookups and changeAnimPosition() work on those members, so before a
 * successful read they find nothing.
 */
#include "data/worlds/Data_Worlds.h"

#include "data/ContentValues.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>

namespace game {

using namespace content;
using namespace engine;

namespace {

// Gives nothing when the type or a coordinate is missing, which makes read() reject the whole map
// and not just this decoration.
std::optional<S_MAP_PART_ANIMATION> readAnimation(const ValueMap& map)
{
    if (!map.contains("Type"))
        return std::nullopt;

    S_MAP_PART_ANIMATION animation;
    animation.type = static_cast<E_SPINE_ANIMATION>(map.at("Type").asInt());
    // The fallback is the field's own default: an absent Scale stays at 1.
    animation.scale = valueOr(map, "Scale", animation.scale).asFloat();
    animation.minLoopAnimationDelay = valueAt(map, "MinLoopAnimationDelay").asFloat();
    animation.maxLoopAnimationDelay = valueAt(map, "MaxLoopAnimationDelay").asFloat();
    animation.minAnimationDuration = valueAt(map, "MinAnimationDuration").asFloat();
    animation.maxAnimationDuration = valueAt(map, "MaxAnimationDuration").asFloat();
    animation.mapPartTop = valueOr(map, "MapPartTop", animation.mapPartTop).asInt();
    animation.mapPartBottom = valueOr(map, "MapPartBottom", animation.mapPartBottom).asInt();
    animation.rotateAnimation = valueOr(map, "RotateAnimation", animation.rotateAnimation).asBool();
    animation.randomAnimation = valueAt(map, "RandomAnimation").asBool();

    for (const Value& element : valueAt(map, "Positions").asValueVector()) {
        const ValueMap& position = element.asValueMap();
        if (!hasKeys(position, {"X", "Y"}))
            return std::nullopt;
        animation.positions.emplace_back(position.at("X").asFloat(), position.at("Y").asFloat());
    }
    return animation;
}

} // namespace

Data_Worlds* Data_Worlds::createWithFile(const std::string& path, E_LEVEL_WORLD_TYPE worldType)
{
    // The result of initWithFile() is not looked at: a failed read still yields an object, only
    // with empty lists.
    auto* definition = makeAutoreleased<Data_Worlds>();
    definition->initWithFile(path, worldType);
    return definition;
}

bool Data_Worlds::initWithFile(const std::string& path, E_LEVEL_WORLD_TYPE worldType)
{
    _worldType = worldType;
    const bool wellFormed = read(PropertyList::readMap(path));
    // An empty list covers two cases: a read that failed and kept nothing, and a well-formed file
    // without chapters. The second is reported too, yet returns true.
    if (_worlds.empty())
        AssetProblems::reportDamaged(path, "the map definition is missing or malformed; the map has no levels");
    return wellFormed;
}

Data_World* Data_Worlds::getWorldWithID(unsigned world) const
{
    const auto found = std::ranges::find(_worlds, static_cast<int>(world), &Data_World::getWorld);
    return found != _worlds.end() ? found->get() : nullptr;
}

Data_Level* Data_Worlds::getLevelWithID(unsigned level) const
{
    // Of two worlds that claim the level, the later one has it.
    for (const auto& world : std::views::reverse(_worlds)) {
        const auto& levels = world->getArrLevels();
        if (const auto found = std::ranges::find(levels, static_cast<int>(level), &Data_Level::getLevel);
            found != levels.end())
            return *found;
    }
    return nullptr;
}

bool Data_Worlds::changeAnimPosition(long index, const Vec2& position)
{
    // Checked from left to right, so the index is known to be in range before it is used to reach
    // the positions.
    if (index < 0 || index >= std::ssize(_mapAnimations) || _mapAnimations[index].positions.size() != 1)
        return false;

    _mapAnimations[index].positions.front() = position;
    return true;
}

/// Keeps nothing of a malformed definition.
bool Data_Worlds::read(const ValueMap& root)
{
    if (!hasKeys(root, {"Worlds", "MapParts", "MapAnimations"}))
        return false;

    std::vector<RefPtr<Data_World>> worlds;
    std::vector<RefPtr<Data_MapPart>> parts;
    if (!appendRecords(worlds, root.at("Worlds"), _worldType) || !appendRecords(parts, root.at("MapParts")))
        return false;

    std::vector<S_MAP_PART_ANIMATION> animations;
    for (const Value& element : root.at("MapAnimations").asValueVector()) {
        std::optional<S_MAP_PART_ANIMATION> animation = readAnimation(element.asValueMap());
        if (!animation)
            return false;
        animations.push_back(std::move(*animation));
    }

    _worlds = std::move(worlds);
    _mapAnimations = std::move(animations);
    stack(parts);
    return true;
}

/// Piles the pieces up from height 0 and puts each gate on the seam where it stands in the list.
void Data_Worlds::stack(const std::vector<RefPtr<Data_MapPart>>& piecesAndGates)
{
    // The first entry sets the scale for the whole map: a window 1080 wide and a first piece 720
    // wide give 1.5. An empty list or a width of 0 leaves the scale at 1, and the check also keeps
    // the divisor from being 0.
    if (!piecesAndGates.empty() && piecesAndGates.front()->getPartWidth() > 0.0f)
        _mapScale = Director::getInstance()->getWinSize().width / piecesAndGates.front()->getPartWidth();

    float height = 0.0f;
    for (Data_MapPart* part : piecesAndGates) {
        if (part->isGate()) {
            part->updateGate(height);
            _mapGates.emplace_back(part);
            _worldHeights.push_back(height);
        } else {
            part->update(height);
            _mapParts.emplace_back(part);
        }
    }
    // The closing entry is the top of the map, so there is one more height than there are gates:
    // two gates give three entries.
    _worldHeights.push_back(height);
    _mapTotalHeight = height;
}

} // namespace game
