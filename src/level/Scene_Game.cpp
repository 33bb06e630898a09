// The level screen: how it is built and how it runs the turn. Its answers to the tutorials are in
// Scene_Game_Tutorials.cpp, its boosters in Scene_Game_Boosters.cpp and the level's end in Scene_Game_End.cpp.

#include "level/Scene_Game.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/MathUtils.h"
#include "data/levels/Data_Grid.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_WorldBackground.h"
#include "data/worlds/Data_WorldBackgroundItems.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "gui/ActionShake.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/LevelDialogs.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/BigFlask.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/jewels/ReriravGameButton.h"
#include "level/particles/Manager_Particle.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/GameState_Destroy.h"
#include "level/turn/GameState_Encounter.h"
#include "level/turn/GameState_EncounterRespawn.h"
#include "level/turn/GameState_EndGame.h"
#include "level/turn/GameState_EndOfTurn.h"
#include "level/turn/GameState_GridCheck.h"
#include "level/turn/GameState_Idle.h"
#include "level/turn/GameState_Intro.h"
#include "level/turn/GameState_MiniTutorial.h"
#include "level/turn/GameState_Moving.h"
#include "level/turn/GameState_QuestRecap.h"
#include "level/turn/GameState_ReriravJewel.h"
#include "level/turn/GameState_Reshuffle.h"
#include "level/turn/GameState_Respawn.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "level/tutorials/TutorialGridHint.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_HowDoIWin.h"

