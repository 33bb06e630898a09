/*
 * Checks how a player's progress is gathered into a queued diff, written as JSON for upload and
 * rebuilt from the backend's answer. The tests either change user data or merge straight into the
 * NetworkHandler singleton and then look at its queue, or they build a diff by hand and compare
 * its JSON text. For the way back, an upload is turned into an answer and parsed again, also with
 * damaged input. Queue tests turn the account on with setHasPlayfab first, because changes made
 * without it are not recorded. Leaderboards take a separate path, from answer text and a friend
 * map to progress per world and level.
 */
#include "data/sync/NetworkDiff.h"

#include "core/device/GlobalSettings.h"
#include "core/utils/StoredTime.h"
#include "data/JsonDamage.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/io/FileUtils.h"
#include "online/NetworkHandler.h"
#include "rules/RunningRulesTest.h"

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using World = E_LEVEL_WORLD_TYPE;
using Stars = E_MAP_ITEM_STATE;

// Queue tests go through the shared handler, while makeFullDiff, answerTo and read work on diffs
// created on the spot.
class NetworkDiffTest : public RunningRulesTest {
protected:
    static NetworkHandler& backend() { return *NetworkHandler::getInstance(); }
    // Looked up afresh on each call, so a check made after a hand-over or a reset sees the diff
    // that is queued at that moment.
    static NetworkDiff& queued() { return *backend().getDiffInQueue(); }
    static bool isUploadQueued() { return backend().isTypeScheduled(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiff); }

