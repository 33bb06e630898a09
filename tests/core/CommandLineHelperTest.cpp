#include "core/CommandLineHelper.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CommandLineTest, ReadsTheLevelAndCheatFiles)
{
    const struct {
        const char* line;
        std::string mapFile;
        std::string cheatFile;
    } cases[] = {
        {"", "", ""},
        {"/d/tmp/level.txt  /ccheats.json", "/tmp/level.txt", "cheats.json"},
        {"/dfirst /dsecond /d -dthird /x", "second", ""},
        {"/c/my files/cheats.json", "", "/my"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CommandLineHelper helper;
        helper.setCommandLineParams(c.line);
        EXPECT_EQ(helper.getMapFile(), c.mapFile);
        EXPECT_EQ(helper.getCheatFile(), c.cheatFile);
        EXPECT_EQ(helper.getCommandLineScene(), c.mapFile.empty() ? E_GAME_SCENE::eNil : E_GAME_SCENE::eGame);
    }
}

} // namespace
} // namespace game