namespace game {

using namespace engine;

namespace {

/// The bits of the scene base's flags that the level screen sets; the top bar is among them.
constexpr unsigned kLevelScreenFlags = 0x4f;
/// Screens at least this much taller than wide fit the background to their height, others to their width.
constexpr float kTallScreenRatio = 1.8f;
/// The board takes this share of the screen, from the bottom.
constexpr float kBoardHeightShare = 0.5f;
// These offsets, scales and times are used once each, where the screen builds or shakes its parts.
constexpr float kParallelWorldParticlesOffset = 50.0f;
constexpr int kParallelWorldParticlesZ = 5;
constexpr float kBigFlaskScale = 0.4f;
constexpr float kBigFlaskAbovePlayer = 15.0f;
constexpr float kShakeSeconds = 0.3f;
constexpr Vec2 kShakeStrength{2.0f, 2.0f};
/// Only this finger drives the board.
constexpr int kBoardFinger = 0;
// Names the one-shot callback that starts the first state. Leaving the screen drops it with the
// other callbacks if it has not run yet.
constexpr const char* kStartKey = "Scene_Game.start";

// Dereferences without a check, so the level manager must exist before a level screen is made and
// until it is destroyed.
Manager_Level& levelHolder()
{
    return *CMain::getInstance()->managerLevel;
}

/// Null without a level, or for one that is in no world of its world kind.
const Data_World* findWorld(const Data_Level* level)
{
    const Data_Worlds* worlds = level ? CMain::getInstance()->getWorldDefinition(level->getWorldType()) : nullptr;
    // World numbers index the array from 0: with 5 worlds, 0 to 4 pass, while -1 and 5 give null.
    if (!worlds || level->getWorld() < 0 || level->getWorld() >= std::ssize(worlds->getArrWorlds()))
        return nullptr;
    return worlds->getArrWorlds()[static_cast<std::size_t>(level->getWorld())];
}

// Without a level this says main map, so that an unplayable screen still has somewhere to go back
// to and gets no parallel world particles.
E_LEVEL_WORLD_TYPE currentWorldType()
{
    const Data_Level* level = levelHolder().getCurrentLevel();
    return level ? level->getWorldType() : E_LEVEL_WORLD_TYPE::eMap;
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

} // namespace

Scene_Game* Scene_Game::create()
{
    return make<Scene_Game>();
}

Scene_Game::Scene_Game()
{
    _useDimLayer = true;
    _sceneFlags = kLevelScreenFlags;
}

// Filled states mean that tearDownLevel() has not run. The test matters because the level holder
// is shared: a second end() from here could drop managers that another level screen has started
// meanwhile.
Scene_Game::~Scene_Game()
{
    // A screen that never saw its exit transition still lets its level go.
    if (!_states.empty())
        tearDownLevel();
    // The buttons' callbacks are bound to this screen, so they leave the top menu before it goes.
    for (ReriravGameButton* button : _boosterButtons)
        button->removeFromParent();
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::initGUI()
{
    Scene_Basic::initGUI();
    // The order counts. The background sets the scale and height that the decorations use, the
    // board view must exist before the preloading hands it to the managers, and the boosters need
    // both the pause button's place and the goals panel, which the preloading sets up.
    addBackground();
    addDecorations();
    addGameGrid();
    addPauseButton();
    _gridHint = TutorialGridHint::create();
    addChild(_gridHint, C_GAME_ZORDER_TUTORIAL);
    addParallelWorldParticles();
    preloadExpensiveThings();
    addBoosterButtons();
    addBigFlask();
}

void Scene_Game::addBackground()
{
    const Data_World* world = findWorld(levelHolder().getCurrentLevel());
    Sprite* background = Sprite::createWithSpriteFrameName(world ? world->getBackground()->getGame() : "");
    const Size screen = getContentSize();
    background->setPosition(screen.center());
    // A picture without a size has no ratio to scale by and stays as it is.
    if (background->getContentSize().width > 0.0f && background->getContentSize().height > 0.0f) {
        // A 1080 by 1920 screen has a ratio of about 1.78 and fits the width; 1080 by 2340 has
        // about 2.17 and fits the height.
        if (screen.height / screen.width < kTallScreenRatio)
            GlobalMethods::sizeToFitWidth(background, screen.width);
        else
            GlobalMethods::sizeToFitHeight(background, screen.height);
    }
    addChild(background, C_GAME_ZORDER_BACKGROUND);
    // Only what is in this list shakes along with the battle's figures; see onGameSceneShake().
    _shakenNodes.emplace_back(background);

    _backScale = background->getScale();
    _backgroundHeight = background->getContentSize().height * _backScale;
    // How far the centred background reaches below the screen. Scaled to a height of 2000 on a
    // screen 1600 high, it reaches 1000 - 800 = 200 below. A background lower than the screen
    // gives a negative offset.
    _backgroundOffset = _backgroundHeight / 2.0f - screen.height / 2.0f;
}

void Scene_Game::addDecorations()
{
    const Data_World* world = findWorld(levelHolder().getCurrentLevel());
    if (!world)
        return;
    for (const Data_WorldBackgroundItems* item : world->getBackground()->getArrItems()) {
        Sprite* decoration = Sprite::createWithSpriteFrameName(item->getSpriteFrameName());
        decoration->setAnchorPoint({item->getAnchorX(), item->getAnchorY()});
        // Decorations are placed by fractions of the background, not of the screen, and share its
        // scale, so they stay on the same spot of the picture on every screen shape.
        decoration->setPosition(getPosForMultiplier({item->getPosX(), item->getPosY()}));
        decoration->setScale(_backScale);
        addChild(decoration, C_GAME_ZORDER_FOREGROUND);
        _shakenNodes.emplace_back(decoration);
    }
}

void Scene_Game::addGameGrid()
{
    const Size screen = getContentSize();
    // On a screen 1920 high the board view gets the lower 960. Its columns and rows follow in
    // preloadExpensiveThings(), once the level is known to be playable.
    _gameGrid = GameGrid::createWithSize({screen.width, screen.height * kBoardHeightShare});
    _gameGrid->setAnchorPoint({0.0f, 0.0f});
    _gameGrid->setPosition({0.0f, 0.0f});
    addChild(_gameGrid, C_GAME_ZORDER_GRID);
}

void Scene_Game::addPauseButton()
{
    _pauseButton = UniversalButton::create<UB_Circle*>(/*labelSize=*/0.0f,
                                                       std::bind_front(&Scene_Game::onButtonPressedPause, this));
    _pauseButton->setStyle(E_CIRCLE_BUTTON_STYLE::eBlue);
    _pauseButton->setIcon(E_CIRCLE_ICON_TYPE::ePause);
    _pauseButton->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
    _pauseButton->autoScaleBackground();
    // Usable once the goals recap has gone.
    _pauseButton->setEnabledLogic(false);
    GlobalMethods::positionNodeToCornerScreen(_pauseButton, E_CORNER::eTopRight, -C_NEW_UI_GLOW_OFFSET);
    _topMenu->addChild(_pauseButton);
}

void Scene_Game::addParallelWorldParticles()
{
    if (currentWorldType() == E_LEVEL_WORLD_TYPE::eMap)
        return;
    ParticleSystem* particles = Manager_Particle::createParticleWithType(E_PARTICLE_TYPE::eParallelWorldsScene);
    GlobalMethods::positionNodeToCornerScreen(particles, E_CORNER::eMiddleTop, kParallelWorldParticlesOffset);
    particles->setPositionType(ParticleSystem::PositionType::eGrouped);
    addChild(particles, kParallelWorldParticlesZ);
}

// Everything that takes time is built here, before the screen is shown.
void Scene_Game::preloadExpensiveThings()
{
    Manager_Level& level = levelHolder();
    // Makes fresh per-level managers, so nothing below may use a manager fetched before this call.
    level.start();
    // Leaves the states empty and the managers without their views. onEnterTransitionDidFinish()
    // makes the same test and goes back to the map, and the boosters and the flask are left out.
    if (!level.isPlayable()) {
        log("The level cannot be played; the map is shown instead");
        return;
    }
    createStates();

    level.managerMiniTutorials->setDelegate(this);
    // The battle knows its scene before it loads its assets.
    level.managerEncounter->setScene(this);
    level.managerEncounter->preloadAssets();

    const Data_Grid* grid = level.getCurrentLevelDetail()->getGrid();
    // The view gets its size first and is then handed to the board, the jewels and the particles,
    // all before the tiles are built from the level's definition.
    _gameGrid->setGridSize(grid->getCols(), grid->getRows());
    level.managerGrid->setGameGrid(_gameGrid);
    level.managerJewels->setGameGrid(_gameGrid);
    level.managerParticle->setGameGrid(_gameGrid);

    level.managerQuest->initUI(this, C_GAME_ZORDER_QUEST);
    level.managerGrid->initTilesFromCurrentDefinition();
    level.managerJewels->initForCurrentLevel();
    // The opening and the tutorials lift it.
    level.managerGrid->setEnabledFade(/*dark=*/true, /*animated=*/false);

    // The tutorial's character is loaded here too, so that its first appearance does not have to
    // load it during play.
    if (level.managerMiniTutorials->isTutorialRunning())
        tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eInLevel);
}

// Makes one object for each kind of turn state and reuses it for the whole level.
// onGameStateStarded() makes a state the current one, and onGameStateEnded() starts the one that
// it names as next. A new kind of state needs an entry here, or startState() only logs that it is
// missing.
void Scene_Game::createStates()
{
    using enum E_GAME_STATE_TYPE;
    IControllerSceneObjects* sceneObjects = getSceneObjects();
    _states[eEncounter] = std::make_unique<GameState_Encounter>(this);
    _states[eEncounterRespawn] = std::make_unique<GameState_EncounterRespawn>(this, sceneObjects);
    _states[eIdle] = std::make_unique<GameState_Idle>(this);
    _states[eMoving] = std::make_unique<GameState_Moving>(this);
    _states[eDestroy] = std::make_unique<GameState_Destroy>(this);
    _states[eRespawn] = std::make_unique<GameState_Respawn>(this, sceneObjects);
    _states[eGridCheck] = std::make_unique<GameState_GridCheck>(this);
    _states[eReshuffle] = std::make_unique<GameState_Reshuffle>(this);
    _states[eEndGame] = std::make_unique<GameState_EndGame>(this);
    _states[eMiniTutorial] = std::make_unique<GameState_MiniTutorial>(this);
    _states[eEndOfTurn] = std::make_unique<GameState_EndOfTurn>(this);
    _states[eReriravJewel] = std::make_unique<GameState_ReriravJewel>(this);
    _states[eQuestRecap] = std::make_unique<GameState_QuestRecap>(this);
    _states[eIntro] = std::make_unique<GameState_Intro>(this, sceneObjects);
}

// Right to left from the pause button, and in a new row below once the goals panel comes near.
void Scene_Game::addBoosterButtons()
{
    // The goals panel, whose width is needed below, is set up only for a playable level.
    if (!levelHolder().isPlayable())
        return;
    const Rect pause = _pauseButton->getBoundingBox();
    const float firstRight = _pauseButton->getPositionX() - pause.size.width - C_GUI_DEFAULT_IN_OFFSET;
    // The right edge of the goals panel with some space beside it, which a row of boosters should
    // not run into.
    const float goalsRight = levelHolder().managerQuest->getQuestsWidth() + C_GUI_DEFAULT_EDGE_OFFSET;
    float right = firstRight;
    float top = _pauseButton->getPositionY() - C_GUI_DEFAULT_IN_OFFSET;

    for (const E_BONUS_TYPE bonus : Logic_Rerirav::getArrUnlockedBonuses()) {
        ReriravGameButton* button =
            ReriravGameButton::create(std::bind_front(&Scene_Game::onButtonPressedJewelEffect, this), bonus);
        // A bonus for which no button can be made is skipped before `right` moves, so it leaves no
        // gap.
        if (!button)
            continue;
        const Size size = button->getContentSize();
        // Anchored at the middle of its top edge, so the x below is the button's centre and all
        // buttons of a row hang from the same height.
        button->setAnchorPoint(kAnchorTop);
        button->setPosition({right - size.width / 2.0f, top});
        // onGameStateStarded() switches the buttons on as soon as a state that allows jewels
        // starts.
        button->setEnabledLogic(false);
        _topMenu->addChild(button);
        _boosterButtons.emplace_back(button);

        right -= size.width;
        // Wraps when less than half a button's width would be left. With a first right edge of
        // 900, buttons 100 wide and the goals ending at 400, five fit: after the fifth, `right` is
        // 400, which is not above 450, so the next one starts a new row at 900.
        if (right <= goalsRight + size.width / 2.0f) {
            right = firstRight;
            top -= size.height;
        }
    }
}

void Scene_Game::addBigFlask()
{
    const Manager_Level& level = levelHolder();
    const Data_LevelDetail* detail = level.getCurrentLevelDetail();
    // A capacity of zero or less means a level without the flask, and `_bigFlask` is then not set
    // here.
    if (!level.isPlayable() || !detail || detail->getFlaskCapacity() <= 0)
        return;
    _bigFlask = BigFlask::create(detail->getFlaskCapacity());
    _bigFlask->setAnchorPoint({0.5f, 1.0f});
    _bigFlask->setScale(kBigFlaskScale);
    // The anchor is at the top, so the flask's upper edge lies 15 above the player's position and
    // the rest hangs down. This needs the battle that the preloading has set up.
    _bigFlask->setPosition(
        {getContentSize().width / 2.0f, level.managerEncounter->getWorldPosPlayer().y + kBigFlaskAbovePlayer});
    addChild(_bigFlask, C_GAME_ZORDER_PARTICLE_UNDER);
}

// ---------------------------------------------------------------------------------------------------------------------

Vec2 Scene_Game::getPosForMultiplier(Vec2 fraction) const
{
    // Turns fractions into screen coordinates: x of the screen's width, y of the scaled
    // background's height counted from its lower edge. With a background 2000 high and an offset
    // of 200, y 0.5 gives 800, the middle of a screen 1600 high, and y 0.1 gives 0, its lower
    // edge.
    return {getContentSize().width * fraction.x, _backgroundHeight * fraction.y - _backgroundOffset};
}

void Scene_Game::onEnter()
{
    Scene_Basic::onEnter();
    playMusic();
    rememberLastLevel();
    listenForTouches();
    // Paired with trackLevel_End() in onExitTransitionDidStart().
    Tracking::getInstance()->trackLevel_Start();
}

void Scene_Game::playMusic()
{
    const Data_World* world = findWorld(levelHolder().getCurrentLevel());
    if (!world || world->getArrMusic().empty())
        return;
    const auto& tracks = world->getArrMusic();
    // The upper bound is the last index, so three tracks give 0 to 2. The test for an empty list
    // above also keeps the unsigned subtraction from wrapping round.
    const unsigned choice = MathUtils::getRandomUint(0, static_cast<unsigned>(tracks.size()) - 1);
    Manager_Sound::getInstance()->musicPlay(tracks[choice]);
}

// In memory only: the profile works it out again from its stored results when it loads.
void Scene_Game::rememberLastLevel()
{
    const Data_Level* level = levelHolder().getCurrentLevel();
    // Gold mine levels are not remembered.
    if (!level || level->getWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine)
        return;
    // Overwrites the entry of this world kind without comparing: playing level 12 after level 40
    // leaves 12.
    Data_UserState::getInstance()->getUserData()->highestLoadedLevel[level->getWorldType()] = level->getLevel();
}

void Scene_Game::onEnterTransitionDidFinish()
{
    Scene_Basic::onEnterTransitionDidFinish();
    // A level that the board refused is left only now, when the transition to this screen is over.
    // No state has been started and no update scheduled by then.
    if (!levelHolder().isPlayable()) {
        showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(currentWorldType()), /*fast=*/true);
        return;
    }
    decodeEffectPicturesAhead();
    // Left to the scheduler, so that the first state does not start inside the transition's own
    // callback.
    scheduleOnce([this](float) { startFirstState(); }, 0.0f, kStartKey);
}

std::span<const char* const> Scene_Game::getEffectPictures()
{
    // Loaded with the rest of the level's assets, these stay packed until a move or an effect first shows them.
    static constexpr const char* kEffectPictures[] = {"JewelIcons.png", "TilesPower.png",
                                                      "Spine/Others/win events.png"};
    return kEffectPictures;
}

void Scene_Game::decodeEffectPicturesAhead()
{
    // On the workers while the level opens, so that the frame of the first match does not wait for a decoder. Only
    // what is loaded already is decoded: what is loaded when stays as the preloading has it.
    std::vector<Texture*> pictures;
    for (const char* name : getEffectPictures()) {
        // A picture that is not in the cache is passed over, not loaded.
        if (Texture* picture = TextureCache::getInstance()->getTextureForKey(name))
            pictures.push_back(picture);
    }
    Texture::decodeInBackground(pictures);
}

void Scene_Game::startFirstState()
{
    startState(E_GAME_STATE_TYPE::eQuestRecap);
    // Updates begin after the first state has started, so the battle stands still during the
    // transition to this screen.
    scheduleUpdate();
}

void Scene_Game::update(float deltaSeconds)
{
    // The turn state runs before the battle in each frame. The battle is looked up afterwards and
    // both are tested, because either can be missing, as after tearDownLevel().
    if (_currentState)
        _currentState->update(deltaSeconds);
    if (Manager_Encounter* encounter = levelHolder().managerEncounter.get())
        encounter->update(deltaSeconds);
}

void Scene_Game::showScene(E_GAME_SCENE scene, bool fast)
{
    // Set before the change of scene begins, so that a dialog that closes on the way out does not
    // set the level going again; see onBeforeHide().
    _leaving = true;
    Scene_Basic::showScene(scene, fast);
}

void Scene_Game::onExitTransitionDidStart()
{
    Scene_Basic::onExitTransitionDidStart();
    // Drops the delayed first start and the updates, so that neither reaches a state after the
    // states have been destroyed.
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->stopAllActionOnTiles();
    Tracking::getInstance()->trackLevel_End();
    // A regular exit ends what the first destroy switched on in onGameStateStarded(). It is called
    // also when no move was made.
    CMain::getInstance()->gameKillProtectionDeactivate();
    // Whatever is on stage stops before the level's managers go, so that no action of it calls into them.
    const std::vector<RefPtr<Node>> children = getChildren();
    // The copied list holds a reference to each child, so an onExit() that removes nodes neither
    // disturbs this loop nor frees a node that is still to come.
    for (Node* child : children)
        child->onExit();
    tearDownLevel();
}

void Scene_Game::tearDownLevel()
{
    // Points into `_states`, so it is cleared before the objects it could point to are destroyed.
    _currentState = nullptr;
    // The states let go of the battle and the board, so they go first.
    _states.clear();
    // Keeps the particles, which end() leaves for the next start(). The emptied `_states` tells
    // the destructor that this work is done.
    levelHolder().end();
}

// ---------------------------------------------------------------------------------------------------------------------

GameState* Scene_Game::getState(E_GAME_STATE_TYPE id) const
{
    // Gives null before createStates(), after tearDownLevel() and for a kind that has no state.
    const auto found = _states.find(id);
    return found != _states.end() ? found->second.get() : nullptr;
}

void Scene_Game::startState(E_GAME_STATE_TYPE id)
{
    GameState* state = getState(id);
    // A missing state is logged and the current one stays, so the turn does not move on.
    if (!state) {
        log("No turn state %s to start", EnumTranslators::E_GAME_STATE_TYPE_String(id).c_str());
        return;
    }
    state->stateStart();
}

void Scene_Game::forcedNextState(E_GAME_STATE_TYPE next)
{
    // Nothing happens before the first state, or when the wanted state is running already; it is
    // not restarted.
    if (!_currentState || _currentState->getStateCurrent() == next)
        return;
    // The next state has to be set before the end, because onGameStateEnded() reads it to choose
    // what to start.
    _currentState->setStateNext(next);
    _currentState->stateEnd();
}

void Scene_Game::onGameStateStarded(GameState* state)
{
    // The active bonus belongs to the jewels manager and the buttons only mirror it, so their
    // selection is brought into line at each start of a state.
    const E_BONUS_TYPE activeBonus = levelHolder().managerJewels->getActiveBonus();
    for (ReriravGameButton* button : _boosterButtons) {
        button->setEnabledLogic(state->getJewelsEnabled());
        // Deselects a button whose bonus is no longer the active one, as when its effect is over
        // or another booster was chosen.
        if (button->getStatus() && button->getType() != activeBonus)
            button->setStatus(/*selected=*/false, /*animated=*/true, /*force=*/false);
    }
    // The first destroy follows the first successful move; from then on leaving costs a life.
    if (!_levelStarted && state->getStateCurrent() == E_GAME_STATE_TYPE::eDestroy) {
        // Done once for each screen; `_levelStarted` keeps the later destroys from repeating it.
        CMain::getInstance()->gameKillProtectionActivate();
        _levelStarted = true;
    }
    // From here on updates, touches and dialog notices go to the new state.
    _currentState = state;
}

void Scene_Game::onGameStateEnded(GameState* state)
{
    // Read before anything else starts, since startState() below changes which state is current.
    const E_GAME_STATE_TYPE ended = state->getStateCurrent();
    // The recap's end makes the pause button usable, unless a jewel tutorial is active, which must
    // not be interrupted by the pause dialog.
    if (ended == E_GAME_STATE_TYPE::eQuestRecap && _pauseButton)
        _pauseButton->setEnabledLogic(!tutorials().JewelActive_isActive());
    // The hint on how to win comes right after the opening, if the feature is supported, no jewel
    // tutorial is active and the rules ask for it. The reset follows once it has been shown.
    if (ended == E_GAME_STATE_TYPE::eIntro && GlobalSettings::getInstance()->supportFeature &&
        !tutorials().JewelActive_isActive() && LogicManager::getInstance()->howDoIWin->shouldShow()) {
        showHowDoIWin();
        LogicManager::getInstance()->howDoIWin->reset();
    }
    // Starts the next state at once, within the call that ended the last one, also when the hint
    // has just been opened.
    startState(state->getStateNext());
}

void Scene_Game::onRunActionAfterDelay(float seconds, std::function<void()> action)
{
    runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(action))));
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::onGSAction_QuestRecapDialog(bool show)
{
    if (show) {
        // Without a recap dialog nothing is shown, and nothing here moves the turn on in its
        // place.
        if (Dialog_BasicPopupDuv* recap = getPopupManager()->getDialog(E_DIALOG_TYPE::eQuestRecapitulation))
            getPopupManager()->showDialog(recap);
        return;
    }
    // Has to come before the closing, because the icons' places are read from the recap while it
    // is still the current dialog.
    animateQuestIcons();
    if (getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eQuestRecapitulation))
        getPopupManager()->getDialog(E_DIALOG_TYPE::eQuestRecapitulation)->closeDialog();
    // Runs also when the recap is no longer stacked, so the layer does not stay over the board.
    hideTransitionLayer(/*fast=*/false);
}

