/*
 * Builds a shader program from the shared vertex shader and a caller's fragment source, which is
 * put behind a common prelude. The Underneath value decides how that source can see the pixel
 * already in the target, through a function under(). Fixed settings such as texture units are made
 * once in the constructor, and use sets those that change between draws.
 */
#include "engine/render/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The version line must be the very first text of a shader, so nothing may come before it here.
// The three locations are what the vertex data has to be bound to.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
uniform mat3 projection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = cornerUv;
    tint = cornerTint;
    gl_Position = vec4((projection * vec3(position, 1.0)).xy, 0.0, 1.0);
})";

constexpr const char* kFragmentPrelude = R"(
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
uniform sampler2D picture[4];
uniform float threshold;
uniform vec2 targetSize;
)";

// Unread defines no under(), so a source that calls it must be built with one of the other two.
// Copied reads the texel with the fragment's own pixel position, (10.5, 20.5) giving (10, 20), so
// the copy has to line up with the target pixel for pixel.
std::string fragmentShader(const char* source, Underneath underneath) {
    switch (underneath) {
        case Underneath::Unread:
            return std::string("#version 300 es\n") + kFragmentPrelude + "out vec4 result;\n" + source;
        case Underneath::Fetched:
            // The output starts as the pixel that it replaces.
            return std::string("#version 300 es\n#extension GL_EXT_shader_framebuffer_fetch : require\n") +
                   kFragmentPrelude + "inout vec4 result;\nvec4 under() { return result; }\n" + source;
        case Underneath::Copied:
            return std::string("#version 300 es\n") + kFragmentPrelude +
                   "out vec4 result;\nuniform sampler2D underneath;\n"
                   "vec4 under() { return texelFetch(underneath, ivec2(gl_FragCoord.xy), 0); }\n" +
                   source;
    }
    return {};
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while the program holds it. The log has to be fetched
    // before this.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + complaint.data());
}

}  // namespace

Program::Program(const char* fragmentSource, Underneath underneath) : m_name(glCreateProgram()) {
    attach(m_name, GL_VERTEX_SHADER, kVertexShader);
    attach(m_name, GL_FRAGMENT_SHADER, fragmentShader(fragmentSource, underneath));
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("A shader does not link.");

    // A uniform that the source does not use has location -1, and OpenGL ignores values set there,
    // so sources need not use them all.
    m_projection = glGetUniformLocation(m_name, "projection");
    m_threshold = glGetUniformLocation(m_name, "threshold");
    m_targetSize = glGetUniformLocation(m_name, "targetSize");
    constexpr std::array<GLint, 4> kUnits{0, 1, 2, 3};
    // Uniforms are set on the program in use, so this has to come first. The sampler units then
    // stay with the program and need no repeating in use.
    glUseProgram(m_name);
    glUniform1iv(glGetUniformLocation(m_name, "picture"), kUnits.size(), kUnits.data());
    glUniform1i(glGetUniformLocation(m_name, "underneath"), kUnderneathUnit);
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::use(const Transform& projection, float threshold, Size targetSize) const {
    glUseProgram(m_name);
    // Passed without transposing, so the nine floats must lie column by column, as glm keeps them.
    glUniformMatrix3fv(m_projection, 1, GL_FALSE, &projection[0][0]);
    glUniform1f(m_threshold, threshold);
    glUniform2f(m_targetSize, targetSize.width, targetSize.height);
}

}  // namespace engine
