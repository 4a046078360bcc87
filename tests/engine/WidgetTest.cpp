/*
 * Builds widget trees from JSON layouts and checks their order, boxes, pictures, hit areas and
 * error messages. Layouts and the pictures they name are written to the test folder first, then
 * loaded through ui::loadLayout, which returns the root widget, or null with the reason in the
 * log. Boxes and hits are compared in world coordinates, so a parent's position and scale count in
 * the expected numbers.
 */
#include <fmt/core.h>

#include "engine/ui/Layout.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

struct Widgets : OnStage {
    /// A plain picture in the test's folder, by its full path.
    std::string picture(const std::string& name, int width, int height, Color color) const {
        const auto file = folder / (name + ".png");
        Bitmap(width, height, color).save(file);
        return file.string();
    }

    // Overwrites an earlier layout of the same name, so tests that load several give each its own.
    std::shared_ptr<ui::Widget> load(const std::string& name, const std::string& layout) const {
        return ui::loadLayout(folder.write(name, layout).string());
    }

    // Lists direct children, in the order the parent keeps them, and does not go deeper.
    static std::vector<std::string> namesOf(const ui::Widget& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.childWidgets()) names.push_back(child->getName());
        return names;
    }
};

TEST_F(Widgets, ALayoutBuildsTheTreeItDescribes) {
    // The text goes through fmt::format, so a brace of the JSON is written twice, and the four
    // single pairs take the picture paths in the order of the arguments.
    const std::string layout = fmt::format(
        R"({{"type": "Panel", "name": "panel", "tag": 1, "image": "{}", "size": [200, 100], "position": [300, 400],
             "anchor": [0, 0], "children": [
            {{"type": "Text", "name": "title", "text": "Hello", "fontSize": 30, "position": [100, 90]}},
            {{"type": "Button", "name": "play", "tag": 7, "z": -3, "image": "{}", "pressedImage": "{}",
              "text": "Play", "position": [50, 30]}},
            {{"type": "ImageView", "name": "star", "image": "{}", "size": [20, 20], "position": [150, 30],
              "visible": false, "touchEnabled": true}},
            {{"type": "Panel", "name": "box", "z": 2, "children": [
                {{"type": "Button", "name": "deep", "touchEnabled": false}}]}}]}})",
        picture("panel", 40, 20, kRed), picture("button", 60, 30, kGreen), picture("pressed", 60, 30, kBlue),
        picture("star", 10, 10, kBlue));
    const auto panel = add(load("layout.json", layout));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->typeName(), "Panel");
    EXPECT_EQ(panel->getTag(), 1);
    // An anchor of (0, 0) makes the position the lower left corner. The children have no anchor
    // and are centred on theirs.
    EXPECT_EQ(panel->getWorldBox(), (Rect{300, 400, 200, 100}));
    // Sorted by z: -3, 0, 0, 2. Title and star are equal and keep the order of the layout.
    EXPECT_THAT(namesOf(*panel), ElementsAre("play", "title", "star", "box"));

    const auto play = std::dynamic_pointer_cast<ui::Button>(panel->findWidget("play"));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->getTag(), 7);
    EXPECT_TRUE(play->isTouchEnabled());
    EXPECT_EQ(play->getTitle(), "Play");
    // Without a size the button takes that of its picture, 60 × 30. Its centre is at (300 + 50,
    // 400 + 30), so the corner is at (320, 415).
    EXPECT_EQ(play->getWorldBox(), (Rect{320, 415, 60, 30}));

    const auto title = std::dynamic_pointer_cast<ui::Text>(panel->findWidget("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Hello");
    EXPECT_GT(title->getContentSize().height, 30);  // the default size would be 24

    const auto star = panel->findWidget("star");
    // The layout's size wins over the 10 × 10 picture. The centre (450, 430) less half of 20 gives
    // the corner.
    EXPECT_EQ(star->getWorldBox(), (Rect{440, 420, 20, 20}));
    EXPECT_FALSE(star->isVisible());
    EXPECT_TRUE(star->isTouchEnabled());
    // A button takes touches unless its layout says otherwise, while the star had to ask for them.
    // The search also goes below the direct children, as "deep" sits inside "box".
    EXPECT_FALSE(panel->findWidget("deep")->isTouchEnabled());
    EXPECT_EQ(panel->findWidget("deep")->getParent(), panel->findWidget("box").get());

    // Pictures are stretched to their widget, and the hidden star leaves the panel in sight.
    EXPECT_EQ(seen(495, 495), kRed);
    // A point in the lower left of the button, chosen away from the middle where its title may
    // cover the picture.
    EXPECT_EQ(seen(325, 420), kGreen);
    EXPECT_EQ(seen(450, 430), kRed);
    play->setPressed(true);
    EXPECT_EQ(seen(325, 420), kBlue);
    play->setPressed(false);
    EXPECT_EQ(seen(325, 420), kGreen);
}

