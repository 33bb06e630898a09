/*
 * Checks the player's saved profile: what a save holds, what a load repairs and what a merge with
 * the backend's answer may change. The profile is spread over four parts, each with its own file,
 * and the store loads them together; tests change the parts, save, reload and compare. Several
 * tests write damaged property lists by hand and expect a log line, a repaired value and an
 * untouched copy beside the file. Others merge a NetworkDiff into the profile, where progress may
 * grow but not shrink. The last ones cover jewel prices, the ranking of friends and the paths of
 * pictures.
 */
#include "core/constants/GameConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/utils/StoredTime.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_ABTests.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkDiff.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "online/NetworkHandler.h"
#include "online/services/StoreHelper.h"
#include "rules/RunningRulesTest.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "rules/prompts/PromptFile.h"

#include <climits>
#include <functional>
#include <random>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using World = E_LEVEL_WORLD_TYPE;
using Stars = E_MAP_ITEM_STATE;
using Booster = E_TUTORIAL_JEWEL_ACTIVE_STATE;
using MagicBox = E_TUTORIAL_MAGICBOX_STATE;
using Passive = E_TUTORIAL_JEWEL_PASSIVE_STATE;

// The accessors lead to shared instances, so a reference taken from them shows the state after a
// reload, not before it. A test that compares both has to copy the values first.
class ProfileTest : public RunningRulesTest {
protected:
    static Data_UserState& store() { return *Data_UserState::getInstance(); }
    static Data_UserStateFriends& friends() { return *store().getUserFriends(); }
    static Data_UserStateInbox& inbox() { return *store().getUserInbox(); }
    static FileUtils& files() { return *FileUtils::getInstance(); }
    static int maxJewelLevel() { return gameConfig().getCFGJJewelSystem().maxLevel; }
    // The order of this list fixes the order in which saveAll joins the files, so two of its
    // results can be compared as plain strings.
    static std::vector<IUserState*> parts() { return {&userData(), &friends(), &userTutorial(), &inbox()}; }

    /// Saves every part and gives the files' contents.
    static std::string saveAll()
    {
        std::string contents;
        for (IUserState* part : parts()) {
            // The part is written before its file is read back, so the text reflects the present
            // state and not an older save.
            part->serializeToDisk();
            contents += files().getStringFromFile(part->getPath());
        }
        return contents;
    }

    // The name holds an ampersand and angle brackets, which have a meaning in the XML of a
    // property list. It survives a restart only if it is escaped on writing and restored on
    // reading.
    static void setPlayer(const std::string& id)
    {
        auto player = std::make_unique<Data_UserSocial>();
        player->init({id, "Wren & <Co>", "wren@example.org", "http://pictures/me", "", "", "", ""}, /*isPlayer=*/true);
        userData().setUser(std::move(player));
    }

    /// Ann and Bob are friends; the stranger is known only to the backend.
    static void receiveResults(const std::string& answer)
    {
        // Both friends are registered before the results arrive. The map then translates the
        // backend's ids to the social ones: A to ann, B to bob and S to an id that belongs to
        // nobody on the list.
        friends().updateOrAddFriendSocial("Ann", "ann", "http://pictures/ann");
        friends().updateOrAddFriendSocial("Bob", "bob", "");
        store().updateFromNetworkDiff(
            NetworkDiff::createWithJSON_LeaderBoards(answer, {{"A", "ann"}, {"B", "bob"}, {"S", "stranger"}}));
    }

