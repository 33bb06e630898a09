/*
 * Drives the level dialog through its information, won and lost modes for map, gold mine and
 * nightly levels. A test calls start, prepares the profile and, for results, loads a level into
 * managerLevel, because the showForWin and showForLose calls name no level themselves. It then
 * fills the dialog taken from the stack, taps it and reads the outcome from LevelProbe's notes,
 * the profile, the map's movement data and the played sounds. The order matters: lives, passed
 * levels, login and tutorial state are set before the dialog is shown.
 */
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "animations/heroine/Spine_InfoWinLooseGirl.h"
#include "core/CMain.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "data/social/Data_UserSocial.h"
#include "data/sync/NetworkDiff.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/MenuItemLabelIconOpacity.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/progress/WinScreenProgress.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/CurrencyButton.h"
#include "level/Manager_Level.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/Dialogs.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"
#include "support/PageNotice.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using World = E_LEVEL_WORLD_TYPE;
using Mode = E_WIN_LOOSE_TYPE;

/// Notes what the level dialog tells its scene, and starts nothing.
class LevelProbe : public ProbeScreen {
public:
    // The flag tells the two ways into a level apart: the information screen plays normally, while
    // trying again after a loss asks for the fast start.
    void onPlayLevel(bool fast) override { notes.emplace_back(fast ? "play fast" : "play"); }
    void onOutOfLifes() override { notes.emplace_back("out of lives"); }
    void onWinLoseScreenClosed(E_WIN_LOOSE_TYPE mode) override
    {
        // The mode is noted as its number; in the expectations below 1 stands for a won and 2 for
        // a lost screen.
        notes.push_back("closed " + std::to_string(toInt(mode)));
    }
    void onTutorialHandShow(Vec2, E_TUTORIAL_HAND_TYPE, bool) override { notes.emplace_back("hand"); }
    void onTutorialHandHide() override { notes.emplace_back("hand hidden"); }
    void onButtonPressedLogout() override { notes.emplace_back("logout"); }
    /// The back key reaches the scene as well, which must not leave.
    void onButtonBackPressed() override {}
};

