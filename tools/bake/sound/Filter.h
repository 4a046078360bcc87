#pragma once

#include "bake/sound/Audio.h"

namespace bake::sound {

/// A second-order filter.
class Filter {
public:
    static Filter highPass(double hertz, double q = 0.707);
    static Filter bandPass(double hertz, double q);
    /// Lifts or lowers the neighbourhood of `hertz`.
    static Filter bell(double hertz, double decibels, double q);
    /// Lifts or lowers all that lies above `hertz`.
    static Filter highShelf(double hertz, double decibels);

    /// Takes the tuning of `other` but keeps ringing, so that a sweep does not click.
    void retune(const Filter& other) { m_tuning = other.m_tuning; }

    double next(double sample);
    void apply(Samples& samples);

private:
    struct Tuning {
        double b0, b1, b2, a0, a1, a2;
    };

    explicit Filter(const Tuning& tuning) : m_tuning(tuning) {}

    Tuning m_tuning;
    double m_in1 = 0, m_in2 = 0, m_out1 = 0, m_out2 = 0;
};

}  // namespace bake::sound
