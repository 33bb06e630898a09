/*
 * Turns a value map into one picture of a map and gives it a place on the vertical axis. Loading
 * derives the sheet, the frame name and the theme from the texture's file name. Top and bottom
 * stay 0 until update or updateGate sets them. Pieces are stacked by passing one running `y`
 * through update from the lowest piece upwards; its value after a call is the seam on which the
 * next piece stands or a gate is centred.
 */
#include "data/worlds/Data_MapPart.h"

#include "core/utils/GlobalMethods.h"
#include "data/ContentValues.h"
#include "engine/base/Log.h"

#include <map>

namespace game {

using namespace content;
using namespace engine;

namespace {

constexpr struct {
    const char* name;
    int pieceCount;
    E_LEVEL_WORLD_TYPE worldType;
} kThemes[] = {
    {"Forest", 8, E_LEVEL_WORLD_TYPE::eForest},   {"Mountains", 6, E_LEVEL_WORLD_TYPE::eMountains},
    {"Desert", 6, E_LEVEL_WORLD_TYPE::eDesert},   {"Sea", 6, E_LEVEL_WORLD_TYPE::eSea},
    {"Circus", 6, E_LEVEL_WORLD_TYPE::eCircus},   {"Clockwork", 6, E_LEVEL_WORLD_TYPE::eClockwork},
    {"Science", 6, E_LEVEL_WORLD_TYPE::eScience},
};

E_LEVEL_WORLD_TYPE themeOf(const std::string& file)
{
    // Built once, on the first call, and then shared by all parts.
    static const auto _map_part_to_type = [] {
        std::map<std::string, E_LEVEL_WORLD_TYPE> table;
        for (const auto& theme : kThemes) {
            // Pieces count from 1, and the 0 before the number is fixed text: Forest gives
            // "Forest_01.pvr.ccz" to "Forest_08.pvr.ccz". A count above 9 would produce names like
            // "Forest_010.pvr.ccz".
            for (int piece = 1; piece <= theme.pieceCount; ++piece)
                table[format("%s_0%d.pvr.ccz", theme.name, piece)] = theme.worldType;
        }
        return table;
    }();

    const auto entry = _map_part_to_type.find(file);
    return entry != _map_part_to_type.end() ? entry->second : E_LEVEL_WORLD_TYPE::eMap;
}

std::string withExtension(std::string textureFile, const char* extension)
{
    // The dot before "pvr" is not part of the match, so `extension` comes without one:
    // "Forest_01.pvr.ccz" becomes "Forest_01.plist".
    return GlobalMethods::replaceString(textureFile, "pvr.ccz", extension);
}

} // namespace

Data_MapPart* Data_MapPart::createWithValueMap(const ValueMap& map)
{
    return makeWith<Data_MapPart>(&Data_MapPart::initWithValueMap, map);
}

bool Data_MapPart::initWithValueMap(const ValueMap& map)
{
    if (!hasKeys(map, {"FileName", "Height", "Width", "Type"}))
        return false;

    _file = map.at("FileName").asString();
    _filePlist = withExtension(_file, "plist");
    _filePng = withExtension(_file, "png");
    _worldType = themeOf(_file);
    _offsetX = valueAt(map, "OffsetX").asFloat();
    _offsetY = valueAt(map, "OffsetY").asFloat();
    _partHeight = map.at("Height").asFloat();
    _partWidth = map.at("Width").asFloat();
    _type = map.at("Type").asInt();

    // Particles are optional, but one that lacks a type or a position makes the whole part fail.
    for (const Value& element : valueAt(map, "Particles").asValueVector()) {
        const ValueMap& particle = element.asValueMap();
        if (!hasKeys(particle, {"Type", "PosX", "PosY"}))
            return false;
        _particles.push_back({
            .type = static_cast<E_PARTICLE_TYPE>(particle.at("Type").asInt()),
            .posX = particle.at("PosX").asFloat(),
            .posY = particle.at("PosY").asFloat(),
            .scale = valueOr(particle, "Scale", 1.0f).asFloat(),
        });
    }
    return true;
}

// Copies field by field, the current place included, so a new field must be added here too. The
// particles are values, and the copy owns its own.
Data_MapPart* Data_MapPart::createDeepCopy() const
{
    auto* copy = makeAutoreleased<Data_MapPart>();
    copy->_file = _file;
    copy->_filePlist = _filePlist;
    copy->_filePng = _filePng;
    copy->_partWidth = _partWidth;
    copy->_partHeight = _partHeight;
    copy->_offsetX = _offsetX;
    copy->_offsetY = _offsetY;
    copy->_type = _type;
    copy->_worldType = _worldType;
    copy->_particles = _particles;
    copy->_partTop = _partTop;
    copy->_partBottom = _partBottom;
    return copy;
}

// With a height of 100, a `y` of 250 gives bottom 250 and top 350, and `y` leaves as 350.
void Data_MapPart::update(float& y)
{
    _partBottom = y;
    _partTop = y + _partHeight;
    y = _partTop;
}

// A height of 100 on a seam at 350 spans 300 to 400. `y` is taken by value, so a gate does not
// raise the stack.
void Data_MapPart::updateGate(float y)
{
    _partTop = y + _partHeight * 0.5f;
    _partBottom = y - _partHeight * 0.5f;
}

} // namespace game