void Scene_Game::animateQuestIcons()
{
    Manager_Quest* quests = levelHolder().managerQuest.get();
    std::map<Quest*, Vec2> positions;
    // False means that the current dialog is not the recap, or that there is none; the icons then
    // do not fly to the goals panel.
    if (!quests || !LevelDialogs::getQuestIconsAnimationData(getPopupManager()->getCurrentDialog(), positions))
        return;
    quests->animateQuestIndicatorIcons(positions, this);
}

void Scene_Game::onGSAction_DreamIsSavedDialog(bool show)
{
    if (show) {
        if (Dialog_BasicPopupDuv* cheer = getPopupManager()->getDialog(E_DIALOG_TYPE::eDreamIsSaved))
            getPopupManager()->showDialog(cheer);
        return;
    }
    // Asks whether the dialog is stacked first, so hiding it twice, or without having shown it,
    // does nothing.
    if (getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eDreamIsSaved))
        getPopupManager()->getDialog(E_DIALOG_TYPE::eDreamIsSaved)->closeDialog();
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::listenForTouches()
{
    MultiTouchListener* touches = MultiTouchListener::create();
    touches->onTouchesBegan = std::bind_front(&Scene_Game::onTouchesBegan, this);
    touches->onTouchesMoved = std::bind_front(&Scene_Game::onTouchesMoved, this);
    touches->onTouchesEnded = std::bind_front(&Scene_Game::onTouchesEnded, this);
    touches->onTouchesCancelled = std::bind_front(&Scene_Game::onTouchesCancelled, this);
    addEventListener(touches);
}

