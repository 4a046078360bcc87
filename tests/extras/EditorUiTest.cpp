/*
 * Tests patching of widget trees loaded from layout files, where a companion WidgetLayer takes
 * touches on a widget's behalf. A test loads a layout, patches it, reaches the companions through
 * layerOf and registers the root's companion with the screen's layer, from where touches pass down
 * to the responders below it. Tap handlers note names in a list, and the tests compare that list
 * after tapping chosen points. The last suite does the same with the layout in ui/panel.json.
 */
#include <fmt/core.h>

#include "engine/ui/Layout.h"
#include "extras/editor/ConfigEditorUi.h"
#include "support/Playing.h"

namespace {
using namespace base;
using namespace support;
using namespace extras::config_editor_ui;
using engine::ui::Widget;

/// A panel of 400 × 300 with its corner at (100, 200). Its buttons are 100 × 60, red on the left half and
/// clear on the right: "left" about (200, 300) and "right" about (400, 300). The shelf along the top is not
/// touch-enabled, though the button on it is.
constexpr const char* kPanel = R"({{"type": "Panel", "tag": 1, "position": [100, 200], "anchor": [0, 0],
    "size": [400, 300], "children": [
    {{"type": "Button", "name": "left", "tag": 2, "image": "{0}", "position": [100, 100]}},
    {{"type": "Button", "name": "right", "tag": 3, "z": -3, "image": "{0}", "position": [300, 100]}},
    {{"type": "Panel", "name": "shelf", "z": 2, "size": [400, 100], "position": [200, 250], "children": [
        {{"type": "Button", "name": "buried", "image": "{0}", "position": [200, 50]}}]}}]}})";

struct EditorUi : InGame {
    EditorUi() { attach(tree); }

    std::string paintButton() const {
        const auto file = folder / "button.png";
        painted(100, 60, [](int x, int) { return x < 50 ? kRed : engine::kTransparent; }).save(file);
        return file.string();
    }

    std::shared_ptr<Widget> load(const std::string& layout) const {
        // loadLayout reads from a path, so the text is written to the test's folder first.
        return engine::ui::loadLayout(folder.write("panel.json", layout).string());
    }

    /// The panel, patched, with every tap noted by name.
    std::shared_ptr<Widget> build() {
        // Formatting puts the picture's path in place of {0} and turns the doubled braces of
        // kPanel into the single ones that JSON needs.
        const auto panel = load(fmt::format(kPanel, button));
        patchWidgetTree(panel);
        layerOf(*panel)->tapHandler = [this](Layer&) { taps.emplace_back("panel"); };
        for (const char* name : {"left", "right", "buried"}) {
            // The name is captured by value, since the loop variable is gone by the time a tap
            // runs the handler.
            layerOf(*panel->findWidget(name))->tapHandler = [this, name](Layer&) { taps.emplace_back(name); };
        }
        return panel;
    }

    /// As a child and a responder of the screen's layer.
    void attach(const std::shared_ptr<Widget>& panel) {
        root().addChild(panel);
        // The companion layer is registered, not the widget, as touches are handed from layer to
        // layer.
        root().addToTouchResponders(layerOf(*panel));
    }

    std::shared_ptr<Widget> widget(const std::string& name) const { return tree->findWidget(name); }
    std::shared_ptr<WidgetLayer> layer(const std::string& name) const { return layerOf(*widget(name)); }

    // Empties the list first, so the answer holds just this tap. An empty answer means that no
    // noting handler ran.
    Words tapAt(Vec2 point) {
        taps.clear();
        tap(point);
        return taps;
    }

    // The order of these members matters: build() formats the layout with button and its handlers
    // write to taps, so both must exist before tree is initialised.
    const std::string button = paintButton();
    Words taps;
    std::shared_ptr<Widget> tree = build();
};

TEST_F(EditorUi, ATapReachesTheLayerOfTheButtonUnderIt) {
    // With the panel's corner at (100, 200), this button covers x 150 to 250 and y 270 to 330. So
    // 175 is in its red half, while (300, 380) lies between the buttons and the shelf.
    EXPECT_THAT(tapAt({175, 300}), ElementsAre("left"));
    EXPECT_THAT(tapAt({375, 300}), ElementsAre("right"));
    EXPECT_THAT(tapAt({300, 380}), ElementsAre("panel"));
    EXPECT_THAT(tapAt({50, 100}), IsEmpty());

    // The shelf is patched and holds its button, but is no responder of the panel.
    EXPECT_THAT(tapAt({300, 450}), ElementsAre("panel"));
    EXPECT_THAT(layerOf(*widget("shelf"))->touchResponders(), ElementsAre(layer("buried")));
    EXPECT_FALSE(layerOf(*widget("shelf"))->isTouchEnabled);
}

