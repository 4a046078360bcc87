#include "bake/data/InstalledFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

namespace bake {

std::optional<std::filesystem::path> findInstalledFont(const std::string& family, const std::string& style) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString,
                       style.c_str(), nullptr),
        FcPatternDestroy);
    // Listed and not matched, because a match always succeeds with whatever comes closest.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
    if (!fonts) return std::nullopt;

    // Of several versions the last by name is taken, whatever order they are listed in.
    std::optional<std::filesystem::path> found;
    for (FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &name) != FcResultMatch) continue;
        const std::filesystem::path file = reinterpret_cast<const char*>(name);
        if (!found || *found < file) found = file;
    }
    return found;
}

}  // namespace bake
