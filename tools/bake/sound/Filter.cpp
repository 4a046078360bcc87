/*
 * Shapes sound with second-order filters. The factories turn a frequency, a width and a gain into
 * six coefficients, and next runs one sample at a time through them, using the last two inputs and
 * outputs. Because of that memory, a filter must be fed one channel, in order.
 */
#include "bake/sound/Filter.h"

#include <numbers>
#include <utility>

namespace bake::sound {
namespace {

/// The cosine of the centre frequency and the bandwidth term, from which every tuning is made.
std::pair<double, double> terms(double hertz, double q) {
    const double angle = 2 * std::numbers::pi * hertz / sampleRate;
    return {std::cos(angle), std::sin(angle) / (2 * q)};
}

}  // namespace

Filter Filter::highPass(double hertz, double q) {
    const auto [c, width] = terms(hertz, q);
    return Filter({(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + width, -2 * c, 1 - width});
}

Filter Filter::bandPass(double hertz, double q) {
    const auto [c, width] = terms(hertz, q);
    return Filter({width, 0, -width, 1 + width, -2 * c, 1 - width});
}

Filter Filter::bell(double hertz, double decibels, double q) {
    const auto [c, width] = terms(hertz, q);
    // Half the decibels, because the numerator is multiplied by this gain and the denominator
    // divided by it. At the centre the result is a * a, so a lift of 6 dB is made of 3 and 3.
    const double a = fromDecibels(decibels / 2);
    return Filter({1 + width * a, -2 * c, 1 - width * a, 1 + width / a, -2 * c, 1 - width / a});
}

Filter Filter::highShelf(double hertz, double decibels) {
    const auto [c, width] = terms(hertz, 0.707);
    const double a = fromDecibels(decibels / 2);
    const double slope = 2 * std::sqrt(a) * width;
    // At the lowest frequencies both halves come to the same sum and the sound passes unchanged;
    // at the highest the gain is a * a.
    return Filter({.b0 = a * (a + 1 + (a - 1) * c + slope),
                   .b1 = -2 * a * (a - 1 + (a + 1) * c),
                   .b2 = a * (a + 1 + (a - 1) * c - slope),
                   .a0 = a + 1 - (a - 1) * c + slope,
                   .a1 = 2 * (a - 1 - (a + 1) * c),
                   .a2 = a + 1 - (a - 1) * c - slope});
}

double Filter::next(double sample) {
    const auto& [b0, b1, b2, a0, a1, a2] = m_tuning;
    // The speck keeps a filter that rings out in silence away from denormal numbers, which are slow.
    const double out = (b0 * sample + b1 * m_in1 + b2 * m_in2 - a1 * m_out1 - a2 * m_out2 + 1e-20) / a0;
    // The older value moves on before the newer one replaces it.
    m_in2 = std::exchange(m_in1, sample);
    m_out2 = std::exchange(m_out1, out);
    return out;
}

void Filter::apply(Samples& samples) {
    for (float& sample : samples) sample = next(sample);
}

}  // namespace bake::sound