    /// Gives every saved field of the profile a value other than a new player's; the gift is received and sent.
    static void setEveryField(const S_NETWORK_MESSAGE& gift)
    {
        setPlayer("me");
        userData().addRareCurrency(9);
        userData().drainLives(1);
        userData().addBonus(E_BONUS_TYPE::eHammer, 3);
        userData().setTimeLastLife(kStartTime - 5);
        userData().setTimeInitialRun(kStartTime - 50);
        // The last variant of the shop is taken, together with the flag for its source, so that
        // both are covered by the comparison after the restart.
        userData().setCurrentShopVariant(gameConfig().getShopSettings().variants.rbegin()->first, /*fromEngage=*/true);
        userData().lastWorldPlayed = World::eSea;
        userData().retentionOffers = {4, 2};
        reachLevel(12);
        userData().openedCrates[World::eMap] = {2};
        for (const World world : kParallelWorlds) {
            // Each world gets its own number as level and as crate, so records that ended up under
            // the wrong world would show in a comparison.
            reachLevel(toInt(world), world);
            userData().openedCrates[world] = {1, toInt(world)};
        }
        // The end time of 5000000000 does not fit into 32 bits, whose unsigned limit is
        // 4294967295. It comes back whole only if the jewel's times are stored in a wider form.
        gainJewel(kBlueJewel)
            ->restore({.level = 2, .collected = 500, .timeStart = kStartTime, .timeEnd = 5'000'000'000});
        // These states are ones that a load leaves as they are. An interrupted one, such as
        // eSelectAgain, would come back changed and break the comparison before and after a
        // restart.
        userTutorial().setTutorialStateJewelPassive(Passive::eHasten);
        userTutorial().setTutorialStateMagicBox(MagicBox::eDone);
        userTutorial().setTutorialStateJewelActiveHammer(Booster::eMap);
        userTutorial().setLostAllLives(true);
        userTutorial().setDreamBasketUsed(true);
        // The two keys differ in form: L3 belongs to the map, while the other one carries the name
        // of its world in front of the number.
        receiveResults(R"({"L3":[{"Score":70,"PlayFabID":"A"}],"LevelsParallelSea2":[{"Score":9,"PlayFabID":"B"}]})");
        // The gift goes into both lists. The received copy keeps its local id, while the one to be
        // sent is given a new one.
        inbox().updateMessagesRecieved(7, {gift});
        inbox().addMessageToSend(gift);
    }
};

// The starting balances are requested twice with a load between them, as happens when the game is
// started again. The amounts must equal one grant, not two.
TEST_F(ProfileTest, ANewProfileGetsItsStartingBalancesOnce)
{
    const S_CFG_EXCHANGE_AND_CURRENCY& economy = gameConfig().getCFGExchangeAndCurrency();
    EXPECT_FALSE(userData().wasGamePlayedBefore());
    userData().addInitialCurrencies();
    store().deserializeFromFile();
    userData().addInitialCurrencies();
    EXPECT_EQ(userData().getSoftCurrency(), economy.InitialSoftCurrency);
    EXPECT_EQ(userData().getHardCurrency(), economy.InitialHardCurrency);
    EXPECT_EQ(userData().getLives(), economy.LivesMax);
    EXPECT_EQ(userData().getSessionCount(), 1u);
    EXPECT_EQ(userData().getPlayerSince(), kStartTime);
    EXPECT_TRUE(userData().wasGamePlayedBefore());

    // Signing out starts over, except for the lives.
    userData().addSoftCurrency(77);
    // Balance, lives and level are all moved away from their starting values, so that the checks
    // after the logout can tell a reset value from one that was kept.
    userData().drainLives(2);
    reachLevel(3);
    EXPECT_EQ(userData().getLastLevelOpened(World::eMap).level, 3);
    cmain().resetForFacebookLogout();
    // The load shows what the logout left on disk. The extra 77 and level 3 are gone, but the two
    // lost lives stay lost, so signing out and in again does not refill them.
    store().deserializeFromFile();
    EXPECT_EQ(userData().getSoftCurrency(), economy.InitialSoftCurrency);
    EXPECT_EQ(userData().getLives(), economy.LivesMax - 2);
    EXPECT_EQ(userData().getLastLevelOpened(World::eMap).level, 0);
}

TEST_F(ProfileTest, AFirstProfileSavedBeforeItsStartingBalancesStillGetsThem)
{
    const S_CFG_EXCHANGE_AND_CURRENCY& economy = gameConfig().getCFGExchangeAndCurrency();
    store().reset();
    // The profile earns something before its starting balances are granted, and only then is it
    // saved.
    userData().addSoftCurrency(5);
    reachLevel(2);
    userData().serializeToDisk();

    // A kill here would leave the profile on disk without its starting balances.
    store().deserializeFromFile();
    // Loading alone grants nothing. The grant below is added to the 5 already earned instead of
    // replacing it, and the level reached stays.
    EXPECT_EQ(userData().getSoftCurrency(), 5);
    userData().addInitialCurrencies();
    EXPECT_EQ(userData().getSoftCurrency(), 5 + economy.InitialSoftCurrency);
    EXPECT_EQ(userData().getHardCurrency(), economy.InitialHardCurrency);
    EXPECT_EQ(userData().getLives(), economy.LivesMax);
    EXPECT_EQ(userData().getLastLevelOpened(World::eMap).level, 2);

    // After another load the profile counts as supplied, so a second request changes nothing.
    store().deserializeFromFile();
    userData().addInitialCurrencies();
    EXPECT_EQ(userData().getSoftCurrency(), 5 + economy.InitialSoftCurrency);
    // The mark of a profile that still waits for its balances must be gone from the file, or a
    // later start would grant them again.
    EXPECT_EQ(files().getStringFromFile(userData().getPath()).find("NewProfile"), std::string::npos);
}

TEST_F(ProfileTest, EverySavedFieldSurvivesARestart)
{
    // The tuples hold copies, not references, so the values taken before the restart do not change
    // when the store is loaded again.
    const auto balances = [] {
        return std::tuple(userData().getSoftCurrency(), userData().getHardCurrency(), userData().getRareCurrency(),
                          userData().getLives(), userData().getSessionCount(), userData().getTokensClaimed(),
                          userData().getPlayerSince(), userData().getTimeLastLife(), userData().getTimeInitialRun(),
                          userData().getCurrentShopVariantId(), userData().isCurrentShopVariantFromEngage());
    };
    const auto progress = [] {
        return std::tuple(userData().bonuses, userData().levels, userData().openedCrates, userData().retentionOffers,
                          userData().lastWorldPlayed, friends().getFriendsProgress(),
                          Logic_Rerirav::getJewelByID(kBlueJewel)->getJewelDiff());
    };
    // The local id is 0 here. The copy to be sent is expected with 1, the first id the inbox gives
    // out.
    const S_NETWORK_MESSAGE gift{0, "ann", "me", "m1", "today", "enjoy", E_MAIL_MESSAGE_TYPE::eGoldGift};
    setEveryField(gift);

    const auto balancesBefore = balances();
    const auto progressBefore = progress();
    const std::string saved = saveAll();
    // The state in memory is ended before the load, so what is compared afterwards has to come
    // from the files.
    store().end();
    store().deserializeFromFile();

    EXPECT_EQ(balances(), balancesBefore);
    EXPECT_EQ(progress(), progressBefore);
    // Saving once more must give the same text. This also catches fields that none of the
    // comparisons above names.
    EXPECT_EQ(saveAll(), saved);
    EXPECT_EQ(store().getUserByID("me")->getUser().userName, "Wren & <Co>");
    EXPECT_EQ(store().getUserByID("me")->getUser().email, "wren@example.org");
    EXPECT_EQ(store().getUserByID("me")->getUser().pictureUrl, "http://pictures/me");
    EXPECT_EQ(store().getUserByID("ann")->getUser().userName, "Ann");
    EXPECT_EQ(store().getUserByID("ann")->getUser().pictureUrl, "http://pictures/ann");
    EXPECT_EQ(userTutorial().getTutorialStateMagicBox(), MagicBox::eDone);
    EXPECT_EQ(userTutorial().getTutorialStateJewelActiveHammer(), Booster::eMap);
    EXPECT_EQ(userTutorial().getTutorialStateJewelPassive(), Passive::eHasten);
    EXPECT_TRUE(userTutorial().getLostAllLives() && userTutorial().getDreamBasketUsed());
    // Two flags that were not set must still be false, which would fail if a flag were read from
    // the key of another.
    EXPECT_FALSE(userTutorial().getSignedInOnce() || userTutorial().getHeroBasketUsed());
    EXPECT_EQ(inbox().getInboxVersion(), 7);
    EXPECT_THAT(inbox().getMessagesRecieved(), ElementsAre(gift));
    EXPECT_THAT(inbox().getMessagesToSend(),
                ElementsAre(testing::FieldsAre(1, "ann", "me", "m1", "today", "enjoy", gift.type)));
    // The counter for local ids is saved too: the next message gets 2 and does not repeat the 1 of
    // the message already waiting.
    inbox().addMessageToSend(gift);
    EXPECT_EQ(inbox().getMessagesToSend().back().localId, 2);
}

TEST_F(ProfileTest, TimesKeptIn32BitsReadBackAfter2038)
{
    constexpr std::time_t kLastBefore2038 = INT_MAX;
    constexpr std::time_t kIn2040 = 2'222'164'800;
    // The list steps over the end of signed 32 bits: 2147483647 still fits, and the next second
    // does not.
    const std::time_t times[] = {kStartTime, kLastBefore2038, kLastBefore2038 + 1, kIn2040};
    const auto profileTimes = [] {
        return std::tuple(userData().getPlayerSince(), userData().getTimeLastLife(), userData().getTimeInitialRun());
    };
    for (const std::time_t time : times) {
        SCOPED_TRACE(time);
        setClock(time);
        // With 2147483648 as time, the stored 2147483148 lies just before the limit while the
        // clock already stands after it, so both sides of the limit meet in one round.
        userData().setPlayerSince(time - 500);
        userData().setTimeLastLife(time - 5);
        userData().setTimeInitialRun(time - 50);
        userData().serializeToDisk();
        // The clock moves on before the load, so a time that was replaced by the present one would
        // be noticed.
        advanceClock(std::chrono::seconds(10));
        store().deserializeFromFile();
        EXPECT_EQ(profileTimes(), std::tuple(time - 500, time - 5, time - 50));

        // The backend keeps the same 32 bits, and the earlier time of both sides is taken.
        userData().setPlayerSince(time);
        // The profile holds the later time here and the answer the earlier one. The answer's
        // setters take an int, into which a time after the limit does not fit as it is, so
        // stored32 packs it first.
        userData().setTimeInitialRun(time);
        NetworkDiff* answer = NetworkDiff::create();
        answer->setPlayerSince(static_cast<int>(stored32::fromTime(time - 500)));
        answer->setTimeInitialRun(static_cast<int>(stored32::fromTime(time - 50)));
        userData().updateFromNetworkDiff(answer);
        EXPECT_EQ(userData().getPlayerSince(), time - 500);
        EXPECT_EQ(userData().getTimeInitialRun(), time - 50);
    }
}

TEST_F(ProfileTest, TheLoadCorrectsLivesJewelsAndInterruptedTutorials)
{
    // The list holds a jewel the config does not know, one with a level far above the maximum and
    // one whose start time has a fraction. The times are reals, as an older or foreign writer
    // might leave them, and must still be read as whole seconds.
    const ValueVector jewels{ValueMap{{"ID", kUnknownJewel}, {"Level", 1}},
                             ValueMap{{"ID", kBlueJewel}, {"Level", 99}, {"TimeStart", 1.6e9}, {"TimeEnd", 1.7e9}},
                             ValueMap{{"ID", kPinkJewel}, {"Level", 1}, {"TimeStart", 1.6e9 + 0.9}}};
    // The profile file is written directly, because the setters might not let such values through.
    // The tutorial states below can be set the normal way.
    PropertyList::write(userData().getPath(), ValueMap{{"LivesAmount", 99}, {"JewelSystem", jewels}});
    userTutorial().setTutorialStateMagicBox(MagicBox::eFirstSpin);
    userTutorial().setTutorialStateJewelActiveHammer(Booster::eSelectAgain);
    userTutorial().setTutorialStateJewelActiveSpawnPower(Booster::eDone);
    userTutorial().serializeToDisk();
    store().deserializeFromFile();

    // 99 lives are cut to the maximum the config allows.
    EXPECT_EQ(userData().getLives(), gameConfig().getCFGExchangeAndCurrency().LivesMax);
    EXPECT_EQ(userData().getStateForLevel(World::eScience, 0).state, Stars::eOpen);
    // The unknown jewel is dropped. The pink one comes first although the blue one stands before
    // it in the file, so the order in memory is not that of the file.
    ASSERT_EQ(userData().jewels.size(), 2u);
    // The fraction of 0.9 is cut off, not rounded up to the next second.
    EXPECT_EQ(userData().jewels[0]->getJewelUpgradeTimeStart(), 1'600'000'000);
    // The level is lowered to the maximum. No further level can follow, so the end time of the
    // upgrade is cleared as well.
    EXPECT_EQ(userData().jewels[1]->getJewelLevel(), maxJewelLevel());
    EXPECT_EQ(userData().jewels[1]->getJewelUpgradeTimeEnd(), 0);
    // A lesson that was broken off cannot go on in the middle, so the load moves it back to a step
    // from which it can be entered: the spin to the map, the second selection to the level. A
    // finished lesson stays finished.
    EXPECT_EQ(userTutorial().getTutorialStateMagicBox(), MagicBox::eMap);
    EXPECT_EQ(userTutorial().getTutorialStateJewelActiveHammer(), Booster::eInLevel);
    EXPECT_EQ(userTutorial().getTutorialStateJewelActiveSpawnPower(), Booster::eDone);
}

TEST_F(ProfileTest, ADamagedFileIsKeptAsideAndItsPartStartsAfresh)
{
    // The file of the difficulty test belongs to none of the four parts, so its path is added by
    // hand and it is loaded by a call of its own.
    std::vector<std::string> paths{Data_ABTests::getInstance()->getABTestDDifficulty()->getPath()};
    for (const IUserState* part : parts())
        paths.push_back(part->getPath());

    // Two rounds of damage run over the same paths, so that the second finds the copies of the
    // first already in place.
    for (const std::string damage : {"<plist><dict><key>Soft", ""}) {
        for (const std::string& path : paths)
            files().writeFile(path, damage);
        store().deserializeFromFile();
        Data_ABTests::getInstance()->deserializeFromFile();
        userData().addInitialCurrencies();
        EXPECT_EQ(userData().getSoftCurrency(), gameConfig().getCFGExchangeAndCurrency().InitialSoftCurrency);
        // Saving puts sound files back before the next round damages them again.
        saveAll();
    }
    for (const std::string& path : paths) {
        // A second copy gets a number behind its name and does not overwrite the first, so both
        // damaged texts can still be read.
        EXPECT_EQ(files().readFile(path + ".damaged"), "<plist><dict><key>Soft");
        EXPECT_EQ(files().readFile(path + ".damaged2"), "");
        EXPECT_THAT(logLines(), Contains(HasSubstr(path + "\" is damaged")));
    }
}

TEST_F(ProfileTest, ADamagedValueIsLoggedRepairedAndItsFileKept)
{
    // Nearly every key holds a different kind of damage: a wrong type, a number out of range, a
    // number that is none, or a key that names nothing known. PlayerID, the bonus 4 and level 3
    // are sound and must come through unharmed.
    const std::string original = R"(<plist version="1.0"><dict>
        <key>PlayerID</key><string>me</string>
        <key>SoftCurrency</key><string>lots</string>
        <key>HardCurrency</key><array><integer>5</integer></array>
        <key>RareCurrency</key><integer>2147483648</integer>
        <key>LivesAmount</key><dict/>
        <key>SessionCount</key><integer>4294967296</integer>
        <key>PlayerSince</key><integer>9223372036854775808</integer>
        <key>TimeLastLife</key><real>nan</real>
        <key>TokensClaimed</key><string>yes</string>
        <key>LastWorldPlayed</key><integer>77</integer>
        <key>Bonuses</key><dict>
            <key>4</key><dict><key>BonusesAmount</key><integer>3</integer></dict>
            <key>1</key><dict><key>BonusesAmount</key><integer>-8</integer></dict>
            <key>9</key><dict><key>BonusesAmount</key><integer>1</integer></dict>
        </dict>
        <key>LevelsMap</key><dict>
            <key>3</key><dict><key>State</key><integer>4</integer><key>Score</key><integer>100</integer></dict>
            <key>4</key><dict><key>State</key><integer>9</integer><key>Score</key><integer>-1</integer></dict>
            <key>x</key><dict><key>State</key><integer>5</integer></dict>
            <key>-5</key><dict><key>State</key><integer>5</integer></dict>
            <key>100000</key><dict><key>State</key><integer>5</integer></dict>
        </dict>
        <key>OpenedCrates</key><array><integer>2</integer><string>3</string><integer>-4</integer></array>
    </dict></plist>)";
    ASSERT_TRUE(files().writeFile(userData().getPath(), original));
    store().deserializeFromFile();

    EXPECT_EQ(userData().getUser()->getUser().id, "me");
    // A balance whose value is no number reads as 0, whereas one that is merely too large, like
    // 2147483648 below, is held at the maximum.
    EXPECT_EQ(userData().getSoftCurrency(), 0);
    EXPECT_EQ(userData().getHardCurrency(), 0);
    EXPECT_EQ(userData().getRareCurrency(), C_CURRENCY_BALANCE_MAX);
    EXPECT_EQ(userData().getLives(), 0);
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0; the load holds it at
    // the largest int instead.
    EXPECT_EQ(userData().getSessionCount(), static_cast<unsigned>(INT_MAX));
    EXPECT_EQ(userData().getPlayerSince(), INT_MAX);
    EXPECT_EQ(userData().getTimeLastLife(), 0);
    EXPECT_FALSE(userData().getTokensClaimed());
    // World 77 does not exist, so the map takes its place.
    EXPECT_EQ(userData().lastWorldPlayed, World::eMap);
    EXPECT_EQ(userData().getBonus(E_BONUS_TYPE::eHammer), 3);
    EXPECT_EQ(userData().getBonus(E_BONUS_TYPE::eSpawnPower), 0);
    EXPECT_EQ(userData().getStateForLevel(World::eMap, 3), (S_USER_LEVEL_STATE{Stars::eTwoStars, 100}));
    // State 9 and score -1 are repaired one by one, and the record itself stays: level 4 is open
    // with a score of 0.
    EXPECT_EQ(userData().getStateForLevel(World::eMap, 4), (S_USER_LEVEL_STATE{Stars::eOpen, 0}));
    // The keys x, -5 and 100000 are refused, so the highest level is 4. Accepting 100000 would
    // have raised it far beyond the levels reached.
    EXPECT_EQ(userData().highestLoadedLevel[World::eMap], 4);
    // The text "3" and the negative number are left out, and the sound crate 2 beside them is
    // kept.
    EXPECT_THAT(userData().openedCrates[World::eMap], ElementsAre(2));

    // Each damaged value has a line of its own that names the file and the path inside it, such as
    // Bonuses/1/BonusesAmount, so the damage can be found without the file at hand.
    for (const char* key :
         {"\"SoftCurrency\"", "\"HardCurrency\"", "\"RareCurrency\"", "\"LivesAmount\"", "\"SessionCount\"",
          "\"PlayerSince\"", "\"TimeLastLife\"", "\"TokensClaimed\"", "\"LastWorldPlayed\"",
          "\"Bonuses/1/BonusesAmount\"", "\"Bonuses/9\"", "\"LevelsMap/4/State\"", "\"LevelsMap/4/Score\"",
          "\"LevelsMap/x\"", "\"LevelsMap/-5\"", "\"LevelsMap/100000\"", "\"OpenedCrates\""})
        EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr(userData().getPath()), HasSubstr(key)))) << key;
    // Level 3 is sound, and nothing may be logged about it.
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("\"LevelsMap/3"))));
    // The line names what the file held, not the end of the range of long long.
    EXPECT_THAT(logLines(), Contains(HasSubstr("\"PlayerSince\": 9223372036854775808 lies outside")));
    // The copy has to hold the text as it was before the repair, since the profile's own file is
    // about to be overwritten.
    EXPECT_EQ(files().readFile(userData().getPath() + ".damaged"), original);

    // What is saved now reads back without a word, and no count wrapped on the way.
    userData().serializeToDisk();
    // The log keeps growing, so the number of lines is noted here and only those added by the
    // second load are looked at.
    const std::size_t linesBefore = logLines().size();
    store().deserializeFromFile();
    EXPECT_EQ(userData().getSessionCount(), static_cast<unsigned>(INT_MAX));
    EXPECT_EQ(userData().getRareCurrency(), C_CURRENCY_BALANCE_MAX);
    const std::vector<std::string> lines = logLines();
    EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                Not(Contains(HasSubstr("damaged"))));
    // A second copy would mean that the repaired profile was again taken for damaged.
    EXPECT_FALSE(files().isFileExist(userData().getPath() + ".damaged2"));
}

