#include "support/Monkey.h"

#include "core/CMain.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Director.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "support/Dialogs.h"
#include "support/GameTest.h"
#include "support/JavaDevice.h"
#include "support/LevelTest.h"

#include <cmath>

namespace support {

using namespace engine;
using namespace game;

namespace {

/// How often each kind of input comes, in the order of Monkey::Input. The back key comes about every few seconds.
constexpr int kInputWeights[] = {
    // tap anywhere  tap a button  tap a button twice  drag  back key  wait  background  clock jump
    30, 28, 6, 16, 6, 10, 2, 2,
};

/// Frames that pass after an input before the next, at most: the game reacts before the finger comes again.
constexpr int kMostFramesAfterInput = 20;
/// A finger rests this many frames at most between touching and lifting.
constexpr int kMostFramesOfATap = 8;
/// The most frames between the two taps of an impatient finger.
constexpr int kMostFramesBetweenTwoTaps = 4;
/// Finger moves of a drag, each followed by a frame.
constexpr int kLeastDragMoves = 2;
constexpr int kMostDragMoves = 30;
/// One drag in this many meets a tap of a second finger, and one in this many is cut short by a trip to the
/// background.
constexpr int kSecondFingerOneIn = 6;
constexpr int kCutDragsOneIn = 10;
constexpr int kSecondFinger = 1;
/// The longest pause in the input.
constexpr int kMostWaitFrames = 180;
/// Absences and clock jumps are drawn between these, evenly over the orders of size.
constexpr double kShortestAbsenceSeconds = 1.0;
constexpr double kLongestAbsenceSeconds = 3.0 * 24 * 60 * 60;
/// One clock jump in this many goes back, as when the player sets the device's clock.
constexpr int kBackwardJumpsOneIn = 4;

/// The nearest menu that holds the item.
const Menu* menuOf(const Node* item)
{
    for (const Node* node = item->getParent(); node; node = node->getParent()) {
        if (const auto* menu = dynamic_cast<const Menu*>(node))
            return menu;
    }
    return nullptr;
}

void collectButtons(Node* node, const Rect& window, std::vector<MenuItem*>& buttons)
{
    if (!node->isVisible() || node->isCulled())
        return;
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        const Menu* menu = menuOf(item);
        if (item->isEnabled() && menu && menu->isEnabled() && window.contains(EngineTest::centerOf(item)))
            buttons.push_back(item);
    }
    for (const RefPtr<Node>& child : node->getChildren())
        collectButtons(child, window, buttons);
}

} // namespace

std::string Monkey::Report::summary() const
{
    std::string text = format("%d frames, %zu hangs; screens", frames, hangs.size());
    for (const E_GAME_SCENE screen : screens)
        text += format(" %d", toInt(screen));
    text += "; dialogs";
    for (const E_DIALOG_TYPE dialog : dialogs)
        text += format(" %d", toInt(dialog));
    text += "; inputs";
    for (const int count : inputs)
        text += format(" %d", count);
    return text;
}

Monkey::Monkey(GameTest& game, std::uint32_t seed) : _game(game), _seed(seed), _random(seed)
{
    _report.inputs.assign(eInputCount, 0);
    _lastLook = look();
    // A video that took its time on the clock of the Java side would end at a frame that the seed does not decide.
    setJavaProperty("wren.sandbox.videoMilliseconds", "0");
}

void Monkey::play(int frames)
{
    static_assert(std::size(kInputWeights) == eInputCount);
    std::discrete_distribution<int> next(std::begin(kInputWeights), std::end(kInputWeights));
    const int end = _report.frames + frames;
    while (_report.frames < end) {
        give(static_cast<Input>(next(_random)));
        for (int after = between(1, kMostFramesAfterInput); after > 0 && _report.frames < end; --after)
            frame();
    }
}

std::vector<MenuItem*> Monkey::pressableButtons()
{
    std::vector<MenuItem*> buttons;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        collectButtons(scene, Rect({}, EngineTest::winSize()), buttons);
    return buttons;
}

// Input.

void Monkey::give(Input input)
{
    ++_report.inputs[input];
    switch (input) {
    case eTapAnywhere: tapAnywhere(); break;
    case eTapButton: tapButton(); break;
    case eTapButtonTwice: tapButtonTwice(); break;
    case eDrag: drag(); break;
    case eBackKey: backKey(); break;
    case eWait: wait(); break;
    case eBackground: background(); break;
    case eClockJump: clockJump(); break;
    case eInputCount: break;
    }
}

void Monkey::tapAnywhere()
{
    touch(anywhere());
}

void Monkey::tapButton()
{
    touch(anyButton());
}

void Monkey::tapButtonTwice()
{
    const Vec2 button = anyButton();
    EngineTest::tap(button);
    for (int pause = between(0, kMostFramesBetweenTwoTaps); pause > 0; --pause)
        frame();
    EngineTest::tap(button);
}

