// The opening of the crate that the last level earned, and the companion presenting what was in it.

#include "animations/effects/EffectSkeletons.h"
#include "core/CMain.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/JewelConfig.h"
#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "gui/social/PlayerIcon.h"
#include "map/Scene_Map.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/MapChest.h"
#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

namespace {

using BoosterState = E_TUTORIAL_JEWEL_ACTIVE_STATE;

constexpr const char* kCrateMusic = "wheel_of_fortune";
// Used for plain jewels and currencies; the jewel of the passive tutorial brings its own text from
// the configuration.
constexpr const char* kCrateRewardText = "Tutorial.ID_TXT_TUT_JWL_04";

// The opening, from the moment the picture over the scene change has gone.
constexpr float kChestFadeSeconds = 0.5f;
// Counted from the same moment as the fade, not after it. With both at 0.5 seconds the chest opens
// just as it has become opaque, so a longer fade needs a longer delay too.
constexpr float kChestOpensAfterSeconds = 0.5f;
// Starts when the chest opens, so onOpenCrateFinished runs 0.5 + 2.0 = 2.5 seconds after the
// transition layer has gone.
constexpr float kOpeningSeconds = 2.0f;
/// Above the dim layer, which has the global z-order of everything else.
constexpr float kChestAboveDim = 10.0f;
/// The global z-order that every node of the map has.
constexpr float kChestOnMap = 0.0f;
/// How long a hidden presentation takes to fade away.
constexpr float kPresentationFadeSeconds = 0.5f;

/// The crates of currencies, and what the companion presents for them.
constexpr LookupRow<E_CRATE_REWARD_TYPE, E_MAGIC_BOX_REWARD> kCurrencyCrates[] = {
    {E_CRATE_REWARD_TYPE::eDiamonds, E_MAGIC_BOX_REWARD::eDiamonds},
    {E_CRATE_REWARD_TYPE::eGold, E_MAGIC_BOX_REWARD::eGold},
    {E_CRATE_REWARD_TYPE::eTokens, E_MAGIC_BOX_REWARD::eTokens},
};

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

Logic_MapChests& chests()
{
    return *LogicManager::getInstance()->mapChests;
}

const Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

} // namespace

// First step of a chain that goes on in onTransitionLayerHidden, openCrate, onOpenCrateFinished
// and showCrateBonus. It locks the map, and showCrateBonus or giveControlBack unlocks it.
void Scene_Map::openCurrentCrate()
{
    const int finished = CMain::getInstance()->managerMapMovements->getLastFinishedLevel(_worldType);
    // Crates are matched by level number: if level 12 was finished last, the chest whose crate has
    // level 12 opens. Without a match the method returns before it has stopped the music or locked
    // anything.
    const auto found = std::ranges::find_if(
        _mapChests, [finished](const RefPtr<MapChest>& chest) { return chest->getCrate()->level == finished; });
    if (found == _mapChests.end())
        return;

    Manager_Sound::getInstance()->musicStop();
    _crateOpening = true;
    _mapInteractive = false;
    setPlayerAndAllFriendsVisibility(false);
    fadeIn(/*animated=*/true);
    onTutorialHideMessage();
    isTouchEnabled(false);
    tutorialEnableMenu(false);
    // Keeps the chest for the later steps. onTransitionLayerHidden does nothing unless both this
    // and _crateOpening are set, so both must be in place before the layer goes.
    _openingChest = *found;
}

void Scene_Map::onTransitionLayerHidden()
{
    if (!_crateOpening || !_openingChest)
        return;
    const RefPtr<MapChest> chest = _openingChest;
    chest->setGlobalZOrder(kChestAboveDim);
    // The fade needs a transparent start, or the chest would be seen at full strength first.
    chest->setOpacity(kTransparent);
    chest->runAction(Ease::out(Curve::eExponential, FadeIn::create(kChestFadeSeconds)));
    // Runs on the scene while the fade runs on the chest, so the two overlap. The callback holds
    // its own reference to the chest.
    runAction(Sequence::create(DelayTime::create(kChestOpensAfterSeconds),
                               CallFunc::create([this, chest] { openCrate(chest); })));
}

// The scene's timer ends the opening, not the skeleton's animation, so kOpeningSeconds has to suit
// the length of that animation.
void Scene_Map::openCrate(MapChest* chest)
{
    chest->updateWithState(E_MAP_CRATE_STATE::eOpening);
    runAction(
        Sequence::create(DelayTime::create(kOpeningSeconds), CallFunc::create([this] { onOpenCrateFinished(); })));
}

