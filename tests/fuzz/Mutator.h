#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fuzz/Fuzzer.h"

namespace fuzz {

/// Makes each new input from one of the pool's by a few stacked changes: flipped bits, bytes and words put in
/// or taken out, slices of other inputs spliced in, long runs, deep nests and cut ends.
class Mutator {
public:
    Mutator(uint64_t seed, const Target& target) : m_random(seed), m_target(target) {}

    std::string next(const std::vector<std::string>& pool);

private:
    void change(std::string& input, const std::vector<std::string>& pool);

    size_t below(size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(m_random);
    }
    /// Mostly small, now and then very large: the lengths that find both slips by one and runaway loops.
    size_t someLength(size_t most);
    /// A place in the input, ends included.
    size_t place(const std::string& input) { return below(input.size() + 1); }
    char someByte();
    template <typename Item>
    const Item& any(const std::vector<Item>& items) {
        return items[below(items.size())];
    }

    std::mt19937_64 m_random;
    const Target& m_target;
};

}  // namespace fuzz
