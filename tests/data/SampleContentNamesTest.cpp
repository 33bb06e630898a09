/*
 * Compares the names that the game asks for with what the sample content holds. One half scans the
 * source files by regular expression for quoted file names, music constants and text ids; the
 * other calls the translator tables over ranges of enum values. The fixture starts the game and
 * collects the sprite frames and English texts that both halves look names up in. The scans gather
 * their misses in a list, so one run reports them together, and they also demand a minimum number
 * of finds, since an empty scan would otherwise pass.
 */
#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "data/assets/Data_Languages.h"
#include "data/config/Data_GameConfig.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace game {
namespace {

using namespace engine;
using testing::IsEmpty;
using Tile = E_GAME_TILE;

/// Files that the game writes into its save folder, or a developer's aids draw there: none of them is content.
const std::set<std::string> kWrittenByTheGame = {
    "Debug.png",
    "DebugSceneScreenshot.png",
    "KeptCredits.plist",
    "NetworkDiffCurrent.plist",
    "NetworkHandler.plist",
    "NetworkTrackingData.plist",
    "NewWorldShownMap.plist",
    "OptInServices.plist",
    "PushNotificationRequest.plist",
    "StoreTransactionsHistory.plist",
    "UserState.plist",
    "UserStateABTestDDifficulty.plist",
    "UserStateFriends.plist",
    "UserStateInbox.plist",
    "UserStateTutorial.plist",
};

/// A whole file name in quotes, with an extension of the content's; patterns ("%d"), addresses and the ends of names
/// ("_tail.png") are left out.
const std::regex kQuotedFileName(R"re("([^"\\%<>:\s_][^"\\%<>:\s]*\.(png|plist|fnt|skel|atlas|ogg|mp3|json|txt))")re");
/// A music track that a screen names itself: a constant such as `kMusic = "wheel_of_fortune"`.
const std::regex kMusicConstant(R"re(\bk\w*Music = "(\w+)")re");
/// A whole text id in quotes. One that ends in "_" is the start of an id that the code completes.
const std::regex kQuotedTextId(R"re("([A-Za-z]+\.ID_[A-Za-z0-9_]*[A-Za-z0-9])")re");

// Fewer than these would mean that the scan or the sheets were not read at all.
constexpr std::size_t kFewestSheetFrames = 500;
constexpr std::size_t kFewestFileNames = 300;
// Compared with "at least", so exactly this many tracks pass, while the other minimums must be
// exceeded.
constexpr std::size_t kFewestScreenTracks = 4;
constexpr std::size_t kFewestTextIds = 200;

/// A name that a line of the game's sources asks for.
struct NameInSource {
    // What the pattern's first group caught, without the quotes.
    std::string name;
    std::string place; ///< The file, relative to the repository, and the line.
};

// Goes by the start of the line only: "//" or the "*" that continues a block comment. A comment
// after code on the same line is still scanned. A blank line has no start and must be ruled out
// first, because compare() throws for a position past the end.
bool isComment(const std::string& line)
{
    const auto start = line.find_first_not_of(" \t");
    return start != std::string::npos && (line.compare(start, 2, "//") == 0 || line.compare(start, 1, "*") == 0);
}

// Reads the files under src line by line and returns each match with its place, repeats included.
// The pattern needs a first group, since that is the part that is kept.
std::vector<NameInSource> namesInSources(const std::regex& pattern)
{
    const std::filesystem::path root = WREN_SOURCE_DIR;
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        if (entry.is_regular_file())
            sources.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the report the same from run to
    // run.
    std::ranges::sort(sources);

    std::vector<NameInSource> names;
    for (const std::filesystem::path& source : sources) {
        std::ifstream in(source);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            // Counted before comments are skipped, so that the reported place matches the line in
            // the file.
            ++number;
            if (isComment(line))
                continue;
            // One line may name several files or ids, so the search goes on after the first match.
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                const std::string place =
                    std::filesystem::relative(source, root).string() + ":" + std::to_string(number);
                names.push_back({(*match)[1].str(), place});
            }
        }
    }
    return names;
}

