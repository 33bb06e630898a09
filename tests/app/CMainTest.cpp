/*
 * Launches the whole game and checks the work of CMain: the way from the splash scene to the first
 * scene, languages, label fonts, the stored configuration, the kill record and the reset. launch()
 * stops at the splash scene, and the rest of the start-up runs as time advances, through
 * finishStartUp() or advanceUntil(). Whatever the start-up has to find, such as a command line, a
 * shortcut or a stored setting, must be in place before that. Notifications sent through bus()
 * arrive in a later frame, so a step() stands between sending one and checking its effect.
 */
#include "core/CMain.h"

#include "core/CommandLineHelper.h"
#include "core/constants/LocalNotifications.h"
#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationKinds.h"
#include "core/sound/Manager_Sound.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/scenes/Scene_SplashScreen.h"
#include "level/Manager_Level.h"
#include "online/ForceTouchHelper.h"
#include "rules/RuleAccess.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using World = E_LEVEL_WORLD_TYPE;

// Gives the tests short names for the shared managers and the steps that several of them need. The
// managers are singletons, so a change made through these helpers is seen by the running game as
// well.
class MainObjectTest : public GameTest {
protected:
    static UserDefault& store() { return *UserDefault::getInstance(); }
    static NotificationHelper& bus() { return *NotificationHelper::getInstance(); }
    static Manager_Sound& sound() { return *Manager_Sound::getInstance(); }
    // Goes through the main map's definition, which is where a level file is put if its path names
    // no parallel world. Null if the map has no such level, so tests check it before use.
    static Data_Level* firstLevel() { return cmain().getWorldDefinition(World::eMap)->getLevelWithID(0); }

    static std::time_t storedKillTime()
    {
        // Reads the stored file again, so that the result tells what was saved and not just what
        // is held in memory. As nowWhenMissing is off, a missing time is not replaced by the
        // current one, and 0 can stand for no record.
        store().reload();
        return CMain::getTimeFromUserDefault(&store(), "WrenConfigKillProtection", /*nowWhenMissing=*/false);
    }

    void startWithLevelFile(const std::string& path)
    {
        // The path follows the /d switch without a space. It has to be set before launch(), as the
        // start-up acts on it.
        CommandLineHelper::getInstance()->setCommandLineParams("/d" + path);
        launch();
        // Waits for whichever scene comes first, because a level file that can't be played ends on
        // the map and not in the game.
        ASSERT_TRUE(advanceUntil([] { return cmain().getCurrentScene() != E_GAME_SCENE::eNil; }));
    }
};

TEST_F(MainObjectTest, TheSplashSceneSetsOffTheStartUpWhichEndsOnTheMap)
{
    launch();
    // Created after launch() but before the rest of the start-up, so that it also records the
    // first notification of the start-up itself.
    EventRecorder events;
    bus().onCRMChanged();
    EXPECT_NE(dynamic_cast<Scene_SplashScreen*>(stage()), nullptr);
    EXPECT_EQ(stage()->getChildren().size(), 2u);
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eNil);
    EXPECT_EQ(cmain().getSplashScreenFile(), "Default-667h@2x.png")
        << "the nearest to the desktop window of 537.6 x 716.8 pixels";
    saveScreenshot("splash");

    finishStartUp();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    // onCRMChanged was sent during the splash scene, yet onInitMain comes first: the earlier
    // notification is held back until the start-up gets that far, and is then delivered once.
    EXPECT_EQ(events.of<Notification_onInitMain>().at(0), events.all().front());
    EXPECT_EQ(events.count<Notification_onCRMChanged>(), 1);

    EXPECT_EQ(cmain().loginType, E_LOGIN_TYPE::eNil);
    EXPECT_TRUE(sound().isMusicEnabled());
    EXPECT_TRUE(sound().isSoundEnabled());
    // The nightly challenge has no definition of its own but shares the one of the main map, while
    // the science world has its own.
    EXPECT_EQ(cmain().getWorldDefinition(World::eNightlyChallenge), cmain().getWorldDefinition(World::eMap));
    EXPECT_EQ(cmain().getWorldDefinition(World::eScience)->getWorldType(), World::eScience);
}