Touch* Scene_Game::firstFinger(const std::vector<Touch*>& touches)
{
    // Goes by the finger's id and not by its place in the list: ids 1 and 0 give the touch with id
    // 0, ids 1 and 2 give null.
    const auto found = std::ranges::find(touches, kBoardFinger, &Touch::getId);
    return found != touches.end() ? *found : nullptr;
}

bool Scene_Game::acceptsTouches() const
{
    // Touches count only while a state is running and the top menu is enabled.
    return _currentState && _topMenu->isEnabled();
}

void Scene_Game::onTouchesBegan(const std::vector<Touch*>& touches, Event* event)
{
    Touch* touch = firstFinger(touches);
    if (!touch || !acceptsTouches())
        return;
    // The state's answer decides whether the later events of this finger are passed on. They go to
    // whichever state is current when they arrive, which need not be the one that accepted the
    // touch.
    _touchAccepted = _currentState->onTouchBegan(touch, event);
}

void Scene_Game::onTouchesMoved(const std::vector<Touch*>& touches, Event* event)
{
    Touch* touch = firstFinger(touches);
    if (touch && acceptsTouches() && _touchAccepted)
        _currentState->onTouchMoved(touch, event);
}

void Scene_Game::onTouchesEnded(const std::vector<Touch*>& touches, Event* event)
{
    Touch* touch = firstFinger(touches);
    if (touch && acceptsTouches() && _touchAccepted)
        _currentState->onTouchEnded(touch, event);
}

