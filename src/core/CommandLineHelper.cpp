/*
 * Splits the launch line at blanks and keeps the level path and the cheat path for the start-up
 * code to ask for later. The line has to be read before those questions, and the cheat applier
 * installed before cheats are applied. The level path alone decides whether a start goes straight
 * to the level screen.
 */
#include "core/CommandLineHelper.h"

#include "core/constants/GuiConstants.h"
#include "engine/base/Assert.h"

#include <sstream>
#include <string_view>
#include <utility>

namespace game {
namespace {

constexpr std::string_view kMapFilePrefix = "/d";
constexpr std::string_view kCheatFilePrefix = "/c";
constexpr float kWindowScale = 0.7f;

/// Stores what follows the prefix; a bare prefix or another token leaves the value as it is.
void readParameter(const std::string& token, std::string_view prefix, std::string& value)
{
    // The strict size test keeps a bare "/d" from wiping a path read earlier; "/dmaps/a.plist"
    // stores "maps/a.plist".
    if (token.size() > prefix.size() && token.starts_with(prefix))
        value = token.substr(prefix.size());
}

} // namespace

void CommandLineHelper::setCommandLineParams(const std::string& line)
{
    std::istringstream tokens(line);
    // Two blanks in a row yield an empty token, which matches no prefix. A path containing a blank
    // is cut there, and of two "/d" tokens the later wins.
    for (std::string token; std::getline(tokens, token, ' ');) {
        readParameter(token, kMapFilePrefix, _mapFile);
        readParameter(token, kCheatFilePrefix, _cheatFile);
    }
}

E_GAME_SCENE CommandLineHelper::getCommandLineScene() const
{
    return getMapFile().empty() ? E_GAME_SCENE::eNil : E_GAME_SCENE::eGame;
}

engine::Size CommandLineHelper::getWindowResolution() const
{
    // 768 x 1024 scaled by 0.7 gives 537.6 x 716.8.
    return C_DEVICE_RESOLUTION_IPAD * kWindowScale;
}

void CommandLineHelper::setCheatApplier(CheatApplier applier)
{
    _applyCheats = std::move(applier);
}

void CommandLineHelper::loadAndApplyCheats() const
{
    if (getCheatFile().empty())
        return;
    // An applier is required only once a cheat file was given, so a plain start works without one.
    WREN_ASSERT(_applyCheats);
    _applyCheats(getCheatFile());
}

} // namespace game
