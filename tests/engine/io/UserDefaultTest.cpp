#include "engine/io/UserDefault.h"

#include "engine/io/FilesTest.h"

namespace engine {
namespace {

class UserDefaultTest : public FilesTest {
protected:
    UserDefault& settings = *UserDefault::getInstance();
};

TEST_F(UserDefaultTest, ChangesOutliveARestartWithoutAFlush)
{
    settings.setBoolForKey("music", false);
    settings.setIntegerForKey("lives", -3);
    settings.setFloatForKey("mood", 0.1f);
    settings.setStringForKey("name", "");
    settings.setStringForKey("gone", "soon");
    settings.deleteValueForKey("gone");
    settings.reload();

    EXPECT_FALSE(settings.getBoolForKey("music", true));
    EXPECT_EQ(settings.getIntegerForKey("lives", 5), -3);
    EXPECT_EQ(settings.getFloatForKey("mood"), 0.1f);
    EXPECT_EQ(settings.getStringForKey("name", "nobody"), "");
    EXPECT_EQ(settings.getStringForKey("gone", "fallback"), "fallback");
    EXPECT_FALSE(settings.hasKey("gone"));
}

TEST_F(UserDefaultTest, AFailedSaveIsToldAndTriedAgain)
{
    files.removeDirectory(files.getWritablePath());
    EXPECT_FALSE(settings.setIntegerForKey("lives", 4));
    EXPECT_EQ(settings.getIntegerForKey("lives"), 4);

    files.createDirectory(files.getWritablePath());
    EXPECT_TRUE(settings.setIntegerForKey("lives", 4));
    settings.reload();
    EXPECT_EQ(settings.getIntegerForKey("lives"), 4);
}

} // namespace
} // namespace engine