TEST_F(ProfileTest, DamagedValuesOfTheOtherSavesAreLoggedRepairedAndTheirFilesKept)
{
    const auto loadProfile = [] { store().deserializeFromFile(); };
    // The object is dropped at once. The call is made for what reading does to the file: it logs
    // the damage and saves the repair.
    const auto readPending = [] { RefPtr<NetworkDiff>(NetworkDiff::createWithFile("NetworkDiffCurrent.plist")); };
    // A case names a file, its damaged content, the call that reads it and the checks on the
    // result. The loop at the end adds what applies to each of them.
    const struct {
        std::string path;
        std::string content;
        std::function<void()> load;
        std::function<void()> check;
    } cases[] = {
        {userTutorial().getPath(),
         R"(<plist><dict><key>MagicBoxState</key><integer>99</integer><key>JewelPassiveState</key><integer>4</integer>
            <key>LostAllLives</key><array/></dict></plist>)",
         loadProfile,
         [] {
             // State 99 does not exist and falls back to the beginning, while the sound state 4
             // beside it is kept.
             EXPECT_EQ(userTutorial().getTutorialStateMagicBox(), MagicBox::eNotStarted);
             EXPECT_EQ(userTutorial().getTutorialStateJewelPassive(), Passive::eHasten);
             EXPECT_FALSE(userTutorial().getLostAllLives());
         }},
        {friends().getPath(),
         R"(<plist><dict><key>FriendsSocial</key><array><dict><key>Name</key><string>Ann</string><key>Id</key>
            <string>ann</string></dict><string>Bob</string></array></dict></plist>)",
         loadProfile,
         [] {
             EXPECT_EQ(store().getUserByID("ann")->getUser().userName, "Ann");
             // The text in the place of a friend is left out, and Ann, who stands before it, is
             // kept.
             EXPECT_EQ(friends().getFriends().size(), 1u);
         }},
        {inbox().getPath(),
         R"(<plist><dict><key>InboxVersion</key><string>seven</string><key>CustomID</key>
            <integer>4</integer></dict></plist>)",
         loadProfile,
         [] {
             inbox().addMessageToSend({});
             // The next message gets the saved number 4: the unreadable version beside it does not
             // reset the counter.
             EXPECT_EQ(inbox().getMessagesToSend().back().localId, 4);
         }},
        {StoreHelper::getPath(),
         R"(<plist><dict><key>order-1</key><true/><key>order-2</key><string>credited</string></dict></plist>)",
         [] { StoreHelper::deserializeFromDisk(); },
         [] {
             // An order marked true has been completed and is not completed again. The mark of the
             // second order is unreadable, which counts as not completed, so the player still gets
             // what was bought.
             EXPECT_FALSE(StoreHelper::storeItemsPurchaseCompleted("org.dozywren.diamonds_110", "order-1"));
             EXPECT_TRUE(StoreHelper::storeItemsPurchaseCompleted("org.dozywren.diamonds_110", "order-2"));
         }},
        {profile::getPathOf("NetworkDiffCurrent.plist"),
         R"(<plist><dict><key>Value</key><string>{"SoftCurrency":"many","HardCurrency":7,"RareCurrency":4294967296,
            "PushCode":"GD","PushAmount":5,"PushBalance":-3}</string></dict></plist>)",
         readPending,
         [this] {
             const RefPtr<NetworkDiff> pending(NetworkDiff::createWithFile("NetworkDiffCurrent.plist"));
             ASSERT_TRUE(pending);
             EXPECT_EQ(pending->softCurrency.amount, 0);
             EXPECT_EQ(pending->hardCurrency.amount, 7);
             // An amount out of range reads as 0 here, unlike in the profile, where it is held at
             // the maximum: this is a change still to be reported, and a huge made-up one would be
             // worse than none.
             EXPECT_EQ(pending->rareCurrency.amount, 0);
             // The push is taken as a whole or not at all, and a balance of -3 spoils it despite
             // its sound code and amount.
             EXPECT_FALSE(pending->currencyPush);
             for (const char* line : {"\"Value/SoftCurrency\": the amount \"many\" is no number; it reads as 0",
                                      "\"Value/RareCurrency\": the amount 4294967296 is no whole number within range; "
                                      "it reads as 0"})
                 EXPECT_THAT(logLines(), Contains(HasSubstr(line))) << line;
         }},
        // A code that no balance has would never be settled.
        {profile::getPathOf("NetworkDiffCurrent.plist"),
         R"(<plist><dict><key>Value</key><string>{"SoftCurrency":5,"PushCode":"XX","PushAmount":5,
            "PushBalance":3}</string></dict></plist>)",
         readPending,
         [] {
             const RefPtr<NetworkDiff> pending(NetworkDiff::createWithFile("NetworkDiffCurrent.plist"));
             ASSERT_TRUE(pending);
             EXPECT_EQ(pending->softCurrency.amount, 5);
             EXPECT_FALSE(pending->currencyPush);
         }},
        // Only a sound balance of the backend's is compared with the profile at the next start.
        {profile::getPathOf("NetworkDiffCurrent.plist"),
         R"(<plist><dict><key>Value</key><string>{"SoftCurrency":5,"LocalBalances":{"GD":-4,"DM":"many","XX":3,
            "BH":2.5,"TK":7}}</string></dict></plist>)",
         [] {},
         [] {
             // The load step of this case is empty, so this read is the first one, and it is the
             // one that finds the damage.
             const RefPtr<NetworkDiff> pending(NetworkDiff::createWithFile("NetworkDiffCurrent.plist"));
             ASSERT_TRUE(pending);
             EXPECT_EQ(pending->softCurrency.amount, 5);
             // Of five balances one remains: the others are negative, a text, filed under an
             // unknown code or not a whole number.
             EXPECT_EQ(pending->recordedLocalBalances, (BalancesByCode{{"TK", 7}}));
         }},
        {profile::getPathOf("NetworkTrackingData.plist"),
         R"(<plist><dict><key>Value</key><string>[{"level_start":[{"level":1}]},</string></dict></plist>)",
         [] { NetworkHandler::getInstance()->deserializeTrackingData(); }, [] {}},
        {profile::getPathOf("NetworkTrackingData.plist"),
         R"(<plist><dict><key>Value</key><string>[{"level_start":[{"level":1},{"bad":[1]},7]},{"x":{}},"y",
            {"level_end":[{"won":true}]}]</string></dict></plist>)",
         [] { NetworkHandler::getInstance()->deserializeTrackingData(); },
         [this] {
             const auto& events = NetworkHandler::getInstance()->getTrackingData();
             // Three events remain: the first two level_start entries and level_end. The entry
             // with the unreadable parameter stays as an event without it, while the bare 7, the
             // object under x and the text "y" are dropped.
             ASSERT_EQ(events.size(), 3u);
             EXPECT_EQ(events.front().name, "level_start");
             EXPECT_EQ(events.front().parameters, (ValueMap{{"level", 1}}));
             EXPECT_EQ(events.back().parameters, (ValueMap{{"won", true}}));
             for (const char* key :
                  {"\"Value/0/level_start/1/bad\"", "\"Value/0/level_start/2\"", "\"Value/1/x\"", "\"Value/2\""})
                 EXPECT_THAT(logLines(), Contains(HasSubstr(key))) << key;
         }},
        {PlatformUtils::getDocumnetFolder() + "NewWorldShownMap.plist",
         R"(<plist><dict><key>Value</key><string>{"shown":</string></dict></plist>)", [] { restartRules(); },
         [] { EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), World::eForest); }},
        {PlatformUtils::getDocumnetFolder() + "NewWorldShownMap.plist",
         R"(<plist><dict><key>Value</key><string>[true]</string></dict></plist>)", [] { restartRules(); },
         [] { EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), World::eForest); }},
        {PlatformUtils::getDocumnetFolder() + "NewWorldShownMap.plist",
         R"(<plist><dict><key>Value</key><string>{"LevelsParallelForest":true,"LevelsParallelMountains":"yes"}</string></dict></plist>)",
         [] { restartRules(); },
         [this] {
             // The forest has been shown and the unreadable mark of the mountains counts as not
             // shown, so the mountains are next. In the two cases above nothing can be read, and
             // the choice starts with the forest.
             EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), World::eMountains);
             EXPECT_THAT(logLines(),
                         Contains(HasSubstr("\"Value/LevelsParallelMountains\": a text where true or false belongs")));
         }},
        {PlatformUtils::getDocumnetFolder() + "PushNotificationRequest.plist",
         R"(<plist><dict><key>Value</key><string>{"request_last_time":"noon","request_count":-4}</string>
            </dict></plist>)",
         [] { restartRules(); },
         [this] {
             for (const char* key : {"\"Value/request_last_time\": a text", "\"Value/request_count\": -4 lies"})
                 EXPECT_THAT(logLines(), Contains(HasSubstr(key))) << key;
         }},
        {GlobalSettings::getInstance()->getPath(),
         R"(<plist><dict><key>OptIn_ADS</key><true/><key>OptIn_PUSH</key><dict/></dict></plist>)",
         [] { GlobalSettings::getInstance()->deserialize(); },
         [] {
             // The sound setting is kept, and the damaged one reads as no consent.
             EXPECT_TRUE(GlobalSettings::getInstance()->adsOptIn);
             EXPECT_FALSE(GlobalSettings::getInstance()->pushOptIn);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // A file met twice keeps each damaged copy under the same name.
        files().removeFile(c.path + ".damaged");
        // Both names are cleared, because a copy left by an earlier case with the same path would
        // push this one's to another name.
        files().removeFile(c.path + ".damaged2");
        ASSERT_TRUE(files().writeFile(c.path, c.content));
        // The load has to come before the checks: several of them look for log lines that it
        // writes.
        c.load();
        c.check();
        EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr(c.path), HasSubstr("is damaged under"))));
        // The copy holds the damaged text unchanged, even where a repaired file has replaced it.
        EXPECT_EQ(files().readFile(c.path + ".damaged"), c.content);

        // The repair was saved: the next start reads the file without a word and keeps no second copy.
        const std::size_t linesBefore = logLines().size();
        c.load();
        const std::vector<std::string> lines = logLines();
        EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                    Not(Contains(AllOf(HasSubstr(c.path), HasSubstr("is damaged")))));
        EXPECT_FALSE(files().isFileExist(c.path + ".damaged2"));
    }
}

