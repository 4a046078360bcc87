/*
 * Checks the size of each baked picture, where its paint lies, and the record the catalogue keeps
 * for placing it. One test fixes these rules for single pictures, and the others show how lists,
 * backgrounds, shadows and JPEGs depart from them. In a record y counts upwards from the bottom of
 * the canvas, while boxes in layout and in the manifest count down from the top.
 */
#include "bake/pictures/Studio.h"

namespace bake {
namespace {

using nlohmann::json;
using Frame = Studio;

json record(int x, int y, int width, int height, const std::string& image) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"image", image}};
}

TEST_F(Frame, APictureAndItsRecordAgree) {
    draw("centred.svg", R"(<rect x="-4" y="-3" width="8" height="6"/>)", "-10 -10 20 20");
    draw("speck.svg", R"(<rect x="700" y="1000" width="1" height="1"/><rect width="9" height="9"/>)",
         "0 0 768 1024");
    struct Case {
        const char* entry;
        const char* layout;
        int x, y;
    };
    // Without a frame, a picture is trimmed to the paint inside the first layer's canvas. For
    // shapes.svg that is 10,10,50,30 on a canvas 80 high, so y is 80 - 40 = 40. Moved by 60 it is
    // cut at x 100 and keeps 30 of its 50. Scale enlarges the picture but not its place. With
    // size, the paint is fitted and centred: margin 10 leaves 40x40 of 60x60, the 40x20 box sits
    // at 10,20, and scale 2 doubles it all.
    const Case cases[] = {
        {": shapes.svg", "50x30 0,0,50,30", 10, 40},
        {": shapes.svg transform=translate(60)", "30x30 0,0,30,30", 70, 40},
        {": centred.svg + shapes.svg", "8x6 0,0,8,6", 6, 7},
        {": speck.svg", "701x1001 0,0,701,1001", 0, 23},
        {"frame=canvas : shapes.svg", "100x80 10,10,50,30", 0, 0},
        {"frame=-10,20,50,50 : shapes.svg", "50x50 20,0,30,20", -10, 10},
        {"frame=@all : shapes.svg groups=right", "50x30 10,10,40,20", 10, 40},
        {"scale=2 : shapes.svg", "100x60 0,0,100,60", 10, 40},
        {"at=3,-4 : shapes.svg", "50x30 0,0,50,30", 3, -4},
        {"size=60x60 : shapes.svg groups=right", "60x60 0,15,60,30", 0, 0},
        {"size=60x60 margin=10 scale=2 at=1,2 : shapes.svg groups=right", "120x120 20,40,80,40", 1, 2},
        {"size=40x20 frame=20,20,10,10 : shapes.svg", "40x20 10,0,20,20", 0, 0},
        {"size=2x3 blank", "2x3 0,0,0,0", 0, 0},
    };
    for (const Case& test : cases) {
        bake(fmt::format("look all : shapes.svg\npicture x/p.png key=a.b {}", test.entry));
        const Size size = image("x/p.png").size();
        EXPECT_EQ(layout("x/p.png"), test.layout) << test.entry;
        EXPECT_EQ(catalogue(), json({{"a.b", record(test.x, test.y, size.width, size.height, "x/p.png")}}))
            << test.entry;
    }
}

TEST_F(Frame, AListSharesOneButIconsAreFittedSingly) {
    // The list takes one frame around all its members, 10,10,50,30, so the items keep their places
    // relative to one another. With size each icon is fitted alone: 20x20 grows to 40x40, and
    // 40x20 stays and is centred at y 10.
    bake(
        "look items : shapes.svg groups={left,right}\n"
        "list item%d.png key=items : @items\n"
        "list icon%d.png size=40x40 : @items\n"
        "list family%d.png frame=@items : shapes.svg groups=left palette={green,blue}\n");

    EXPECT_EQ(layout("item1.png"), "50x30 0,0,20,20");
    EXPECT_EQ(layout("item2.png"), "50x30 10,10,40,20");
    EXPECT_EQ(layout("family2.png"), "50x30 0,0,20,20");
    EXPECT_EQ(layout("icon1.png"), "40x40 0,0,40,40");
    EXPECT_EQ(layout("icon2.png"), "40x40 0,10,40,20");

    json expected = {record(10, 40, 50, 30, "item1.png"), record(10, 40, 50, 30, "item2.png")};
    // Each record of a list also carries the pattern its name came from. Lists without a key leave
    // nothing in the catalogue.
    for (json& item : expected) item["format"] = "item%d.png";
    EXPECT_EQ(catalogue(), json({{"items", expected}}));
}

TEST_F(Frame, ABackgroundIsCutForEachDevice) {
    // The canvas runs from y -112 to 1024. Each cut is centred sideways and rests on the bottom
    // edge: 640 of 768 leaves 64 on each side, so x 100 becomes 36, and a height of 960 starts at
    // y 64, so 900 becomes 836.
    draw("room.svg", R"(<rect x="100" y="900" width="50" height="50"/>)", "0 -112 768 1136");
    bake(
        "background {short,tall,wide}.png key=room : room.svg\n"
        "background {a,b}.png sizes=30x20,100x40 anchor=centre : shapes.svg");

    EXPECT_EQ(layout("short.png"), "640x960 36,836,50,50");
    EXPECT_EQ(layout("tall.png"), "640x1136 36,1012,50,50");
    EXPECT_EQ(layout("wide.png"), "768x1024 100,900,50,50");
    // Anchored at the centre, 30x20 takes 35..65 by 30..50 of the canvas, where the shapes reach
    // only to 60 and 40.
    EXPECT_EQ(layout("a.png"), "30x20 0,0,25,10");
    EXPECT_EQ(catalogue()["room"],
              json({record(64, 0, 640, 960, "short.png"), record(64, 0, 640, 1136, "tall.png"),
                    record(0, 0, 768, 1024, "wide.png")}));
}

TEST_F(Frame, AShadowIsFaintAndFadesOutInsideItsPicture) {
    bake("picture 1.png size=60x60 shadow=2.png : shapes.svg groups=left");

    EXPECT_EQ(layout("1.png"), "60x60 0,0,60,60");
    // The empty box does not mean an empty picture: the middle has an alpha above 50, which this
    // box leaves out as too faint.
    EXPECT_EQ(layout("2.png"), "60x60 0,0,0,0");
    const auto alphaAt = [&](int x) { return pixel("2.png", x, 30) >> 24; };
    EXPECT_GT(alphaAt(30), 50U);
    EXPECT_LT(alphaAt(4), alphaAt(30));
    EXPECT_LT(alphaAt(0), 8U);
    EXPECT_EQ(alphaAt(59), alphaAt(0));
}

TEST_F(Frame, AJpegIsLaidOnWhite) {
    bake("picture p.jpg frame=canvas : shapes.svg groups=left transform=scale(2)");

    EXPECT_TRUE(folder.read("out/p.jpg").starts_with("\xff\xd8"));
    // JPEG changes colours slightly, so the mask drops the low four bits of each channel and
    // leaves room for small errors.
    EXPECT_EQ(pixel("p.jpg", 40, 40) & 0xfff0f0f0, 0xfff00000);
    EXPECT_EQ(pixel("p.jpg", 90, 70) & 0xfff0f0f0, 0xfff0f0f0);
}

}  // namespace
}  // namespace bake
