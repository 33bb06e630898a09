#include "support/LevelPlayer.h"

#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/Vec2I.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_Weakness.h"
#include "engine/base/Log.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"
#include "rules/board/BoardReading.h"
#include "support/LevelTest.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace support {

using namespace engine;
using namespace game;

namespace {

using Types = std::vector<std::vector<E_GAME_TILE>>;
using Cells = std::vector<GameObject_Tile*>;

/// After this many drags in a row that the game gave back, the player gives up.
constexpr int kMostReturnsInARow = 40;
/// Finger moves per cell of a slide, each followed by a frame.
constexpr int kMovesPerStep = 4;
constexpr int kLeastMoves = 8;
/// How far the finger's first move goes, where the game begins to measure the drag.
constexpr float kFirstMovePoints = 1.0f;
constexpr float kSlideSettleSeconds = 10.0f;
/// Where on the window, from the bottom, a tap takes a tutorial's message away: above the board, clear of the buttons.
constexpr float kMessageTapHeight = 0.9f;
/// How far, in points, a resting tile may stand from the middle of its cell.
constexpr float kPlaceTolerance = 1.0f;

struct Letter {
    E_GAME_TILE tile;
    char letter;
};

constexpr Letter kLetters[] = {
    {E_GAME_TILE::eNil, ' '},          {E_GAME_TILE::ePink, 'p'},         {E_GAME_TILE::ePinkPower, 'P'},
    {E_GAME_TILE::eGreen, 'g'},        {E_GAME_TILE::eGreenPower, 'G'},   {E_GAME_TILE::eBlue, 'b'},
    {E_GAME_TILE::eBluePower, 'B'},    {E_GAME_TILE::eYellow, 'y'},       {E_GAME_TILE::eYellowPower, 'Y'},
    {E_GAME_TILE::eOrange, 'o'},       {E_GAME_TILE::eOrangePower, 'O'},  {E_GAME_TILE::eCurrencySoft, '$'},
    {E_GAME_TILE::eCurrencyHard, '$'}, {E_GAME_TILE::eCurrencyRare, '$'}, {E_GAME_TILE::eRandom, '?'},
    {E_GAME_TILE::eDelivery, 'd'},     {E_GAME_TILE::eBlack, '.'},        {E_GAME_TILE::eAngler, 'a'},
    {E_GAME_TILE::ePinkBomb, '!'},     {E_GAME_TILE::eGreenBomb, '!'},    {E_GAME_TILE::eBlueBomb, '!'},
    {E_GAME_TILE::eYellowBomb, '!'},   {E_GAME_TILE::eOrangeBomb, '!'},   {E_GAME_TILE::eGear, '#'},
    {E_GAME_TILE::eFlask, 'f'},
};

char letterOf(const GameObject_Tile* cell)
{
    if (cell->getObjectType() == E_GAME_OBJECT_TYPE::eNoCell)
        return '_';
    if (cell->hasTeleportObject())
        return '*';
    const auto found = std::ranges::find(kLetters, cell->getTileType(), &Letter::tile);
    return found != std::end(kLetters) ? found->letter : 'x';
}

/// Tiles of one colour match, and so do flasks.
bool matchesItsKind(E_GAME_TILE tile)
{
    return EnumTranslators::E_GAME_TILE_Power(tile) != E_GAME_TILE::eNil || tile == E_GAME_TILE::eFlask;
}

bool canMatch(const GameObject_Tile* cell, E_GAME_TILE tile)
{
    return matchesItsKind(tile) && (isSlidingCell(cell) || isIceCell(cell) || isMatchingOnMatchingCell(cell));
}

/// A run of three or more of one kind in a row or a column, with the places of its cells.
struct Run {
    E_GAME_TILE kind = E_GAME_TILE::eNil;
    std::vector<Vec2I> cells;
};

/// Every run of three or more of one kind, teleport cells passed over.
std::vector<Run> findRuns(const Manager_Grid& grid, const Types& types)
{
    std::vector<Run> runs;
    const auto walk = [&](bool columns) {
        const int lines = columns ? grid.getWidth() : grid.getHeight();
        const int length = columns ? grid.getHeight() : grid.getWidth();
        for (int line = 1; line < lines - 1; ++line) {
            Run run;
            const auto close = [&] {
                if (run.kind != E_GAME_TILE::eNil && run.cells.size() >= 3)
                    runs.push_back(run);
            };
            for (int along = 1; along < length - 1; ++along) {
                const int x = columns ? line : along;
                const int y = columns ? along : line;
                const GameObject_Tile* cell = grid.getTile(x, y);
                if (!cell || isPassingCell(cell))
                    continue;
                const E_GAME_TILE tile = types[x][y];
                const E_GAME_TILE key = !canMatch(cell, tile)         ? E_GAME_TILE::eNil
                                        : tile == E_GAME_TILE::eFlask ? tile
                                                                      : EnumTranslators::E_GAME_TILE_NoPowerBomb(tile);
                if (key != E_GAME_TILE::eNil && key == run.kind) {
                    run.cells.push_back({x, y});
                    continue;
                }
                close();
                run = {key, {{x, y}}};
            }
            close();
        }
    };
    walk(/*columns=*/true);
    walk(/*columns=*/false);
    return runs;
}

Types boardTypes(const Manager_Grid& grid)
{
    Types types(static_cast<std::size_t>(grid.getWidth()), std::vector<E_GAME_TILE>(grid.getHeight()));
    for (int x = 0; x < grid.getWidth(); ++x) {
        for (int y = 0; y < grid.getHeight(); ++y)
            types[x][y] = grid.getTile(x, y) ? grid.getTile(x, y)->getTileType() : E_GAME_TILE::eNil;
    }
    return types;
}

Cells movingCells(const Manager_Grid& grid, bool column, int line)
{
    Cells cells = column ? grid.getColumn(line) : grid.getRow(line);
    std::erase_if(cells, [](const GameObject_Tile* cell) { return !cell || !isSlidingCell(cell); });
    return cells;
}

/// The board after the line has gone so many of its moving cells along.
Types slidBoard(const Types& before, const Cells& cells, int steps)
{
    Types after = before;
    const int count = static_cast<int>(cells.size());
    for (int index = 0; index < count; ++index) {
        const GameObject_Tile* from = cells[static_cast<std::size_t>(((index - steps) % count + count) % count)];
        after[cells[index]->getX()][cells[index]->getY()] = from->getTileType();
    }
    return after;
}

// What the greedy player counts in a run: each tile, and more for these.
constexpr float kGoalColourWorth = 2.0f;
constexpr float kGoalObjectWorth = 2.0f;
constexpr float kPowerRunWorth = 3.0f;
constexpr std::size_t kPowerRunLength = 4;
constexpr Vec2I kBeside[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// Whether a goal of the kind is still to be met.
bool goalAsksFor(E_QUEST_TYPE type)
{
    for (const auto& quest : CMain::getInstance()->managerLevel->managerQuest->getQuests()) {
        if (!quest->isDone() && quest->getQuestType() == type)
            return true;
    }
    return false;
}

/// How much a tile of the kind is worth against the level's monster, which may be weak or strong against it; damage
/// counts only while a goal asks for the monsters.
float monsterWorth(E_GAME_TILE kind)
{
    const Data_Encounter* monster = CMain::getInstance()->managerLevel->managerEncounter->getCurrentEncounter();
    if (!monster || !goalAsksFor(E_QUEST_TYPE::eMonster))
        return 1.0f;
    for (const auto& weakness : monster->getWeaknesses()) {
        if (weakness->getTile() == kind)
            return weakness->getMultiplier();
    }
    return 1.0f;
}

/// Whether a goal still asks for tiles of the kind.
bool goalAsksForTiles(E_GAME_TILE kind)
{
    for (const auto& quest : CMain::getInstance()->managerLevel->managerQuest->getQuests()) {
        if (!quest->isDone() && EnumTranslators::E_GAME_TILE_NoPowerBomb(quest->getQuestTile()) == kind)
            return true;
    }
    return false;
}

/// The objects that the matched cells would wear down: goo, ice, stone and bombs where the tiles fall, flowers and
/// skulls beside them, each counted once.
int goalObjectsHit(const Manager_Grid& grid, const Types& after, const std::vector<Run>& runs)
{
    std::set<Vec2I> matched;
    for (const Run& run : runs)
        matched.insert(run.cells.begin(), run.cells.end());
    std::set<Vec2I> hit;
    for (const Vec2I& place : matched) {
        const E_GAME_OBJECT_TYPE object = grid.getTile(place.x, place.y)->getObjectType();
        if (isGoo(object) || isIce(object) || isStone(object) || isBomb(after[place.x][place.y]))
            hit.insert(place);
        for (const Vec2I& step : kBeside) {
            const Vec2I next = place + step;
            const GameObject_Tile* cell = grid.isPosInBounds({next.x, next.y}) ? grid.getTile(next.x, next.y) : nullptr;
            if (cell && !matched.contains(next) &&
                (isDestroyableTeleport(cell->getObjectType()) || after[next.x][next.y] == E_GAME_TILE::eBlack))
                hit.insert(next);
        }
    }
    return static_cast<int>(hit.size());
}

Scene_Game& screen()
{
    return *LevelTest::levelScreen();
}

/// The heroine's message of a mini tutorial, which holds the turn until it is tapped away.
bool tutorialMessageShown()
{
    for (const RefPtr<Node>& child : screen().getChildren()) {
        if (const auto* label = dynamic_cast<const TutorialLabel*>(child.get()))
            return label->isShown();
    }
    return false;
}

bool playersTurn()
{
    const E_GAME_STATE_TYPE state = LevelTest::currentState();
    return state == E_GAME_STATE_TYPE::eIdle || (state == E_GAME_STATE_TYPE::eMiniTutorial && tutorialMessageShown());
}

Vec2 cellPoint(const S_GRID_POS& cell)
{
    const Scene_Game& level = screen();
    return level.convertToWorldSpace(level.getCellScenePosition(cell.x, cell.y));
}

/// A drag with one finger. The game takes the line under the finger where the drag's axis is fixed, so the first
/// moves fix it close to where the finger went down, and the rest goes evenly to the end.
void slideFinger(Vec2 from, Vec2 to, int moves)
{
    const Vec2 direction = (to - from).normalized();
    const Vec2 counted = from + direction * kFirstMovePoints;
    const Vec2 fixed = counted + direction * (C_GAME_CONFIG_MOVING_TRESHOLD + kFirstMovePoints);
    EngineTest::touchDown(from);
    for (const Vec2 point : {counted, fixed}) {
        EngineTest::touchMove(point);
        EngineTest::step();
    }
    for (int move = 1; move <= moves; ++move) {
        EngineTest::touchMove(fixed.lerp(to, static_cast<float>(move) / static_cast<float>(moves)));
        EngineTest::step();
    }
    EngineTest::touchUp(to);
    EngineTest::step();
}

/// The drag that a tutorial's hint asks for, from the hand's first cell to its last.
void performHint(const S_TUTORIAL_GRIDBOX& hint)
{
    const int cells = std::abs(hint.handTo.x - hint.handFrom.x) + std::abs(hint.handTo.y - hint.handFrom.y);
    slideFinger(cellPoint(hint.handFrom), cellPoint(hint.handTo), std::max(kLeastMoves, kMovesPerStep * cells));
}

} // namespace

E_QUEST_STATE LevelPlayer::outcome()
{
    const Scene_Game* level = LevelTest::levelScreen();
    return level ? level->getReportedOutcome() : E_QUEST_STATE::eNil;
}

std::vector<LevelPlayer::Slide> LevelPlayer::findSlides()
{
    const Manager_Grid& grid = LevelTest::board();
    const Types before = boardTypes(grid);
    std::vector<Slide> slides;
    for (const bool column : {true, false}) {
        const int lines = column ? grid.getWidth() : grid.getHeight();
        for (int line = 1; line < lines - 1; ++line) {
            const Cells cells = movingCells(grid, column, line);
            const int count = static_cast<int>(cells.size());
            for (int steps = 1; steps < count; ++steps) {
                if (!findRuns(grid, slidBoard(before, cells, steps)).empty())
                    slides.push_back({column, line, steps > count / 2 ? steps - count : steps});
            }
        }
    }
    return slides;
}

float LevelPlayer::worth(const Slide& slide)
{
    const Manager_Grid& grid = LevelTest::board();
    const Types after = slidBoard(boardTypes(grid), movingCells(grid, slide.column, slide.line), slide.steps);
    const std::vector<Run> runs = findRuns(grid, after);
    float total = kGoalObjectWorth * static_cast<float>(goalObjectsHit(grid, after, runs));
    for (const Run& run : runs) {
        const float each = monsterWorth(run.kind) + (goalAsksForTiles(run.kind) ? kGoalColourWorth : 0.0f);
        total +=
            each * static_cast<float>(run.cells.size()) + (run.cells.size() >= kPowerRunLength ? kPowerRunWorth : 0.0f);
    }
    return total;
}

LevelPlayer::Slide LevelPlayer::choose(const std::vector<Slide>& slides)
{
    std::vector<Slide> best = slides;
    if (_style == Style::eGreedy) {
        std::vector<float> worths;
        std::ranges::transform(slides, std::back_inserter(worths), &LevelPlayer::worth);
        const float most = *std::ranges::max_element(worths);
        best.clear();
        for (std::size_t index = 0; index < slides.size(); ++index) {
            if (worths[index] == most)
                best.push_back(slides[index]);
        }
    }
    return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(_random)];
}

