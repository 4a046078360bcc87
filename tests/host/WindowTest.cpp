/*
 * Feeds hand-made SDL events to the main loop and checks what reaches the game. The events wait in
 * SDL's queue until `news` gives the loop one turn, then returns and clears what the application
 * heard, so each check sees only what came since the last. Touches are noted as phase, x and y in
 * the game's own coordinates, where y points up.
 */
#include <SDL.h>

#include "engine/actions/Actions.h"
#include "host/device/MainLoop.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// A 640 x 960 phone in a window of 520 x 480: at half size, between bars of 100.
struct InAWindow : OnStage {
    InAWindow() {
        SDL_SetWindowSize(host.window().handle(), 520, 480);
        scene().setTouchHandler([this](TouchPhase phase, Vec2 point) {
            application->heard.push_back(std::to_string(static_cast<int>(phase)) + ": " +
                                         std::to_string(std::lround(point.x)) + " " +
                                         std::to_string(std::lround(point.y)));
            return true;
        });
    }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void slide(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void finger(Uint32 type, SDL_FingerID id, float y) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5F, .y = y}});
    }
    static void window(SDL_WindowEventID what) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    std::vector<std::string> news() {
        loop.turn(16ms);
        return std::exchange(application->heard, {});
    }

    host::MainLoop loop{host};
};

TEST_F(InAWindow, TheFrameKeepsItsShapeAndTheMouseIsOneTouchOnIt) {
    EXPECT_EQ(host.window().viewport(), (Rect{100, 0, 320, 480}));
    slide(200, 200);
    click(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, 50, 200);
    click(SDL_MOUSEBUTTONUP, 50, 200);
    EXPECT_THAT(news(), IsEmpty());

    // The left bar is 100 wide, the scale is one half and y is flipped: (110 - 100) * 2 = 20 and
    // (480 - 470) * 2 = 20. The slide to the same point is no news, and x = 900 is held to the
    // edge at 640.
    click(SDL_MOUSEBUTTONDOWN, 110, 470);
    slide(110, 470);
    slide(900, 80);
    click(SDL_MOUSEBUTTONUP, 900, 80);
    EXPECT_THAT(news(), ElementsAre("0: 20 20", "1: 640 800", "2: 640 800"));
}

TEST_F(InAWindow, OnlyTheFirstOfSeveralPointersCounts) {
    // Finger 7 holds the touch until it lifts, so finger 8 and the mouse go unheard. Fingers come
    // as fractions of the window: 0.25 of 480 is 120 from the top, which gives (480 - 120) * 2 =
    // 720.
    finger(SDL_FINGERDOWN, 7, 0.5F);
    finger(SDL_FINGERDOWN, 8, 0.1F);
    click(SDL_MOUSEBUTTONDOWN, 200, 200);
    finger(SDL_FINGERUP, 8, 0.1F);
    click(SDL_MOUSEBUTTONUP, 200, 200);
    finger(SDL_FINGERMOTION, 7, 0.25F);
    finger(SDL_FINGERUP, 7, 0.25F);
    EXPECT_THAT(news(), ElementsAre("0: 320 480", "1: 320 720", "2: 320 720"));
}

TEST_F(InAWindow, MinimisingIsTheBackgroundAndDrawsNothingButLosingFocusIsNot) {
    add(block(kRed, {0, 0, 10, 10}));
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Restoring a window that was not minimised says nothing.
    window(SDL_WINDOWEVENT_RESTORED);
    click(SDL_MOUSEBUTTONDOWN, 110, 470);
    // The touch still held is ended before the game hears of the background.
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(news(), ElementsAre("0: 20 20", "2: 20 20", "background"));
    EXPECT_EQ(director.renderer().counts().drawCalls, 0U);

    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(news(), ElementsAre("foreground"));
    EXPECT_EQ(director.renderer().counts().drawCalls, 1U);
}

TEST_F(InAWindow, EscapeIsTheBackKeyAndClosingEndsTheLoop) {
    scene().setBackKeyHandler([&] { application->heard.emplace_back("back"); });
    for (const Uint8 repeat : {0, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.type = SDL_QUIT});
    loop.run();
    EXPECT_THAT(application->heard, ElementsAre("back"));
}

TEST_F(InAWindow, GameTimeFollowsRealTimeAtAnyRefreshRateButSkipsAStall) {
    int steps = 0;
    const Timer counter = director.scheduler().scheduleEachFrame([&](Duration) { ++steps; });
    for (const int rate : {30, 144}) {
        // The division rounds down, so 30 turns of 33,333,333 ns fall 10 ns short of a second, and
        // 60 steps are still due.
        for (int frame = 0; frame < rate; ++frame) loop.turn(1'000'000'000ns / rate);
        EXPECT_EQ(std::exchange(steps, 0), 60);
    }
    // A minute would be 3,600 steps; at most a tenth of a second of them may be made up.
    loop.turn(1min);
    EXPECT_LE(steps, 6);
}

}  // namespace
