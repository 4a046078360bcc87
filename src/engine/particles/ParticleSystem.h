#pragma once

#include "engine/actions/Scheduler.h"
#include "engine/particles/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// An emitter and its particles. It starts emitting as soon as it is on stage.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleRecipe recipe);

    /// A file that cannot be loaded gives a system that emits nothing.
    static std::shared_ptr<ParticleSystem> create(const std::string& path);

    /// Particles that are already out live out their time.
    void stopSystem() { m_isActive = false; }
    /// Starts emitting from the beginning.
    void resetSystem();
    bool isActive() const { return m_isActive; }
    size_t getParticleCount() const { return m_particles.size(); }
    void setFreePositioning(bool free) { m_recipe.free = free; }

private:
    struct Particle {
        /// Where the emitter stood in the world at its birth; `offset` is measured from there.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float age;
        float life;
        float size;
        float growth;
        float rotation;
        float spin;
        Tint tint;
    };

    void onNodeEvent(NodeEvent event) override;
    void draw(Renderer& renderer, const DrawState& state) override;
    void update(float seconds);
    void emit(float seconds);
    Particle newParticle() const;
    void move(Particle& particle, float seconds) const;
    Tint colorAt(float shareOfLife) const;

    ParticleRecipe m_recipe;
    std::shared_ptr<Texture> m_texture;
    std::vector<Particle> m_particles;
    Timer m_tick;
    bool m_isActive = true;
    float m_elapsed = 0;
    float m_owed = 0;
};

}  // namespace engine