/// The sample content after the start-up, with every frame of every sprite sheet and the English texts.
class SampleContentNamesTest : public support::GameTest {
protected:
    SampleContentNamesTest()
    {
        launch();
        english = Data_Languages::createWithFile("Language_en.plist");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(WREN_CONTENT_DIR)) {
            // Both sheets and ordinary property lists have this extension; the check for a
            // "frames" map below tells them apart.
            if (entry.path().extension() != ".plist")
                continue;
            const ValueMap sheet = PropertyList::readMap(entry.path().string());
            if (const auto frames = sheet.find("frames");
                frames != sheet.end() && frames->second.getType() == Value::Type::eMap) {
                // The keys are the frame names. They go into one set for all sheets, so a name
                // counts as present whichever sheet holds it.
                for (const auto& frame : frames->second.asValueMap())
                    sheetFrames.insert(frame.first);
            }
        }
    }

    /// A sprite frame of some sheet, or a file among the game's asset folders.
    bool hasFile(const std::string& name) const
    {
        // A name with a folder is looked up from the content root only. A bare name may be a
        // sprite frame or a file that the asset search finds.
        if (name.find('/') != std::string::npos)
            return std::filesystem::is_regular_file(std::filesystem::path(WREN_CONTENT_DIR) / name);
        return sheetFrames.contains(name) || files.isFileExist(name);
    }

    // A missing translation comes back as the id itself, so a text equal to its id counts as
    // missing.
    bool hasText(const std::string& id) const { return english->getTranslation(id) != id; }

    /// A translated text that shows its id instead lacks its English text.
    static void expectTranslated(const std::string& text, const std::string& askedBy)
    {
        // Searches inside the text, so an id is also found when it is only part of a longer
        // sentence.
        EXPECT_EQ(text.find(".ID_"), std::string::npos) << askedBy << " shows \"" << text << "\"";
    }

    /// Tells each picture that the content lacks, with what asked for it.
    void expectPictures(const std::vector<std::string>& names, const std::string& askedBy) const
    {
        for (const std::string& name : names) {
            // An empty name means that no picture is asked for, as for a state that a tile lacks,
            // and so passes.
            if (!name.empty()) {
                EXPECT_TRUE(hasFile(name)) << askedBy << " asks for \"" << name << "\"";
            }
        }
    }

    RefPtr<Data_Languages> english;
    std::set<std::string> sheetFrames;
    FileUtils& files = *FileUtils::getInstance();
};