TEST_F(ProfileTest, ABValuesOutlastAFullReset)
{
    Data_ABTests& tests = *Data_ABTests::getInstance();
    // One value is saved and another is added afterwards in memory. After the reset the first is
    // there and the second is gone, which shows that the values are read from the file and not
    // simply left in memory.
    tests.getABTestDDifficulty()->segment = "DEFAULT";
    tests.getABTestDDifficulty()->values = {{"Saved", "3"}};
    tests.serializeToDisk();
    tests.getABTestDDifficulty()->values["Unsaved"] = "4";

    cmain().resetEverything();
    EXPECT_EQ(tests.getABTestDDifficulty()->segment, "DEFAULT");
    EXPECT_THAT(tests.getABTestDDifficulty()->values, ElementsAre(testing::Pair("Saved", "3")));
}

TEST_F(ProfileTest, AMergeTakesTheBetterOfEachValue)
{
    // The profile is better in some values and the answer in others, so taking either side as a
    // whole would fail.
    userData().setStateForLevel(World::eSea, 0, {Stars::eOneStar, 900});
    userData().setTimeInitialRun(0);
    userTutorial().setTutorialStateMagicBox(MagicBox::eMap);
    userTutorial().setWelcomeBasketUsed(true);
    gainJewel(kBlueJewel)->setJewelUpgradeTimeEnd(kStartTime + 60);

    NetworkDiff* answer = NetworkDiff::create();
    // The same record goes to two worlds. The one for the gold mine must not be taken into the
    // profile.
    answer->levels[World::eSea][0] = answer->levels[World::eGoldMine][0] = {Stars::eThreeStars, 700};
    answer->setPlayerSince(1000);
    answer->setTimeInitialRun(1000);
    // The blue jewel is known to both sides, the pink one is new, and the third is not in the
    // config.
    answer->jewels = {{kBlueJewel, {.level = 2}}, {kPinkJewel, {.level = 1}}, {kUnknownJewel, {.level = 1}}};
    answer->setMagicBoxState(MagicBox::eSecondSpin);
    answer->setJewelActiveStateHammer(Booster::eSelectAgain);
    answer->setJewelActiveStateSpawnPower(Booster::eDone);
    answer->setSeaBasketUsed(true);
    // The recorder has to exist before the merge, or it would miss what the merge sends.
    EventRecorder events;
    store().updateFromNetworkDiff(answer);
    EXPECT_TRUE(userTutorial().getUpdatedFromNet());
    step();
    // One answer with several changes causes one notification of each kind, which has arrived
    // after the step.
    EXPECT_EQ(events.count<Notification_onUserStateLevelsChanged>(), 1);
    EXPECT_EQ(events.count<Notification_onUpdateTutorial>(), 1);
    EXPECT_FALSE(userData().levels.contains(World::eGoldMine));

    // The test does not save anything itself, so the values below show that the merged profile has
    // already reached the disk.
    store().deserializeFromFile();
    // Stars and score are compared separately: three stars come from the answer and the 900 from
    // the profile, where the answer had 700.
    EXPECT_EQ(userData().getStateForLevel(World::eSea, 0), (S_USER_LEVEL_STATE{Stars::eThreeStars, 900}));
    // For times the earlier one wins: 1000 lies before the profile's own start, and the 0 below
    // lies before 1000.
    EXPECT_EQ(userData().getPlayerSince(), 1000);
    EXPECT_EQ(userData().getTimeInitialRun(), 0);
    ASSERT_EQ(userData().jewels.size(), 2u);
    EXPECT_EQ(userData().jewels[1]->getJewelLevel(), 2);
    // The answer raises the level of the blue jewel to 2 but carries no times, and the upgrade
    // that is running keeps its end.
    EXPECT_EQ(userData().jewels[1]->getJewelUpgradeTimeEnd(), kStartTime + 60);
    EXPECT_EQ(userTutorial().getTutorialStateMagicBox(), MagicBox::eMap);
    // The answer's lesson was broken off in the middle and is not taken. Had it been saved, the
    // load would have given eInLevel.
    EXPECT_EQ(userTutorial().getTutorialStateJewelActiveHammer(), Booster::eNotStarted);
    EXPECT_EQ(userTutorial().getTutorialStateJewelActiveSpawnPower(), Booster::eDone);
    EXPECT_TRUE(userTutorial().getWelcomeBasketUsed() && userTutorial().getSeaBasketUsed());
}