void Scene_Game::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event)
{
    Touch* touch = firstFinger(touches);
    if (touch && acceptsTouches() && _touchAccepted)
        _currentState->onTouchCancelled(touch, event);
}

// ---------------------------------------------------------------------------------------------------------------------

void Scene_Game::onButtonPressedPause(Ref*)
{
    GlobalMethods::soundButton();
    openDialog(E_DIALOG_TYPE::ePauseGame);
}

void Scene_Game::onButtonBackPressed()
{
    Scene_Basic::onButtonBackPressed();
    // The back key does what the pause button would do, so it is ignored while that button is
    // disabled, as during the goals recap, and while a dialog is open.
    if (!_topMenu->isEnabled() || !_pauseButton || !_pauseButton->isEnabled() ||
        getPopupManager()->getDialogCount() != 0)
        return;
    GlobalMethods::soundButton();
    openDialog(E_DIALOG_TYPE::ePauseGame);
}

void Scene_Game::onGameSceneShake()
{
    std::vector<RefPtr<Node>> shaken;
    // The battle's figures are gathered anew for each shake, and the background and the
    // decorations join them. The board view is not added, so the tiles stay still under the
    // player's finger.
    if (Manager_Encounter* encounter = levelHolder().managerEncounter.get())
        shaken = encounter->getSpineToShake();
    shaken.insert(shaken.end(), _shakenNodes.begin(), _shakenNodes.end());
    std::vector<Node*> nodes(shaken.begin(), shaken.end());
    runAction(ActionShake::create(kShakeSeconds, kShakeStrength, nodes));
}