void Scene_Map::onOpenCrateFinished()
{
    const RefPtr<MapChest> chest = _openingChest;
    if (!chest)
        return;
    chest->setGlobalZOrder(kChestOnMap);
    // From here on a completed animation of the skeleton calls nobody.
    chest->getChestSkeleton()->setCompleteListener(nullptr);
    // The order matters: the crate is read from the chest before the chest is hidden and released.
    // The captured reference keeps it alive after _openingChest is cleared.
    whiteFadeIn([this, chest] {
        showCrateBonus(chest->getCrate());
        chest->setVisible(false);
        _openingChest = nullptr;
        setPlayerAndAllFriendsVisibility(true);
    });
}

void Scene_Map::showCrateBonus(const S_CRATE* crate)
{
    Manager_Sound::getInstance()->musicPlay(kCrateMusic);
    isTouchEnabled(true);
    onTutorialHideMessage();
    _mapInteractive = true;
    tutorialEnableMenu(true);

    // The reward is added only if tryOpenCrate agrees, while the presentation below follows either
    // way.
    if (chests().tryOpenCrate(_worldType, crate->crateId))
        chests().addCrateReward(*crate);

    // Must come before presentCrateReward, which uses _rewardAnimation without a null check and
    // replaces eNil with the kind really shown.
    addRewardAnimation(E_MAGIC_BOX_REWARD::eNil);
    // The qualified name calls the base version directly, so its touch handling stays off during
    // the presentation; goOnAfterPresentation turns it on again with the same kind of call.
    Scene_Basic::isTouchEnabled(false);
    tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
    presentCrateReward(*crate);
    whiteFadeOut();
}

// Each path must either present something or call giveControlBack; a new reward type that does
// neither would leave the player stuck. A crate of 50 gold finds its row, shows 50 gold and
// records eGold for goOnAfterPresentation.
void Scene_Map::presentCrateReward(const S_CRATE& crate)
{
    using enum E_CRATE_REWARD_TYPE;
    switch (crate.reward) {
    case eJewel:
        _shownReward = E_MAGIC_BOX_REWARD::eJewel;
        _rewardAnimation->showWithJewelID(crate.itemId, kCrateRewardText);
        LogicManager::getInstance()->rerirav->setJewelToBeForcedScroll(crate.itemId);
        _stopMusicOnExit = false;
        return;
    case eTutorialPassiveJewel: {
        const S_CFG_TUTORIAL_JEWEL_PASSIVE& tutorial = Data_GameConfig::getInstance()->getTutorialJewelPassive();
        grantPassiveTutorialJewel();
        _shownReward = E_MAGIC_BOX_REWARD::eJewel;
        _rewardAnimation->showWithJewelID(tutorial.tutorialJewel, tutorial.duvGivingText);
        _stopMusicOnExit = false;
        return;
    }
    case eTutorialHammer:
    case eTutorialSpawnPower:
        // A booster is introduced once: any state but eNotStarted means there is nothing left to
        // present.
        if (tutorials().JewelActive_getTutorialState(crate.reward) != BoosterState::eNotStarted) {
            giveControlBack();
            return;
        }
        tutorials().JewelActive_activate(crate.reward);
        tutorialJewelActive(crate.reward);
        return;
    default: break;
    }
    const auto* row = findRow(kCurrencyCrates, crate.reward);
    if (!row) {
        giveControlBack();
        return;
    }
    _shownReward = row->value;
    _rewardAnimation->showWithMagicBoxReward({.type = row->value, .amount = crate.rewardAmount}, kCrateRewardText);
}

// The crate has given the jewel already; here it gets what its first upgrade needs, for the tutorial to show.
void Scene_Map::grantPassiveTutorialJewel()
{
    tutorials().JewelPaasive_setTutorialState(E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap);
    const int jewelId = Data_GameConfig::getInstance()->getTutorialJewelPassive().tutorialJewel;
    Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(jewelId);
    if (!jewel)
        return;
    const int maxLevel = Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel;
    // The highest level has no next one, so the lookup is capped: with a maximum of 10, level 3
    // asks for level 4 and level 10 asks for level 10 again.
    const int nextLevel = std::min(jewel->getJewelLevel() + 1, maxLevel);
    const int need = std::max(0, jewel->getJewelLevelValues(nextLevel).grindToUpgrade);
    // Sets the amount instead of adding to it, so the jewel holds exactly what the upgrade costs.
    // The same number goes into the progress sent over the network.
    jewel->setJewelCollectedStuff(need);
    S_JEWEL_SYSTEM_DIFF progress = jewel->getJewelDiff();
    progress.collected = need;
    NetworkHandler::getInstance()->mergeJewelSystem(jewelId, progress);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
}

