#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

namespace game {

/// One decoration on a level's background, placed in fractions of the background picture.
class Data_WorldBackgroundItems : public engine::Ref {
public:
    static Data_WorldBackgroundItems* createWithValueMap(const engine::ValueMap& map);
    bool initWithValueMap(const engine::ValueMap& map);

    const std::string& getSpriteFrameName() const { return _spriteFrameName; }
    float getPosX() const { return _posX; }
    float getPosY() const { return _posY; }
    float getAnchorX() const { return _anchorX; }
    float getAnchorY() const { return _anchorY; }

private:
    std::string _spriteFrameName;
    float _posX = 0.0f;
    float _posY = 0.0f;
    float _anchorX = 0.5f;
    float _anchorY = 0.5f;
};

} // namespace game
