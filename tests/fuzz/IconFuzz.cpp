// The more-games icons: whatever bytes a server sends under an icon's address reach the picture decoder.
//
// A long run, from a sanitized build folder (cmake -DPARLOUR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug):
//     bin/fuzz-icon --seconds 300
// A fault stops it, cut short and kept in ./fuzz-icon-fault; `bin/fuzz-icon FILE` reads one input again,
// logging.
#include <fmt/format.h>

#include "engine/files/WholeFile.h"
#include "engine/render/Bitmap.h"
#include "fuzz/Fuzzer.h"
#include "support/TempFolder.h"

namespace {

/// A small picture of each kind that the decoder takes, with enough in it to make its compression work.
std::vector<std::string> samplePictures() {
    const support::TempFolder folder;
    engine::Bitmap picture(24, 16);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const auto level = static_cast<uint8_t>(column * 10);
            picture.at(column, row) = {level, static_cast<uint8_t>(row * 15), 90,
                                       static_cast<uint8_t>(255 - level)};
        }
    }
    std::vector<std::string> samples;
    for (const char* name : {"icon.png", "icon.jpg"}) {
        if (!picture.save(folder / name)) throw std::runtime_error(fmt::format("cannot make {}", name));
        samples.push_back(engine::readWholeFile(folder / name).value());
    }
    return samples;
}

fuzz::Outcome check(const std::string& bytes) {
    const auto picture = engine::Bitmap::decode(bytes);
    if (!picture) return {};
    const auto isSide = [](int side) { return side > 0 && side <= engine::kLongestSide; };
    if (!isSide(picture->width()) || !isSide(picture->height()))
        return {fmt::format("it took a picture of {} by {}", picture->width(), picture->height())};
    if (picture->pixels().size() != static_cast<size_t>(picture->width()) * picture->height())
        return {"the picture lacks pixels"};
    return {.accepted = true};
}

}  // namespace

int main(int argc, char** argv) {
    return fuzz::main(
        {
            .name = "fuzz-icon",
            .samples = samplePictures(),
            .words = {"\xFF\xD8", "\xFF\xC0", "\xFF\xC2", "\xFF\xC4", "\xFF\xDA", "\xFF\xD9", "\xFF\xFF",
                      std::string("\0\0", 2), "\x7F\xFF", "\x08\x00", "IHDR", "IDAT", "IEND",
                      "\x89PNG\r\n\x1A\n"},
            // As much as a download may bring.
            .longest = size_t{2} << 20,
            .check = check,
        },
        argc, argv);
}
