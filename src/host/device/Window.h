#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace host {

/// Headless needs neither a display nor a sound card, and never reaches out to the desktop.
enum class Display { Desktop, Headless };

/// Shows the sentence in a box of its own and waits until the player closes it, so that a game started from
/// the desktop's menu does not vanish without a word. Without a display to show it on it does nothing.
void tellWhyItStopped(const std::string& sentence);

/// The window and its OpenGL ES 3 context. It shows a view of fixed shape, as large as fits.
class Window {
public:
    /// Throws, with a sentence for the player, when there is no display or no OpenGL ES 3.
    Window(engine::Size view, Display display);

    bool isHeadless() const { return m_display == Display::Headless; }
    SDL_Window* handle() const { return m_window.get(); }
    void setIcon(engine::Bitmap icon);

    /// Where the view lies in the window, in pixels from its bottom-left corner.
    engine::Rect viewport() const;
    /// The point of the view under a place in the window, given as shares of its size from the top-left
    /// corner.
    engine::Vec2 toView(engine::Vec2 share) const;

    void present();
    int refreshRate() const;

private:
    struct Video {
        explicit Video(Display display);
        ~Video();
    };

    engine::Vec2 pixels() const;

    engine::Size m_view;
    Display m_display;
    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace host