// The values come from the generator alone, so the same seed gives the same series of answers.
// They are drawn from small ranges on purpose: repeated levels, crates and jewels make the answers
// collide with what the profile already holds.
NetworkDiff* makeRandomAnswer(std::mt19937& random)
{
    // The upper end is included: upTo(1) gives 0 or 1, which also serves as a coin toss for the
    // flags below.
    const auto upTo = [&](int last) { return static_cast<int>(random() % (last + 1)); };
    // Half of the times are 0, the value of a time that is not set; the others lie within 999
    // seconds after the start of the clock.
    const auto time = [&] { return upTo(1) * (static_cast<int>(EngineTest::kStartTime) + upTo(999)); };
    NetworkDiff* answer = NetworkDiff::create();
    for (int i = 0; i < 8; ++i) {
        const auto world = static_cast<World>(upTo(toInt(World::eScience)));
        answer->levels[world][upTo(5)] = {static_cast<Stars>(upTo(toInt(Stars::eThreeStars))), upTo(3) * 100};
        answer->openedCrates[world].insert(upTo(5));
        // The second figure runs from -5 to 35 and the ids from 0 to 8, so the merge also meets
        // negative counts and may meet unknown jewels.
        answer->jewels[upTo(8)] = {upTo(12), upTo(40) - 5, time(), time()};
    }
    answer->retentionOffers = {upTo(5)};
    answer->setSessionsPlayed(upTo(20));
    answer->setPlayerSince(time());
    answer->setMagicBoxState(static_cast<MagicBox>(upTo(toInt(MagicBox::eDone))));
    answer->setJewelActiveStateHammer(static_cast<Booster>(upTo(toInt(Booster::eDone))));
    answer->setJewelActiveStateSpawnPower(static_cast<Booster>(upTo(toInt(Booster::eDone))));
    answer->setJewelPassiveState(static_cast<Passive>(upTo(toInt(Passive::eDone))));
    answer->setHeroBasketUsed(upTo(1));
    answer->setLostAllLives(upTo(1));
    answer->setTokenClaimed(upTo(1));
    return answer;
}