Vec2 Monkey::anyButton()
{
    const std::vector<MenuItem*> buttons = pressableButtons();
    if (buttons.empty())
        return anywhere();
    return EngineTest::centerOf(buttons[static_cast<std::size_t>(between(0, static_cast<int>(buttons.size()) - 1))]);
}

void Monkey::touch(Vec2 point)
{
    EngineTest::touchDown(point);
    for (int held = between(0, kMostFramesOfATap); held > 0; --held)
        frame();
    EngineTest::touchUp(point);
}

void Monkey::drag()
{
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    const int moves = between(kLeastDragMoves, kMostDragMoves);
    // Along the way a second finger may tap, or the game may go to the background, which cancels the touch.
    const int secondFingerAt = between(1, kSecondFingerOneIn) == 1 ? between(1, moves) : 0;
    const int cutAt = between(1, kCutDragsOneIn) == 1 ? between(1, moves) : 0;
    EngineTest::touchDown(from);
    for (int move = 1; move <= moves; ++move) {
        const Vec2 at = from.lerp(to, static_cast<float>(move) / static_cast<float>(moves));
        EngineTest::touchMove(at);
        if (move == secondFingerAt) {
            const Vec2 second = anywhere();
            EngineTest::touchDown(second, kSecondFinger);
            EngineTest::touchUp(second, kSecondFinger);
        }
        if (move == cutAt) {
            _game.stayInBackground(anyAbsence());
            EngineTest::touchCancel(at);
            return;
        }
        frame();
    }
    EngineTest::touchUp(to);
}

void Monkey::backKey()
{
    EngineTest::pressBack();
}

void Monkey::wait()
{
    for (int frames = between(1, kMostWaitFrames); frames > 0; --frames)
        frame();
}

void Monkey::background()
{
    _game.stayInBackground(anyAbsence());
}

void Monkey::clockJump()
{
    const std::chrono::seconds jump = anyAbsence();
    EngineTest::advanceClock(between(1, kBackwardJumpsOneIn) == 1 ? -jump : jump);
}

Vec2 Monkey::anywhere()
{
    const Size window = EngineTest::winSize();
    std::uniform_real_distribution<float> across(0.0f, window.width);
    std::uniform_real_distribution<float> up(0.0f, window.height);
    return {across(_random), up(_random)};
}

std::chrono::seconds Monkey::anyAbsence()
{
    std::uniform_real_distribution<double> order(std::log(kShortestAbsenceSeconds), std::log(kLongestAbsenceSeconds));
    return std::chrono::seconds(std::llround(std::exp(order(_random))));
}

int Monkey::between(int least, int most)
{
    return std::uniform_int_distribution<int>(least, most)(_random);
}

// Watching.

void Monkey::frame()
{
    // The stand-ins for the online services answer from a thread of their own; waiting for them before each frame
    // makes every answer arrive in the frame after its question, so that a seed plays the same game every time.
    jni::callStatic("org.DozyWren.Sandbox", "awaitAnswers", "()V");
    EngineTest::step();
    ++_report.frames;
    watch();
}

void Monkey::watch()
{
    const Look seen = look();
    if (const Dialog_BasicPopupDuv* top = topDialog())
        _report.dialogs.insert(top->getDialogType());
    if (seen.screen)
        _report.screens.insert(GameTest::cmain().getCurrentScene());

    if (seen != _lastLook) {
        if (_hanging)
            _report.hangs.back() += format(", for %.0f s", _framesSinceChange * EngineTest::kFrameSeconds);
        _lastLook = seen;
        _framesSinceChange = 0;
        _hanging = false;
        return;
    }
    ++_framesSinceChange;
    if (!_hanging && static_cast<float>(_framesSinceChange) * EngineTest::kFrameSeconds >= kAnswerSeconds) {
        _hanging = true;
        _report.hangs.push_back(describe(seen));
        EngineTest::saveScreenshot(format("monkey_%u_hang_%zu", _seed, _report.hangs.size()));
    }
}

Monkey::Look Monkey::look()
{
    return {.screen = GameTest::screen(),
            .topDialog = topDialog(),
            .dialogCount = dialogs() ? dialogs()->getDialogCount() : 0,
            .state = LevelTest::currentState()};
}

std::string Monkey::describe(const Look& seen) const
{
    const Dialog_BasicPopupDuv* top = topDialog();
    return format("from frame %d: screen %d, %zu dialogs, dialog on top %d, turn state %d",
                  _report.frames - _framesSinceChange, toInt(GameTest::cmain().getCurrentScene()), seen.dialogCount,
                  top ? toInt(top->getDialogType()) : -1, toInt(seen.state));
}

} // namespace support