TEST_F(SampleContentNamesTest, EveryFileThatTheSourcesNameIsThere)
{
    // Stops the test here, because without the frames nearly every sprite name would be listed as
    // missing.
    ASSERT_GT(sheetFrames.size(), kFewestSheetFrames);
    std::vector<std::string> missing;
    const std::vector<NameInSource> names = namesInSources(kQuotedFileName);
    for (const NameInSource& found : names) {
        // Files that the game writes itself are not expected among the content.
        if (!kWrittenByTheGame.contains(found.name) && !hasFile(found.name))
            missing.push_back(found.place + " \"" + found.name + "\"");
    }
    EXPECT_GT(names.size(), kFewestFileNames);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleContentNamesTest, EveryMusicTrackThatTheScreensNameIsThere)
{
    std::vector<std::string> missing;
    const std::vector<NameInSource> tracks = namesInSources(kMusicConstant);
    for (const NameInSource& found : tracks) {
        // The constants hold bare track names, so the sound manager first turns each into the file
        // it would play.
        if (!files.isFileExist(Manager_Sound::getMusicFile(found.name)))
            missing.push_back(found.place + " \"" + found.name + "\"");
    }
    EXPECT_GE(tracks.size(), kFewestScreenTracks);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleContentNamesTest, EveryTextIdThatTheSourcesNameHasAnEnglishText)
{
    std::vector<std::string> missing;
    // Ids that the code completes at run time do not match the pattern, so only ids written out in
    // full are checked.
    const std::vector<NameInSource> ids = namesInSources(kQuotedTextId);
    for (const NameInSource& found : ids) {
        if (!hasText(found.name))
            missing.push_back(found.place + " \"" + found.name + "\"");
    }
    EXPECT_GT(ids.size(), kFewestTextIds);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SampleContentNamesTest, EveryPictureSoundAndTextOfTheTranslatorTablesIsThere)
{
    // The translators' texts come from the language table that the start-up loads.
    finishStartUp();
    using T = EnumTranslators;
    const Data_GameConfig& config = *Data_GameConfig::getInstance();
    // Lists the enum values from first to last, both included, by counting through their numbers.
    // It relies on the values having no gaps, and a value added after the named last one is not
    // covered until the call is changed.
    const auto range = [](auto first, auto last) {
        std::vector<decltype(first)> values;
        for (int value = toInt(first); value <= toInt(last); ++value)
            values.push_back(static_cast<decltype(first)>(value));
        return values;
    };
    // Starts at eNil, so the lookups are also asked about the absence of a tile.
    const auto tiles = range(Tile::eNil, Tile::eFlask);
    const auto objects = range(E_GAME_OBJECT_TYPE::eNoCell, E_GAME_OBJECT_TYPE::eHidden4);
    const auto monsters = range(E_GAME_ENCOUNTER::eNil, E_GAME_ENCOUNTER::eMia);

    for (const bool stoneTiles : {false, true}) {
        // The tile pictures depend on this shared flag, so the whole range is walked once for each
        // look.
        GlobalSettings::getInstance()->stoneTiles = stoneTiles;
        SCOPED_TRACE(stoneTiles ? "stone tiles" : "plain tiles");
        for (const Tile tile : tiles) {
            SCOPED_TRACE(toInt(tile));
            expectPictures({T::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::ePassive),
                            T::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::eActive),
                            T::E_GAME_TILE_Sprite(tile, E_GAME_TILE_STATE::eGlow), T::E_GAME_TILE_Special(tile),
                            T::Quest_TileSprite(tile), T::Rerirav_TileSprite(tile)},
                           "a tile's look");
        }
    }
    // Back to the plain look, so that the lookups further down do not depend on the last round of
    // the loop.
    GlobalSettings::getInstance()->stoneTiles = false;

    for (const Tile tile : tiles) {
        SCOPED_TRACE(toInt(tile));
        expectPictures({T::E_GAME_TILE_Rune(tile), T::E_GAME_TILE_RuneGlow(tile), T::E_GAME_TILE_BeamEffect(tile),
                        T::E_GAME_TILE_QuestBeamEffect(tile)},
                       "a tile's effects");
        // Not every tile has a rune sound. The yellow bomb has none, for example, so only a name
        // that is given must lead to a file.
        if (const std::string sound = T::E_GAME_TILE_RuneSound(tile); !sound.empty()) {
            EXPECT_TRUE(files.isFileExist(Manager_Sound::getSoundFile(sound))) << sound;
        }
        // The colour jewel texts are asked for plain colours only; powers, bombs and special tiles
        // end their round here.
        if (!isPlainColour(tile))
            continue;
        const auto colour = E_JEWEL_BONUS_TYPE::eColour;
        expectTranslated(T::E_GAME_TILE_HeadNeedMore(tile), "a colour's jewel title");
        expectTranslated(T::E_JEWEL_BONUS_TYPE_Action(colour, E_GAME_ENCOUNTER::eNil, tile), "a colour's jewel task");
        // The bonus text is asked for both below and at the highest level, as the flag may select
        // another text.
        for (const bool maxed : {false, true}) {
            expectTranslated(T::E_JEWEL_BONUS_TYPE_Description(colour, E_GAME_ENCOUNTER::eNil, tile, maxed),
                             "a colour's jewel bonus");
        }
    }

    for (const E_GAME_OBJECT_TYPE object : objects) {
        SCOPED_TRACE(toInt(object));
        const S_OBJECT_SPRITE look = T::E_GAME_OBJECT_TYPE_Sprite(object);
        if (look.animated) {
            // For an animated object the file is a pattern that takes the frame number. Frames
            // count from 1 and include frameCount, so a count of 3 asks for frames 1, 2 and 3.
            for (int frame = 1; frame <= look.frameCount; ++frame)
                expectPictures({format(look.file.c_str(), frame)}, "an object's animation");
        } else {
            expectPictures({look.file}, "an object's look");
        }
        expectPictures({T::E_GAME_OBJECT_TYPE_BeamEffect(object)}, "an object's trail");
    }

    for (const E_QUEST_TYPE goal : range(E_QUEST_TYPE::eNil, E_QUEST_TYPE::eFlasks)) {
        SCOPED_TRACE(toInt(goal));
        expectPictures({T::QuestType_QuestSprite(goal, Tile::ePink), T::E_QUEST_TYPE_BeamEffect(goal)}, "a goal");
    }

    for (const E_GAME_ENCOUNTER monster : monsters) {
        SCOPED_TRACE(toInt(monster));
        expectPictures({T::ReriravMonsterIcon(monster)}, "a monster's jewel icon");
        // The icon lookup above is asked for eNil too, but there is no trophy or jewel text for
        // the absence of a monster.
        if (monster == E_GAME_ENCOUNTER::eNil)
            continue;
        const auto against = E_JEWEL_BONUS_TYPE::eMonster;
        expectTranslated(T::E_GAME_ENCOUNTER_HeadTrophy(monster), "a monster's trophy title");
        expectTranslated(T::E_JEWEL_BONUS_TYPE_Action(against, monster, Tile::eNil), "a monster's jewel task");
        for (const bool maxed : {false, true}) {
            expectTranslated(T::E_JEWEL_BONUS_TYPE_Description(against, monster, Tile::eNil, maxed),
                             "a monster's jewel bonus");
        }
    }

    // Stricter than the pictures: each effect in the range must name an existing file, and an
    // empty name gets no pass here.
    for (const E_PARTICLE_TYPE particles : range(E_PARTICLE_TYPE::eMagicBox, E_PARTICLE_TYPE::eParallelWorldsScene))
        EXPECT_TRUE(files.isFileExist(T::E_PARTICLE_TYPE_File(particles))) << toInt(particles);

    for (const E_BONUS_TYPE booster : range(E_BONUS_TYPE::eSpawnPower, E_BONUS_TYPE::eHammer)) {
        SCOPED_TRACE(toInt(booster));
        expectPictures({T::E_BONUS_TYPE_SpriteInGame(booster, /*active=*/false),
                        T::E_BONUS_TYPE_SpriteInGame(booster, /*active=*/true), T::E_BONUS_TYPE_SpriteInMenu(booster)},
                       "a booster");
    }
    for (const E_CURRENCY_TYPE currency : range(E_CURRENCY_TYPE::eHard, E_CURRENCY_TYPE::eRare))
        expectPictures({T::E_CURRENCY_TYPE_ToIcon(currency)}, "a currency");
    // These rewards are asked with an id of 0. Jewel rewards need a real id and are checked below,
    // one for each jewel in the configuration.
    for (const E_MAGIC_BOX_REWARD reward : range(E_MAGIC_BOX_REWARD::eLives, E_MAGIC_BOX_REWARD::eSpawnPower))
        expectPictures({T::E_MAGIC_BOX_REWARD_Sprite(reward, 0)}, "a reward");
    // A jewel's whole picture is a sheet of its own and its one frame.
    for (const S_CFG_JEWEL& jewel : config.getCFGJJewelSystem().jewels) {
        SCOPED_TRACE(jewel.id);
        const std::string reward = T::E_MAGIC_BOX_REWARD_Sprite(E_MAGIC_BOX_REWARD::eJewel, jewel.id);
        // The lookup gives a name without an extension. As the endings are added here, an empty
        // name would become ".plist" and fail, unlike in the checks above.
        expectPictures({reward + ".plist", reward + ".png"}, "a jewel reward");
        // Each level names pictures of its own: the full icon needs a sheet and an image, the
        // front and back halves only an image.
        for (const S_JEWEL_LEVEL& level : jewel.levels) {
            expectPictures({level.graphics.iconFull + ".plist", level.graphics.iconFull + ".png",
                            level.graphics.iconFront + ".png", level.graphics.iconBack + ".png"},
                           "a jewel's level");
        }
    }
    for (const E_NETWORK_STATUS status : range(E_NETWORK_STATUS::eRed, E_NETWORK_STATUS::eGreen))
        expectPictures({T::E_NETWORK_STATUS_File(status)}, "a backend status");
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds) {
        SCOPED_TRACE(toInt(world));
        expectPictures({T::E_PARALLEL_WORLDS_TYPE_TO_ICON(world)}, "a parallel world");
        // Here the lookup returns an id and not a finished text, so it is checked against the
        // English table directly.
        EXPECT_TRUE(hasText(T::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(world)))
            << T::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(world);
    }

    EXPECT_THAT(missingAssets(), IsEmpty());
}

} // namespace
} // namespace game
