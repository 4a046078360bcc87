/*
 * Runs an emitter frame by frame. While the node is on stage a timer calls update, which moves the
 * living particles, emits new ones and then removes those whose time is up; draw turns what is
 * left into one quad each. Particles take their random values at birth and keep them, while
 * gravity, the colour run and the blending are read from the shared recipe each time.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Director.h"

namespace engine {

ParticleSystem::ParticleSystem(ParticleRecipe recipe) : m_recipe(std::move(recipe)) {
    // The default recipe that create falls back on has no texture, which leaves m_texture null and
    // makes emit produce nothing.
    if (!m_recipe.texture.empty()) m_texture = Director::get().textures().addImage(m_recipe.texture);
    setPosition(m_recipe.position);
    resetSystem();
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& path) {
    return std::make_shared<ParticleSystem>(
        ParticleRecipe::load(Director::get().files(), path).value_or(ParticleRecipe{}));
}

void ParticleSystem::resetSystem() {
    m_isActive = true;
    m_elapsed = 0;
    // The burst is entered as particles already owed, so the next emit brings it out. Particles
    // still alive are left alone.
    m_owed = static_cast<float>(m_recipe.burst);
}

void ParticleSystem::onNodeEvent(NodeEvent event) {
    if (event == NodeEvent::Exit) m_tick.reset();
    if (event == NodeEvent::Enter) {
        m_tick = Director::get().scheduler().scheduleEachFrame(
            [this](Duration time) { update(static_cast<float>(toSeconds(time))); });
    }
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : m_particles) move(particle, seconds);
    // New particles come after the move above, because emit moves each by its own share of the
    // frame.
    if (m_isActive) emit(seconds);
    // Erasing last means that draw meets only particles with age below life, so its division never
    // sees a life of zero.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
    m_owed += std::max(m_recipe.rate, 0.0F) * seconds;
    // Only whole particles are born and the fraction is carried over: at 90 a second and a frame
    // of 1/60 s, 1.5 are owed, one comes now and 0.5 waits.
    const float due = std::floor(m_owed);
    m_owed -= due;

    // Those that find no room are dropped, not postponed, since they have already been taken off
    // what is owed.
    const float room = static_cast<float>(m_recipe.maxParticles) - static_cast<float>(m_particles.size());
    const int count = m_texture ? static_cast<int>(std::min(due, room)) : 0;
    for (int i = 0; i < count; ++i) {
        // Born at moments spread over the frame, so that a fast stream does not come in clumps.
        move(m_particles.emplace_back(newParticle()),
             seconds * static_cast<float>(i) / static_cast<float>(count));
    }

    m_elapsed += seconds;
    // Checked after emission, so even a duration of 0 lets the burst out.
    if (m_recipe.duration && m_elapsed >= *m_recipe.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
    Random& random = Director::get().random();
    const auto pick = [&](Range range) { return random.between(range.low, range.high); };
    const float direction = glm::radians(pick(m_recipe.direction));
    return {
        .birthplace = convertToWorldSpace({0, 0}),
        .offset = m_recipe.spread * Vec2{pick({-1, 1}), pick({-1, 1})},
        .velocity = Vec2(std::cos(direction), std::sin(direction)) * pick(m_recipe.speed),
        .radialAcceleration = pick(m_recipe.radialAcceleration),
        .tangentialAcceleration = pick(m_recipe.tangentialAcceleration),
        .age = 0,
        .life = pick(m_recipe.life),
        .size = pick(m_recipe.size),
        .growth = pick(m_recipe.growth),
        .rotation = pick(m_recipe.rotation),
        .spin = pick(m_recipe.spin),
        .tint = toTint(m_recipe.tints[random.whole(0, static_cast<int>(m_recipe.tints.size()) - 1)]),
    };
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    // Normalizing a zero offset would divide by zero and spoil the velocity with NaN, so a
    // particle at its birthplace feels no radial or tangential pull.
    const Vec2 away = particle.offset == Vec2(0) ? Vec2(0) : glm::normalize(particle.offset);
    const Vec2 round(-away.y, away.x);
    particle.velocity +=
        (m_recipe.gravity + away * particle.radialAcceleration + round * particle.tangentialAcceleration) *
        seconds;
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

Tint ParticleSystem::colorAt(float shareOfLife) const {
    const auto& colors = m_recipe.colors;
    // With three colours, 0.75 of a life gives place 1.5, which is halfway between the second and
    // the third. A single colour is mixed with itself.
    const float place = shareOfLife * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(toTint(colors[index]), toTint(colors[std::min(index + 1, colors.size() - 1)]),
                    glm::fract(place));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (m_particles.empty()) return;
    // A free particle's birthplace is stored in world space and brought back into the node's
    // present space here, which cancels the emitter's own movement since the birth.
    const Transform worldToNode = inverted(nodeToWorld());
    // The longer side becomes 1, so the recipe's size sets the longer side: a 64 by 32 texture
    // gives (1, 0.5).
    const Vec2 shape =
        m_texture->size().extent() / static_cast<float>(std::max(m_texture->width(), m_texture->height()));

    for (const Particle& particle : m_particles) {
        const float shareOfLife = particle.age / particle.life;
        const Vec2 origin = m_recipe.free ? apply(worldToNode, particle.birthplace) : Vec2(0);
        const float size = particle.size * std::lerp(1.0F, particle.growth, shareOfLife);
        // With x before y, atan2 measures clockwise from straight up, as rotation does: a flight
        // to the right gives 90 degrees.
        const float heading =
            m_recipe.followsMotion ? glm::degrees(std::atan2(particle.velocity.x, particle.velocity.y)) : 0;
        const Transform place =
            placement(origin + particle.offset, shape * size, particle.rotation + heading);
        renderer.draw(m_texture,
                      makeQuad(state.transform * place, {-0.5F, -0.5F, 1, 1},
                               state.tint * particle.tint * colorAt(shareOfLife)),
                      m_recipe.additive ? kBlendAdd : BlendFunc{});
    }
}

}  // namespace engine