    // Several expectations depend on these values. Revision 7 matches the DataVersion that
    // answerTo writes, and bob is merged before ann to show that senders come out sorted.
    static NetworkDiff* makeFullDiff()
    {
        NetworkDiff* diff = NetworkDiff::create();
        diff->setRevision(7);
        diff->setJewelActiveStateHammer(E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
        diff->setJewelActiveStateSpawnPower(E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap);
        diff->setMagicBoxState(E_TUTORIAL_MAGICBOX_STATE::eDone);
        diff->setPlayerSince(1234);
        diff->setHeroBasketUsed(true);
        for (const World world : {World::eMap, World::eGoldMine, World::eSea}) {
            diff->mergeLevel(world, 2, {Stars::eTwoStars, 500});
            diff->mergeOpenedCrates(world, 9);
        }
        diff->mergeJewelSystem(kBlueJewel, {.level = 2, .collected = 14, .timeStart = 1'500'000'000});
        diff->mergeRetentionOffer(6);
        diff->mergeMessageToDelete({.senderId = "bob", .messageId = "m1", .type = E_MAIL_MESSAGE_TYPE::eGoldGift});
        diff->mergeMessageToDelete({.senderId = "ann", .messageId = "m1", .type = E_MAIL_MESSAGE_TYPE::eGoldGift});
        diff->mergeMessageToDelete({.senderId = "ann", .messageId = "m2", .type = E_MAIL_MESSAGE_TYPE::eLifeGift});
        return diff;
    }

    /// Answers as a backend that has stored these uploads: each value as a text, bare or wrapped in turn.
    static std::string answerTo(std::initializer_list<std::string> uploads)
    {
        // The flag flips before use and carries over from one upload to the next, so the first
        // value is wrapped and the second bare. An upload of {"RetentionOffers":[6]} becomes
        // "RetentionOffers":{"Value":"[6]"}.
        std::string data;
        bool wrap = false;
        for (const std::string& upload : uploads) {
            const JsonDocument document = json::parse(upload);
            for (const auto& [key, value] : json::asMembers(document)) {
                // A value that is already a string keeps its own text, and other kinds are
                // serialised first. Quoting follows in both cases, so arrays and numbers also
                // arrive as text.
                const std::string text = json::asString(value, json::serialize(value));
                // StringRef does not copy, so the named local text has to outlive this call.
                const std::string quoted = json::serialize(JsonValue(rapidjson::StringRef(text.c_str())));
                wrap = !wrap;
                data += (data.empty() ? "" : ",") + json::serialize(key) + ":" +
                        (wrap ? R"({"Value":)" + quoted + "}" : quoted);
            }
        }
        return R"({"DataVersion":7,"Data":{)" + data + "}}";
    }

    NetworkDiff* read(const std::string& answer) { return NetworkDiff::createWithJSON(json::parse(answer), noData); }

    // Filled by read: true when the answer had a DataVersion but no Data.
    bool noData = false;
};

TEST_F(NetworkDiffTest, ChangesAreRecordedOnlyWithAnAccountAndUploadedOnlyOnceSignedIn)
{
    userData().addSoftCurrency(5);
    EXPECT_EQ(queued().softCurrency.amount, 0);
    backend().setHasPlayfab();
    // Having an account is not enough: with the backend feature off, the second addition must
    // leave the queue at 0 too.
    GlobalSettings::getInstance()->backendFeature = false;
    userData().addSoftCurrency(5);
    EXPECT_EQ(queued().softCurrency.amount, 0);

    GlobalSettings::getInstance()->backendFeature = true;
    const int gold = userData().getSoftCurrency();
    // Asks for 100 more than the player owns. The queue must hold what was really taken, so with
    // 50 gold a drain of 150 is recorded as -50.
    userData().drainSoftCurrency(gold + 100);
    EXPECT_EQ(queued().softCurrency.amount, -gold);
    EXPECT_FALSE(isUploadQueued());

    backend().setLoggedIn(true);
    backend().setHasAccountInfo(true);
    backend().mergeSignedInOnce(true);
    // A message to delete does not schedule an upload by itself here, whereas the level unlocked
    // next does.
    backend().mailDeleteMessage({.messageId = "m1"});
    EXPECT_FALSE(isUploadQueued());
    // Unlocking after level 0 opens level 1, hence the index 1 in the check below.
    userData().unlockNextLevel(World::eMap, 0);
    EXPECT_TRUE(isUploadQueued());
    EXPECT_EQ(queued().levels[World::eMap][1].state, Stars::eOpen);

    // A reset also forgets the account and the amounts not yet uploaded, not just the scheduled
    // action.
    backend().reset();
    EXPECT_FALSE(isUploadQueued() || backend().hasPlayfab());
    EXPECT_EQ(queued().softCurrency.amount, 0);
}

TEST_F(NetworkDiffTest, QueuedProgressOnlyRises)
{
    backend().setHasPlayfab();
    backend().mergeLevel(World::eMap, 4, {Stars::eThreeStars, 1000});
    // Stars and score are merged separately: the three stars of the first result stay, while the
    // higher score of 2000 replaces 1000.
    backend().mergeLevel(World::eMap, 4, {Stars::eOneStar, 2000});
    EXPECT_EQ(queued().levels[World::eMap][4], (S_USER_LEVEL_STATE{Stars::eThreeStars, 2000}));

    // The unknown jewel must leave no entry, which is why the map is expected to hold the blue one
    // alone.
    backend().mergeJewelSystem(kUnknownJewel, {.level = 1});
    backend().mergeJewelSystem(kBlueJewel, {.level = 1, .collected = -5, .timeStart = 10, .timeEnd = 20});
    // Level 99 is cut to the configured maximum and the negative counts end as 0. A start of 0
    // leaves the earlier 10 in place, and the end moves from 20 to 30.
    backend().mergeJewelSystem(kBlueJewel, {.level = 99, .collected = -3, .timeStart = 0, .timeEnd = 30});
    const S_JEWEL_SYSTEM_DIFF jewel{gameConfig().getCFGJJewelSystem().maxLevel, 0, 10, 30};
    EXPECT_THAT(queued().jewels, ElementsAre(testing::Pair(kBlueJewel, jewel)));

    // The 0 in second place counts as "not set" for the two start times, so they end at 300, the
    // smallest real value. Sessions end at 400, the last value and not the highest. The flag and
    // the finished magic box are set in the round with 0 and must survive the later rounds.
    for (const int value : {500, 0, 300, 400}) {
        backend().mergePlayerSince(value);
        backend().mergeTimeInitialRun(value);
        backend().mergeSessionsPlayed(value);
        backend().mergeSeaBasketUsed(value == 0);
        backend().mergeMagicBoxState(value == 0 ? E_TUTORIAL_MAGICBOX_STATE::eDone : E_TUTORIAL_MAGICBOX_STATE::eMap);
    }
    EXPECT_EQ(queued().getPlayerSince(), 300);
    EXPECT_EQ(queued().getTimeInitialRun(), 300);
    EXPECT_EQ(queued().getSessionsPlayed(), 400);
    EXPECT_TRUE(queued().getSeaBasketUsed());
    EXPECT_EQ(queued().getMagicBoxState(), E_TUTORIAL_MAGICBOX_STATE::eDone);
}

TEST_F(NetworkDiffTest, TheEarliestStartIsQueuedAcrossTheWrapOf2038)
{
    // Beyond 2,147,483,647, the largest signed 32-bit number. Read as signed 32 bits it becomes
    // -2,072,802,496, which a plain comparison would put before kStartTime.
    constexpr std::time_t kIn2040 = 2'222'164'800;
    const struct {
        std::time_t first, second, queued;
    } cases[] = {
        {kIn2040 + 100, kIn2040, kIn2040},
        {kIn2040, kIn2040 + 100, kIn2040},
        {kStartTime, kIn2040, kStartTime},
        {kIn2040, kStartTime, kStartTime},
    };
    backend().setHasPlayfab();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        // Zero clears the start left by the previous case. Otherwise the last case would find
        // kStartTime already queued and prove nothing.
        queued().setPlayerSince(0);
        queued().setTimeInitialRun(0);
        // The table holds each pair in both orders, so neither "first wins" nor "last wins" could
        // pass.
        for (const std::time_t time : {c.first, c.second}) {
            backend().mergePlayerSince(stored32::fromTime(time));
            backend().mergeTimeInitialRun(stored32::fromTime(time));
        }
        EXPECT_EQ(queued().getPlayerSince(), stored32::fromTime(c.queued));
        EXPECT_EQ(queued().getTimeInitialRun(), stored32::fromTime(c.queued));
    }
}

TEST_F(NetworkDiffTest, OnlyTheAmountsOutlastAHandOverAndARestart)
{
    backend().setHasPlayfab();
    userData().addSoftCurrency(1);
    userData().addHardCurrency(2);
    userData().addRareCurrency(3);
    userData().addBonus(E_BONUS_TYPE::eHammer, 4);
    userData().addBonus(E_BONUS_TYPE::eSpawnPower, 5);

    // Runs the restart first, then the hand-over. Each round queues an offer again, and it must be
    // gone from the queue afterwards while the amounts remain.
    for (const auto event : {&NetworkHandler::init, &NetworkHandler::handOverDiff}) {
        backend().mergeRetentionOffer(6);
        (backend().*event)();
        EXPECT_EQ(queued().getJSON_Consumables(),
                  R"({"SoftCurrency":1,"HardCurrency":2,"RareCurrency":3,"BonusesHammer":4,"BonusesPower":5})");
        EXPECT_TRUE(queued().retentionOffers.empty());
    }
    // The hand-over moved the offer of its own round to the diff being sent. The one queued before
    // the restart was dropped, so 6 appears once.
    EXPECT_THAT(backend().getDiffSending()->retentionOffers, ElementsAre(6));

    // A save file cut off in mid-tag must make init start again from zero amounts.
    FileUtils::getInstance()->writeFile(saveFolder() + "NetworkDiffCurrent.plist", "<plist><di");
    backend().init();
    EXPECT_EQ(queued().softCurrency.amount, 0);
}

TEST_F(NetworkDiffTest, TheBackendsLastBalancesOutlastAHandOverAndARestart)
{
    // Without them a balance that another device changed meanwhile would be settled as met for the first time.
    const BalancesByCode lastReconciled = {{"GD", 130}, {"DM", 7}};
    backend().setHasPlayfab();
    backend().init();
    queued().backendBalances = lastReconciled;

    backend().handOverDiff();
    EXPECT_EQ(queued().backendBalances, lastReconciled) << "after a hand-over";
    // No balances are set again after the hand-over, so this check covers both events in a row.
    backend().init();
    EXPECT_EQ(queued().backendBalances, lastReconciled) << "after a restart";
}

TEST_F(NetworkDiffTest, UploadsHaveTheFormThatTheBackendReads)
{
    const NetworkDiff* diff = makeFullDiff();
    // Single values are typed JSON inside a JSON string, hence the escaped quotes. Here eDone is
    // written as 8 and eMap as 1.
    EXPECT_THAT(diff->getJSONGeneral(),
                StartsWith(R"({"JewelActiveState":"{\"Int32\":8}","JewelActivePowerState":"{\"Int32\":1}",)"));
    EXPECT_THAT(diff->getJSONGeneral(),
                HasSubstr(R"("WelcomeBasketUsed":"{\"Bool\":false}","HeroBasketUsed":"{\"Bool\":true}",)"));
    // Messages are grouped by ID: m1 came from two senders and lists both in sorted order. The
    // life gift m2 is written without its sender.
    EXPECT_THAT(diff->getJSONGeneral(),
                EndsWith(R"("JewelSystem":[{"ID":3,"Level":2,"Collected":14,"TimeStart":1500000000.0,"TimeEnd":0.0}],)"
                         R"("OpenedCrates":[{"ID":9}],"LevelsMap":[{"Level":2,"Score":500,"State":4}],)"
                         R"("RetentionOffers":[6],)"
                         R"("DeleteMessages":[{"ID":"m1","FriendsRewardIDs":["ann","bob"]},{"ID":"m2"}],)"
                         R"("DataVersion":7})"));
    // The gold mine was given the same level and crate, yet this text must list the sea alone.
    EXPECT_EQ(diff->getJSONParallelWorlds(),
              R"({"SubOpenedCrates":[{"ID":"CratesParallelSea","OpenedCrates":[{"ID":9}]}],)"
              R"("SubLevelsMap":[{"ID":"LevelsParallelSea","LevelsMap":[{"Level":2,"Score":500,"State":4}]}],)"
              R"("DataVersion":7})");
    // With nothing merged, jewels, offers and messages are still written as empty arrays, while
    // crates and levels are left out.
    EXPECT_THAT(NetworkDiff::create()->getJSONGeneral(),
                EndsWith(R"("JewelSystem":[],"RetentionOffers":[],"DeleteMessages":[],"DataVersion":0})"));
}

TEST_F(NetworkDiffTest, AnAnswerBringsBackWhatWasUploaded)
{
    const NetworkDiff* sent = makeFullDiff();
    const NetworkDiff* answer = read(answerTo({sent->getJSONGeneral(), sent->getJSONParallelWorlds()}));
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(noData);
    // Comparing the serialised forms covers the fields that are written without naming them one by
    // one.
    EXPECT_EQ(answer->getJSONGeneral(), sent->getJSONGeneral());
    EXPECT_EQ(answer->getJSONParallelWorlds(), sent->getJSONParallelWorlds());

    // A missing Data member is no failure: the diff still carries the revision, and noData tells
    // the caller. Without a DataVersion, as in the texts below, there is no diff.
    EXPECT_EQ(read(R"({"DataVersion":9})")->getRevision(), 9);
    EXPECT_TRUE(noData);
    for (const char* unusable : {"", "[]", R"({"Data":{}})"})
        EXPECT_EQ(read(unusable), nullptr) << unusable;
    // Unusable elements are skipped one at a time: the text "4", the fraction 5.5 and 9999999999,
    // which exceeds 32 bits, go, while 3 and 6 stay.
    EXPECT_THAT(read(answerTo({R"({"RetentionOffers":[3,"4",5.5,6,9999999999]})"}))->retentionOffers,
                ElementsAre(3, 6));
}

// Fractions are cut towards zero, so -2.9 gives -2. The flag looks at the value before the cut, so
// 0.5 is true although its number is 0. An Int32 of the wrong type gives 0 and false without
// falling back to the Bool beside it.
TEST_F(NetworkDiffTest, TypedValuesConvertIntoEachOther)
{
    const struct {
        const char* text;
        int number;
        bool flag;
    } cases[] = {
        {R"({"Int32":-4})", -4, true},
        {R"({"Float":-2.9})", -2, true},
        {R"({"Float":0.5})", 0, true},
        {R"({"Bool":true})", 1, true},
        {R"({"Int32":"4","Bool":true})", 0, false},
        {"7", 0, false},
        {"{", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetworkHelpers_PlayFab::getPlayFabToValue<int>(c.text), c.number) << c.text;
        EXPECT_EQ(NetworkHelpers_PlayFab::getPlayFabToValue<bool>(c.text), c.flag) << c.text;
    }
}

TEST_F(NetworkDiffTest, NoMalformedAnswerHarmsTheProfile)
{
    const S_USER_LEVEL_STATE best{Stars::eThreeStars, 900};
    // Better than the two stars and 500 points that makeFullDiff holds for the same level, so even
    // an undamaged entry must not lower it.
    userData().setStateForLevel(World::eMap, 2, best);
    const auto apply = [&](const std::string& answer) {
        // read can return nullptr for a damaged answer, and that is passed on as well.
        Data_UserState::getInstance()->updateFromNetworkDiff(read(answer));
        ASSERT_EQ(userData().getStateForLevel(World::eMap, 2), best) << answer;
    };
    const NetworkDiff* sent = makeFullDiff();
    for (const std::string& upload : {sent->getJSONGeneral(), sent->getJSONParallelWorlds()})
        forEachTypeSwap(upload, [&](const std::string& damaged) { apply(answerTo({damaged})); });
    // The loop above damages the upload before it is packed into an answer. This damages the
    // finished answer, so its outer members and wrappers are hit too.
    forEachTypeSwap(answerTo({sent->getJSONParallelWorlds()}), apply);
}

// "L7" means level 7 of the map and "LevelsParallelSea31" level 31 of the sea, while "Level" gives
// map level 0 with no rows. Player X is not among the friends and is dropped, and a row without a
// score counts as 0.
TEST_F(NetworkDiffTest, ALeaderboardNamesItsWorldAndLevel)
{
    const FriendMap friends{{"A", "ann"}};
    const std::string answer = R"({"L7":[{"Score":5,"PlayFabID":"A"},{"Score":6,"PlayFabID":"X"}],
                                   "Level":[], "LevelsParallelSea31":[{"PlayFabID":"A"}]})";
    const FriendsProgress expected{{World::eMap, {{0, {}}, {7, {{.score = 5, .playerId = "ann"}}}}},
                                   {World::eSea, {{31, {{.playerId = "ann"}}}}}};
    EXPECT_EQ(NetworkDiff::createWithJSON_LeaderBoards(answer, friends)->getMapFriendsProgress(), expected);

    // One usable board is enough for a diff, so nullptr needs all of them to fail: a wrong letter,
    // no number, a number too long, or a value that is not an array.
    for (const char* unusable : {"", "[]", R"({"X5":[],"L":[],"L1234567890123":[],"L1":{},"L2":3})"})
        EXPECT_EQ(NetworkDiff::createWithJSON_LeaderBoards(unusable, friends), nullptr) << unusable;
    // Damage to one board must not cost the others, so a diff is expected as long as a key
    // starting with L is left in the text.
    forEachTypeSwap(answer, [&](const std::string& damaged) {
        const NetworkDiff* diff = NetworkDiff::createWithJSON_LeaderBoards(damaged, friends);
        EXPECT_EQ(diff != nullptr, damaged.find("\"L") != std::string::npos) << damaged;
    });
}

// Level 9999 is the highest accepted, and negative levels are refused. A bad score drops its whole
// row instead of becoming 0, so ann vanishes from level 3 and bob stays with 2147483647, the
// largest 32-bit score.
TEST_F(NetworkDiffTest, ALeaderboardRowOutOfRangeIsRefused)
{
    const FriendMap friends{{"A", "ann"}, {"B", "bob"}};
    const struct {
        const char* answer;
        FriendsProgress expected;
    } cases[] = {
        {R"({"L10000":[{"Score":5,"PlayFabID":"A"}],"L9999":[{"Score":5,"PlayFabID":"A"}]})",
         {{World::eMap, {{9'999, {{.score = 5, .playerId = "ann"}}}}}}},
        {R"({"L-1":[{"Score":5,"PlayFabID":"A"}],"LevelsParallelSea-3":[{"Score":5,"PlayFabID":"A"}]})", {}},
        {R"({"LevelsParallelSea123456":[{"Score":5,"PlayFabID":"A"}]})", {}},
        {R"({"L3":[{"Score":-5,"PlayFabID":"A"},{"Score":1099511627776,"PlayFabID":"A"},{"Score":5.5,"PlayFabID":"A"},
                   {"Score":"7","PlayFabID":"A"},{"Score":2147483647,"PlayFabID":"B"}]})",
         {{World::eMap, {{3, {{.score = 2'147'483'647, .playerId = "bob"}}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Counted anew for each case, since every case holds at least one refusal and has to add
        // its own log line.
        const std::size_t linesBefore = logLines().size();
        const NetworkDiff* diff = NetworkDiff::createWithJSON_LeaderBoards(c.answer, friends);
        // A null diff counts as empty progress, so the cases that expect nothing accept either
        // result.
        EXPECT_EQ(diff ? diff->getMapFriendsProgress() : FriendsProgress{}, c.expected);
        EXPECT_GT(logLines().size(), linesBefore) << "a refusal is told";
    }
}

} // namespace
} // namespace game
