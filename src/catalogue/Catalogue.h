#pragma once

#include "catalogue/Images.h"
#include "catalogue/SoundTables.h"
#include "engine/core/Current.h"

namespace catalogue {

/// Every image record and sound table, read once at the start so that a gap in the data shows there and not
/// in the middle of a game.
class Catalogue : public engine::Current<Catalogue> {
public:
    Catalogue(engine::FileUtils& files, Canvas canvas)
        : database{Place::open(files, "database/images.json", canvas)},
          sounds{Place::open(files, "database/sounds.json", canvas)} {}

    const Database database;
    const ConfigSounds sounds;
};

inline const Images& images() {
    return Catalogue::get().database.images;
}

inline const ConfigSounds& sounds() {
    return Catalogue::get().sounds;
}

}  // namespace catalogue

/// The game's program-wide names.
namespace G {

inline const catalogue::MenuImages& menu() {
    return catalogue::Catalogue::get().database.menu;
}

inline const catalogue::ShowBackgrounds& background() {
    return catalogue::Catalogue::get().database.background;
}

inline const std::string& noDress() {
    return catalogue::Catalogue::get().database.noDress;
}

inline const std::string& nilPic() {
    return catalogue::Catalogue::get().database.nilPic;
}

}  // namespace G