void Scene_Game::onAfterShow(Node* dialog)
{
    if (_currentState)
        _currentState->onAfterShow(dialog);
}

bool Scene_Game::isDialogPausing(Node* dialog) const
{
    const auto* menuNode = dynamic_cast<MenuNode*>(dialog);
    // Whatever is not a `MenuNode` pauses the level; a `MenuNode` decides for itself.
    return !menuNode || menuNode->getPauseMainScene();
}

void Scene_Game::onBeforeShow(Node* dialog)
{
    if (isDialogPausing(dialog)) {
        Manager_Sound::getInstance()->soundPauseAll();
        pause();
        // pause() covers the board and the hint but not the battle, so the battle is stopped here
        // and set going again in onBeforeHide().
        if (Manager_Encounter* encounter = levelHolder().managerEncounter.get())
            encounter->pause();
    }
    Scene_Basic::onBeforeShow(dialog);
}

void Scene_Game::onBeforeHide(Node* dialog)
{
    Scene_Basic::onBeforeHide(dialog);
    // Counted after the base class has handled the closing. With two dialogs stacked, closing the
    // upper one leaves a count of 1 and the level stays paused; only the last one resumes it.
    // While the screen is being left, nothing resumes.
    if (getPopupManager()->getDialogCount() != 0 || !isDialogPausing(dialog) || _leaving)
        return;
    Manager_Sound::getInstance()->soundResumeAll();
    resume();
    if (Manager_Encounter* encounter = levelHolder().managerEncounter.get())
        encounter->resume();
}

void Scene_Game::pause()
{
    Scene_Basic::pause();
    // The board manager is no child node of the screen, so it has to be told separately.
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->pause();
    if (_gridHint)
        _gridHint->pause();
    NotificationHelper::getInstance()->onGamePaused();
}

void Scene_Game::resume()
{
    Scene_Basic::resume();
    // Mirrors pause(): whatever is stopped there has to be resumed here, or it stays frozen after
    // the first dialog.
    if (Manager_Grid* grid = levelHolder().managerGrid.get())
        grid->resume();
    if (_gridHint)
        _gridHint->resume();
    NotificationHelper::getInstance()->onGameResumed();
}

} // namespace game
