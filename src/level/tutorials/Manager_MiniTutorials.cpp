/*
 * Walks the player through a level's lesson as a state machine whose current step is _runningType.
 * initWithLevelDetail picks the first step, and from then on every start of the idle state looks
 * the step up in kSteps, shows its message or forced move and tells the caller whether play waits.
 * Destroys, new power stones and closing messages arrive between idle starts and only change the
 * step or raise flags, which the next idle start then acts on. A forced move is lit only if the
 * board, read as it stands, would really match after the drag.
 */
#include "level/tutorials/Manager_MiniTutorials.h"

#include "core/CMain.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "gui/tutorial/S_TUTORIAL_MESSAGE.h"
#include "gui/tutorial/TutorialNode.h"
#include "level/Manager_Level.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/turn/IGameStateDelegate.h"
#include "rules/LogicManager.h"
#include "rules/board/BoardReading.h"
#include "rules/board/Logic_Grid.h"
#include "rules/progress/Logic_Tutorials.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

namespace {

using Step = E_MINI_TUTORIAL_TYPE;
using Lesson = E_MINI_TUTORIAL_TYPE;

/// The step that each lesson begins with. The booster lessons begin only while their tutorial runs.
constexpr LookupRow<Lesson, Step> kFirstSteps[] = {
    {Lesson::eLessonFirstMove, Step::eBasicsFirstMove},
    {Lesson::eLessonGoo, Step::eGooFirstMove},
    {Lesson::eLessonPowerTile, Step::ePowerTileFirstMove},
    {Lesson::eLessonTeleport, Step::eTeleportMessage},
    {Lesson::eLessonIce, Step::eIceMessage},
    {Lesson::eLessonBlackTile, Step::eBlackTileMessage},
    {Lesson::eLessonKeys, Step::eKeyFirstMove},
    {Lesson::eLessonBombs, Step::eBombMessage},
    {Lesson::eLessonGears, Step::eGearFirstMove},
    {Lesson::eLessonFlasks, Step::eFlaskFirstMove},
    {Lesson::eLessonHammer, Step::eJewelMessage},
    {Lesson::eLessonSpawnPower, Step::eJewelMessage},
};

/// What an idle start shows for a step: a message with an optional demonstration, whether play waits for it, and the
/// step that follows. A step without a row shows nothing and ends the tutorial.
struct MessageStep {
    // The step that the row describes, and the key that findRow searches for at each idle start.
    Step key;
    E_SPINE_ANIMATION animation;
    // Null shows no message, except for eJewelMessage, whose text messageText takes from the
    // booster tutorial.
    const char* textKey;
    // Counts only if a message was really shown; steps without text hold play through
    // kBoosterSteps instead.
    bool holdsPlay;
    /// The message's board hint waits until the message has closed.
    bool delaysHint;
    // Takes effect at the end of the idle start, so it is first shown at the following one. A step
    // that names itself stays, just as with kUnchanged.
    Step next;
};

// Shares its value with eNil, so a row cannot end the tutorial through its next step. Ending takes
// a step without a row, as eJewelFinished does after the closing message.
constexpr Step kUnchanged = Step::eNil;
constexpr E_SPINE_ANIMATION kNoAnimation = E_SPINE_ANIMATION::eNil;
constexpr const char* kNoText = nullptr;
/// The booster tutorial's first message is the configured one.
constexpr const char* kConfiguredText = nullptr;

// clang-format off
constexpr MessageStep kSteps[] = {
    // step                         animation                            text                                 holds  delays next
    {Step::eTeleportMessage,        E_SPINE_ANIMATION::eTutorialTeleport, "Tutorial.ID_TXT_TUT_TELEPORT",      true,  true,  Step::eTeleportMessage},
    {Step::eIceMessage,             E_SPINE_ANIMATION::eTutorialIce,      "Tutorial.ID_TXT_TUT_ICE",           true,  true,  Step::eIceMessage},
    {Step::eBlackTileMessage,       E_SPINE_ANIMATION::eTutorialBlackTile, "Tutorial.ID_TXT_TUT_BLACK",       true,  true,  Step::eBlackTileMessage},
    {Step::eJewelMessage,           kNoAnimation,                        kConfiguredText,                     true,  false, Step::eJewelShowPower},
    {Step::eJewelShowPower,         kNoAnimation,                        kNoText,                             true,  false, Step::eJewelPickTile},
    {Step::eJewelPickTile,          kNoAnimation,                        kNoText,                             true,  false, Step::eJewelPickTile},
    {Step::eJewelClosingMessage,    kNoAnimation,                        "Tutorial.ID_TXT_TUT_JWL_07",        true,  false, Step::eJewelFinished},
    {Step::eJewelPowerTileCreated,  kNoAnimation,                        kNoText,                             false, false, kUnchanged},
    {Step::eTeleportMove,           kNoAnimation,                        kNoText,                             false, false, kUnchanged},
    {Step::eIceMove,                kNoAnimation,                        kNoText,                             false, false, kUnchanged},
    {Step::eBlackTileMove,          kNoAnimation,                        kNoText,                             false, false, kUnchanged},
    {Step::eKeySecondMove,          kNoAnimation,                        kNoText,                             false, false, kUnchanged},
    {Step::eBombMessage,            E_SPINE_ANIMATION::eTutorialClock,   "Tutorial.ID_TXT_TUT_BOMB_01",       true,  false, Step::eBombFirstMove},
    {Step::eGooFirstMove,           kNoAnimation,                        "Tutorial.ID_TXT_TUT_GOO",           false, false, kUnchanged},
    {Step::eGooSecondMove,          kNoAnimation,                        "Tutorial.ID_TXT_TUT_GOO_02",        false, false, kUnchanged},
    {Step::ePowerTileFirstMove,     kNoAnimation,                        "Tutorial.ID_TXT_TUT_POWER_4",       false, false, kUnchanged},
    {Step::ePowerTileSecondMove,    kNoAnimation,                        "Tutorial.ID_TXT_TUT_POWER_4_02",    false, false, kUnchanged},
    {Step::eBasicsFirstMove,        kNoAnimation,                        "Tutorial.ID_TXT_TUT_04",            false, false, kUnchanged},
    {Step::eBasicsSecondMove,       kNoAnimation,                        "Tutorial.ID_TXT_TUT_04",            false, false, kUnchanged},
    {Step::eKeyFirstMove,           kNoAnimation,                        "Tutorial.ID_TXT_TUT_KEY",           false, false, kUnchanged},
    {Step::eBombFirstMove,          kNoAnimation,                        "Tutorial.ID_TXT_TUT_BOMB_02",       false, false, kUnchanged},
    {Step::eBombSecondMove,         kNoAnimation,                        "Tutorial.ID_TXT_TUT_BOMB_03",       false, false, kUnchanged},
    {Step::eGearFirstMove,          kNoAnimation,                        "Tutorial.ID_TXT_TUT_GEAR_01",       false, false, kUnchanged},
    {Step::eGearSecondMove,         kNoAnimation,                        "Tutorial.ID_TXT_TUT_GEAR_01",       false, false, kUnchanged},
    {Step::eFlaskFirstMove,         kNoAnimation,                        "Tutorial.ID_TXT_TUT_FLASK_01",      false, false, kUnchanged},
    {Step::eFlaskSecondMove,        kNoAnimation,                        "Tutorial.ID_TXT_TUT_FLASK_02",      false, false, kUnchanged},
};
// clang-format on

bool isOneOf(Step step, std::initializer_list<Step> steps)
{
    return std::ranges::find(steps, step) != steps.end();
}

/// The steps that a move's destroy moves on by one.
constexpr std::initializer_list<Step> kOnAfterDestroy = {
    Step::eJewelPickTile, Step::eGooFirstMove,  Step::ePowerTileFirstMove, Step::eBasicsFirstMove,
    Step::eKeyFirstMove,  Step::eBombFirstMove, Step::eGearFirstMove,      Step::eFlaskFirstMove,
};
/// The steps that a destroy ends, with the hint that they left on the board.
constexpr std::initializer_list<Step> kLastMoves = {
    Step::eGooSecondMove,  Step::ePowerTileSecondMove, Step::eBasicsSecondMove, Step::eKeySecondMove,
    Step::eBombSecondMove, Step::eGearSecondMove,      Step::eFlaskSecondMove,
};
/// The steps that a destroy ends, whose hint the idle state lifts anyway.
constexpr std::initializer_list<Step> kEndedByDestroy = {
    Step::eJewelPowerTileCreated,
    Step::eTeleportMove,
    Step::eIceMove,
    Step::eBlackTileMove,
};
/// The steps whose message goes as soon as their move destroys something.
constexpr std::initializer_list<Step> kMessagesGoneOnDestroy = {
    Step::eGooFirstMove,  Step::eGooSecondMove,  Step::ePowerTileFirstMove, Step::ePowerTileSecondMove,
    Step::eKeyFirstMove,  Step::eKeySecondMove,  Step::eBombFirstMove,      Step::eBombSecondMove,
    Step::eGearFirstMove, Step::eGearSecondMove, Step::eFlaskFirstMove,     Step::eFlaskSecondMove,
};
/// The booster tutorial's steps that the tutorial state drives itself.
constexpr std::initializer_list<Step> kBoosterSteps = {Step::eJewelShowPower, Step::eJewelPickTile,
                                                       Step::eJewelClosingMessage};

/// The messages that hold play and wait for their closing before the forced move is shown.
constexpr LookupRow<Step, Step> kMovesAfterMessages[] = {
    {Step::eTeleportMessage, Step::eTeleportMove},
    {Step::eIceMessage, Step::eIceMove},
    {Step::eBlackTileMessage, Step::eBlackTileMove},
};

// Relies on the order of the enumeration: the step after each entry of kOnAfterDestroy must be
// declared directly behind it. Inserting an enumerator between two such steps would change what
// follows a move.
Step withNext(Step step)
{
    return static_cast<Step>(static_cast<int>(step) + 1);
}

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

// May be null while there is no grid, which both callers test; the level manager itself must
// exist.
Manager_Grid* board()
{
    return CMain::getInstance()->managerLevel->managerGrid.get();
}

/// Whether the cells make one straight line of neighbours, long enough to match.
bool formsOneRun(std::vector<S_GRID_POS> cells)
{
    // Sorting by x and then y puts a column in order of y and a row in order of x, so the gaps
    // below can be read between neighbours in the list. The list is taken by value because of this
    // sort.
    std::ranges::sort(cells,
                      [](const S_GRID_POS& a, const S_GRID_POS& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    const bool sameColumn = std::ranges::all_of(cells, [&](const S_GRID_POS& p) { return p.x == cells[0].x; });
    const bool sameRow = std::ranges::all_of(cells, [&](const S_GRID_POS& p) { return p.y == cells[0].y; });
    // Both flags are true for a single cell and both false for scattered ones, so equality rules
    // out either case. An empty list also ends here, before any element is read.
    if (cells.size() < Logic_Grid::kMatchLength || sameColumn == sameRow)
        return false;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Cells (2,4), (3,4), (4,4) give gaps of 1 and 1 and pass; (2,4), (3,4), (5,4) give a gap
        // of 2 and fail. Two tiles on one cell give 0 and fail as well.
        const int gap = sameColumn ? cells[i].y - cells[i - 1].y : cells[i].x - cells[i - 1].x;
        if (gap != 1)
            return false;
    }
    return true;
}

/// Whether the hand's drag lines up the tiles that the move lights, in one run of one colour, on the board as it is.
bool boardOffers(const Manager_Grid& grid, const S_TUTORIAL_GRIDBOX& move)
{
    // In the configuration a "vertical" move drags a row; a cell of the drag is a cell of the board's width.
    const bool row = move.gridVertical;
    Manager_Grid::Cells line = row ? grid.getRow(move.handFrom.y) : grid.getColumn(move.handFrom.x);
    // Only sliding cells take part in the drag, so the shift below counts places in this shortened
    // line. If the fourth cell is left out, the third tile moved by one step lands on the fifth.
    std::erase_if(line, [](const GameObject_Tile* cell) { return !cell || !isSlidingCell(cell); });
    const auto count = static_cast<int>(line.size());
    const int steps = row ? move.handTo.x - move.handFrom.x : move.handTo.y - move.handFrom.y;
    // An empty line would also make the modulo below divide by zero.
    if (count == 0 || move.highlighted.empty())
        return false;

    std::vector<S_GRID_POS> landed;
    E_GAME_TILE colour = E_GAME_TILE::eNil;
    for (const S_GRID_POS& source : move.highlighted) {
        const GameObject_Tile* cell = grid.getTile(source.x, source.y);
        if (!cell)
            return false;
        // The first lit tile sets the colour that the others are compared with.
        if (colour == E_GAME_TILE::eNil)
            colour = cell->getTileType();
        if (!Logic_Grid::getIsTileTypeMatchable(colour, cell->getTileType()))
            return false;
        // A lit tile outside the dragged line, or on it but not sliding, keeps its place and still
        // counts towards the run.
        const auto at = std::ranges::find(line, cell);
        if (at == line.end()) {
            landed.push_back(source);
            continue;
        }
        const int index = static_cast<int>(at - line.begin());
        // The line wraps round, and adding count corrects the negative remainder of a drag
        // backwards. With 6 cells, index 1 and -2 steps, the remainder is -1, which becomes 5, the
        // last cell.
        const GameObject_Tile* target = line[static_cast<std::size_t>(((index + steps) % count + count) % count)];
        landed.push_back({target->getX(), target->getY()});
    }

    return formsOneRun(std::move(landed));
}

} // namespace

void Manager_MiniTutorials::initWithLevelDetail(Data_LevelDetail* detail)
{
    // Leaves the running step as it was; a map level without a lesson, in contrast, sets it to
    // eNil below.
    if (!detail || detail->getWorldType() != E_LEVEL_WORLD_TYPE::eMap)
        return;
    const Lesson lesson = Data_GameConfig::getInstance()->getTutorialTypeForLevel(detail->getLevel());
    const bool isBoosterLesson = lesson == Lesson::eLessonHammer || lesson == Lesson::eLessonSpawnPower;
    if (isBoosterLesson && !tutorials().JewelActive_isActive())
        return;
    _runningType = lookUp(kFirstSteps, lesson, Step::eNil);
}

// Shows the current step and prepares the next one. Returns true while play has to wait for the
// player to deal with a message or a booster step.
bool Manager_MiniTutorials::onIdleStageActivated()
{
    // Without a screen to show them, the steps could not be followed.
    if (!_delegate)
        return false;
    _shouldEndCurrentState = false;
    _closeByTimer = false;
    // The flag is dropped here too, so that a destroy made without a tutorial cannot advance a
    // lesson that starts later.
    if (!isTutorialRunning()) {
        _delegate->onTutorialHideHealthBarWithArrow();
        _destroyedSinceLastIdle = false;
        return false;
    }
    // Must come before the step is read, so that this visit already shows the step the last move
    // led to. The exchange lets a destroy advance the tutorial only once.
    if (std::exchange(_destroyedSinceLastIdle, false))
        advanceAfterDestroy();

    const Step step = _runningType;
    const MessageStep* row = findRow(kSteps, step);
    // A message that holds play until its closing is not shown again while it closes.
    const bool stillClosing = row && row->delaysHint && _lastHandledType == step;
    if (row && row->delaysHint)
        _delayGridHintAfterMessageHide = true;
    _delegate->onTutorialHideHealthBarWithArrow();

    const std::string text = row && !stillClosing ? messageText(step, row->textKey) : std::string();
    const bool messageShown = !text.empty();
    if (messageShown)
        showMessage(text, row->animation);

    _lastHandledType = step;
    // Runs before _runningType moves on, because the forced move is looked up by the step being
    // shown, not by its successor.
    if (!_delayGridHintAfterMessageHide)
        forcedTutorial();
    // Reached when advanceAfterDestroy has just ended the tutorial; this lifts the hint of the
    // steps in kEndedByDestroy, which do not lift it there.
    if (!isTutorialRunning())
        disableBoardHint();
    if (step != Step::eNil)
        _shown.insert(step);

    _closeByTimer = step == Step::eJewelClosingMessage;
    // eBombMessage becomes eBombFirstMove here, while eGooFirstMove stays until a destroy moves it
    // on. A step without a row becomes eNil.
    _runningType = !row ? Step::eNil : row->next == kUnchanged ? step : row->next;

    const bool holdsPlay = row && row->holdsPlay;
    // Judged by the step just shown, not the one now stored. eJewelShowPower has no text and holds
    // play through kBoosterSteps; eTeleportMessage goes on holding it through the delay flag when
    // its message is not shown a second time.
    return (messageShown && holdsPlay) || isOneOf(step, kBoosterSteps) || _delayGridHintAfterMessageHide;
}

// Called once for the destroys since the last idle start. A step in none of the lists, such as
// eTeleportMessage, is left as it is.
void Manager_MiniTutorials::advanceAfterDestroy()
{
    const Step step = _runningType;
    if (isOneOf(step, kOnAfterDestroy)) {
        _runningType = withNext(step);
    } else if (isOneOf(step, kEndedByDestroy)) {
        _runningType = Step::eNil;
    } else if (isOneOf(step, kLastMoves)) {
        _runningType = Step::eNil;
        disableBoardHint();
    } else if (step == Step::eJewelClosingMessage) {
        // The step is kept, as its message is still to be shown by the idle start that made this
        // call.
        disableBoardHint();
    }
}

std::string Manager_MiniTutorials::messageText(E_MINI_TUTORIAL_TYPE step, const char* textKey)
{
    if (step == Step::eJewelMessage) {
        const S_CFG_TUTORIAL_JEWEL_ACTIVE* booster = tutorials().getCurrentTutorial();
        // Without a running booster tutorial the text is empty, so nothing is shown and play is
        // not held, yet the step still moves on to eJewelShowPower.
        return booster ? CMain::getTranslation(booster->inGameText) : std::string();
    }
    return textKey ? CMain::getTranslation(textKey) : std::string();
}

// Needs a delegate, which the idle start has checked before calling.
void Manager_MiniTutorials::showMessage(const std::string& text, E_SPINE_ANIMATION animation)
{
    _stateAfterMessage = E_GAME_STATE_TYPE::eIdle;
    S_TUTORIAL_MESSAGE message;
    message.text = text;
    message.node = animation == kNoAnimation ? nullptr : TutorialNode::createWithType(animation);
    message.placement = E_TUTORIAL_PLACEMENT::eUnderHeroine;
    message.girlType = E_TUTORIAL_GIRL_TYPE::eOverlay;
    message.bubble = E_TUTORIAL_BUBBLE::eRight;
    message.useBubble = false;
    _delegate->onTutorialShowMessage(message);
}

// Clears message and hint at the start of any move, whether or not a tutorial is running.
void Manager_MiniTutorials::onMoveStateStarted()
{
    if (!_delegate)
        return;
    _delegate->onTutorialHideMessage();
    _delegate->onTutorialHideHint();
}

void Manager_MiniTutorials::onDestroyStateActivated()
{
    _destroyedSinceLastIdle = true;
    // Switching here rather than at the idle start matters: advanceAfterDestroy would end
    // eJewelPowerTileCreated, but it keeps eJewelClosingMessage, so the closing text still
    // appears.
    if (_runningType == Step::eJewelPowerTileCreated)
        _runningType = Step::eJewelClosingMessage;
    else if (_delegate && isOneOf(_runningType, kMessagesGoneOnDestroy))
        _delegate->onTutorialHideMessage();
}

void Manager_MiniTutorials::onPowerStoneCreated()
{
    // Power stones made during other steps or lessons change nothing.
    if (_runningType == Step::eJewelPickTile)
        _runningType = Step::eJewelPowerTileCreated;
}

bool Manager_MiniTutorials::onEndStageWonActivated()
{
    if (isTutorialRunning()) {
        // Recorded here because a step reached since the last idle start has not been entered in
        // _shown yet.
        _shown.insert(_runningType);
        _runningType = Step::eNil;
    }
    // The end of the level is never held up by a tutorial.
    return false;
}

void Manager_MiniTutorials::onMessageHide()
{
    // Has to be lowered for every message, since forcedTutorial shows nothing while it is set.
    _delayGridHintAfterMessageHide = false;
    if (const Step move = lookUp(kMovesAfterMessages, _runningType, Step::eNil); move != Step::eNil) {
        _runningType = move;
        // The forced move is not lit here. The next idle start lowers this flag again and, finding
        // for example eTeleportMove, lights its move, as that row does not delay the hint.
        _shouldEndCurrentState = true;
    }
}

void Manager_MiniTutorials::forcedTutorial()
{
    if (_delayGridHintAfterMessageHide)
        return;
    const auto& forced = Data_GameConfig::getInstance()->forcedTutorialBoxes;
    const auto box = forced.find(_runningType);
    Manager_Grid* grid = board();
    // A forced move that the board does not offer would leave the player no move at all.
    if (box != forced.end() && grid && boardOffers(*grid, box->second))
        grid->setTutorialGridHint(box->second);
}

void Manager_MiniTutorials::disableBoardHint()
{
    if (Manager_Grid* grid = board())
        grid->setTutorialGridHintDisabled();
}

} // namespace game
