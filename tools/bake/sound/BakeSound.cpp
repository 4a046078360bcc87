#include "bake/sound/BakeSound.h"

void bake::bakeSound(Oven&, const Selection&) {}