TEST_F(Widgets, AHitIsAPointOfTheWorldInsideTheBox) {
    const auto panel = add(load("layout.json", R"({"type": "Panel", "position": [100, 100], "anchor": [0, 0],
        "size": [100, 100], "children": [{"type": "ImageView", "name": "spot", "size": [20, 10],
                                          "position": [50, 50]}]})"));
    panel->setScale(2);
    const auto spot = panel->findWidget("spot");
    // Doubled from the panel's corner at (100, 100), the spot is centred on (200, 200) and covers
    // x 180 to 220 and y 190 to 210. Its edges count as hits and one unit beyond does not. The
    // last point is the spot's corner in the panel's own coordinates, which must not be mistaken
    // for a point of the world.
    const std::vector<std::pair<Vec2, bool>> points{
        {{200, 200}, true},  {{180, 190}, true},  {{220, 210}, true},
        {{179, 200}, false}, {{200, 211}, false}, {{60, 55}, false},
    };
    for (const auto& [point, isHit] : points) {
        EXPECT_EQ(spot->hitTest(point), isHit) << point.x << ", " << point.y;
    }
}

TEST_F(Widgets, AButtonWithoutAPressedPictureKeepsItsOwn) {
    const auto button = add(load("layout.json", fmt::format(R"({{"type": "Button", "image": "{}",
        "position": [50, 50]}})",
                                                            picture("button", 20, 20, kGreen))));
    // With no picture for the pressed state the button must stay visible with its normal one, and
    // not turn blank.
    std::dynamic_pointer_cast<ui::Button>(button)->setPressed(true);
    EXPECT_EQ(seen(50, 50), kGreen);
}

TEST_F(Widgets, ADamagedLayoutGivesNothingAndSaysWhy) {
    // Pairs a layout with the words its report must contain. The report gives the path to the
    // faulty widget, with children counted from 0, so children[1] is the second. A fault in one
    // child gives up the whole tree.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"type": "Panel",)", "parse error"},
        {R"({"name": "nameless"})", "root: a widget needs a 'type'"},
        {R"({"type": "Slider"})", "root: there is no widget type 'Slider'"},
        {R"({"type": "Panel", "children": {}})", "root: 'children' must be a list"},
        {R"({"type": "Panel", "children": [{"type": "Text"}, {"type": "Text", "tag": "one"}]})",
         "root.children[1]: 'tag' has the wrong type"},
        {R"({"type": "Button", "position": [1]})", "root: 'position' must be two numbers"},
        {R"({"type": "Text", "fontSize": 0})", "root: 'fontSize' must be more than 0"},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const auto& [layout, reason] = cases[index];
        std::shared_ptr<ui::Widget> widget;
        // The index makes a separate file for each case. The widget is assigned inside the lambda
        // so that the log is caught during the load and the result can still be checked after it.
        const std::string log = logOf([&] { widget = load(fmt::format("damaged{}.json", index), layout); });
        EXPECT_FALSE(widget) << layout;
        EXPECT_THAT(log, HasSubstr(reason));
    }

    std::shared_ptr<ui::Widget> widget;
    // A path outside the test folder, where the report has to repeat the name as it was given.
    EXPECT_THAT(logOf([&] { widget = ui::loadLayout("ui/absent.json"); }),
                HasSubstr("cannot load ui/absent.json: there is no such file"));
    EXPECT_FALSE(widget);
}

TEST_F(Widgets, AMissingPictureIsReportedAndLeftOut) {
    std::shared_ptr<ui::Widget> widget;
    const std::string log = logOf([&] {
        widget =
            load("layout.json", R"({"type": "ImageView", "image": "editor/absent.png", "size": [10, 10]})");
    });
    // A missing picture is no reason to drop the widget, unlike a fault in the layout. It keeps
    // the size it was given, so whatever is placed around it is not disturbed.
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->getContentSize(), (Size{10, 10}));
    EXPECT_THAT(log, HasSubstr("cannot load editor/absent.png"));
}

}  // namespace