/// Every figure of the profile that a merge must not lower, by name.
std::map<std::string, int> measureProgress()
{
    // States count by their place in their enum, so the comparison holds as long as later steps
    // have larger numbers. The times are left out, because for them a merge takes the earlier one
    // and may well lower the number.
    std::map<std::string, int> figures{
        {"sessions", userData().getSessionCount()},
        {"magic box", toInt(userTutorial().getTutorialStateMagicBox())},
        {"hammer", toInt(userTutorial().getTutorialStateJewelActiveHammer())},
        {"spawn power", toInt(userTutorial().getTutorialStateJewelActiveSpawnPower())},
        {"passive jewel", toInt(userTutorial().getTutorialStateJewelPassive())},
        {"basket", userTutorial().getHeroBasketUsed()},
        {"lost all lives", userTutorial().getLostAllLives()},
        {"tokens claimed", userData().getTokensClaimed()},
    };
    for (const auto& [world, records] : userData().levels) {
        for (const auto& [level, record] : records) {
            figures[format("stars %d/%d", toInt(world), level)] = toInt(record.state);
            figures[format("score %d/%d", toInt(world), level)] = record.score;
        }
    }
    // A crate has no figure that could sink, so its presence counts as 1. If it vanished, its name
    // would be missing and read as 0.
    for (const auto& [world, crates] : userData().openedCrates) {
        for (const int crate : crates)
            figures[format("crate %d/%d", toInt(world), crate)] = 1;
    }
    for (const int offer : userData().retentionOffers)
        figures[format("offer %d", offer)] = 1;
    for (const auto& jewel : userData().jewels) {
        figures[format("jewel %d", jewel->getJewelCFG().id)] = jewel->getJewelLevel();
        figures[format("collected %d", jewel->getJewelCFG().id)] = jewel->getJewelCollectedStuff();
    }
    return figures;
}

