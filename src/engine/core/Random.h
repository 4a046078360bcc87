#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The same seed gives the same numbers with every standard library, which its distributions do not promise.
class Random {
public:
    explicit Random(uint32_t seed = 1) : m_generator(seed) {}

    void seed(uint32_t seed) { m_generator.seed(seed); }

    /// From `low` to `high`, both included.
    int whole(int low, int high) {
        const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<int64_t>((m_generator() * count) >> 32));
    }

    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(m_generator() >> 8) / (1 << 24);
    }

private:
    std::mt19937 m_generator;
};

}  // namespace engine
