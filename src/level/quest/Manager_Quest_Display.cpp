/*
 * Builds the quest part of the level's HUD and runs its animations. initUI stores the scene and
 * the z-order, then creates the score counter, the goal panel and the banner, in that order
 * because the panel is snapped to the counter. Building the panel fills _indicators, the list of
 * goals with their indicators that the later methods walk. Icon flights are counted when they
 * start and counted down by a callback that finds the manager again through the running level.
 */
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Assert.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/Manager_Level.h"
#include "level/hud/BoardBanner.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kGoalPanel = "button_bg.png";
/// The score counter's glow reaches this far beyond its frame.
constexpr float kGlowOffset = C_NEW_UI_GLOW_OFFSET;
constexpr float kCounterInset = C_GUI_DEFAULT_IN_OFFSET - kGlowOffset;
constexpr float kPanelMargin = C_GUI_DEFAULT_EDGE_OFFSET / 2;
constexpr float kIndicatorsRaised = C_GUI_DEFAULT_EDGE_OFFSET / 4 + kGlowOffset / 2;

// Where the end-of-level bonus streaks start, as fractions of the score counter's size.
constexpr Vec2 kStreakStart{0.45f, -0.35f};

// A plain function without captured state, so a flight holds no pointer to the manager that
// started it. The level is looked up at the moment of landing; if there is none, the landing is
// dropped.
void landedOnCurrentLevel()
{
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    if (level && level->managerQuest)
        level->managerQuest->onQuestIndicatorFinishedAnimation();
}

} // namespace

void Manager_Quest::initUI(Scene_Basic* scene, unsigned zOrder)
{
    _scene = scene;
    _zOrder = zOrder;
    WREN_ASSERT(scene);
    addProgressIndicator();
    addGoalPanel();
    addBanner();
}

void Manager_Quest::addProgressIndicator()
{
    _progressIndicator = GameProgressIndicator::create();
    if (!_progressIndicator)
        return;
    GlobalMethods::positionNodeToCornerScreen(_progressIndicator, E_CORNER::eTopLeft, kCounterInset);
    _scene->addChild(_progressIndicator, static_cast<int>(_zOrder) + 1);
    // The manager may have gathered figures before the counter exists, so the new counter takes
    // them over at once, without animation.
    _progressIndicator->setScore(_score, /*animated=*/false);
    _progressIndicator->setPercentage(_percentage, /*animated=*/false);
    _progressIndicator->setTurns(_turnCount);
}

void Manager_Quest::addGoalPanel()
{
    // The panel joins the scene at the very end of this method; until then this local reference
    // holds it.
    RefPtr<Scale9Sprite> panel = CMain::getScale9Sprite(kGoalPanel, /*fromSpriteFrame=*/true);
    if (!panel)
        return;
    _goalPanel = panel;
    float tallest = 0.0f;
    float widest = 0.0f;
    for (const auto& quest : _quests) {
        QuestIndicator* indicator = QuestIndicator::createWithQuest(quest.get(), E_GUI_QUEST_TYPE::eInGame);
        // A goal without an indicator gets no entry, so the loops over _indicators can use the
        // pointer without a null test.
        if (!indicator)
            continue;
        _indicators.emplace_back(quest.get(), indicator);
        panel->addChild(indicator);
        tallest = std::max(tallest, indicator->getContentSize().height);
        widest = std::max(widest, indicator->getContentSize().width);
        indicator->hideIconAndCounter();
        if (IControllerSceneObjects* objects = _scene->getSceneObjects())
            objects->registerObjectForPause(indicator);
    }

    float x = kPanelMargin;
    // Indicators stand side by side, placed by their centres. With widths of 80 and 100 and a
    // margin m, the centres lie at m + 40 and m + 130. The panel below is sized as if both were
    // 100 wide.
    for (auto& [quest, indicator] : _indicators) {
        const float width = indicator->getContentSize().width;
        indicator->setPosition({x + width / 2, tallest / 2 + kIndicatorsRaised});
        x += width;
    }
    const auto count = static_cast<float>(_indicators.size());
    panel->setContentSize({2 * kPanelMargin + widest * count, tallest + C_GUI_DEFAULT_IN_OFFSET + kGlowOffset});
    // Sized first, so that the panel's left edge meets the counter.
    if (_progressIndicator)
        GlobalMethods::positionNodeSnapToNodeAnchor(panel, _progressIndicator, E_SIDE::eRight, 0.0f);
    // The shift moves the indicators too, as they are children of the panel; kIndicatorsRaised
    // contains the same half glow and makes up for it.
    panel->setPositionY(panel->getPositionY() - kGlowOffset / 2);
    // One step below the counter, whose glow reaches over the panel's edge.
    _scene->addChild(panel, static_cast<int>(_zOrder));
    // Read after the last move of the panel, because the stored width is the panel's right edge in
    // the scene plus a gap, not the width of the panel alone.
    const Rect box = panel->getBoundingBox();
    _questsWidth = box.origin.x + box.size.width + C_GUI_DEFAULT_IN_OFFSET + kGlowOffset;
}

void Manager_Quest::addBanner()
{
    _banner = std::make_unique<BoardBanner>(_scene, static_cast<int>(_zOrder) + 1);
}

void Manager_Quest::animateQuestIndicatorIcons(const std::map<Quest*, Vec2>& startPositions, Scene_Basic* scene)
{
    // A goal that has no entry in startPositions is passed over and its icon is left as it is.
    for (auto& [quest, indicator] : _indicators) {
        const auto start = startPositions.find(quest);
        // A flight that runs already goes on alone, and is counted once.
        if (start == startPositions.end() || indicator->isIconFlightRunning())
            continue;
        // Counted before the call: if the icon landed within it, the callback would find a count
        // of 0, and the later increment would leave a flight that never ends.
        ++_runningIconFlights;
        indicator->animateQuestIcon(quest, start->second, scene, landedOnCurrentLevel);
    }
}

void Manager_Quest::onQuestIndicatorFinishedAnimation()
{
    // Held at 0, since a flight begun in an earlier level can report to the manager of the current
    // one, which never counted it.
    _runningIconFlights = std::max(0, _runningIconFlights - 1);
}

bool Manager_Quest::getQuestAnimationActive() const
{
    // Asks the indicators themselves and does not look at _runningIconFlights. Without indicators
    // the answer is false.
    return std::ranges::any_of(_indicators, [](const auto& entry) {
        return entry.second->isPulseRunning() || entry.second->isFlightRunning();
    });
}

Vec2 Manager_Quest::getProgressIndicatorPos() const
{
    if (!_progressIndicator)
        return {};
    const Size size = _progressIndicator->getContentSize();
    // The offset is added to the counter's position, not to a corner of it. For a counter of 200
    // by 100 the streaks start 90 to the right of that position and 35 below it.
    return _progressIndicator->getPosition() + Vec2(kStreakStart.x * size.width, kStreakStart.y * size.height);
}

void Manager_Quest::questSimulateCollecting(Vec2 position, E_QUEST_TYPE type, E_GAME_OBJECT_TYPE object, float scale)
{
    // Goals are chosen by type alone, so two goals of the same type both receive the update,
    // whatever the object is. No goal's value is set here.
    for (auto& [quest, indicator] : _indicators) {
        if (quest->getQuestType() == type)
            indicator->updateWithQuest(position, object, E_GAME_TILE::eNil, scale, _scene, quest, /*animated=*/true,
                                       /*collected=*/true);
    }
}

} // namespace game
