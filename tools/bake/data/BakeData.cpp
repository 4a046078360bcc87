#include "bake/data/BakeData.h"

void bake::bakeData(Oven&, const Selection&) {}
