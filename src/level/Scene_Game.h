#pragma once

#include "core/enums/LevelEnums.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/turn/IGameStateDelegate.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Touch;
} // namespace engine

namespace game {

class BigFlask;
class GameGrid;
class GameObject_Tile;
class GameState;
class Manager_Quest;
class MenuNode;
class Notification;
class ReriravGameButton;
class TutorialGridHint;
class UB_Circle;

/// The screen on which one level is played: the world's background with its decorations, the board, the pause and
/// booster buttons and the big flask. It owns one turn state per step of the turn, runs the current one every frame
/// and then the battle, hands the first finger's touches to the current state, and answers what the states ask of the
/// screen. The level must have been chosen in Manager_Level before the screen is built.
class Scene_Game : public Scene_Basic, public IGameStateDelegate {
public:
    static Scene_Game* create();
    Scene_Game();
    ~Scene_Game() override;

    bool isLevelScreen() const override { return true; }

    // Where the battle stands. The background picture is the battle's ground.
    /// A point given in fractions of the background picture, in scene coordinates.
    engine::Vec2 getPosForMultiplier(engine::Vec2 fraction) const;
    float getBackScale() const { return _backScale; }

    // The turn.
    /// Ends the current state towards that one, unless it is that one already.
    void forcedNextState(E_GAME_STATE_TYPE next);
    /// Null before the goals recap and after the level has ended.
    GameState* getCurrentState() const { return _currentState; }
    GameState* getState(E_GAME_STATE_TYPE id) const;
    bool isFinished() const { return _finished; }
    E_QUEST_STATE getFinishOutcome() const { return _finishOutcome; }
    /// The last outcome that the turn reported, out of moves included; eNil before any.
    E_QUEST_STATE getReportedOutcome() const { return _reportedOutcome; }
    /// A move has been made, so leaving the level costs a life.
    bool isLevelStarted() const { return _levelStarted; }

    // What the states tell and ask.
    void onGameStateStarded(GameState* state) override;
    void onGameStateEnded(GameState* state) override;
    void onGameFinished(E_QUEST_STATE outcome) override;
    void onRunActionAfterDelay(float seconds, std::function<void()> action) override;
    void onGSAction_QuestRecapDialog(bool show) override;
    void onGSAction_DreamIsSavedDialog(bool show) override;
    BigFlask* getBigFlask() override { return _bigFlask; }
    bool getRefilledThisTurn() const override { return _refilledThisTurn; }
    void setRefilledThisTurn(bool refilled) override { _refilledThisTurn = refilled; }

    // Tutorials.
    void onTutorialShowMessage(const S_TUTORIAL_MESSAGE& message) override;
    bool onTutorialHideMessage() override;
    void onTutorialShowHint(const S_TUTORIAL_GRIDBOX& box) override;
    void onTutorialHideHint() override;
    void onTutorialJewelActiveHideHand() override;
    /// Boosters and their shop (Scene_Game_Boosters.cpp).
    void onTutorialJewelActiveShowPower(E_BONUS_TYPE bonus) override;
    void onTutorialJewelActiveHighlightTile(GameObject_Tile* cell) override;
    void onTutorialShowHealthBarWithArrow(bool weakness, bool animated) override;
    void onTutorialHideHealthBarWithArrow() override;
    void onTutorialLabelHide() override;
    /// Raises a message that would cover the board's top row to stand just above it.
    void keepMessageOffTheBoard();
    /// Used when the player leaves the level through the exit confirmation.
    void skipTutorial();
    void skipOneTutorialStage();

    // The end of the level, pause, restart and exit (Scene_Game_End.cpp).
    /// Writes a won level's result into the profile; the caller saves it.
    void saveAndUploadScore(Manager_Quest* quest);
    void onGameTurnsChanged(E_TURN_END_GAME result) override;
    void onWinLoseScreenClosed(E_WIN_LOOSE_TYPE type) override;
    void onRewardScreenClosed() override;
    void onDialogClose() override;
    void onLevelFinished() override;
    void onButtonPressedRestartGame() override;
    void onButtonPressedExitGame() override;
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;
    void onButtonPressedMessageBoxCancel(MenuNode* box, unsigned tag) override;

