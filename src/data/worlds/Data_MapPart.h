#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace game {

/// A particle emitter on a map part, placed from the part's bottom.
struct S_MAP_PART_PARTICLE {
    E_PARTICLE_TYPE type{};
    float posX = 0.0f;
    float posY = 0.0f;
    float scale = 1.0f;
};

/// One picture of a map: a piece of the landscape, or a gate between two chapters.
class Data_MapPart : public engine::Ref {
public:
    /// Every other type is a gate.
    static constexpr int kPieceType = 1;

    static Data_MapPart* createWithValueMap(const engine::ValueMap& map);
    bool initWithValueMap(const engine::ValueMap& map);
    Data_MapPart* createDeepCopy() const;

    /// The texture, its sprite sheet and its frame in that sheet.
    const std::string& getFile() const { return _file; }
    const std::string& getFilePlist() const { return _filePlist; }
    const std::string& getFilePng() const { return _filePng; }
    float getPartWidth() const { return _partWidth; }
    float getPartHeight() const { return _partHeight; }
    float getOffsetX() const { return _offsetX; }
    float getOffsetY() const { return _offsetY; }
    int getType() const { return _type; }
    /// The parallel world whose theme the piece shows; the main map for a part without a theme.
    E_LEVEL_WORLD_TYPE getWorldType() const { return _worldType; }
    const std::vector<S_MAP_PART_PARTICLE>& getArrParticles() const { return _particles; }
    bool isGate() const { return _type != kPieceType; }

    // Its place on the stacked map.
    float getPartTop() const { return _partTop; }
    float getPartBottom() const { return _partBottom; }
    /// Stands the piece on `y` and raises `y` to its top.
    void update(float& y);
    /// Centres the gate on the seam at `y`.
    void updateGate(float y);

private:
    std::string _file;
    std::string _filePlist;
    std::string _filePng;
    float _partWidth = 0.0f;
    float _partHeight = 0.0f;
    float _offsetX = 0.0f;
    float _offsetY = 0.0f;
    int _type = 0;
    E_LEVEL_WORLD_TYPE _worldType = E_LEVEL_WORLD_TYPE::eMap;
    std::vector<S_MAP_PART_PARTICLE> _particles;
    float _partTop = 0.0f;
    float _partBottom = 0.0f;
};

} // namespace game