TEST_F(EditorUi, ARootCanTakeItsOwnTouches) {
    const auto own = build();
    director.getRunningScene()->addChild(own, 1);
    // This panel hangs on the scene and is nobody's responder, so its companion has to receive
    // touches by itself.
    layerOf(*own)->enableTouchDispatching(true);
    // The first panel lies in the same place and notes the same names. Hidden, it cannot be the
    // one that answers.
    tree->setVisible(false);
    EXPECT_THAT(tapAt({175, 300}), ElementsAre("left"));
}

TEST_F(EditorUi, APriorityIsTheDistanceOfTheZOrderFromZeroPlusOne) {
    // For z 0 this gives 0 + 1 = 1, and for z -3 it gives 3 + 1 = 4. Responders are asked from the
    // highest priority down, so the right button comes first.
    EXPECT_EQ(layer("left")->getTouchPriority(), 1);
    EXPECT_EQ(layer("right")->getTouchPriority(), 4);
    EXPECT_THAT(layerOf(*tree)->touchResponders(), ElementsAre(layer("right"), layer("left")));

    // Drawn behind, but asked first.
    widget("right")->setPosition(widget("left")->getPosition());
    EXPECT_THAT(tapAt({175, 300}), ElementsAre("right"));
}

TEST_F(EditorUi, AHiddenWidgetIsNeverHitWhateverItsChildren) {
    widget("left")->setVisible(false);
    EXPECT_THAT(tapAt({175, 300}), ElementsAre("panel"));

    tree->setVisible(false);
    EXPECT_TRUE(layer("right")->touchHit({375, 300}));
    // With this flag the panel counts as hit where one of its responders is hit, and the button
    // above has just said yes. Being hidden must win over that.
    layerOf(*tree)->touchThroughTransparent = true;
    EXPECT_THAT(tapAt({375, 300}), IsEmpty());
}

