/*
 * Brings up SDL's video, a window and a current OpenGL ES 3.0 context with an 8-bit stencil, and
 * takes them down in reverse order.
 */
#include "BareContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace bench {

BareContext::BareContext(engine::Size window, bool onTheDesktop) {
    // SDL_Init picks the video driver from this hint, so it has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, onTheDesktop ? "" : "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m_window = SDL_CreateWindow("", 0, 0, static_cast<int>(window.width), static_cast<int>(window.height),
                                SDL_WINDOW_OPENGL | (onTheDesktop ? SDL_WINDOW_RESIZABLE : 0));
    // Without a window the context stays null too, so the one check below catches either failure.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) throw std::runtime_error(SDL_GetError());
    // The driver may put off its work until the first command.
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

BareContext::~BareContext() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

}  // namespace bench
