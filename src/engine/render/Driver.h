#pragma once

#include <string_view>

/// What the graphics driver offers. Each needs a current context.
namespace engine::driver {

bool offers(std::string_view extension);

/// Whether colour textures keep each pixel's bytes blue first, which the driver offers and can draw into. The
/// software driver draws untinted pictures several times faster between textures of that order. Decided once,
/// by the first texture.
bool keepsBlueFirst();
/// Keeps colour textures red first all the same, as on drivers that take no other order. Only before the
/// first texture.
void keepRedFirst();

}  // namespace engine::driver