void LevelPlayer::perform(const Slide& slide)
{
    const Manager_Grid& grid = LevelTest::board();
    const Cells cells = movingCells(grid, slide.column, slide.line);
    if (cells.empty())
        return;
    const Scene_Game& level = screen();
    const Vec2 from = level.convertToWorldSpace(level.getCellScenePosition(cells[0]->getX(), cells[0]->getY()));
    const Vec2 direction = slide.column ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f);
    const float distance = static_cast<float>(slide.steps) * level.getGameGrid()->getCellSize();
    const int moves = std::max(kLeastMoves, kMovesPerStep * std::abs(slide.steps));
    slideFinger(from, from + direction * distance, moves);
}

std::vector<std::string> LevelPlayer::boardPicture()
{
    const Manager_Grid& grid = LevelTest::board();
    std::vector<std::string> rows;
    for (int y = grid.getHeight() - 2; y >= 1; --y) {
        std::string row;
        for (int x = 1; x < grid.getWidth() - 1; ++x)
            row += letterOf(grid.getTile(x, y));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> LevelPlayer::boardFaults()
{
    Manager_Grid& grid = LevelTest::board();
    const GameGrid* view = grid.getGameGrid();
    std::vector<std::string> faults;
    const auto fault = [&](const GameObject_Tile* cell, const char* what) {
        faults.push_back(format("(%d, %d) %s", cell->getX(), cell->getY(), what));
    };
    for (int x = 1; x < grid.getWidth() - 1; ++x) {
        for (int y = 1; y < grid.getHeight() - 1; ++y) {
            const GameObject_Tile* cell = grid.getTile(x, y);
            if (!cell || cell->getObjectType() == E_GAME_OBJECT_TYPE::eNoCell || isPassingCell(cell))
                continue;
            if (cell->getTileType() == E_GAME_TILE::eNil)
                fault(cell, "has no tile");
            const GameTile* layer = cell->getTileLayer();
            if (!layer || !layer->getParent()) {
                fault(cell, "has no tile on the board");
                continue;
            }
            if (!layer->isVisible() || layer->getScale() <= 0.0f || layer->getOpacity() == 0)
                fault(cell, "hides its tile");
            const Vec2 shown = layer->getParent()->convertToWorldSpace(layer->getPosition());
            const Vec2 home = view->convertToWorldSpace(cell->getCentre());
            if (std::abs(shown.x - home.x) > kPlaceTolerance || std::abs(shown.y - home.y) > kPlaceTolerance)
                fault(cell, "shows its tile away from the cell");
        }
    }
    if (!grid.getHighlightedTiles().matched.empty())
        faults.push_back(format("%zu tiles are left matched", grid.getHighlightedTiles().matched.size()));
    return faults;
}

bool LevelPlayer::waitForTurn(Result& result, float& elapsed, float maxSeconds)
{
    E_GAME_STATE_TYPE state = LevelTest::currentState();
    float inState = 0.0f;
    while (outcome() == E_QUEST_STATE::eNil) {
        // Checked on the player's turn too: a message that no tap takes away is the player's turn for ever.
        if (elapsed > maxSeconds) {
            result.faults.push_back("the level took too long");
            return false;
        }
        if (playersTurn())
            break;
        EngineTest::step();
        elapsed += EngineTest::kFrameSeconds;
        const E_GAME_STATE_TYPE now = LevelTest::currentState();
        if (onFrame)
            onFrame(now);
        inState = now == state ? inState + EngineTest::kFrameSeconds : 0.0f;
        state = now;
        if (inState > kStuckSeconds) {
            result.faults.push_back("the state " + EnumTranslators::E_GAME_STATE_TYPE_String(state) + " does not end");
            return false;
        }
    }
    return true;
}

namespace {

/// Notes what is wrong with the board, and its picture.
void noteBoard(LevelPlayer::Result& result)
{
    for (const std::string& fault : LevelPlayer::boardFaults())
        result.faults.push_back(format("after move %d: %s", result.moves, fault.c_str()));
    std::string picture;
    for (const std::string& row : LevelPlayer::boardPicture())
        picture += row + "/";
    result.trace.push_back(picture);
}

void tapMessageAway()
{
    const Size window = EngineTest::winSize();
    EngineTest::tap(Vec2(window.width / 2, window.height * kMessageTapHeight));
    EngineTest::step();
}

/// False when the slide under way does not end in time.
bool slideEnds()
{
    return EngineTest::advanceUntil([] { return LevelTest::currentState() != E_GAME_STATE_TYPE::eMoving; },
                                    kSlideSettleSeconds);
}

/// Makes the move that a tutorial's hint shows; false, with the fault noted, when the game does not take it.
bool playHint(const S_TUTORIAL_GRIDBOX& hint, LevelPlayer::Result& result)
{
    performHint(hint);
    if (!slideEnds()) {
        result.faults.push_back(format("after move %d: the hinted slide does not end", result.moves));
        return false;
    }
    if (LevelTest::currentState() == E_GAME_STATE_TYPE::eIdle) {
        result.faults.push_back(format("after move %d: the hinted slide was given back", result.moves));
        return false;
    }
    ++result.moves;
    result.trace.push_back(format("move %d: the hinted slide", result.moves));
    return true;
}

} // namespace

LevelPlayer::Result LevelPlayer::playToOutcome(float maxSeconds)
{
    Result result;
    float elapsed = 0.0f;
    std::set<Slide> returned;
    int returnsInARow = 0;
    while (waitForTurn(result, elapsed, maxSeconds)) {
        if ((result.outcome = outcome()) != E_QUEST_STATE::eNil)
            break;
        // A board that a returned drag left as it was is not looked at twice.
        if (returnsInARow == 0)
            noteBoard(result);
        if (LevelTest::currentState() == E_GAME_STATE_TYPE::eMiniTutorial) {
            tapMessageAway();
            elapsed += EngineTest::kFrameSeconds;
            continue;
        }
        // A tutorial's hint takes only the move that it shows.
        if (const auto& hint = LevelTest::board().getTutorialGridHint()) {
            if (!playHint(*hint, result))
                break;
            continue;
        }

        std::vector<Slide> slides = findSlides();
        std::erase_if(slides, [&](const Slide& slide) { return returned.contains(slide); });
        if (slides.empty() || returnsInARow >= kMostReturnsInARow) {
            result.faults.push_back(format("after move %d: no slide makes a match", result.moves));
            break;
        }
        const Slide slide = choose(slides);
        perform(slide);
        if (!slideEnds()) {
            result.faults.push_back(format("after move %d: the slide does not end", result.moves));
            break;
        }
        if (LevelTest::currentState() == E_GAME_STATE_TYPE::eIdle) {
            returned.insert(slide);
            ++result.returnedDrags;
            ++returnsInARow;
            continue;
        }
        returned.clear();
        returnsInARow = 0;
        ++result.moves;
        result.trace.push_back(
            format("move %d: %s %d by %d", result.moves, slide.column ? "column" : "row", slide.line, slide.steps));
    }
    if (result.outcome == E_QUEST_STATE::eNil)
        result.outcome = outcome();
    if (const Manager_Quest* quests = CMain::getInstance()->managerLevel->managerQuest.get())
        result.trace.push_back(format("score %u", quests->getScore()));
    return result;
}

} // namespace support