class Dialog_InfoWinLooseTest : public ScreenTest {
protected:
    void start()
    {
        startGame();
        probe = makeAutoreleased<LevelProbe>();
        probe->init();
        Scene* scene = Scene::create();
        scene->addChild(probe);
        runScene(scene);
        settle();
        // What the scene heard during the start is dropped, so the tests can compare the complete
        // list of notes.
        probe->notes.clear();
    }

    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }
    static Logic_Tutorials& tutorials() { return *LogicManager::getInstance()->tutorials; }
    static MapMovementData& walk(World world) { return cmain().managerMapMovements->getMovementData(world); }
    static Data_Level* level(World world, int index)
    {
        // The index counts from 0, while the dialog's title shows it plus one.
        return cmain().getWorldDefinition(world)->getLevelWithID(index);
    }

    /// The next level dialog of the stack, not yet filled.
    Dialog_InfoWinLoose* dialog() const
    {
        return dynamic_cast<Dialog_InfoWinLoose*>(stack().getDialog(E_DIALOG_TYPE::eInfoWinLoose));
    }
    // Gives null when no dialog is open and also when the open one is of another type, so
    // comparing it with a known dialog checks both at once.
    Dialog_InfoWinLoose* shown() const { return dynamic_cast<Dialog_InfoWinLoose*>(stack().getCurrentDialog()); }

    /// The main map's levels before `index` are passed, so that it is the last one opened.
    static void passLevelsBefore(int index)
    {
        for (int i = 0; i < index; ++i)
            profile().setStateForLevel(World::eMap, i, {E_MAP_ITEM_STATE::eOneStar, 10});
    }

    /// A level of the sample content with that many goals.
    static Data_Level* levelWithGoals(std::size_t count)
    {
        // Goals are known only after a level has been loaded, so each candidate is loaded in turn
        // until one fits. That changes managerLevel: it is left with the level found, or with the
        // last one tried. The result is null if no level has that many goals, which the callers
        // check first.
        for (int index = 0; Data_Level* candidate = level(World::eMap, index); ++index) {
            cmain().managerLevel->loadDataForLevel(candidate);
            if (cmain().managerLevel->managerQuest->getQuests().size() == count)
                return candidate;
        }
        return nullptr;
    }

    /// The sample content has no level with four goals: monsters, a score, flasks and gears.
    RefPtr<Data_Level> levelWithFourGoals() const
    {
        // This level belongs to no world and is kept alive by the returned reference alone, so the
        // caller has to hold it for as long as the dialog shows it.
        auto made = makeRef<Data_Level>();
        made->setLevelDetail(Data_LevelDetail::createWithFile(
            writeScratchFile("four_goals.json",
                             R"({"Q":{"TU":9,"M":1,"S":500,"F":3,"GR":2},"G":{"R":1,"C":1,"T":[[{"T":1}]]}})"),
            0, /*pathIsFull=*/true, World::eMap));
        return made;
    }

    /// Ann, Bob, Cid, Dee and Eve have results on the main map's first level, and the player has one too.
    static void giveFriendsResults(int friendCount)
    {
        auto player = std::make_unique<Data_UserSocial>();
        player->init({"me", "Wren", "", "", "", "", "", ""}, /*isPlayer=*/true);
        profile().setUser(std::move(player));
        profile().setStateForLevel(World::eMap, 0, {E_MAP_ITEM_STATE::eTwoStars, 150});
        Data_UserStateFriends& friends = *Data_UserState::getInstance()->getUserFriends();
        const char* names[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
        std::string results;
        std::map<std::string, std::string> ids;
        // friendCount may be at most 5, the number of names. Scores rise by 40 from 100, so Ann
        // has 100, Bob 140 and Cid 180, while the player's 150 falls in between. With two friends
        // the ranking is player, Bob, Ann.
        for (int i = 0; i < friendCount; ++i) {
            const std::string id = std::string(1, static_cast<char>('a' + i));
            friends.updateOrAddFriendSocial(names[i], id, "");
            // The results name friends by a capital letter and the social profile by a small one.
            // This map connects the two, so that the result of "A" is given to the friend "a".
            ids[std::string(1, static_cast<char>('A' + i))] = id;
            results += format(R"(%s{"Score":%d,"PlayFabID":"%c"})", i ? "," : "", 100 + 40 * i, 'A' + i);
        }
        Data_UserState::getInstance()->updateFromNetworkDiff(
            NetworkDiff::createWithJSON_LeaderBoards(format(R"({"L0":[%s]})", results.c_str()), ids));
        // Without a login the dialog would offer the sign-in instead of the ranking, even with
        // results stored.
        cmain().loginType = E_LOGIN_TYPE::eFacebook;
    }

    static std::vector<float> indicatorXs(const Dialog_InfoWinLoose* info)
    {
        std::vector<float> xs;
        for (const auto& indicator : info->getQuestIndicators())
            xs.push_back(indicator->getPositionX());
        return xs;
    }

    /// Whether the node and all its parents are visible.
    static bool seen(const Node* node)
    {
        // A visible button on a hidden panel counts as not seen. A null node gives true, since the
        // loop does not run, so callers have to pass a node that exists.
        for (; node; node = node->getParent()) {
            if (!node->isVisible())
                return false;
        }
        return true;
    }

    static int tokenCounter()
    {
        // Reads the number on the screen, which can lag behind the balance in the profile while
        // tokens are still flying.
        return dynamic_cast<CurrencyButton*>(screen()->getSceneElement(E_SCENE_ELEMENTS_MASK::eTokens))->getValue();
    }

    /// As the level screen does it for a result that is new.
    static void claimTokens(int level, E_MAP_ITEM_STATE before, E_MAP_ITEM_STATE after)
    {
        LogicManager::getInstance()->magicBox->claimToken({before, 1}, after, level, World::eMap);
    }
};

TEST_F(Dialog_InfoWinLooseTest, TheInfoScreenNamesTheLevelAndSpacesItsGoals)
{
    start();
    const struct {
        std::size_t goals;
        const char* caption;
        // The distance between neighbouring goals as a share of the panel's width.
        float stepShare;
    } cases[] = {
        {1, "Your goal", 0.0f},
        {2, "Your goals", 0.2f},
        {3, "Your goals", 0.18f},
        // Four or more share the middle.
        {4, "Your goals", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goals);
        // Held by reference for the whole round, because nothing else keeps the level made for
        // four goals.
        const RefPtr<Data_Level> chosen =
            c.goals < 4 ? RefPtr<Data_Level>(levelWithGoals(c.goals)) : levelWithFourGoals();
        ASSERT_NE(chosen, nullptr);
        Dialog_InfoWinLoose* info = dialog();
        info->showForInfo(chosen);
        settle();
        ASSERT_EQ(shown(), info);

        EXPECT_EQ(info->getMode(), Mode::eInfo);
        EXPECT_EQ(info->getElementMask(), E_SCENE_ELEMENTS_MASK::eLives);
        std::string title;
        // The title consists of several labels, one for each piece of text, so they are joined
        // before comparing.
        for (const auto& word : info->getTitle()->getItems())
            title += word->getString();
        EXPECT_EQ(title, "Level " + std::to_string(chosen->getLevel() + 1));
        EXPECT_EQ(info->getGoalCountLabel()->getString(), c.caption);
        EXPECT_TRUE(info->getGoalCountLabel()->isVisible());
        EXPECT_TRUE(info->getHelpButton()->isVisible());
        EXPECT_EQ(info->getPlayButtonKind(), E_BUTTON_ENERGY::eWithEnergy);

        const std::vector<float> xs = indicatorXs(info);
        ASSERT_EQ(xs.size(), c.goals);
        const float step = c.stepShare * info->getTouchRect().size.width;
        const float middle = info->getTouchRect().midX();
        // Centres the row on the panel. For three goals first is 1, which puts them at -0.18, 0
        // and +0.18 of the width from the middle; for two it is 0.5, giving -0.1 and +0.1.
        const float first = c.goals < 4 ? static_cast<float>(c.goals - 1) / 2 : 0.0f;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], middle + step * (static_cast<float>(i) - first), 0.01f);
        info->closeDialog();
        settle();
    }
}