TEST_F(EditorUi, TheHitTestIsTheWidgetsShapeNarrowedByPixelsOrResponders) {
    struct Case {
        std::function<void(EditorUi&)> set;
        Vec2 point;
        Words taps;
    };
    // The clear half of a button counts as the button until the strict flag narrows it to drawn
    // pixels. On the panel, touchThroughTransparent leaves the places where a responder is hit, so
    // its bare middle takes nothing.
    const std::vector<Case> cases{
        {[](EditorUi&) {}, {225, 300}, {"left"}},
        {[](EditorUi& ui) { ui.layer("left")->touchThroughTransparentStrict = true; }, {175, 300}, {"left"}},
        {[](EditorUi& ui) { ui.layer("left")->touchThroughTransparentStrict = true; }, {225, 300}, {"panel"}},
        {[](EditorUi& ui) { layerOf(*ui.tree)->touchThroughTransparent = true; }, {175, 300}, {"left"}},
        {[](EditorUi& ui) { layerOf(*ui.tree)->touchThroughTransparent = true; }, {300, 380}, {}},
        {[](EditorUi& ui) { ui.layer("left")->touchHitScaleX = 2; }, {255, 300}, {"panel"}},
        {[](EditorUi& ui) {
             // The button ends at x 250, so 255 is just outside. Neither a doubled hit scale nor
             // this offset stretches its shape, and the panel gets the tap.
             ui.layer("left")->moveTouchOffset = {100, 0};
         },
         {255, 300},
         {"panel"}},
        {[](EditorUi& ui) {
             // The button moves to (200, 600) on the screen, above the panel's top edge at 500.
             // The panel is not hit there, even with this flag, so its child is never asked.
             layerOf(*ui.tree)->touchContainsExtendChildren = true;
             ui.widget("left")->setPosition({100, 400});
         },
         {175, 600},
         {}},
        {[](EditorUi& ui) { ui.layer("left")->isTouchEnabled = false; }, {175, 300}, {"panel"}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // A new tree for each case, since the cases change flags and positions that would
        // otherwise carry over.
        tree->removeFromParent();
        tree = build();
        attach(tree);
        cases[index].set(*this);
        EXPECT_EQ(tapAt(cases[index].point), cases[index].taps) << "case " << index;
    }
}

TEST_F(EditorUi, PatchingKeepsTheFlagAndPriorityOfARegistrationButNotItsResponders) {
    const auto parent = Layer::create();
    const auto shelf = widget("shelf");
    const auto companion = layerOf(*shelf);
    layerOf(*shelf)->setTouchPriority(7);
    parent->addToTouchResponders(layerOf(*shelf));
    // Set against the value that patching gives, so that the check below shows it being put back
    // to true.
    layerOf(*shelf)->swallowTouch = false;
    patchWidget(*shelf);
    EXPECT_TRUE(layerOf(*shelf)->isTouchEnabled);
    EXPECT_EQ(layerOf(*shelf)->getTouchPriority(), 7);
    EXPECT_THAT(layerOf(*shelf)->touchResponders(), IsEmpty());
    EXPECT_TRUE(layerOf(*shelf)->swallowTouch);
    // Patching again keeps the same companion, so pointers taken earlier still refer to the
    // widget's layer.
    EXPECT_EQ(layerOf(*shelf), companion);

    // A flag that patching set stays, whatever the widget says later.
    const auto star = load(R"({"type": "ImageView"})");
    patchWidget(*star);
    star->setTouchEnabled(true);
    patchWidget(*star);
    EXPECT_FALSE(layerOf(*star)->isTouchEnabled);
}

TEST_F(EditorUi, TheLayersHooksRunWithTheWidget) {
    // Shared, since the screen still calls the hooks as it closes after the test.
    const auto heard = std::make_shared<Words>();
    const auto note = [heard](const char* hook) { return [heard, hook] { heard->emplace_back(hook); }; };
    const auto panel = layerOf(*tree);
    panel->replace<&Layer::onEnter>(note("enter"));
    panel->replace<&Layer::onEnterTransitionFinish>(note("entered"));
    panel->replace<&Layer::onExitTransitionStart>(note("leaving"));
    panel->replace<&Layer::onExit>(note("exit"));
    panel->replace<&Layer::onCleanup>(note("cleanup"));
    // Removing the widget runs the leaving hooks and adding it back runs the entering ones, all
    // within these two calls, so no wait is needed.
    tree->removeFromParent();
    root().addChild(tree);
    EXPECT_THAT(*heard, ElementsAre("leaving", "exit", "cleanup", "enter", "entered"));
}

TEST_F(EditorUi, AButtonIsPressedWhileTheFingerThatTookItStaysOnIt) {
    const auto left = std::dynamic_pointer_cast<engine::ui::Button>(widget("left"));
    // The steps depend on their order, as the finger stays down from one to the next. The last one
    // lands on the panel and must not press the button.
    const std::vector<std::pair<std::function<void()>, bool>> steps{
        {[&] { down({175, 300}); }, true},  {[&] { move({300, 380}); }, false},
        {[&] { move({180, 290}); }, true},  {[&] { up({180, 290}); }, false},
        {[&] { down({300, 380}); }, false},
    };
    for (size_t index = 0; index < steps.size(); ++index) {
        steps[index].first();
        EXPECT_EQ(left->isPressed(), steps[index].second) << "step " << index;
    }
}

TEST_F(EditorUi, TheLogShowsEachWidgetIndentedByItsDepth) {
    const auto small = load(R"({"type": "Panel", "tag": 1, "children": [
        {"type": "Button", "tag": 2, "z": -3, "children": [{"type": "Text", "z": 5}]}]})");
    EXPECT_EQ(logOf([&] { patchWidgetTree(small); }),
              "Panel -- tag: 1 -- touchable: false  -- z: 0\n"
              "    Button -- tag: 2 -- touchable: true  -- z: -3\n"
              "        Text -- tag: -1 -- touchable: false  -- z: 5\n");
    // The two numbers are the first indent and the step for each level: 2 spaces, then 2 + 3 = 5.
    EXPECT_EQ(logOf([&] { patchWidgetTree(small->childWidgets().front(), 2, 3); }),
              "  Button -- tag: 2 -- touchable: true  -- z: -3\n"
              "     Text -- tag: -1 -- touchable: false  -- z: 5\n");
    EXPECT_EQ(logOf([] { patchWidgetTree(nullptr); }), "");
}

}  // namespace

namespace {

// The panel that the game ships, as an editor saved it.
TEST(EditorPanel, TheShippedLayoutTakesTouchesOnItsButtons) {
    Playing game({.device = Device::IPad});
    const auto panel = engine::ui::loadLayout("ui/panel.json");
    ASSERT_TRUE(panel);
    game.root().addChild(panel);
    patchWidgetTree(panel);
    game.root().addToTouchResponders(layerOf(*panel));
    Words taps;
    for (const char* name : {"play", "back"})
        layerOf(*panel->findWidget(name))->tapHandler = [&taps, name](Layer&) { taps.emplace_back(name); };
    game.tap(panel->findWidget("back")->getWorldBox().centre());
    game.tap(panel->findWidget("star")->getWorldBox().centre());
    game.tap(panel->findWidget("play")->getWorldBox().centre());
    EXPECT_THAT(taps, ElementsAre("back", "play"));
    EXPECT_THAT(game.director.files().missing(), IsEmpty());
}

}  // namespace
