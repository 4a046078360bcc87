/*
 * Bakes the same source tree repeatedly and observes which outputs are written again, which stay
 * and which records survive. The fixture's out folder and memory.json last for a whole test while
 * a new Oven is made for each bake, so what one bake remembers reaches the next through the disk.
 * Most tests therefore need a first bake as a starting point, and the order of their steps
 * matters.
 */
#include "bake/pictures/Studio.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Rebake : public Studio {
protected:
    /// The names of the pictures that a bake writes.
    std::vector<std::string> paintedBy(std::string_view manifest) {
        // Setting the files back an hour makes a rewrite visible even when two bakes fall within
        // one tick of the file clock. A picture that is left alone keeps the old time and is not
        // listed.
        const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const fs::path& file : findFiles(folder / "out", ".png")) fs::last_write_time(file, longAgo);
        bake(manifest);
        std::vector<std::string> names;
        for (const fs::path& file : findFiles(folder / "out", ".png")) {
            if (fs::last_write_time(file) > longAgo) names.push_back(file.stem());
        }
        return names;
    }
};

TEST_F(Rebake, PaintsOnlyWhatAChangeReaches) {
    // Picture 1 is the square in green and picture 2 the bar; as items of one list they share a
    // frame.
    const std::string manifest =
        "list %d.png\n  shapes.svg groups=left palette=green\n  shapes.svg groups=right";
    EXPECT_THAT(paintedBy(manifest), ElementsAre("1", "2"));
    // The added comment shifts the line numbers, which must not count as a change.
    EXPECT_THAT(paintedBy("# Every line has moved.\n" + manifest), IsEmpty());

    drawShapes(R"(width="40" fill="#f00")");
    EXPECT_THAT(paintedBy(manifest), ElementsAre("2"));

    // The bar now ends at 70 instead of 60, so the shared frame grows from 50x30 to 60x30. Picture
    // 1 has to be painted again although its own square is the same.
    drawShapes(R"(width="50" fill="#f00")");
    EXPECT_THAT(paintedBy(manifest), ElementsAre("1", "2")) << "their frame has grown";
    EXPECT_EQ(layout("1.png"), "60x30 0,0,20,20");

    // The colour of cloth stays as it was and no shape has the class skin, so the edited palette
    // makes no difference to picture 1.
    folder.write("art/colours/manifest", "palette green cloth=#00ff00 skin=#123456");
    EXPECT_THAT(paintedBy(manifest), IsEmpty());
    folder.write("art/colours/manifest", "palette green cloth=#008000");
    EXPECT_THAT(paintedBy(manifest), ElementsAre("1"));
}

TEST_F(Rebake, NoticesEveryOption) {
    // The two sides of a pair differ in a single option, so a repaint can only come from that
    // option.
    const std::pair<const char*, const char*> changes[] = {
        {"frame=canvas : @x", "frame=canvas : @x opacity=.5"},
        {"frame=canvas : @x", "frame=canvas : @x clip=0,0,20,20"},
        {"frame=canvas : @x", "frame=canvas : @x fit=0,0,20,20"},
        {"frame=canvas : @x", "frame=canvas : @x transform=translate(1)"},
        {"frame=canvas : @x + @x groups=left", "frame=canvas : @x + @x groups=left erase"},
        {": @x", "scale=2 : @x"},
        {"size=9x9 : @x", "size=9x8 : @x"},
        {"size=9x9 : @x", "size=9x9 margin=1 : @x"},
    };
    const std::string start = "look x : shapes.svg\npicture p.png ";
    for (const auto& [before, after] : changes) {
        // Brings p.png to the state before the change, so the pair tried earlier has no influence.
        bake(start + before);
        EXPECT_THAT(paintedBy(start + after), ElementsAre("p")) << after;
    }
}

TEST_F(Rebake, DoesNotDependOnWhereTheSourcesLie) {
    bake("picture p.png : shapes.svg transform=rotate(10)");
    const std::string bytes = folder.read("out/p.png");
    const support::TempFolder elsewhere;
    // The copy includes the finished picture and memory.json, so the bake over there starts with
    // the records made here.
    fs::copy(folder.path(), elsewhere.path(), fs::copy_options::recursive);
    const auto bakeThere = [&] {
        Oven oven(elsewhere / "out", elsewhere / "memory.json", 1);
        bakePictures(oven, {elsewhere.path()});
        return elsewhere.read("out/p.png");
    };

    elsewhere.write("out/p.png", "untouched");
    EXPECT_EQ(bakeThere(), "untouched");
    // With the file gone it has to be painted anew, and the bytes must equal those from the first
    // folder.
    fs::remove(elsewhere / "out/p.png");
    EXPECT_EQ(bakeThere(), bytes);
}

TEST_F(Rebake, OnlyABakeOfEverythingDropsRecords) {
    folder.write("art/b/manifest", "picture b.png key=b : ../a/shapes.svg");
    bake("picture a.png key=a : shapes.svg");

    // Only art/a is baked: its record takes the 20 pixels of the left square, while that of art/b
    // must stay.
    bake("picture a.png key=a : shapes.svg groups=left", {"art/a"});
    EXPECT_EQ(catalogue()["a"]["width"], 20);
    EXPECT_EQ(catalogue()["b"]["width"], 50);

    // All areas are baked and art/a is now empty, so the record of a goes; b is still made by
    // art/b.
    bake("");
    EXPECT_FALSE(catalogue().contains("a"));
    EXPECT_TRUE(catalogue().contains("b"));
}

TEST_F(Rebake, SheetsAndProofsStayOutOfTheAssetsAndFollowThem) {
    const std::string manifest =
        "picture p.png : shapes.svg groups=right\n"
        "proof one : shapes.svg\n"
        "proof many frame=canvas scale=7 : shapes.svg transform=translate({1..5})\n";
    // The sheets get an oven with a folder and a record file of their own, apart from those of the
    // pictures. The returned pixel is expected to lie inside the bar of p.png as shown on the
    // sheet of art/a.
    const auto bakeSheets = [&] {
        Oven sheets(folder / "sheets", folder / "sheets.json", 2);
        bake(manifest, {}, &sheets);
        const Image sheet = Image::load(folder / "sheets/a.png");
        return sheet.row(20)[20];
    };

    EXPECT_EQ(bakeSheets(), blue);
    EXPECT_THAT(findFiles(folder / "out", ".png"), ElementsAre(folder / "out/p.png"));
    // The five enlarged items of the second proof do not fit on one sheet, hence many-2.png.
    for (const char* name : {"one.png", "many.png", "many-2.png"}) {
        EXPECT_TRUE(fs::exists(folder / "sheets" / name)) << name;
    }

    drawShapes(R"(width="40" fill="#0f0")");
    EXPECT_EQ(bakeSheets(), green);
}

}  // namespace
}  // namespace bake