TEST_F(MainObjectTest, ALevelFileOnTheCommandLineIsPlayedAtOnce)
{
    // An empty object is enough to load as a level. The world is taken from the folder name,
    // GoldMine.
    const std::string path = writeScratchFile("GoldMine/mine.txt", "{}");
    startWithLevelFile(path);

    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eGame);
    ASSERT_NE(firstLevel(), nullptr);
    EXPECT_EQ(firstLevel()->getLevelFile(Data_Level::kPlayedVariant), path);
    // The level still belongs to the main map's definition but takes on the world of the file, and
    // its detail has to agree with it.
    EXPECT_EQ(firstLevel()->getWorldType(), World::eGoldMine);
    EXPECT_EQ(firstLevel()->getLevelDetail()->getWorldType(), World::eGoldMine);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevelDetail(), firstLevel()->getLevelDetail());
}

// Also for a player who has never played, who would otherwise be given the main map's first level in its place.
TEST_F(MainObjectTest, ALevelFileOfAParallelWorldIsPlayedInThatWorld)
{
    const std::string path = writeScratchFile("ParallelSea/level3.txt", "{}");
    startWithLevelFile(path);

    // Makes sure of the case described above; a player with a history would not test it.
    ASSERT_FALSE(userData().wasGamePlayedBefore());
    // Asks for the current level and not for firstLevel(), which looks at the main map alone.
    const Data_Level* level = cmain().managerLevel->getCurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getWorldType(), World::eSea);
    EXPECT_EQ(level->getLevelFile(Data_Level::kPlayedVariant), path);
}

TEST_F(MainObjectTest, ALevelFileThatDoesNotLoadChangesNothing)
{
    const std::string path = writeScratchFile("GoldMine/mine.txt", "not a level");
    startWithLevelFile(path);

    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    ASSERT_NE(firstLevel(), nullptr);
    EXPECT_NE(firstLevel()->getLevelFile(Data_Level::kPlayedVariant), path);
    EXPECT_EQ(firstLevel()->getWorldType(), World::eMap);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel(), nullptr);
    // The path names the gold mine, but the world must not be taken over before the file has
    // loaded; otherwise the next start would look for the wrong map.
    EXPECT_EQ(userData().lastWorldPlayed, World::eMap);
    EXPECT_THAT(logLines(), Contains(HasSubstr("Cannot play \"" + path)));
}

TEST_F(MainObjectTest, ALevelFileForAWorldWithoutLevelsChangesNothing)
{
    const std::string path = writeScratchFile("level.txt", "{}");
    // Written out instead of calling startWithLevelFile(), because the map definition has to be
    // removed between launch() and the loading of the worlds.
    CommandLineHelper::getInstance()->setCommandLineParams("/d" + path);
    launch();
    ASSERT_TRUE(FileUtils::getInstance()->removeFile(Manager_AssetHandler::getMapDefinition(World::eMap)));
    finishStartUp();

    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel(), nullptr);
    EXPECT_THAT(logLines(), Contains(HasSubstr("its world has no level")));
}

TEST_F(MainObjectTest, TheFirstSceneIsTheMapOfTheLastWorldPlayedWhileThatWorldHasLevels)
{
    startGame();
    userData().lastWorldPlayed = World::eSea;
    cmain().initFirstScene();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMapParallelSea);

    // The file removed is the main map's and not the sea's, yet after loading again the sea no
    // longer gets its own map, and initFirstScene() falls back to the main one. Without
    // loadWorlds() the worlds loaded earlier would still be in use.
    ASSERT_TRUE(FileUtils::getInstance()->removeFile(Manager_AssetHandler::getMapDefinition(World::eMap)));
    cmain().loadWorlds();
    cmain().initFirstScene();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
}

TEST_F(MainObjectTest, ALaunchShortcutLeadsToTheLevelScreen)
{
    // Set before the start, since the choice of the first scene looks at it.
    ForceTouchHelper::getInstance()->launchShortcut = E_LAUNCH_SHORTCUT::ePlayFirstLevel;
    startGame();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eGame);
}

