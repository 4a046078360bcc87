/*
 * Opens the SDL window with its OpenGL ES 3 context and converts places in the window to points of
 * the view. The members are built in order, SDL first, then the window, then the context, and are
 * destroyed in reverse, so SDL_Quit comes last. viewport() fits the view into the window and
 * centres it, and toView() undoes that for pointers. Both ask for the current size each time, so
 * resizing needs no extra step.
 */
#include "host/device/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>
#include <stdexcept>

namespace host {
using engine::Rect;
using engine::Size;
using engine::Vec2;
namespace {

constexpr const char* kTitle = "Primrose Parlour";
constexpr float kShareOfDesktop = 0.92F;

/// With no display SDL falls back on drivers that show nothing, which would leave the player waiting.
bool fellBackToNothing() {
    // Must follow a successful SDL_Init, as it does in Video's constructor: before that the name
    // is null, which a string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by name, as Headless does, is no fallback.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted);
}

SDL_Window* openWindow(Size view, Display display) {
    // SDL reads these attributes when it creates the window, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    float scale = 1;
    if (SDL_Rect desktop; display == Display::Desktop && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Shrinks but never enlarges. With 1040 usable units of height and a 640 x 1136 view, the
        // scale is 0.92 * 1040 / 1136 = 0.842, and the window opens at 539 x 957.
        scale = std::min(1.0F, kShareOfDesktop * static_cast<float>(desktop.h) / view.height);
    }
    const glm::ivec2 size = glm::round(view.extent() * scale);
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

void tellWhyItStopped(const std::string& sentence) {
    // The drivers that show nothing are asked for by name, by tests and scripts.
    const char* named = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = named ? named : "";
    if ((!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) || driver == "offscreen" || driver == "dummy")
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, sentence.c_str(), nullptr);
}

Window::Video::Video(Display display) {
    if (display == Display::Headless) {
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // SDL would otherwise catch an interrupt signal and turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Each kind of pointer must arrive as itself only, or one touch would come twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_Init(SDL_INIT_VIDEO) != 0 || fellBackToNothing()) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("Primrose Parlour cannot find a display to open its window on.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(Size view, Display display)
    : m_view(view),
      m_display(display),
      m_video(display),
      m_window(openWindow(view, display), SDL_DestroyWindow),
      m_context(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window the context is null as well, so this one test covers both failures.
    if (!m_context) {
        throw std::runtime_error(fmt::format(
            "Primrose Parlour needs OpenGL ES 3, which this display does not offer ({}).", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::setIcon(engine::Bitmap icon) {
    // The surface borrows the bitmap's pixels, four bytes each, so `icon` has to outlive it; SDL
    // keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::pixels() const {
    glm::ivec2 size;
    // On a high-density display this can be larger than the window size that SDL reports for
    // pointers, which is why places travel as shares.
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::viewport() const {
    const Vec2 window = pixels();
    const Vec2 room = window / m_view.extent();
    // The smaller ratio decides. A 640 x 1136 view in 1000 x 1136 pixels has ratios 1.5625 and 1,
    // so it stays 640 x 1136 and its corner is (180, 0), with a bar of 180 pixels on either side.
    const Vec2 size = glm::max(glm::round(m_view.extent() * std::min(room.x, room.y)), 1.0F);
    const Vec2 corner = glm::floor((window - size) / 2.0F);
    return Rect::between(corner, corner + size);
}

Vec2 Window::toView(Vec2 share) const {
    const Rect shown = viewport();
    // Shares count down from the top and the view counts up from the bottom. In the window above,
    // share (0.5, 0.25) is pixel (500, 852) and view point (320, 852). A place in a bar gives a
    // point outside the view, which callers must expect.
    return (Vec2(share.x, 1 - share.y) * pixels() - shown.low()) / shown.size().extent() * m_view.extent();
}

void Window::present() {
    SDL_GL_SwapWindow(m_window.get());
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    // The rate is 0 when SDL does not know it, and MainLoop divides by the result.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace host
