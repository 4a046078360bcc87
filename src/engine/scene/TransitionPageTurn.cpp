#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/Transitions.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFar = 1e5F;
constexpr int kStripsPerSide = 10;
constexpr Tint kPaper{0.88F, 0.85F, 0.84F, 0.88F};  // the print shows faintly through the back
constexpr float kShadow = 0.45F;

/// The page lies flat up to a fold line, rolls half way round a cylinder there, and lies back over itself.
struct Curl {
    Size page;
    Vec2 fold;
    Vec2 outwards;
    float radius;

    /// How far along the paper a point lies beyond the fold.
    float reach(Vec2 point) const { return glm::dot(point - fold, outwards); }
    float angle(Vec2 point) const { return std::clamp(reach(point) / radius, 0.0F, kPi); }

    Vec2 bent(Vec2 point) const {
        const float along = reach(point);
        if (along <= 0) return point;
        const float seen = radius * std::sin(angle(point)) - std::max(along - kPi * radius, 0.0F);
        return point + outwards * (seen - along);
    }

    /// The part of the page whose reach lies between `from` and `to`.
    std::vector<Vec2> strip(float from, float to) const {
        const std::vector<Vec2> whole{{0, 0}, {page.width, 0}, page.extent(), {0, page.height}};
        return cut(cut(whole, from, 1), to, -1);
    }

    std::vector<Vec2> cut(const std::vector<Vec2>& polygon, float at, float keptSide) const {
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            const float depthA = (reach(a) - at) * keptSide;
            const float depthB = (reach(b) - at) * keptSide;
            if (depthA >= 0) kept.push_back(a);
            if ((depthA >= 0) != (depthB >= 0)) kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
        }
        return kept;
    }
};

Curl curlAt(Size page, float progress) {
    const float radius = page.width * 0.11F;
    // The fold starts aslant in the corner and straightens as it nears the spine.
    const float slant = 0.6F * (1 - progress);
    const float travel = progress * (1.25F - 0.25F * progress) * (page.width + 2 * radius);
    return {page, {page.width - travel, 0}, {std::cos(slant), -std::sin(slant)}, radius};
}

}  // namespace

void TransitionPageTurn::draw(Renderer& renderer, const DrawState& state) {
    const auto& picture = photographOutgoing(renderer);
    drawIncoming(renderer, state);

    const Curl curl = curlAt(getContentSize(), progress());
    const auto drawStrip = [&](const std::shared_ptr<Texture>& texture, float from, float to,
                               const auto& vertexOf) {
        std::vector<Vertex> corners;
        for (const Vec2 point : curl.strip(from, to)) corners.push_back(vertexOf(point));
        renderer.draw(texture, corners);
    };
    const auto lit = [&](const Tint& color) {
        return [&, color](Vec2 point) {
            const float light = 0.62F + 0.38F * std::abs(std::cos(curl.angle(point)));
            return vertex(state, point, curl.bent(point), color * Tint(light, light, light, 1));
        };
    };

    const float shadowWidth = 2 * curl.radius;
    drawStrip(renderer.white(), 0, shadowWidth, [&](Vec2 point) {
        return vertex(state, point, point, {0, 0, 0, 2 * kShadow * (1 - curl.reach(point) / shadowWidth)});
    });

    // Going outwards along the paper is also going up towards the eye, so each strip covers those before it.
    const float stripWidth = kPi * curl.radius / (2 * kStripsPerSide);
    drawStrip(picture, -kFar, 0, lit(Tint(1)));
    for (int strip = 0; strip <= 2 * kStripsPerSide; ++strip) {
        const float from = static_cast<float>(strip) * stripWidth;
        const float to = strip < 2 * kStripsPerSide ? from + stripWidth : kFar;
        drawStrip(picture, from, to, lit(Tint(1)));
        if (strip >= kStripsPerSide) drawStrip(renderer.white(), from, to, lit(kPaper));
    }
}

}  // namespace engine
