#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bake/pictures/BakePictures.h"
#include "bake/pictures/Image.h"
#include "support/TempFolder.h"

namespace bake {

constexpr uint32_t clear = 0;
constexpr uint32_t red = 0xffff0000;
constexpr uint32_t green = 0xff00ff00;
constexpr uint32_t blue = 0xff0000ff;

/// A source tree with the area art/a, which holds `shapes.svg`: on a canvas of 100 × 80, the red square
/// `left` at 10,10,20,20 and the blue bar `right` at 20,20,40,20, which overlaps it.
class Studio : public testing::Test {
protected:
    Studio() {
        drawShapes();
        folder.write("art/colours/manifest",
                     "palette green cloth=#00ff00\n"
                     "palette blue\n"
                     "    cloth=#0000ff\n");
    }

    void draw(const std::string& name, std::string_view content, std::string_view viewBox = "0 0 100 80") {
        folder.write("art/a/" + name,
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}</svg>)", viewBox,
                                 content));
    }

    void drawShapes(std::string_view bar = R"(width="40" fill="#00f")") {
        draw("shapes.svg", fmt::format(R"svg(<style>.cloth{{fill:#f00}}</style>
            <rect id="left" class="cloth" x="10" y="10" width="20" height="20"/>
            <g id="moved" transform="translate(20 20)"><rect id="right" height="20" {}/></g>)svg",
                                       bar));
    }

    /// Bakes with `manifest` as that of art/a.
    void bake(std::string_view manifest, std::vector<std::string> areas = {}, Oven* sheets = nullptr) {
        folder.write("art/a/manifest", manifest);
        Oven oven(folder / "out", folder / "memory.json", 2);
        bakePictures(oven, {folder.path(), std::move(areas)}, sheets);
    }

    Image image(const std::string& path) const { return Image::load(folder / "out" / path); }

    uint32_t pixel(const std::string& path, int x, int y) const {
        const Image picture = image(path);
        if (x >= picture.size().width || y >= picture.size().height) throw std::out_of_range(path);
        return picture.row(y)[x];
    }

    /// "WxH X,Y,W,H": the size of the picture, and the box of what is more opaque than not.
    std::string layout(const std::string& path) const {
        const Image picture = image(path);
        return fmt::format("{}x{} {}", picture.size().width, picture.size().height,
                           picture.bounds(128).text());
    }

    nlohmann::json catalogue() const {
        return nlohmann::json::parse(folder.read("out/database/images.json"));
    }

    support::TempFolder folder;
};

}  // namespace bake
