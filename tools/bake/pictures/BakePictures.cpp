#include "bake/pictures/BakePictures.h"

void bake::bakePictures(Oven&, const Selection&) {}