TEST_F(MainObjectTest, ALevelFileBesideAShortcutStillGoesBeforeATutorial)
{
    ForceTouchHelper::getInstance()->launchShortcut = E_LAUNCH_SHORTCUT::ePlayFirstLevel;
    startWithLevelFile(writeScratchFile("level.txt", "{}"));
    // The tutorial state is set after the start-up, so the second initFirstScene() is the call
    // that has to choose between level file, shortcut and tutorial.
    userTutorial().setTutorialStateMagicBox(E_TUTORIAL_MAGICBOX_STATE::eFirstSpin);
    cmain().initFirstScene();
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eGame);
}

TEST_F(MainObjectTest, TheBackgroundHoldsFramesAndEffects)
{
    startGame();
    // Looped, so that the sound is still running when the game goes to the background and can't
    // have ended by itself.
    sound().soundPlay(E_SOUND_TYPE::eForgeLoop, /*force=*/false, /*loop=*/true);
    EventRecorder events;
    bus().onCRMChanged();

    app().onEnterBackground();
    // No frame runs in the background, so the notification sent above stays in the queue. The step
    // after the return delivers it, once.
    step();
    EXPECT_EQ(audio().effects.back().state, RecordedAudio::State::ePaused);
    EXPECT_THAT(events.all(), IsEmpty());

    app().onEnterForeground();
    step();
    EXPECT_EQ(audio().effects.back().state, RecordedAudio::State::ePlaying);
    EXPECT_EQ(events.count<Notification_onCRMChanged>(), 1);
}

TEST_F(MainObjectTest, TheDevicesLanguageIsUsedWithEnglishAsTheFallback)
{
    launch();
    // With the scratch folder as the one search path, the two small files written below are found
    // and not the languages of the game.
    FileUtils::getInstance()->setSearchPaths({scratchFolder()});
    for (const auto& [file, text] : {std::pair{"Language_en.plist", "Free"}, {"Language_cs.plist", "Zdarma"}})
        writeScratchFile(file, PropertyList::serialize(ValueMap{{"Various", ValueMap{{"ID_TXT_FREE", text}}}}));

    // No file exists for "xx", so English is used. As it comes after Czech, it also shows that
    // texts of the language before are not kept.
    for (const auto& [language, text] : {std::pair{"cs", "Zdarma"}, {"xx", "Free"}}) {
        setDeviceLanguage(language);
        cmain().initLanguages();
        EXPECT_EQ(CMain::getLabelWithFontTranslated("Various.ID_TXT_FREE", 12.0f)->getString(), text);
    }
}

TEST_F(MainObjectTest, LabelsTakeTheFontThatSuitsTheirSizeAndPanelsStretchInTheMiddle)
{
    launch();
    // The limits belong to the larger font: 20 is already big and 14 already medium, while 19.9
    // and 13.9 just miss them.
    const std::pair<float, std::string> cases[] = {
        {20.0f, "BoldShadow_Big.fnt"},
        {19.9f, "BoldShadow_Medium.fnt"},
        {14.0f, "BoldShadow_Medium.fnt"},
        {13.9f, "BoldShadow_Small.fnt"},
    };
    for (const auto& [size, font] : cases) {
        const Label* label = CMain::getLabelWithFont("Wren", size);
        EXPECT_TRUE(label->hasFont());
        EXPECT_EQ(label->getFontFile(), font);
        // The font file is chosen by steps, but the label keeps the exact size that was asked for.
        EXPECT_EQ(label->getFontSize(), size);
    }

    // 40 x 30 points at the game's content scale of 2.
    const std::string picture = scratchFolder() + "panel.png";
    ASSERT_TRUE(Image(80, 60).savePng(picture));
    // Half of 40 x 30 points is 20 and 15; one point less on each side gives insets of 19 and 14
    // and leaves 2 x 2 points in the middle to be stretched.
    EXPECT_EQ(CMain::getScale9Sprite(picture, /*fromSpriteFrame=*/false)->getInsets(),
              (Scale9Sprite::Insets{.left = 19, .right = 19, .top = 14, .bottom = 14}));
}

