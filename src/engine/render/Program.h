#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// How a fragment shader may learn the pixel that it replaces, as `under()`.
enum class Underneath {
    Unread,
    /// The driver hands it over.
    Fetched,
    /// From a copy of the target, bound as `underneath`.
    Copied,
};

/// A fragment shader on top of the one vertex shader. Its source is given `uv`, `tint`, `picture[4]`,
/// `threshold`, the target's size in pixels `targetSize` and perhaps `under()`, and writes `result`.
class Program {
public:
    explicit Program(const char* fragmentSource, Underneath underneath = Underneath::Unread);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The texture unit of the copy that `under()` reads.
    static constexpr int kUnderneathUnit = 4;

    void use(const Transform& projection, float threshold, Size targetSize) const;

private:
    unsigned m_name;
    int m_projection;
    int m_threshold;
    int m_targetSize;
};

}  // namespace engine
