#pragma once

#include "animations/effects/EffectSkeletons.h"
#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "level/board/GridState.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class BoardBanner;
class Data_LevelDetail;
class GameObject_Tile;
class GameProgressIndicator;
class Quest;
class QuestIndicator;
class Scene_Basic;

/// One floating number waiting to be shown: all that a tile earned in a move.
struct TileScoreInfo {
    unsigned score = 0;
    /// The tile's centre on the board at its first award.
    engine::Vec2 position;
    /// The tile's colour at its first award.
    engine::Color3B colour = engine::kWhite;
};

/// The floating numbers and the line bonus of the current move, until they are shown.
struct ScoreInfo {
    void clear()
    {
        tiles.clear();
        bonus = 0;
    }

    /// In board order, so that one seed gives one game.
    std::map<const GameObject_Tile*, TileScoreInfo, BoardOrder> tiles;
    /// The line bonus of the move, not yet spread over its groups.
    unsigned bonus = 0;
};

/// Keeps a level's goals, its turns, its score and its winnings, drives the goal indicators and the score counter,
/// and decides how the level stands. The turn states, the board and the battle report to it whatever they destroy.
/// Goals count only once the display has been built by initUI().
class Manager_Quest {
public:
    Manager_Quest();
    Manager_Quest(const Manager_Quest&) = delete;
    Manager_Quest& operator=(const Manager_Quest&) = delete;
    virtual ~Manager_Quest();

    // Setting up.
    /// Builds the goals, in the order in which the indicators show them, and the turns.
    void initWithLevelDetail(Data_LevelDetail* detail);
    /// Builds the goal indicators, the score counter and the banner on the scene.
    void initUI(Scene_Basic* scene, unsigned zOrder);

    // The record.
    virtual const E_QUEST_STATE_STAGE& getQuestStateStage() const { return _questStateStage; }
    virtual void setQuestStateStage(E_QUEST_STATE_STAGE stage) { _questStateStage = stage; }
    /// May fall below 0 when more turns are taken than there are.
    virtual const int& getTurnCount() const { return _turnCount; }
    virtual const unsigned& getOriginalTurnCount() const { return _originalTurnCount; }
    virtual const unsigned& getScore() const { return _score; }
    /// Stores the score and shows nothing.
    virtual void setScore(const unsigned& score) { _score = score; }
    /// The score bar's fill, 0 to 100.
    virtual const float& getPercentage() const { return _percentage; }
    /// The screen x at which the goal panel ends.
    virtual const float& getQuestsWidth() const { return _questsWidth; }
    virtual const S_GAME_ITEMS_WIN& getWinItems() const { return _winItems; }
    /// In the order of the indicators.
    const std::vector<std::unique_ptr<Quest>>& getQuests() const { return _quests; }
    /// Null before initUI() and for a goal of another level.
    QuestIndicator* getQuestIndicator(const Quest* quest) const;
    GameProgressIndicator* getProgressIndicator() const { return _progressIndicator; }
    /// The scene that shows the display, and the display's z-order; null before initUI().
    Scene_Basic* getScene() const { return _scene; }
    unsigned getZOrder() const { return _zOrder; }

    // What the board, the turn and the battle report.
    /// A colour, power, bomb or flask tile; the flag asks for a floating number.
    void questDestroyedTile(GameObject_Tile* tile, bool popup);
    void questDestroyedBlack(GameObject_Tile* tile);
    void questDestroyedGear(GameObject_Tile* tile);
    void questDestroyedFlask(GameObject_Tile* tile);
    void questDestroyedCurrency(GameObject_Tile* tile);
    void questDestroyedObstruction(GameObject_Tile* tile);
    /// A hit on ice, goo or a flower; the tile still holds the object that it had before the hit.
    void questDestroyedObject(GameObject_Tile* tile);
    /// Counts, and takes off the board, a hidden object that no stone covers any more under the cell.
    void questCheckUnobstructedHiddenObject(GameObject_Tile* tile);
    /// Every tile that appears on the board, also when the board is built.
    void questSpawnedTile(GameObject_Tile* tile, bool animated);
    /// The position is where the monster's floating number shows, in the scene.
    void questDestroyedMonster(E_GAME_ENCOUNTER monster, unsigned maxHitPoints, engine::Vec2 position, unsigned gold);
    /// The monster still standing when the level is won counts as defeated, once.
    void destroyLastMonster(E_GAME_ENCOUNTER monster);
    void questRemoveTurn();
    void addTurns(unsigned turns);
    void looseNoPossibleMoves();
    void looseBombExploded();