// Nothing is presented when the booster's tutorial ran already or the crate holds nothing that the game knows, and
// without a presentation nobody would give the map back.
void Scene_Map::giveControlBack()
{
    // The member is emptied before the node leaves the scene, while the local reference keeps the
    // node alive for the call.
    if (const RefPtr<DuvJewelAnimation> presentation = std::exchange(_rewardAnimation, nullptr))
        presentation->removeFromParent();
    _shownReward = E_MAGIC_BOX_REWARD::eNil;
    fadeOut();
    isTouchEnabled(true);
    // The crate's tune played over the map: the section's own comes back.
    _musicSection = kNoMusicSection;
    playCurrentMapMusic();
}

void Scene_Map::addRewardAnimation(E_MAGIC_BOX_REWARD shown)
{
    if (_rewardAnimation)
        _rewardAnimation->removeFromParent();
    _shownReward = shown;
    _rewardAnimation = DuvJewelAnimation::createWithDelegate(this);
    _rewardAnimation->setPosition(getContentSize().center());
    addChild(_rewardAnimation, C_GAME_ZORDER_POPUP + 1);
}

void Scene_Map::hideDuvJewelAnim()
{
    if (!_rewardAnimation)
        return;
    // The step comes before the hiding, because goOnAfterPresentation then checks whether the
    // tutorial has reached eLevelInfo.
    if (tutorials().JewelActive_getTutorialState() == BoosterState::eMap)
        tutorials().JewelActive_setNextTutorialState();
    const RefPtr<DuvJewelAnimation> presentation = _rewardAnimation;
    _rewardAnimation->hide(CallFunc::create([this, presentation] {
        presentation->runAction(Sequence::create(DelayTime::create(kPresentationFadeSeconds), RemoveSelf::create()));
        // addRewardAnimation may have put a newer presentation in place meanwhile; only the one
        // that was hidden is forgotten.
        if (_rewardAnimation == presentation)
            _rewardAnimation = nullptr;
        goOnAfterPresentation();
    }));
}

// The order sets the priority: a booster tutorial comes first, then gold, then the passive jewel
// tutorial. Whatever remains, such as diamonds or tokens, leads to the upgrade scene.
void Scene_Map::goOnAfterPresentation()
{
    if (tutorials().JewelActive_getTutorialState() == BoosterState::eLevelInfo) {
        showBoosterTutorialLevelInfo();
        return;
    }
    // Reading the kind also resets it, so one presentation of gold cannot steer a later call.
    if (std::exchange(_shownReward, E_MAGIC_BOX_REWARD::eNil) == E_MAGIC_BOX_REWARD::eGold) {
        showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(userData().lastWorldPlayed), /*fast=*/true);
        return;
    }
    const int introduceLevel = Data_GameConfig::getInstance()->getTutorialJewelPassive().introduceLevel;
    if (tutorials().JewelPaasive_isActive() && userData().getLastLevelOpened(_worldType).level == introduceLevel) {
        Scene_Basic::isTouchEnabled(true);
        tutorialJewelPassive();
        return;
    }
    showScene(E_GAME_SCENE::eReriravUpgrade, /*fast=*/true);
}

void Scene_Map::onTutorialLabelHide()
{
    Scene_Basic::onTutorialLabelHide();
    // A presentation that is not yet revealed stays, so hiding the label early does not skip the
    // reward.
    if (_rewardAnimation && _rewardAnimation->isDisplayed() && _rewardAnimation->isRevealed())
        hideDuvJewelAnim();
}

void Scene_Map::setPlayerAndAllFriendsVisibility(bool visible)
{
    for (const RefPtr<PlayerIcon>& friendIcon : _friendIcons)
        friendIcon->setVisible(visible);
    if (_playerIcon)
        _playerIcon->setVisible(visible);
}

} // namespace game
