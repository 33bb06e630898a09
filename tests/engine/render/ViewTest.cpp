/*
 * Checks how the view fits the design resolution to the frame, opens a window, and turns SDL
 * events into its own. Tests that need a window open one with SDL's offscreen driver, so no
 * display is required. Input tests push hand-made SDL events into the queue, poll the view until
 * it has no more, and compare the whole list, so an extra event fails as surely as a missing one.
 * The frame and design sizes have to be set first, because touch positions are converted with
 * them.
 */
#include "engine/base/Log.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/PixelTest.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using Type = ViewEvent::Type;

class ViewTest : public PixelTest {
protected:
    bool openUnseenWindow()
    {
        // SDL picks its video driver from the environment when video starts, so this has to come
        // before the window is opened. The variable stays set for the rest of the process.
        setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
        return view.openWindow("Test");
    }

    static SDL_Event button(Uint32 type, Uint8 which, int x, int y)
    {
        // Fields that are not named here are zero. The y given is SDL's, counted in pixels from
        // the top.
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event window(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
    {
        return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
    }

    std::vector<ViewEvent> eventsFrom(std::vector<SDL_Event> input)
    {
        // SDL_PushEvent copies the event into the queue, so the vector need not outlive the loop.
        for (SDL_Event& event : input)
            SDL_PushEvent(&event);
        std::vector<ViewEvent> events;
        for (ViewEvent event; view.pollEvent(event);)
            events.push_back(event);
        return events;
    }

    // Matches by type alone, for events whose position does not matter; the overload also compares
    // the place in points.
    static auto is(Type type) { return testing::Field(&ViewEvent::type, type); }
    static auto is(Type type, Vec2 at) { return testing::AllOf(is(type), testing::Field(&ViewEvent::location, at)); }
};

TEST_F(ViewTest, TheDesignHeightIsKeptAndTheWidthCoversTheFrame)
{
    view.setFrameSize({1080, 1920});
    EXPECT_EQ(view.getDesignResolutionSize(), Size(1080, 1920));
    view.setDesignResolutionSize({100, 528});
    // The height asked for stays and the width follows the frame's shape: 1080 * 528 / 1920 = 297,
    // not the 100 passed in.
    EXPECT_EQ(view.getDesignResolutionSize(), Size(297, 528));

    view.setFrameSize({1440, 3040});
    view.setDesignResolutionSize({266, 562});
    // 1440 * 562 / 3040 is about 266.2 and is rounded up. Rounded down, the design would fall
    // short of the frame's right edge.
    EXPECT_EQ(view.getDesignResolutionSize(), Size(267, 562));

    view.setFrameSize({10, 4});
    // The exact width here is 2.5 points, so a layer that is only 2 wide would leave the last two
    // of the ten pixel columns bare.
    view.setDesignResolutionSize({2, 1});
    put(root, LayerColor::create(ink('B')));
    EXPECT_EQ(frame(), Rows(4, "BBBBBBBBBB")) << "a layer of the window's size reaches the frame's last column";
}

TEST_F(ViewTest, HavingNoDisplayIsToldInOneLine)
{
    // SDL_VIDEODRIVER goes too, since another test may have set it and the offscreen driver needs
    // no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(view.openWindow("Test"));
    // The sink refers to a local vector, so it is taken out before that vector goes. The check
    // above is an EXPECT so that this line is reached even when it fails.
    setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no display")));
}

TEST_F(ViewTest, AWindowIsDrawnAndScissoredTheRightWayUp)
{
    ASSERT_TRUE(openUnseenWindow());
    renderer.beginFrame();
    // The scissor spans y from 1 to 3, the upper two rows. Blue, the lowest pixel of the picture,
    // is cut; measured from the wrong end, red would be missing instead.
    renderer.setScissor(Rect(0, 1, 6, 2));
    put(nullptr, picture({"R", "G", "B"}))->visit(renderer, Transform(), /*parentMoved=*/true);
    renderer.endFrame();
    EXPECT_EQ(rowsOf(renderer.readPixels()), (Rows{"R.....", "G.....", "......"}));
}

TEST_F(ViewTest, TheMouseIsAFingerAndEscapeTheBackKey)
{
    view.setFrameSize({200, 400});
    view.setDesignResolutionSize({100, 200});
    ASSERT_TRUE(openUnseenWindow());

    // Two pixels make a point and y is turned over: (20, 400) becomes (20 / 2, (400 - 400) / 2) =
    // (10, 0), and (60, 0) becomes (30, 200). Motion before the press and after the release gives
    // nothing, nor does the right button.
    EXPECT_THAT(eventsFrom({motion(1, 1), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
                            button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 400), motion(40, 300),
                            button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 0), motion(1, 1)}),
                testing::ElementsAre(is(Type::eTouchBegan, {10, 0}), is(Type::eTouchMoved, {20, 50}),
                                     is(Type::eTouchEnded, {30, 200})));
    // An ordinary key gives no event here, and the repeat of a held Escape is dropped, so one
    // press stays one press.
    EXPECT_THAT(eventsFrom({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_ESCAPE),
                            key(SDL_KEYDOWN, SDLK_ESCAPE, /*repeat=*/1), key(SDL_KEYUP, SDLK_ESCAPE)}),
                testing::ElementsAre(is(Type::eBackPressed), is(Type::eBackReleased)));
}

TEST_F(ViewTest, KeysGiveTextOnlyWhileTextInputIsOn)
{
    ASSERT_TRUE(openUnseenWindow());
    // SDL2 can switch text input on by itself when video starts, so a freshly opened window is
    // checked for having it off.
    EXPECT_FALSE(SDL_IsTextInputActive());
    view.setTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = "Wren"}};
    EXPECT_THAT(eventsFrom({typed}),
                testing::ElementsAre(testing::AllOf(is(Type::eTextEntered), testing::Field(&ViewEvent::text, "Wren"))));
    view.setTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(ViewTest, MinimisingCancelsTheTouchAndGoesToTheBackgroundOnce)
{
    ASSERT_TRUE(openUnseenWindow());
    // The first restore follows no minimising and the second minimising changes nothing, so both
    // are silent. The release after the cancelled touch is swallowed too, otherwise that touch
    // would end twice.
    EXPECT_THAT(eventsFrom({window(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1),
                            window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED),
                            button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1), window(SDL_WINDOWEVENT_RESTORED),
                            SDL_Event{.type = SDL_QUIT}}),
                testing::ElementsAre(is(Type::eTouchBegan), is(Type::eTouchCancelled), is(Type::eEnteredBackground),
                                     is(Type::eEnteredForeground), is(Type::eClosed)));
}

} // namespace
} // namespace engine