TEST_F(MainObjectTest, TheUserConfigurationSurvivesARestart)
{
    // Stored before the start, so that the start-up itself has to read it.
    store().setBoolForKey("WrenConfigMusic", false);
    startGame();
    EXPECT_FALSE(sound().isMusicEnabled());

    sound().setSoundEnabled(false, /*save=*/true);
    sound().setMusicEnabled(true, /*save=*/true);
    bus().onLoggedIn(E_LOGIN_TYPE::eFacebook);
    step();

    // Memory now says the opposite of what was saved for login and sound. The expected values
    // below can therefore come only from the store.
    cmain().loginType = E_LOGIN_TYPE::eNil;
    sound().setSoundEnabled(true, /*save=*/false);
    store().reload();
    cmain().initUserConfiguration();
    EXPECT_EQ(cmain().loginType, E_LOGIN_TYPE::eFacebook);
    EXPECT_TRUE(sound().isMusicEnabled());
    EXPECT_FALSE(sound().isSoundEnabled());
}

TEST_F(MainObjectTest, TheKillRecordLastsUntilTheLevelIsLeftOrThePenaltyIsChecked)
{
    startGame();
    // For a key without a value the flag decides; here the current time is returned.
    EXPECT_EQ(CMain::getTimeFromUserDefault(&store(), "NeverStored", /*nowWhenMissing=*/true), Clock::now());

    cmain().gameKillProtectionActivate();
    EXPECT_EQ(storedKillTime(), Clock::now());
    cmain().gameKillProtectionDeactivate();
    EXPECT_EQ(storedKillTime(), 0);

    const std::chrono::seconds recharge(gameConfig().getCFGTimes().LiveReplenishSeconds);
    // An absence as long as one life takes to recharge costs nothing in the end, whereas 100
    // seconds cost one life.
    for (const auto& [away, livesLost] : {std::pair{recharge, 0}, {100s, 1}}) {
        // Read anew in each round, since the comparison is with the lives right before the
        // absence.
        const int lives = userData().getLives();
        cmain().gameKillProtectionActivate();
        stayInBackground(away);
        cmain().initUserConfiguration();
        cmain().gameKillProtectionCheck();
        // The check clears the record whether or not a life was lost.
        EXPECT_EQ(storedKillTime(), 0);
        EXPECT_EQ(userData().getLives(), lives - livesLost);
    }
}

TEST_F(MainObjectTest, SigningOutAndResettingForgetTheLoginAndItsNotifications)
{
    startGame();
    // Both ways must leave the same state. The reset works at once, while the sign-out is a
    // notification and needs a step to arrive.
    const std::function<void()> resets[] = {
        [] { cmain().resetEverything(); },
        [] {
            bus().onLoggedOut(E_LOGIN_TYPE::eFacebook);
            step();
        },
    };
    const std::string backendFile = saveFolder() + C_SER_FILE_NAME_NETWORK;
    const ScheduledNotification reminder{60, "Come back", C_LOCAL_NOTIFY_LIFE};
    for (const auto& reset : resets) {
        // Signs in again in each round, so that the second way also has something to undo.
        bus().onLoggedIn(E_LOGIN_TYPE::eFacebook);
        step();
        PlatformUtils::scheduleLocalNotification(reminder.delay, reminder.text, reminder.tag);
        // A mark in the stored backend data. The check below passes if the file is gone as well as
        // if it was written anew, as long as the mark is not in it.
        ASSERT_TRUE(PropertyList::write(backendFile, ValueMap{{"Stale", true}}));

        reset();
        EXPECT_EQ(store().getIntegerForKey("WrenConfigLogin"), toInt(E_LOGIN_TYPE::eNil));
        EXPECT_THAT(getScheduledNotifications(), testing::Not(Contains(reminder)));
        EXPECT_FALSE(PropertyList::readMap(backendFile).contains("Stale"));
    }
}

TEST_F(MainObjectTest, TheSampleContentHasEverySoundEffect)
{
    launch();
    using enum E_SOUND_TYPE;
    // Walks the enum by number in two ranges, both ends included. This relies on the values within
    // a range having no gaps, and a sound added outside them needs a range of its own here.
    for (const auto& [first, last] : {std::pair{eButtonPress, eQuestItemLand}, {eDreamSaved, eBigFlaskPour}}) {
        for (int type = toInt(first); type <= toInt(last); ++type) {
            const std::string file =
                Manager_Sound::getSoundFile(static_cast<E_SOUND_TYPE>(type), /*withExtension=*/true);
            EXPECT_TRUE(FileUtils::getInstance()->isFileExist(file)) << type << ": " << file;
        }
    }
}

} // namespace
} // namespace game