TEST_F(ProfileTest, AMergeNeverLowersProgressAndASecondOneChangesNothing)
{
    std::mt19937 random(kDefaultSeed);
    // Every fifth round starts with an empty profile, and the four after it build on the one
    // before. This gives twelve fresh starts and profiles of different fullness.
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        if (round % 5 == 0)
            store().reset();
        const std::map<std::string, int> before = measureProgress();
        NetworkDiff* answer = makeRandomAnswer(random);
        store().updateFromNetworkDiff(answer);

        std::map<std::string, int> after = measureProgress();
        // Looking up a name that the merge has lost inserts a 0 into after, which is why the map
        // is not const. The comparison then fails for everything that stood above 0.
        for (const auto& [name, figure] : before)
            ASSERT_GE(after[name], figure) << name;
        // The text is taken before the same answer is merged again. An answer may arrive twice, so
        // the second merge has to leave the files exactly as they were.
        const std::string once = saveAll();
        store().updateFromNetworkDiff(answer);
        ASSERT_EQ(saveAll(), once);
    }
}

TEST_F(ProfileTest, AJewelPricesWhatIsMissingAndWhatIsLeftOfItsUpgrade)
{
    // The reference is kept because the jewel looks its figures up again at each call: the change
    // at the end of the test reaches a jewel that was made long before.
    S_CFG_JEWEL_SYSTEM& system = tune(gameConfig().getCFGJJewelSystem());
    system.stones = {
        {.rank = 2, .grindToUpgrade = 10},
        {.rank = 3, .timeToUpgrade = 100, .costToSpeedUpHard = 50, .prizeToUpgradeSoft = 300, .grindToUpgrade = 25}};
    Data_UserStateJewel jewel(gameConfig().getJewelCFGByID(kBlueJewel));
    jewel.setJewelLevel(2);

    const struct {
        int given, stored, price;
    } cases[] = {{4, 14, 219}, {12, 12, 260}, {-3, 10, 300}, {25, 25, 0}};
    // A count below the 10 that level 2 has already used is taken as counted from there, so 4
    // becomes 14, and a negative one becomes 10. The price is the missing share of the way from 10
    // to 25: for 12 that is 300 * 13 / 15 = 260. For 14 the exact share would be 220, and the
    // expected 219 pins down how the calculation cuts its result.
    for (const auto& c : cases) {
        jewel.setJewelCollectedStuff(c.given);
        EXPECT_EQ(jewel.getJewelCollectedStuff(), c.stored);
        EXPECT_EQ(jewel.getPriceForCollectible(), c.price);
    }
    // The last case has collected the full 25, so the upgrade can begin.
    EXPECT_EQ(jewel.getJewelUpgradeState(), E_JEWEL_UPGRADE_STATE::eReady);

    jewel.setJewelUpgradeTimeStart(kStartTime);
    jewel.setJewelUpgradeTimeEnd(kStartTime + 100);
    const struct {
        int elapsed;
        unsigned left;
        int price;
    } times[] = {{-500, 100, 50}, {30, 70, 35}, {99, 1, 1}, {100, 0, 0}};
    // The price is the remaining share of 50, for 70 of 100 seconds 35. One second would cost half
    // a unit and is charged as 1, so an unfinished upgrade does not become free. A clock set back
    // by 500 seconds does not extend the wait beyond its full 100.
    for (const auto& t : times) {
        setClock(kStartTime + t.elapsed);
        EXPECT_EQ(jewel.getTimeToUpgradeEnd(), t.left);
        EXPECT_EQ(jewel.getPriceForUpdate(), t.price);
        EXPECT_EQ(jewel.getJewelUpgradeState(),
                  t.left ? E_JEWEL_UPGRADE_STATE::eUpgrading : E_JEWEL_UPGRADE_STATE::eDone);
    }

    // Two levels that need the same count leave no range to divide by.
    system.stones[0].grindToUpgrade = system.stones[1].grindToUpgrade = 30;
    // The count is still 25 from the last case above, short of the 30 now needed, and the result
    // is the smallest price instead of a division by zero.
    EXPECT_EQ(jewel.getPriceForCollectible(), 1);
}

