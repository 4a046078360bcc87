#pragma once

#include <string_view>

#include "bake/core/Source.h"

namespace bake::sound {

/// A preset of the sound font.
struct Instrument {
    static constexpr int drumBank = 128;

    int program = 0;
    int bank = 0;

    bool isDrums() const { return bank == drumBank; }
};

Instrument toInstrument(const Where& where, std::string_view name);

/// The key that strikes this drum.
int toDrum(const Where& where, std::string_view name);

}  // namespace bake::sound