TEST_F(Dialog_InfoWinLooseTest, AnInfoScreenShownAgainLeavesNoGoalOfTheEarlierShowing)
{
    start();
    Data_Level* threeGoals = levelWithGoals(3);
    Data_Level* oneGoal = levelWithGoals(1);
    ASSERT_NE(threeGoals, nullptr);
    ASSERT_NE(oneGoal, nullptr);
    const auto indicatorsOnPanel = [](const Dialog_InfoWinLoose* info) {
        // Counts the nodes that really hang on the panel. The dialog's own list could already be
        // correct while indicators of the earlier showing are still drawn.
        return std::ranges::count_if(info->getChildren(), [](const RefPtr<Node>& child) {
            return dynamic_cast<const QuestIndicator*>(child.get()) != nullptr;
        });
    };
    const struct {
        const char* what;
        // A plain function pointer is enough, since neither lambda captures anything. The nightly
        // variant ignores the level because that challenge is not chosen by one.
        void (*show)(Dialog_InfoWinLoose*, Data_Level*);
        std::size_t goals;
    } cases[] = {
        {"another level", [](Dialog_InfoWinLoose* info, Data_Level* level) { info->showForInfo(level); }, 1},
        {"the nightly challenge", [](Dialog_InfoWinLoose* info, Data_Level*) { info->showForInfoNightlyLevel(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog_InfoWinLoose* info = dialog();
        info->showForInfo(threeGoals);
        settle();
        ASSERT_EQ(indicatorsOnPanel(info), 3);

        // The stack hands back the dialog that is still open, to be filled anew.
        ASSERT_EQ(dialog(), info);
        c.show(info, oneGoal);
        settle();
        EXPECT_EQ(info->getQuestIndicators().size(), c.goals);
        EXPECT_EQ(indicatorsOnPanel(info), static_cast<std::ptrdiff_t>(c.goals));
        info->closeDialog();
        settle();
    }
}

TEST_F(Dialog_InfoWinLooseTest, PlayStartsTheLevelOnlyWithALifeAndTakesNone)
{
    start();
    const struct {
        int lives;
        const char* note;
        bool walkRecorded;
    } cases[] = {
        {1, "play", true},
        {0, "out of lives", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        passLevelsBefore(3);
        // Records level 0 as the one last started. Finding 2 in scrollFrom afterwards therefore
        // proves that Play recorded the walk, and in the case without lives it has to stay as it
        // was.
        cmain().managerMapMovements->levelStarted(World::eMap, 0);
        profile().setLives(c.lives);
        // Cleared before the dialog opens, so that the last sound looked at below belongs to this
        // round.
        audio().effects.clear();
        probe->notes.clear();
        Dialog_InfoWinLoose* info = dialog();
        info->showForInfo(level(World::eMap, 2));
        settle();

        tap(info->getPlayButton());
        // One step only, to see the state right after the tap. The dialog is still there and can
        // be asked whether tickling is allowed.
        step();
        EXPECT_THAT(probe->notes, ElementsAre(c.note));
        // The dialog only checks that a life is there. The count must be unchanged in both cases.
        EXPECT_EQ(profile().getLives(), c.lives);
        EXPECT_EQ(walk(World::eMap).scrollFrom == 2, c.walkRecorded);
        EXPECT_EQ(info->isTickleAllowed(), !c.walkRecorded);
        EXPECT_EQ(audio().playedFiles().back().find("PressPlay") != std::string::npos, c.walkRecorded);
        info->closeDialog();
        settle();
    }
}

TEST_F(Dialog_InfoWinLooseTest, TheNightlyChallengeNeedsNoLifeAndShowsItsRewards)
{
    start();
    // With no lives left, Play can lead into the level only if the challenge really asks for none.
    profile().setLives(0);
    Dialog_InfoWinLoose* info = dialog();
    info->showForInfoNightlyLevel();
    settle();

    EXPECT_EQ(info->getElementMask(), E_SCENE_ELEMENTS_MASK::eNil);
    EXPECT_THAT(info->getQuestIndicators(), IsEmpty());
    EXPECT_FALSE(info->getGoalCountLabel()->isVisible());
    EXPECT_FALSE(info->getHelpButton()->isVisible());
    EXPECT_FALSE(info->getCarousel()->isVisible());
    EXPECT_FALSE(info->getFacebookButton()->isVisible());
    EXPECT_TRUE(info->getCanWinLabel()->isVisible());
    // The kind and the style go together: without a life to name, the button is the round green
    // one and not the wide one.
    EXPECT_EQ(info->getPlayButtonKind(), E_BUTTON_ENERGY::eWithoutEnergy);
    EXPECT_EQ(info->getPlayButton()->getStyle(), E_CIRCLE_BUTTON_STYLE::eGreen);

    tap(info->getPlayButton());
    step();
    EXPECT_THAT(probe->notes, ElementsAre("play"));
}

TEST_F(Dialog_InfoWinLooseTest, TheJewelTutorialHoldsThePlayerAtPlay)
{
    start();
    profile().setLives(0);
    tutorials().JewelActive_activate(E_CRATE_REWARD_TYPE::eTutorialHammer);
    // Activating is not enough: the tutorial has to be moved on one state before it concerns the
    // level information.
    tutorials().JewelActive_setNextTutorialState();
    ASSERT_EQ(tutorials().JewelActive_getTutorialState(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eLevelInfo);
    Dialog_InfoWinLoose* info = dialog();
    info->showForInfo(level(World::eMap, 3));
    settle();
    EXPECT_EQ(info->getPlayButtonKind(), E_BUTTON_ENERGY::eWithoutEnergy);
    EXPECT_THAT(probe->notes, ElementsAre("hand"));

    // Neither a tap outside nor the back key may lead away while the tutorial points at Play.
    tap(Vec2(3.0f, 3.0f));
    pressBack();
    settle();
    EXPECT_EQ(shown(), info);

    tap(info->getPlayButton());
    step();
    EXPECT_THAT(probe->notes, ElementsAre("hand", "hand hidden", "play"));
    // Play moves the tutorial on as well, so the level that follows finds it in its own state. The
    // hand is hidden before the level is started, as the order of the notes shows.
    EXPECT_EQ(tutorials().JewelActive_getTutorialState(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
}

TEST_F(Dialog_InfoWinLooseTest, PlayNamesTheLifeThatTheLevelWillTakeAlsoInTheJewelTutorial)
{
    start();
    const struct {
        bool tutorial;
        int lives;
        E_BUTTON_ENERGY kind;
    } cases[] = {
        {false, 3, E_BUTTON_ENERGY::eWithEnergy},
        {true, 3, E_BUTTON_ENERGY::eWithEnergy},
        {true, 1, E_BUTTON_ENERGY::eWithEnergy},
        // No life is left to take, and the tutorial lets the player in all the same.
        {true, 0, E_BUTTON_ENERGY::eWithoutEnergy},
    };
    // Activated before the loop, but the case outside the tutorial still runs in a state before
    // eLevelInfo. It has to stay the first one, since nothing in the loop steps the tutorial back.
    tutorials().JewelActive_activate(E_CRATE_REWARD_TYPE::eTutorialHammer);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorial << ", lives " << c.lives);
        // Steps on until the information state is reached. In later rounds it is already there, so
        // the loop ends at once.
        while (tutorials().JewelActive_getTutorialState() != E_TUTORIAL_JEWEL_ACTIVE_STATE::eLevelInfo && c.tutorial)
            tutorials().JewelActive_setNextTutorialState();
        ASSERT_EQ(tutorials().JewelActive_getTutorialState() == E_TUTORIAL_JEWEL_ACTIVE_STATE::eLevelInfo, c.tutorial);
        profile().setLives(c.lives);
        Dialog_InfoWinLoose* info = dialog();
        info->showForInfo(level(World::eMap, 3));
        settle();
        EXPECT_EQ(info->getPlayButtonKind(), c.kind);
        EXPECT_EQ(info->getPlayButton()->getStyle(), c.kind == E_BUTTON_ENERGY::eWithEnergy
                                                         ? E_CIRCLE_BUTTON_STYLE::eGreenWide
                                                         : E_CIRCLE_BUTTON_STYLE::eGreen);
        // One picture is enough, so it is taken only in the tutorial case with three lives.
        if (c.tutorial && c.lives == 3)
            saveScreenshot("level_info_jewel_tutorial");
        info->closeDialog();
        settle();
    }
}

TEST_F(Dialog_InfoWinLooseTest, ASignedOutPlayerIsOfferedTheSignInInsteadOfFriends)
{
    start();
    Dialog_InfoWinLoose* info = dialog();
    info->showForInfo(level(World::eMap, 0));
    settle();
    EXPECT_FALSE(info->getCarousel()->isVisible());
    ASSERT_TRUE(info->getFacebookButton()->isVisible());
    // Throws away the calls made so far, so that the help call found below comes from the button.
    takeDeviceCalls();

    tap(info->getHelpButton());
    settle();
    EXPECT_THAT(takeDeviceCalls(), Contains("showFAQ()"));
    // Opening the help page leaves the dialog in place; the notice that comes with the page is
    // closed before going on.
    EXPECT_EQ(shown(), info);
    support::closePageNotice();

    // The outcome has to be set before the tap that starts the login. Here the player cancels, and
    // the dialog closes all the same.
    setSandboxOutcome("login", SandboxOutcome::eCancel);
    tap(info->getFacebookButton());
    awaitSandbox();
    settle();
    EXPECT_THAT(takeDeviceCalls(), Contains("login(true)"));
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

TEST_F(Dialog_InfoWinLooseTest, FriendsAreRankedAndTheArrowsFollowTheScroll)
{
    const struct {
        int friends;
        // The ranking includes the player, so there are 3 or 6 entries. Three fit into the strip,
        // while six go beyond its right edge and need an arrow.
        bool rightArrow;
    } cases[] = {{2, false}, {5, true}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friends);
        giveFriendsResults(c.friends);
        Dialog_InfoWinLoose* info = dialog();
        info->showForInfo(level(World::eMap, 0));
        settle();

        ASSERT_TRUE(info->getCarousel()->isVisible());
        EXPECT_FALSE(info->getFacebookButton()->isVisible());
        ASSERT_EQ(info->getFriends().size(), static_cast<std::size_t>(c.friends + 1));
        // Compares the scores in falling order; equal scores are accepted.
        EXPECT_TRUE(std::ranges::is_sorted(info->getFriends(), std::greater{},
                                           [](const auto& entry) { return entry.second.score; }));
        EXPECT_FALSE(info->getLeftArrow()->isVisible());
        EXPECT_EQ(info->getRightArrow()->isVisible(), c.rightArrow);
        saveScreenshot(format("level_info_friends_%d", c.friends));

        const Rect strip = info->getCarousel()->getBoundingBox();
        // Drags from the right end to the left end, which brings the later entries into view. The
        // short ranking has nowhere to go and must still show no arrow afterwards.
        drag({strip.maxX() - 5, strip.midY()}, {strip.minX() + 5, strip.midY()});
        // Leaves time for the scrolling to come to rest and for the arrow to fade in completely,
        // as its opacity is expected to be exactly 255.
        advance(3.0f);
        EXPECT_EQ(info->getLeftArrow()->isVisible(), c.rightArrow);
        EXPECT_FALSE(info->getRightArrow()->isVisible());
        EXPECT_EQ(info->getLeftArrow()->getOpacity(), c.rightArrow ? 255 : 0);
        if (c.rightArrow)
            saveScreenshot("level_info_friends_scrolled");
        info->closeDialog();
        settle();
    }
}

TEST_F(Dialog_InfoWinLooseTest, ATickleCountsOnlyOnceItsAnimationHasEnded)
{
    start();
    Dialog_InfoWinLoose* info = dialog();
    info->showForInfo(level(World::eMap, 0));
    settle();
    const Vec2 heroine = info->getTickleRect().center();
    // Recognizes the tickle animation by its tag on the heroine.
    const auto tickles = [&] { return info->getHeroine()->getAnimationTag() == 4; };

    tap(heroine);
    EXPECT_TRUE(tickles());
    EXPECT_FALSE(info->isTickleAllowed());
    EXPECT_EQ(cmain().managerPetCare->getWrenMood(), E_WREN_MOOD::eHappy);
    // Tickling is locked while the animation runs. Waiting for the tag to change shows that the
    // lock is lifted by its end, and the second tap then starts it again.
    ASSERT_TRUE(advanceUntil([&] { return !tickles(); }));
    EXPECT_TRUE(info->isTickleAllowed());
    tap(heroine);
    EXPECT_TRUE(tickles());
}

TEST_F(Dialog_InfoWinLooseTest, TheWonScreenCountsUpAndFliesTheNewTokens)
{
    start();
    // Passes levels 0 to 11, which includes the level whose result is improved below.
    passLevelsBefore(12);
    const int index = 11;
    cmain().managerLevel->loadDataForLevel(level(World::eMap, index));
    // Going from two to three stars earns one token. The claim comes before the dialog opens, so
    // the balance read next already contains it.
    claimTokens(index, E_MAP_ITEM_STATE::eTwoStars, E_MAP_ITEM_STATE::eThreeStars);
    const int balance = profile().getRareCurrency();
    ASSERT_EQ(LogicManager::getInstance()->magicBox->getLastTokensGiven(), 1);

    Dialog_InfoWinLoose* won = dialog();
    won->showForWin(1234, 3);
    step();
    // Right after opening, the counter still holds the new token back. It reaches the full balance
    // only when the token has flown there.
    EXPECT_EQ(tokenCounter(), balance - 1);
    EXPECT_EQ(won->getElementMask(), E_SCENE_ELEMENTS_MASK::eTokens);
    EXPECT_FALSE(won->getHelpButton()->isVisible());
    EXPECT_TRUE(seen(won->getTryAgainButton()) && seen(won->getExitButton()));
    EXPECT_LT(won->getTryAgainButton()->getPositionX(), won->getExitButton()->getPositionX());
    advance(1.5f);
    saveScreenshot("won_counting");
    ASSERT_TRUE(
        advanceUntil([] { return tokenCounter() == Data_UserState::getInstance()->getUserData()->getRareCurrency(); }));
    advance(2.0f);
    EXPECT_EQ(won->getWinProgress()->getScore(), 1234);
    EXPECT_EQ(won->getWinProgress()->getStars(), 3);
    EXPECT_EQ(tokenCounter(), balance);

    // Shown again from under another dialog, it counts once more but brings no token twice.
    open(E_DIALOG_TYPE::eAbout);
    settle();
    stack().getCurrentDialog()->closeDialog();
    // Cleared after the covering dialog is told to close but before the frames that bring this one
    // back, so the counting sound found below belongs to the second showing.
    audio().effects.clear();
    settle();
    ASSERT_EQ(shown(), won);
    EXPECT_THAT(audio().playedFiles(), Contains(testing::HasSubstr("Counter_Loop")));
    advance(4.0f);
    EXPECT_EQ(won->getWinProgress()->getScore(), 1234);
    EXPECT_EQ(tokenCounter(), balance);
}

TEST_F(Dialog_InfoWinLooseTest, ATapOnTheWonScreenShowsTheFinalScoreAtOnce)
{
    start();
    cmain().managerLevel->loadDataForLevel(level(World::eMap, 0));
    Dialog_InfoWinLoose* won = dialog();
    won->showForWin(900, 3);
    settle();
    // The count must still be running at this point, or the tap would have nothing to cut short.
    ASSERT_LT(won->getWinProgress()->getScore(), 900);
    audio().effects.clear();

    tap(won->getTickleRect().center());
    EXPECT_EQ(won->getWinProgress()->getScore(), 900);
    EXPECT_EQ(won->getWinProgress()->getStars(), 3);
    EXPECT_THAT(audio().playedFiles(), Contains(testing::HasSubstr("Counter_End")));
}

TEST_F(Dialog_InfoWinLooseTest, LeavingTheWonScreenByItsButtonAsksForTheNextLevel)
{
    const struct {
        const char* way;
        // Only the exit button asks for the next level's information. The back key and a tap
        // outside close the screen too, but leave the request unset.
        bool showNextInfo;
    } cases[] = {{"exit", true}, {"back", false}, {"outside", false}};
    start();
    // Beyond the level that starts the magic box's tutorial.
    int index = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        probe->notes.clear();
        passLevelsBefore(index);
        cmain().managerMapMovements->levelStarted(World::eMap, index);
        cmain().managerLevel->loadDataForLevel(level(World::eMap, index));
        // The level screen has stored the win, which opens the next level.
        profile().setStateForLevel(World::eMap, index, {E_MAP_ITEM_STATE::eOneStar, 10});
        // Every round wins another level, 6, 7 and 8, so that each time there is a new step on the
        // map waiting. The dialog is filled after the win has been stored.
        ++index;
        Dialog_InfoWinLoose* won = dialog();
        won->showForWin(10, 1);
        settle();
        ASSERT_TRUE(walk(World::eMap).walkPending);
        ASSERT_FALSE(walk(World::eMap).showNextInfo);

        // The comparison goes through std::string because two char pointers would be compared by
        // address.
        if (c.way == std::string("exit"))
            tap(won->getExitButton());
        else if (c.way == std::string("back"))
            pressBack();
        else
            tap(Vec2(3.0f, 3.0f));
        settle();
        EXPECT_THAT(probe->notes, ElementsAre("closed 1"));
        EXPECT_EQ(walk(World::eMap).showNextInfo, c.showNextInfo);
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    }
}

TEST_F(Dialog_InfoWinLooseTest, TryAgainNeedsALifeAndLeavesTheScreenOpen)
{
    start();
    cmain().managerLevel->loadDataForLevel(level(World::eMap, 4));
    Dialog_InfoWinLoose* lost = dialog();
    lost->showForLose();
    settle();
    EXPECT_EQ(lost->getMode(), Mode::eLost);
    EXPECT_EQ(lost->getElementMask(), E_SCENE_ELEMENTS_MASK::eLives);
    EXPECT_EQ(lost->getExitButton(), nullptr);
    EXPECT_TRUE(lost->getHelpButton()->isVisible());
    // The title stars exist on the lost screen too, but none may be visible.
    EXPECT_TRUE(std::ranges::none_of(lost->getTitleStars(), [](const auto& star) { return star->isVisible(); }));
    EXPECT_EQ(lost->getQuestIndicators().size(), cmain().managerLevel->managerQuest->getQuests().size());
    EXPECT_THAT(audio().playedFiles(), Contains(testing::HasSubstr("Wren_Lose")));

    pressBack();
    settle();
    EXPECT_THAT(probe->notes, ElementsAre("closed 2"));

    // The first screen was closed by the back key, so another one is taken from the stack and
    // filled for the two attempts that follow.
    lost = dialog();
    lost->showForLose();
    settle();
    profile().setLives(0);
    tap(lost->getTryAgainButton());
    // As the out-of-lives dialog gives it back when it closes.
    lost->touchEnabled();
    profile().setLives(2);
    tap(lost->getTryAgainButton());
    // The first tap comes with no lives and the second with two. Neither closes the screen, so
    // "closed 2" appears just once, from the first showing.
    EXPECT_THAT(probe->notes, ElementsAre("closed 2", "out of lives", "play fast"));
    EXPECT_EQ(shown(), lost);
    EXPECT_EQ(profile().getLives(), 2);
}

TEST_F(Dialog_InfoWinLooseTest, AGoldMineResultShowsItsOwnNumberAndNoFriends)
{
    start();
    // Gives the player a login and friends with results, so that the hidden ranking is due to the
    // gold mine and not to a lack of entries.
    giveFriendsResults(2);
    Data_Level* mine = LogicManager::getInstance()->specialEvents->getLevelData(SPECIAL_EVENT_ID::eGoldMine, 2);
    ASSERT_NE(mine, nullptr);
    cmain().managerLevel->loadDataForLevel(mine);
    Dialog_InfoWinLoose* lost = dialog();
    lost->showForLose();
    settle();
    std::string label;
    for (const auto& word : lost->getLevelLabel()->getItems())
        label += word->getString();
    // Gold mine levels have a numbering of their own, which also counts from 0 and is shown plus
    // one.
    EXPECT_EQ(label, "Level " + std::to_string(mine->getLevelGoldMine() + 1));
    EXPECT_TRUE(lost->isSocialPartDisabled());
    EXPECT_FALSE(lost->getCarousel()->isVisible());
}

TEST_F(Dialog_InfoWinLooseTest, TheNightlyWonScreenHasNoButtonsAndLeavesTheWalkAlone)
{
    start();
    cmain().managerLevel->loadDataForNightlyLevel();
    // A copy, not a reference, because walk returns the live record. The comparison at the end
    // would otherwise hold the record against itself.
    const MapMovementData before = walk(World::eMap);
    Dialog_InfoWinLoose* won = dialog();
    won->showForWinNightlyLevel(500, 2);
    settle();
    EXPECT_EQ(won->getTryAgainButton(), nullptr);
    EXPECT_EQ(won->getExitButton(), nullptr);
    EXPECT_EQ(won->getLevelLabel(), nullptr);

    pressBack();
    settle();
    EXPECT_THAT(probe->notes, ElementsAre("closed 1"));
    EXPECT_EQ(walk(World::eMap), before);
}

TEST_F(Dialog_InfoWinLooseTest, TheMagicBoxTutorialBaresTheFirstWinAndWaitsForItsHand)
{
    start();
    // While the tutorial has not started, the first five levels are passed, so that level 4 is the
    // newest win. Otherwise no level is added.
    passLevelsBefore(tutorials().MagicBox_getTutorialState() == E_TUTORIAL_MAGICBOX_STATE::eNotStarted ? 5 : 0);
    ASSERT_TRUE(tutorials().MagicBox_getIsTutorialActiveWinScreen(true));
    // With a login the ranking would normally appear, so its absence below comes from the
    // tutorial.
    cmain().loginType = E_LOGIN_TYPE::eFacebook;
    cmain().managerLevel->loadDataForLevel(level(World::eMap, 4));
    Dialog_InfoWinLoose* won = dialog();
    won->showForWin(300, 3);
    settle();
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), E_TUTORIAL_MAGICBOX_STATE::eWinScreen);
    EXPECT_FALSE(seen(won->getTryAgainButton()));
    EXPECT_FALSE(seen(won->getExitButton()));
    EXPECT_FALSE(seen(won->getFacebookButton()));
    EXPECT_THAT(won->getFriends(), IsEmpty());

    // Both ways out come too early here: until the hand has appeared, the screen ignores them.
    tap(Vec2(3.0f, 3.0f));
    pressBack();
    advance(2.0f);
    EXPECT_EQ(shown(), won);
    EXPECT_NE(won->getTutorialBubble(), nullptr);
    // The bubble is there after about two seconds, and the hand follows within the next one. The
    // two checks fix that order.
    EXPECT_EQ(won->getTutorialHand(), nullptr);
    advance(1.0f);
    ASSERT_NE(won->getTutorialHand(), nullptr);
    saveScreenshot("won_magic_box_tutorial");

    // A second way out while the hand fades must not leave twice.
    tap(Vec2(3.0f, 3.0f));
    tap(Vec2(3.0f, 3.0f));
    advance(0.3f);
    pressBack();
    settle();
    EXPECT_THAT(probe->notes, ElementsAre("closed 1"));
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), E_TUTORIAL_MAGICBOX_STATE::eMap);
}

