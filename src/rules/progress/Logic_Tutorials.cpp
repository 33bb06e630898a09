/*
 * Moves the tutorials forward as numbered states held in the player's tutorial profile. A "next"
 * method reads the state, adds one and hands it to the matching setter, which stores it, merges it
 * for the network and saves without an upload. The magic box and the passive jewel have their own
 * accessors, while the boosters share one set of methods. Those find their accessors through
 * _currentKind, so a booster has to be chosen before its state can be changed.
 */
#include "rules/progress/Logic_Tutorials.h"

#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "online/NetworkHandler.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"

namespace game {
namespace {

using BoxState = E_TUTORIAL_MAGICBOX_STATE;
using PassiveState = E_TUTORIAL_JEWEL_PASSIVE_STATE;
using BoosterState = E_TUTORIAL_JEWEL_ACTIVE_STATE;

/// Where a booster tutorial is configured, stored and reported.
struct BoosterTutorial {
    // The crate reward by which the row is looked up; the other fields are member pointers, called
    // on the configuration, the tutorial profile and the network handler.
    E_CRATE_REWARD_TYPE key;
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& (Data_GameConfig::*config)() const;
    BoosterState (Data_UserStateTutorial::*getState)() const;
    void (Data_UserStateTutorial::*setState)(BoosterState);
    void (NetworkHandler::*merge)(BoosterState);
};

// A reward without a row here is no booster tutorial: choosing it changes nothing and its state
// reads as done. A further booster needs a row with all five fields.
constexpr BoosterTutorial kBoosterTutorials[] = {
    {E_CRATE_REWARD_TYPE::eTutorialHammer, &Data_GameConfig::getTutorialJewelActiveHammer,
     &Data_UserStateTutorial::getTutorialStateJewelActiveHammer,
     &Data_UserStateTutorial::setTutorialStateJewelActiveHammer, &NetworkHandler::mergeJewelActiveStateHammer},
    {E_CRATE_REWARD_TYPE::eTutorialSpawnPower, &Data_GameConfig::getTutorialJewelActiveSpawnPower,
     &Data_UserStateTutorial::getTutorialStateJewelActiveSpawnPower,
     &Data_UserStateTutorial::setTutorialStateJewelActiveSpawnPower, &NetworkHandler::mergeJewelActiveStateSpawnPower},
};

// Works for each state enumeration that has both eNotStarted and eDone.
template <class State>
bool isRunning(State state)
{
    return state != State::eNotStarted && state != State::eDone;
}

// Relies on the enumerators being numbered in playing order without gaps, as state 2 simply
// becomes 3. There is no upper check, so callers must not pass eDone.
template <class State>
State stateAfter(State state)
{
    return static_cast<State>(toInt(state) + 1);
}

} // namespace

BoxState Logic_Tutorials::MagicBox_getTutorialState() const
{
    return userTutorial().getTutorialStateMagicBox();
}

void Logic_Tutorials::MagicBox_setTutorialState(BoxState state)
{
    userTutorial().setTutorialStateMagicBox(state);
    NetworkHandler::getInstance()->mergeMagicBoxState(state);
    saveUserTutorial(/*upload=*/false);
}

void Logic_Tutorials::MagicBox_setNextTutorialState()
{
    if (MagicBox_isActive())
        MagicBox_setTutorialState(stateAfter(MagicBox_getTutorialState()));
}

bool Logic_Tutorials::MagicBox_isActive() const
{
    return isRunning(MagicBox_getTutorialState());
}

bool Logic_Tutorials::MagicBox_getIsTutorialActiveWinScreen(bool atTutorialLevel) const
{
    const BoxState state = MagicBox_getTutorialState();
    // Once the tutorial has started, its state alone decides, and neither the argument nor the
    // reached level matters.
    if (state != BoxState::eNotStarted)
        return state == BoxState::eWinScreen;
    return atTutorialLevel && gameConfig().getTutorialMagicbox().introduceLevel == getReachedLevel();
}

bool Logic_Tutorials::MagicBox_getIsTutorialActiveMagicBoxScreen() const
{
    return isBetween(MagicBox_getTutorialState(), BoxState::eFirstSpin, BoxState::eSecondSpin);
}

// Tokens start one level before the tutorial: with introduceLevel 10, level 9 earns them and level
// 8 does not.
bool Logic_Tutorials::MagicBox_giveTokensInLevel(int level) const
{
    return level >= gameConfig().getTutorialMagicbox().introduceLevel - 1;
}

std::string Logic_Tutorials::MagicBox_getTutorialMagicBoxScreenText() const
{
    const S_CFG_TUTORIAL_MAGICBOX& tutorial = gameConfig().getTutorialMagicbox();
    if (MagicBox_getTutorialState() == BoxState::eFirstSpin)
        return GameText::getTranslation(tutorial.magicBoxScreenTextFirst);
    // Every state but eFirstSpin ends up here, so the text only fits while the magic box screen's
    // steps are running.
    std::string text = GameText::getTranslation(tutorial.magicBoxScreenTextSecond);
    GlobalMethods::replaceString(text, "[num]", std::to_string(userData().getRareCurrency()));
    return text;
}

void Logic_Tutorials::fixBackwardCompatibility()
{
    const S_CFG_TUTORIAL_MAGICBOX& tutorial = gameConfig().getTutorialMagicbox();
    // With introduceLevel 10, a player at level 10 can still get the tutorial on the win screen,
    // and one at 11 skips it. Storing eDone below makes later calls return here, so the jewel is
    // given once.
    if (MagicBox_getTutorialState() != BoxState::eNotStarted || getReachedLevel() <= tutorial.introduceLevel)
        return;
    Logic_Rerirav::gainJewel(tutorial.secondDropValue);
    MagicBox_setTutorialState(BoxState::eDone);
}

PassiveState Logic_Tutorials::JewelPaasive_getTutorialState() const
{
    return userTutorial().getTutorialStateJewelPassive();
}

void Logic_Tutorials::JewelPaasive_setTutorialState(PassiveState state)
{
    userTutorial().setTutorialStateJewelPassive(state);
    NetworkHandler::getInstance()->mergeJewelPassiveState(state);
    saveUserTutorial(/*upload=*/false);
}

void Logic_Tutorials::JewelPaasive_setNextTutorialState()
{
    // Unlike the magic box, eNotStarted is let through, which is how the first step is taken. Only
    // eDone is held back, so that the state is not counted past it.
    if (const PassiveState state = JewelPaasive_getTutorialState(); state != PassiveState::eDone)
        JewelPaasive_setTutorialState(stateAfter(state));
}

bool Logic_Tutorials::JewelPaasive_isActive() const
{
    return isRunning(JewelPaasive_getTutorialState());
}

// Selects the booster without touching its stored state; JewelActive_activate() also moves it to
// eMap. An unknown kind leaves the current choice as it was.
void Logic_Tutorials::setCurrentTutorial(E_CRATE_REWARD_TYPE kind)
{
    if (!findRow(kBoosterTutorials, kind))
        return;
    _currentKind = kind;
    saveUserTutorial(/*upload=*/false);
}

void Logic_Tutorials::JewelActive_activate(E_CRATE_REWARD_TYPE kind)
{
    if (!findRow(kBoosterTutorials, kind))
        return;
    // The kind has to be set first, because the setter writes to the row that _currentKind
    // selects.
    _currentKind = kind;
    JewelActive_setTutorialState(BoosterState::eMap);
}

const S_CFG_TUTORIAL_JEWEL_ACTIVE* Logic_Tutorials::getCurrentTutorial() const
{
    const BoosterTutorial* tutorial = findRow(kBoosterTutorials, _currentKind);
    // The arrow binds before the member-pointer call, so the row's getter is fetched first and
    // then called on the configuration. The result points into the configuration and is not the
    // caller's to free.
    return tutorial ? &(gameConfig().*tutorial->config)() : nullptr;
}

BoosterState Logic_Tutorials::JewelActive_getTutorialState() const
{
    return JewelActive_getTutorialState(_currentKind);
}

BoosterState Logic_Tutorials::JewelActive_getTutorialState(E_CRATE_REWARD_TYPE kind) const
{
    const BoosterTutorial* tutorial = findRow(kBoosterTutorials, kind);
    return tutorial ? (userTutorial().*tutorial->getState)() : BoosterState::eDone;
}

void Logic_Tutorials::JewelActive_setTutorialState(BoosterState state)
{
    setCurrentActiveTutorialState(state);
    if (const BoosterTutorial* tutorial = findRow(kBoosterTutorials, _currentKind))
        (NetworkHandler::getInstance()->*tutorial->merge)(state);
    // The kind is cleared only after the state is stored and merged, since both look up their row
    // through it. Clearing it earlier would lose the final eDone.
    if (state == BoosterState::eDone)
        _currentKind = E_CRATE_REWARD_TYPE::eNil;
    saveUserTutorial(/*upload=*/false);
}

void Logic_Tutorials::JewelActive_setNextTutorialState()
{
    if (JewelActive_isActive())
        JewelActive_setTutorialState(stateAfter(JewelActive_getTutorialState()));
}

void Logic_Tutorials::setCurrentActiveTutorialState(BoosterState state)
{
    if (const BoosterTutorial* tutorial = findRow(kBoosterTutorials, _currentKind))
        (userTutorial().*tutorial->setState)(state);
}

bool Logic_Tutorials::JewelActive_isActive() const
{
    return isRunning(JewelActive_getTutorialState());
}

E_BONUS_TYPE Logic_Tutorials::getActiveTutorialRelatedBonus() const
{
    // Without a current booster the state reads as eDone and counts as not running, so
    // getCurrentTutorial() is not null where it is dereferenced.
    return JewelActive_isActive() ? getCurrentTutorial()->bonusType : E_BONUS_TYPE::eNil;
}

} // namespace game