    // Boosters and their shop (Scene_Game_Boosters.cpp).
    /// The booster buttons' callback, after the tap has toggled the button.
    void onButtonPressedJewelEffect(engine::Ref* button);
    void onUserStateBonusChanged(Notification* event) override;
    void showHammerShop() override;
    void showPowerShop() override;
    void onButtonPressedBonusItemBuyBuy(const S_SHOP_BONUS_ITEM& item) override;

    // The scene base's hooks.
    void onButtonBackPressed() override;
    void onButtonPressedPause(engine::Ref* sender);
    void onGameSceneShake() override;
    void onAfterShow(engine::Node* dialog) override;
    void onBeforeShow(engine::Node* dialog) override;
    void onBeforeHide(engine::Node* dialog) override;
    void pause() override;
    void resume() override;
    /// Notes that the level is being left before the scene base switches.
    void showScene(E_GAME_SCENE scene, bool fast) override;

    // Life on stage.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void update(float deltaSeconds) override;
    /// The pictures of the moves and effects that are decoded on the workers while the level opens.
    static std::span<const char* const> getEffectPictures();

    // The parts of the screen, for the turn's helpers and for tests. Any may be null.
    /// The centre of a board cell in scene coordinates.
    engine::Vec2 getCellScenePosition(int x, int y) const;
    GameGrid* getGameGrid() const { return _gameGrid; }
    UB_Circle* getPauseButton() const { return _pauseButton; }
    TutorialGridHint* getGridHint() const { return _gridHint; }
    const std::vector<engine::RefPtr<ReriravGameButton>>& getBoosterButtons() const { return _boosterButtons; }

    /// A developer's aid: draws every cell's tile into "Debug.png" in the writable folder.
    void debugGameScreen();

protected:
    void initGUI() override;

private:
    // Building.
    void addBackground();
    void addDecorations();
    void addGameGrid();
    void addPauseButton();
    void addParallelWorldParticles();
    void preloadExpensiveThings();
    void createStates();
    void addBoosterButtons();
    void addBigFlask();

    // Running.
    void startState(E_GAME_STATE_TYPE id);
    void startFirstState();
    void decodeEffectPicturesAhead();
    void playMusic();
    void rememberLastLevel();
    void listenForTouches();
    /// The first touch of id 0 among them, or null.
    static engine::Touch* firstFinger(const std::vector<engine::Touch*>& touches);
    bool acceptsTouches() const;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void animateQuestIcons();
    bool isDialogPausing(engine::Node* dialog) const;
    void tearDownLevel();

    float _backScale = 1.0f;
    bool _touchAccepted = false;
    bool _finished = false;
    E_QUEST_STATE _finishOutcome = E_QUEST_STATE::eNil;
    E_QUEST_STATE _reportedOutcome = E_QUEST_STATE::eNil;
    engine::RefPtr<UB_Circle> _pauseButton;
    engine::RefPtr<TutorialGridHint> _gridHint;
    engine::RefPtr<GameGrid> _gameGrid;
    std::map<E_GAME_STATE_TYPE, std::unique_ptr<GameState>> _states;
    std::vector<engine::RefPtr<engine::Node>> _shakenNodes;
    /// Not owned.
    GameState* _currentState = nullptr;
    /// Half of how much taller than the screen the scaled background is; negative when it is shorter.
    float _backgroundOffset = 0.0f;
    float _backgroundHeight = 0.0f;
    bool _levelStarted = false;
    bool _leaving = false;
    std::vector<engine::RefPtr<ReriravGameButton>> _boosterButtons;
    /// The tile that the active jewel's tutorial points at.
    GameObject_Tile* _highlightedTile = nullptr;
    engine::RefPtr<BigFlask> _bigFlask;
    bool _refilledThisTurn = false;
};

} // namespace game
