#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace bench {

/// The least that it takes to have an OpenGL ES 3 context, on the headless display or in a window on the
/// desktop: SDL's video, a window and the context, made current. It shares no code with the host, whose
/// yardstick it is.
class BareContext {
public:
    explicit BareContext(engine::Size window, bool onTheDesktop = false);
    ~BareContext();
    BareContext(const BareContext&) = delete;
    BareContext& operator=(const BareContext&) = delete;

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace bench
