#pragma once

#include <cstdint>
#include <glm/vec4.hpp>

namespace engine {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A colour on its way to the renderer: 0 to 1, with red, green and blue already multiplied by alpha.
/// Two of them combine by multiplication.
using Tint = glm::vec4;

inline Tint toTint(Color color) {
    return Tint(color.r, color.g, color.b, 255) * (static_cast<float>(color.a) / (255.0F * 255.0F));
}

}  // namespace engine
