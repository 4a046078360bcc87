#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A fragment shader on top of the one vertex shader. Its source is given `uv`, `tint`, `picture[4]` and
/// `threshold`, and writes `result`.
class Program {
public:
    explicit Program(const char* fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(const Transform& projection, float threshold) const;

private:
    unsigned m_name;
    int m_projection;
    int m_threshold;
};

}  // namespace engine
