/*
 * Bakes skeleton entries and compares the figure's JSON, its atlas and its sheet with values
 * worked out by hand. Drawings and pivots are given on a canvas whose y grows downwards, while the
 * baked positions and moves have y growing upwards, so signs turn over on the way. An attachment
 * names a frame, the atlas gives that frame's box, and the box leads to the pixels on the sheet.
 * The last test covers the complaints about single lines.
 */
#include <pugixml.hpp>

#include "bake/pictures/Studio.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Json = nlohmann::json;

class Skeletons : public Studio {
protected:
    /// The box that s/parts.atlas gives to an attachment's frame.
    Box frameOf(const Json& attachment) const {
        // In the atlas a frame's name is a key element and its box is the element right after it,
        // whose children are the numbers. An unknown name yields an empty node and no numbers, so
        // at(0) throws and the test fails there.
        pugi::xml_document atlas;
        atlas.load_string(folder.read("out/s/parts.atlas").c_str());
        const std::string query = fmt::format("//key[.='{}']", std::string(attachment.at("frame")));
        std::vector<double> n;
        for (const auto number : atlas.select_node(query.c_str()).node().next_sibling())
            n.push_back(number.text().as_double());
        return {n.at(0), n.at(1), n.at(2), n.at(3)};
    }
};

TEST_F(Skeletons, PartsThatOverlapOnTheCanvasArePackedApartAndKeepTheirPlaces) {
    bake(R"(skeleton s/figure.json atlas=parts.atlas
        bone body pivot=20,30
        bone arm pivot=25,22 parent=body
        slot body : shapes.svg groups=left
        slot sleeve bone=arm : shapes.svg groups=right
        skin spring slot=body : shapes.svg groups=left palette=green)");
    const Json figure = Json::parse(folder.read("out/s/figure.json"));
    // A child's position is relative to its parent with y turned: the arm is at 25-20 = 5 and
    // 30-22 = 8.
    EXPECT_EQ(figure["bones"], R"([{"name": "body", "position": [20, -30]},
                                   {"name": "arm", "parent": "body", "position": [5, 8]}])"_json);

    // Positions give the lower left corner of the frame, including a rim of one pixel, as seen
    // from the bone. The square starts at x 10 and ends at y 30, so for the body's pivot 20,30
    // that is 9-20 = -11 and 30-31 = -1. The bar with the arm's pivot 25,22 gives 19-25 = -6 and
    // 22-41 = -19.
    const std::tuple<const char*, const char*, uint32_t, int, Json> parts[] = {
        {"default", "body", red, 20, {-11, -1}},
        {"default", "sleeve", blue, 40, {-6, -19}},
        {"spring", "body", green, 20, {-11, -1}}};
    const Image sheet = image("s/parts.png");
    for (const auto& [skin, slot, colour, width, position] : parts) {
        const Json& attachment = figure["skins"][skin][slot];
        EXPECT_EQ(attachment["position"], position);
        const Box frame = frameOf(attachment);
        ASSERT_EQ(frame.width, width + 2);
        ASSERT_EQ(frame.height, 22);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // For a width of 20 the columns 1 to 20 hold colour, and 0 and 21 are rim. The
                // square and the bar overlap on the canvas, so a part cut from a common painting
                // would show the other's colour here.
                const bool isRim = x == 0 || y == 0 || x > width || y > 20;
                ASSERT_EQ(sheet.row(int(frame.y) + y)[int(frame.x) + x], isRim ? clear : colour) << slot;
            }
        }
    }
}

TEST_F(Skeletons, MovesBecomeTimedKeysWithYUp) {
    // Two rounds in 4 seconds give a period of 2, and without at= the three values spread evenly
    // over it, at 0, 1 and 2. The -9 becomes 9 because y turns over; a scale keeps its sign but
    // splits into two channels with equal keys.
    bake(R"(skeleton s/figure.json atlas=parts.atlas
        bone a pivot=0,0
        slot a : shapes.svg
        animation hop seconds=4
            move a y=0,-9,0 times=2 lag=0.5
            move a scale=1,2 at=1,3 steady)");
    EXPECT_EQ(Json::parse(folder.read("out/s/figure.json"))["animations"][0]["tracks"], R"([
        {"bone": "a", "channel": "y", "period": 2, "lag": 0.5, "steady": false, "keys": [[0,0], [1,9], [2,0]]},
        {"bone": "a", "channel": "scale-x", "period": 4, "lag": 0, "steady": true, "keys": [[1,1], [3,2]]},
        {"bone": "a", "channel": "scale-y", "period": 4, "lag": 0, "steady": true, "keys": [[1,1], [3,2]]}
    ])"_json);
}

TEST_F(Skeletons, AMistakeNamesItsOwnLine) {
    // The skin default is taken because a plain slot line already fills it. In the last row, two
    // rounds in 2 seconds leave a period of 1, so a key at 2 comes too late.
    const std::pair<const char*, const char*> mistakes[] = {
        {"limb b", "'limb' is no line of a skeleton"},
        {"bone b", "the option 'pivot' is missing"},
        {"bone a pivot=1,1", "two bones are called 'a'"},
        {"bone b pivot=1,1 parent=b", "there is no bone 'b' above this line"},
        {"slot b bone=a : shapes.svg clip=0,0,5,5", "this draws nothing on its canvas"},
        {"slot b bone=a : shapes.svg groups={left,right}", "a slot shows one picture, not a series"},
        {"skin gala slot=b : shapes.svg", "there is no slot 'b' above this line"},
        {"skin default slot=a : shapes.svg", "the skin 'default' already dresses 'a'"},
        {"move b turn=0,1", "there is no bone 'b' above this line"},
        {"move a lag=1", "a move needs x, y, turn"},
        {"move a x=0,1 spin=0,1", "'spin' is not an option of this move"},
        {"move a x=0,1 times=1.5", "a move is made a whole number of times"},
        {"move a x=0,1,0 at=0,1", "there are 2 times for 3 values"},
        {"move a x=0,1 at=0,2 times=2", "the times must rise from 0 to at most 1"},
    };
    // Four sound lines come first and the last ends with a line break and a space, so the line
    // under test is the indented fifth.
    const std::string start =
        "skeleton s.json atlas=s.atlas\n bone a pivot=0,0\n slot a : shapes.svg\n animation go seconds=2\n ";
    for (const auto& [line, complaint] : mistakes) {
        const std::string manifest = start + line;
        EXPECT_THAT([&] { bake(manifest); },
                    ThrowsMessage<BakeError>(HasSubstr(fmt::format("art/a/manifest:5: {}", complaint))));
    }
}

}  // namespace
}  // namespace bake
