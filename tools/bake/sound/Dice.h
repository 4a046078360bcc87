#pragma once

#include <mutex>
#include <random>

namespace bake::sound {

/// Chance that comes out the same in every bake. The standard distributions differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    double between(double low, double high) { return low + (high - low) * (m_engine() / 4294967296.0); }

private:
    std::mt19937 m_engine;
};

/// Hold this around any library call that draws from rand(), whose one sequence all threads share.
inline std::mutex randMutex;

}  // namespace bake::sound