TEST_F(ProfileTest, FriendsStandAtTheirHighestLevelAndAreListedByScore)
{
    setPlayer("me");
    userData().setStateForLevel(World::eMap, 0, {Stars::eTwoStars, 500});
    // The stranger scores well on level 0 and alone reaches level 20, and must appear neither on
    // the map nor in the list.
    receiveResults(R"({
        "L0": [{"Score":100,"PlayFabID":"A"}, {"Score":900,"PlayFabID":"S"}, {"Score":9999999,"PlayFabID":"B"}],
        "L12": [{"Score":800,"PlayFabID":"B"}, {"Score":800,"PlayFabID":"A"}],
        "L20": [{"Score":800,"PlayFabID":"S"}]})");
    // An answer without any results must leave those received before in place.
    store().updateFromNetworkDiff(NetworkDiff::create());

    const auto placed = friends().getFriendProgressMap(World::eMap);
    // Both friends also have a result on level 0 but stand only at their highest level, 12. They
    // are tied there with 800 points, and Bob is the one named first.
    ASSERT_THAT(placed, ElementsAre(testing::Key(12)));
    EXPECT_EQ(placed.at(12).first->getUser().id, "bob");

    Data_LevelDetail* level = cmain().getWorldDefinition(World::eMap)->getLevelWithID(0)->getLevelDetail();
    std::vector<std::string> rows;
    for (const auto& [user, result] : friends().getFriendProgressList(World::eMap, level))
        rows.push_back(format("%s %d", user->getUser().id.c_str(), result.stars));
    // The player is listed among the friends by the profile's own record: 500 points lie between
    // Bob's 9999999 and Ann's 100.
    EXPECT_THAT(rows, ElementsAre("bob 3", "me 2", testing::StartsWith("ann")));
    EXPECT_TRUE(friends().getFriendProgressList(World::eForest, level).empty());
}

TEST_F(ProfileTest, AUserIdCannotLeadOutOfThePicturesFolder)
{
    // A user's id becomes the name of the picture file. The picture's address stays the same for
    // each id, so differences between the paths come from the id alone.
    const auto pathOf = [](const std::string& id) {
        friends().updateOrAddFriendSocial("Eve", id, "http://pictures/eve");
        return store().getUserByID(id)->getPictureFilePath();
    };
    EXPECT_EQ(pathOf("1234"), saveFolder() + "/1234.png");
    // The length is given for the last id because a text literal would otherwise end at its null
    // character and leave a harmless "a". Separators of either kind, the parent folder and the
    // null character all lead to an empty path instead of a file elsewhere.
    for (const std::string& id : {std::string("a/b"), std::string("a\\b"), std::string(".."), std::string("a\0", 2)})
        EXPECT_EQ(pathOf(id), "") << id;
}

} // namespace
} // namespace game
