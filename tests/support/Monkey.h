#pragma once

#include "core/enums/LevelEnums.h"
#include "core/enums/SceneEnums.h"
#include "engine/base/Geometry.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}

namespace support {

class GameTest;

/// Plays the running game as someone who does not know it: taps anywhere and on the buttons that show, once or twice,
/// drags, now and then with a second finger or cut short by a trip to the background, the back key, trips to the
/// background and jumps of the wall clock, all drawn from one seed, so that a run can be had again. It watches the game
/// as it goes, notes the screens and dialogs it reached, and every stretch in which the game stopped answering. Videos
/// end at once, and the Java side's stand-ins are waited for before every frame, so that their answers too come when
/// the seed says.
///
/// The game answers while, within kAnswerSeconds of game time, the screen on stage, the dialog on top, the number of
/// dialogs or the level's turn state changes. Among the monkey's input is the back key every few seconds, which closes
/// a dialog, pauses a level or leaves a screen, so a game that shows none of these changes for that long under it
/// has stopped answering. The monkey then takes a screenshot, "monkey_<seed>_hang_<count>".
class Monkey {
public:
    /// Game time within which a game that answers shows a change.
    static constexpr float kAnswerSeconds = 60.0f;

    struct Report {
        int frames = 0;
        std::set<game::E_GAME_SCENE> screens;
        std::set<game::E_DIALOG_TYPE> dialogs;
        /// One line for each stretch without an answer: where it began, what stood there and, once the game answered
        /// again, for how long.
        std::vector<std::string> hangs;
        /// How many times each kind of input was given, in the order of the kinds.
        std::vector<int> inputs;

        /// One line that names the figures, for a log.
        std::string summary() const;
    };

    Monkey(GameTest& game, std::uint32_t seed);

    /// Gives input and lets frames pass until at least that many more frames have passed; the last input is finished.
    void play(int frames);
    const Report& report() const { return _report; }

    /// The buttons that a finger could press now: shown, enabled, on an enabled menu and inside the window.
    static std::vector<engine::MenuItem*> pressableButtons();

private:
    enum Input {
        eTapAnywhere,
        eTapButton,
        eTapButtonTwice,
        eDrag,
        eBackKey,
        eWait,
        eBackground,
        eClockJump,
        eInputCount
    };

    void give(Input input);
    void tapAnywhere();
    void tapButton();
    void tapButtonTwice();
    void drag();
    void backKey();
    void wait();
    void background();
    void clockJump();

    void touch(engine::Vec2 point);
    engine::Vec2 anywhere();
    /// The middle of one of the pressable buttons, or anywhere when there is none.
    engine::Vec2 anyButton();
    /// Between a second and a few days, each order of size as likely as the others.
    std::chrono::seconds anyAbsence();
    int between(int least, int most);

    /// One frame, and a look at what the game shows after it.
    void frame();
    void watch();

    /// What the player sees change when the game answers.
    struct Look {
        const void* screen = nullptr;
        const void* topDialog = nullptr;
        std::size_t dialogCount = 0;
        game::E_GAME_STATE_TYPE state = game::E_GAME_STATE_TYPE::eNil;
        bool operator==(const Look&) const = default;
    };
    static Look look();
    std::string describe(const Look& seen) const;

    GameTest& _game;
    std::uint32_t _seed = 0;
    std::mt19937 _random;
    Report _report;
    Look _lastLook;
    int _framesSinceChange = 0;
    /// A stretch without an answer is counted once, however long it lasts.
    bool _hanging = false;
};

} // namespace support
