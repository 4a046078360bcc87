/*
 * Turns SDL events into touches, back key presses and background or foreground calls on the Host.
 * Mouse and finger events are both reduced to a pointer identity and a share of the window, and
 * meet in point(), which follows one pointer at a time from Began to Ended. m_touching holds that
 * pointer, and setMinimised() ends its touch before the game goes to the background.
 */
#include "host/device/Input.h"

#include <glm/common.hpp>

#include "host/Host.h"

namespace host {
using engine::TouchPhase;
using engine::Vec2;

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_host.director().end(); break;
        case SDL_FINGERDOWN: finger(TouchPhase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: finger(TouchPhase::Moved, event.tfinger); break;
        case SDL_FINGERUP: finger(TouchPhase::Ended, event.tfinger); break;
        case SDL_MOUSEMOTION:
            // Motion with no button held gets as far as point(), which drops it because no touch
            // is under way.
            mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  event.button.which, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            // A held key repeats, but counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) m_host.backKey();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setMinimised(false);
            // A minimised window can come back maximised; if it was not minimised, setMinimised()
            // ignores the call.
            if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
            break;
        default: break;
    }
}

void Input::mouse(TouchPhase phase, Uint32 which, int x, int y) {
    // SDL made this event from a finger, which finger() already handles.
    if (which == SDL_TOUCH_MOUSEID) return;
    glm::ivec2 window;
    SDL_GetWindowSize(m_host.window().handle(), &window.x, &window.y);
    // At least 1 keeps an empty window from dividing by zero. At x = 160 in a window 640 wide the
    // share is 0.25.
    point({SDL_MOUSE_TOUCHID, 0}, phase, Vec2(x, y) / Vec2(glm::max(window, 1)));
}

void Input::finger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad reports fingers too, but they belong to its mouse pointer.
    const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad =
        kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (isTouchpad || event.touchId == SDL_MOUSE_TOUCHID) return;
    point({event.touchId, event.fingerId}, phase, {event.x, event.y});
}

void Input::point(Pointer pointer, TouchPhase phase, Vec2 share) {
    const engine::Rect screen = engine::Rect::of(m_host.director().getVisibleSize());
    const Vec2 place = m_host.window().toView(share);
    if (phase == TouchPhase::Began) {
        // A second pointer is ignored while one is down, and a press outside the view starts
        // nothing.
        if (m_touching || !screen.contains(place)) return;
        m_touching = pointer;
    } else if (m_touching != pointer) {
        // Another pointer's move or release ends here, and so does one whose press was ignored.
        return;
    }
    // Reset before the Host is told, so the next press can start whatever that call does.
    if (phase == TouchPhase::Ended) m_touching.reset();

    // A mouse can leave the screen in mid-drag, which a finger never does; and a resting finger is not a
    // move.
    const Vec2 onScreen = glm::clamp(place, screen.low(), screen.high());
    // Only moves are filtered: a press or a release counts even where the last point was.
    if (phase == TouchPhase::Moved && onScreen == m_lastPoint) return;
    m_lastPoint = onScreen;
    m_host.touch(phase, onScreen);
}

void Input::setMinimised(bool minimised) {
    if (minimised == m_isMinimised) return;
    m_isMinimised = minimised;
    if (!minimised) return m_host.enterForeground();

    // The release of a touch under way would go to some other window.
    if (m_touching) m_host.touch(TouchPhase::Ended, m_lastPoint);
    // When the release does arrive after all, point() finds no touch under way and drops it, so
    // the game never gets two endings.
    m_touching.reset();
    m_host.enterBackground();
}

}  // namespace host