    // How the level stands.
    E_QUEST_STATE questGetCurrentState();
    /// Appends, column by column, the tiles that the monster throws in at the intro.
    void getQuestTilesForThrow(std::vector<GameObject_Tile*>& out,
                               const std::vector<std::vector<GameObject_Tile*>>& columns) const;
    /// A gear or skull tile that a goal asks for.
    bool isQuestTileForThrow(const GameObject_Tile* tile) const;
    /// A flower, goo or ice that a goal asks for.
    bool isQuestTilePropertyForThrow(const GameObject_Tile* tile) const;

    // Score.
    void questAddScore(unsigned points);
    /// Adds the points and keeps them for the tile's floating number.
    void questAddTileScore(const GameObject_Tile* tile, unsigned points);
    /// The bonus of a move that formed several lines at once.
    void questMultipleLines(unsigned lines);
    /// The group and chain bonus of one match group, shown at the cell of its power tile.
    void questDestroyedGroup(const S_GROUP_MATCH& group, unsigned cascadeStep);
    /// Spreads the pending line bonus over the groups (none may be given) and shows every pending floating number.
    void showScoreTiles(const std::vector<S_GROUP_MATCH>* groups);
    /// A turn left at the end of the level that became a bonus tile.
    void extraTurnTile(GameObject_Tile* tile);
    /// A floating number over the board; none at (0, 0).
    void questShowScore(engine::Vec2 position, engine::Color3B colour, unsigned points);
    /// Works the score bar's fill out from the score and the star scores, and shows both.
    void updatePercentage();
    E_MAP_ITEM_STATE getStars() const;
    /// 1 to 3.
    int getStarsCount() const;

    // Banners over the board.
    /// Unless forced, a banner that is playing is not interrupted.
    void showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS kind, bool force);
    void showReshuffleMessage();
    /// Praise for the points of a move, while the level is played; true when a banner was chosen, even if the banner
    /// was busy.
    bool showScoreBonus(unsigned pointsOfTheMove);
    BoardBanner* getBanner() const { return _banner.get(); }

    // The colours destroyed in a move, for the heroine's attack.
    void questRuneStart() { _destroyedColours.clear(); }
    std::set<E_GAME_TILE> getQuestRunesCopy() const { return _destroyedColours; }

    // The display's animations.
    /// Flies the icon of every goal with a start, in the scene, into its indicator, in the goals' order.
    void animateQuestIndicatorIcons(const std::map<Quest*, engine::Vec2>& startPositions, Scene_Basic* scene);
    void onQuestIndicatorFinishedAnimation();
    /// No intro icon flight is running.
    bool isAllQuestIndicatorsAnimated() const { return _runningIconFlights == 0; }
    /// Some indicator pulses or waits for a collected picture.
    bool getQuestAnimationActive() const;
    /// Where the end-of-level bonus streaks start.
    engine::Vec2 getProgressIndicatorPos() const;
    /// Plays a collection into every goal of the type without counting anything.
    void questSimulateCollecting(engine::Vec2 position, E_QUEST_TYPE type, E_GAME_OBJECT_TYPE object, float scale);

private:
    // Goals.
    void addQuest(std::unique_ptr<Quest> quest);
    void countDown(Quest* quest, GameObject_Tile* tile);
    template <class Wanted>
    void countDownWhere(GameObject_Tile* tile, Wanted&& wanted);
    bool hasQuestOfType(E_QUEST_TYPE type) const;
    bool allQuestsDone() const;

    // Display.
    void addProgressIndicator();
    void addGoalPanel();
    void addBanner();
    void refreshIndicator(Quest* quest, GameObject_Tile* tile, bool animated, bool collected);

    E_QUEST_STATE_STAGE _questStateStage = E_QUEST_STATE_STAGE::eGoalsRunning;
    int _turnCount = 0;
    unsigned _originalTurnCount = 0;
    unsigned _score = 0;
    float _percentage = 0.0f;
    float _questsWidth = 0.0f;
    S_GAME_ITEMS_WIN _winItems;
    Data_LevelDetail* _levelDetail = nullptr;
    std::vector<std::unique_ptr<Quest>> _quests;
    /// In the goals' order; empty until the display is built.
    std::vector<std::pair<Quest*, engine::RefPtr<QuestIndicator>>> _indicators;
    std::set<E_GAME_TILE> _destroyedColours;
    engine::RefPtr<engine::Node> _goalPanel;
    engine::RefPtr<GameProgressIndicator> _progressIndicator;
    std::unique_ptr<BoardBanner> _banner;
    ScoreInfo _scoreInfo;
    Scene_Basic* _scene = nullptr;
    unsigned _zOrder = 0;
    int _runningIconFlights = 0;
    bool _lostNoPossibleMoves = false;
    bool _lostBombExploded = false;
    bool _endRecordedForTracking = false;
    bool _lastMonsterCounted = false;
};

} // namespace game