TEST_F(Dialog_InfoWinLooseTest, AShortWindowShrinksThePanelToItsHeight)
{
    // Set before the game starts, since the panel takes its size from the window when it is made.
    setWindowSize(1080.0f, 900.0f);
    start();
    Dialog_InfoWinLoose* info = dialog();
    const Size inner = info->getTouchRect().size;
    EXPECT_NEAR(inner.height, winSize().height - 60.0f, 0.01f);
    // The height is the limit and the width follows in the panel's proportion, about 0.68. An
    // inner height of 840, for example, would give a width of about 571.
    EXPECT_NEAR(inner.width / inner.height, 293.0f / 430.75f, 0.001f);
}

/// The level dialog's modes at each window height.
class InfoWinLooseLooksTest : public LooksTest<Dialog_InfoWinLooseTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        start();
    }
    static bool insideWindow(const Node* node)
    {
        const Rect window{Vec2(), winSize()};
        const Rect box = node->getBoundingBox();
        // Two opposite corners are enough, because the box is an upright rectangle.
        return window.contains(box.origin) && window.contains({box.maxX(), box.maxY()});
    }
};

TEST_P(InfoWinLooseLooksTest, EveryModeStandsInsideTheWindow)
{
    // Logs the player in as well, so the first picture shows the ranking. The login is removed
    // again before the gold mine's turn.
    giveFriendsResults(4);
    Data_Level* three = levelWithGoals(3);
    ASSERT_NE(three, nullptr);
    dialog()->showForInfo(three);
    photograph("level_info");
    EXPECT_TRUE(insideWindow(shown()->getPlayButton()));
    closeEveryDialog();

    cmain().loginType = E_LOGIN_TYPE::eNil;
    Data_Level* mine = LogicManager::getInstance()->specialEvents->getLevelData(SPECIAL_EVENT_ID::eGoldMine, 1);
    dialog()->showForInfoSpecialEvent(mine);
    photograph("level_info_gold_mine");
    closeEveryDialog();

    dialog()->showForInfoNightlyLevel();
    photograph("level_info_nightly");
    closeEveryDialog();

    // The gold mine and nightly dialogs have been shown since this level was chosen, so it is
    // loaded again for the result screen.
    cmain().managerLevel->loadDataForLevel(three);
    dialog()->showForWin(4321, 3);
    // Long enough for the score to finish counting, so that the picture shows the final state with
    // its buttons.
    advance(6.0f);
    photograph("won");
    EXPECT_TRUE(insideWindow(shown()->getExitButton()));
    closeEveryDialog();

    cmain().managerLevel->loadDataForLevel(mine);
    dialog()->showForWinSpecialEvent(800, 1);
    advance(6.0f);
    photograph("won_gold_mine");
    closeEveryDialog();

    cmain().managerLevel->loadDataForNightlyLevel();
    dialog()->showForWinNightlyLevel(800, 2);
    advance(6.0f);
    photograph("won_nightly");
    closeEveryDialog();

    // The nightly level is still loaded from the step before and would otherwise be the one that
    // was lost.
    cmain().managerLevel->loadDataForLevel(three);
    dialog()->showForLose();
    photograph("lost");
}

INSTANTIATE_TEST_SUITE_P(Screens, InfoWinLooseLooksTest, everyWindowHeight());

} // namespace
} // namespace game
