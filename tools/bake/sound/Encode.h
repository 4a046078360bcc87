#pragma once

#include <filesystem>

#include "bake/sound/Audio.h"

namespace bake::sound {

/// Writes MP3 if the name ends in .mp3, and otherwise Ogg Vorbis. The same audio gives the same bytes.
void encode(const Audio& audio, const std::filesystem::path& file);

}  // namespace bake::sound
