/*
 * Checks the catalogue's two JSON tables, first as the typed records the game reads, then entry by
 * entry against the real pictures and sounds. The later tests go through the raw JSON, so a new
 * entry is covered without a change here. Spoiled copies of the tables show that loading stops
 * with a message naming the entry.
 */
#include "catalogue/Catalogue.h"

#include <SDL_mixer.h>

#include <set>

#include <nlohmann/json.hpp>

#include "base/Run.h"
#include "base/config/Preload.h"
#include "support/Stage.h"

namespace {
using namespace catalogue;
using namespace support;
using engine::Bitmap;
using nlohmann::json;

struct Baked : OnStage {
    json read(const std::string& path) { return json::parse(director.files().read(path).value()); }
};

TEST_F(Baked, APhoneSeesEveryRecord64PointsFurtherLeft) {
    // Copied, not bound to a reference, because the catalogue it comes from is gone at the end of
    // this statement.
    const layoutData tablet = Catalogue(director.files(), Canvas::Tablet).database.images.makeup.model[2];
    const Catalogue phone(director.files(), Canvas::Phone);
    const layoutData& record = images().makeup.model[2];
    EXPECT_EQ(record.image, "images/makeup/model/2.png");
    EXPECT_EQ(record.format, "images/makeup/model/%d.png");
    EXPECT_EQ(tablet.x, tablet.native_x);
    // The phone moves x by 64 but keeps the tablet's value in native_x; y is the same on both.
    EXPECT_EQ(std::tuple(record.x, record.y, record.native_x), std::tuple(tablet.x - 64, tablet.y, tablet.x));

    EXPECT_EQ(G::menu().common.home.image, "menu/common/home.png");
    EXPECT_NE(sounds().tblShow[1].music, sounds().tblShow[3].music);
    EXPECT_EQ(sounds().tblMakeup.randSounds.size(), 6);
}

TEST_F(Baked, AMissingOrMalformedEntryStopsTheStartAndIsNamed) {
    // The keys are flat strings with dots in them, not nested objects. List positions in the
    // complaints count from 1, so spoiling the JSON element [2] is reported as model[3].
    const struct {
        const char* file;
        std::function<void(json&)> spoil;
        const char* complaint;
    } cases[] = {
        {"images", [](json& all) { all.erase("menu.common.map"); },
         "database/images.json: the entry menu.common.map is missing"},
        {"images", [](json& all) { all["noDress"] = "a.png"; }, "noDress must be a record"},
        {"images", [](json& all) { all["images.dress.model"][2]["x"] = "left"; },
         "images.dress.model[3] needs a whole number for x"},
        {"images", [](json& all) { all["images.dress.model"].erase(0); },
         "images.dress.model must be a list of 4"},
        {"sounds", [](json& all) { all.erase("tblPartner.4"); }, "tblPartner.4 is missing"},
        {"sounds", [](json& all) { all["tblShow.2.music"] = ""; }, "tblShow.2.music needs a path"},
        {"sounds", [](json& all) { all = 7; }, "database/sounds.json is missing or damaged"},
    };
    for (const auto& [file, spoil, complaint] : cases) {
        // Both tables are written anew in each round. That removes the damage of the round before
        // and leaves the other table intact, so the complaint can come only from the entry just
        // spoiled.
        for (const std::string name : {"images", "sounds"}) {
            json all = read("database/" + name + ".json");
            if (name == file) spoil(all);
            folder.write("database/" + name + ".json", all.dump());
        }
        engine::FileUtils files(folder.path(), folder.path());
        EXPECT_THAT([&] { Catalogue(files, Canvas::Phone); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

TEST_F(Baked, EveryCataloguedImageDecodesHasItsRecordsSizeAndShowsSomething) {
    // The second layers of the older clothing table are drawn only for the items that use them.
    const std::map<std::string, std::set<int>> partlyDrawn{
        {"images.dress.dress_up_layer.bottom_up", {20}},
        {"images.dress.dress_up_layer.dress_down", {4, 6, 9, 10, 17}},
    };
    const json all = read("database/images.json");
    for (const auto& [key, entry] : all.items()) {
        int item = 0;
        for (const json& record : entry.is_array() ? entry : json::array({entry})) {
            ++item;
            SCOPED_TRACE(record.dump());
            const auto bitmap = Bitmap::decode(director.files().read(record["image"]).value_or(""));
            ASSERT_TRUE(bitmap);
            EXPECT_EQ(bitmap->width(), record["width"]);
            EXPECT_EQ(bitmap->height(), record["height"]);
            const auto& pixels = bitmap->pixels();
            // A picture shows something if a pixel has an alpha above 25 and the pixels are not
            // all alike, so one even colour counts as blank.
            const bool shows = std::ranges::any_of(pixels, [&](engine::Color p) { return p.a > 25; }) &&
                               std::ranges::any_of(pixels, [&](engine::Color p) { return p != pixels[0]; });
            const auto drawn = partlyDrawn.find(key);
            const bool blank = key == "nilPic" || key == "images.home.front.4" ||
                               (drawn != partlyDrawn.end() && !drawn->second.contains(item));
            // Holds in both directions: item 4 of dress_down must show something and item 5 must
            // be blank, so a picture drawn for item 5 fails until it is listed above.
            EXPECT_EQ(shows, !blank);
        }
    }
}

TEST_F(Baked, EverySoundOfTheTablesDecodesAndIsNeitherSilentNorClipped) {
    json all = read("database/sounds.json");
    const base::Run run;
    for (const char* list : {"global", "spa"}) {
        for (const std::string& path : base::config_preload(list).sounds) all[path] = path;
    }
    for (const auto& [key, path] : all.items()) {
        SCOPED_TRACE(key);
        const auto file = director.files().find(path);
        ASSERT_TRUE(file);
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound(Mix_LoadWAV(file->c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_TRUE(sound);
        // Mix_LoadWAV converts to the format the mixer was opened with, so this cast and the sum
        // below rely on 16-bit stereo at 44,100 Hz.
        const auto* samples = reinterpret_cast<const int16_t*>(sound->abuf);
        const size_t count = sound->alen / sizeof(int16_t);
        int peak = 0;
        for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 32'000);
        // Two channels make 88,200 samples a second, so music needs more than 1,764,000 of them
        // and an effect more than 3,528. The suffix leaves out the first letter to match both
        // music and Music.
        EXPECT_GT(static_cast<double>(count) / (2 * 44'100), key.ends_with("usic") ? 20 : 0.04) << "seconds";
    }
}

}  // namespace
