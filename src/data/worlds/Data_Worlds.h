#pragma once

#include "core/enums/WorldEnums.h"
#include "data/worlds/Data_MapPart.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/MapPartAnimation.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// The definition of one map: its chapters, its stacked pictures and its decorations.
class Data_Worlds : public engine::Ref {
public:
    static constexpr int kLevelsPerChapter = 40;

    using PiecesByWorld = std::map<E_LEVEL_WORLD_TYPE, std::vector<const Data_MapPart*>>;
    using AnimationsByWorld = std::map<E_LEVEL_WORLD_TYPE, std::vector<const S_MAP_PART_ANIMATION*>>;

    // The main map comes from a file.
    /// Never null: a missing or malformed file is reported and gives an empty definition.
    static Data_Worlds* createWithFile(const std::string& path, E_LEVEL_WORLD_TYPE worldType);
    bool initWithFile(const std::string& path, E_LEVEL_WORLD_TYPE worldType);
    /// Writes a main map into the documents folder. Background anchors, negative part offsets and gates after the
    /// last chapter's start are lost.
    bool serializeToFile(const std::string& fileName) const;

    // A parallel world repeats the main map's chapter of its theme.
    /// Never null: empty when the main map or the configuration lacks what the world needs.
    static Data_Worlds* createWithData(const Data_Worlds* main, E_LEVEL_WORLD_TYPE worldType);
    bool initWithData(const Data_Worlds* main, E_LEVEL_WORLD_TYPE worldType);
    static void parseMapPartsPerWorld(const Data_Worlds* main, PiecesByWorld& piecesByKind);
    static void parseAnimsPerWorld(const Data_Worlds* main, AnimationsByWorld& animationsByKind);
    static float getWorldHeight(const std::vector<const Data_MapPart*>& parts);
    /// How many main-map levels come before the chapter of a parallel world.
    static int getWorldLevelOffset(E_LEVEL_WORLD_TYPE worldType);

    // Chapters and levels, counted from 0; the lookups give null for an unknown number.
    E_LEVEL_WORLD_TYPE getWorldType() const { return _worldType; }
    const std::vector<engine::RefPtr<Data_World>>& getArrWorlds() const { return _worlds; }
    Data_World* getWorldWithID(unsigned world) const;
    Data_Level* getLevelWithID(unsigned level) const;

    // The pictures, from the bottom up.
    const std::vector<engine::RefPtr<Data_MapPart>>& getArrMapParts() const { return _mapParts; }
    const std::vector<engine::RefPtr<Data_MapPart>>& getArrMapGates() const { return _mapGates; }
    const std::vector<S_MAP_PART_ANIMATION>& getArrMapAnimations() const { return _mapAnimations; }
    /// The height at each gate, then the total height.
    const std::vector<float>& getArrWorldHeight() const { return _worldHeights; }
    float getMapTotalHeight() const { return _mapTotalHeight; }
    /// Makes the map as wide as the window.
    float getMapScale() const { return _mapScale; }
    /// Moves a decoration that has exactly one position.
    bool changeAnimPosition(long index, const engine::Vec2& position);

private:
    bool read(const engine::ValueMap& root);
    void stack(const std::vector<engine::RefPtr<Data_MapPart>>& piecesAndGates);

    E_LEVEL_WORLD_TYPE _worldType = E_LEVEL_WORLD_TYPE::eMap;
    std::vector<engine::RefPtr<Data_World>> _worlds;
    std::vector<engine::RefPtr<Data_MapPart>> _mapParts;
    std::vector<engine::RefPtr<Data_MapPart>> _mapGates;
    std::vector<S_MAP_PART_ANIMATION> _mapAnimations;
    std::vector<float> _worldHeights;
    float _mapTotalHeight = 0.0f;
    float _mapScale = 1.0f;
};

} // namespace game
