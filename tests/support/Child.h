#pragma once

#include <glm/common.hpp>

#include "base/layers/ScratchLayer.h"
#include "kit/bench/BenchLayer.h"
#include "kit/bench/Sidebar.h"
#include "kit/menu/MenuLayer.h"
#include "kit/state/GlobalObj.h"
#include "support/Playing.h"
#include "support/Reach.h"

namespace support {

/// Plays the real screens by looking at them and touching them.
struct Child : Playing {
    using Vec2 = engine::Vec2;

    /// Waits for the screen that the options name, or for `alias` when they name it by its module.
    explicit Child(host::Options options, const std::string& alias = {}) : Playing(options) {
        waitFor(alias.empty() ? options.scene : alias);
    }
    ~Child() { EXPECT_THAT(director.files().missing(), IsEmpty()); }

    /// Closes any advert on the way, and waits until the screen takes touches.
    void waitFor(const std::string& scene) {
        ASSERT_TRUE(settleOn(*this, scene)) << "still on " << alias() << " instead of " << scene;
    }

    void open(const std::string& scene) {
        base::game_app().switchWithScene(scene);
        waitFor(scene);
    }

    bool sees(const std::string& image) const { return showing(root(), image) != nullptr; }
    bool hears(const std::string& sound) { return std::ranges::count(heard(), sound) > 0; }

    void press(const std::shared_ptr<engine::Node>& node, double thenWait = 0.6) {
        ASSERT_TRUE(node);
        ASSERT_TRUE(engine::Rect::of(G::canvasSize()).contains(node->getWorldBox().centre()))
            << "it is off the screen";
        tap(node);
        wait(thenWait);
    }
    void press(const std::string& image, double thenWait = 0.6) {
        SCOPED_TRACE(image);
        press(showing(root(), image), thenWait);
    }

    void chooseFromMenu(kit::MenuLayer::Type type) {
        const auto menu = find<kit::MenuLayer>(root());
        press(menu->getButton(kit::MenuLayer::typeMenu));
        press(menu->getButton(type));
    }
    void confirm(kit::MenuLayer::Type type) {
        chooseFromMenu(type);
        ASSERT_NE(dialog(), "");
        answer(1);
        wait(0.25);
    }

    /// Drags a scroll until the item with this tag is in view, and taps it.
    void pickFrom(base::ScrollLayer& scroll, int tag) {
        const auto item = scroll.container->getChildByTag(tag);
        ASSERT_TRUE(item) << tag;
        scrollToShow(scroll, *item, [this](Vec2 from, Vec2 to) {
            drag(0.1, {from, to});
            wait(0.25);
        });
        press(item);
    }
    void pick(int tag) { pickFrom(*find<kit::Sidebar>(root()), tag); }

    // The bench.

    kit::BenchLayer& bench() const { return *find<kit::BenchLayer>(root()); }
    std::shared_ptr<base::ToolLayer> tool(int slot) const {
        return bench().getTool(bench().currentPage, slot);
    }
    /// The middle of what shows of it.
    Vec2 handleOf(int slot) const {
        return engine::intersection(tool(slot)->getWorldBox(), engine::Rect::of(G::canvasSize())).centre();
    }

    void turnTo(int page) {
        for (int swipes = 0; bench().currentPage != page; ++swipes) {
            ASSERT_LT(swipes, 10);
            drag(0.1, {{320, 5}, {bench().currentPage < page ? 120 : 520, 5}});
            wait(0.25);
        }
    }

    /// Lifts the tool and takes its tip along the path, one point a frame, without letting go.
    void carry(int slot, const std::vector<Vec2>& path) {
        m_finger = handleOf(slot);
        down(m_finger);
        move(m_finger += Vec2(0, 40));
        wait(0.25);
        const Vec2 grip = m_finger - tool(slot)->convertToWorldSpace(tool(slot)->toolPointLocal);
        for (const Vec2 point : path) {
            move(m_finger = point + grip);
            player.step();
        }
        move(m_finger);
    }
    void letGo() {
        up(m_finger);
        wait(0.3);
    }
    void use(int slot, const std::vector<Vec2>& path) {
        carry(slot, path);
        letGo();
    }

    /// To and fro over the box for so many seconds, from bottom to top and down again.
    static std::vector<Vec2> scribble(const engine::Rect& box, double seconds) {
        std::vector<Vec2> path;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            const Vec2 swing = glm::abs(glm::fract(static_cast<float>(frame) / Vec2(37, 290)) * 2.0F - 1.0F);
            path.push_back(box.high() - swing * box.size().extent());
        }
        return path;
    }

    // The face.

    base::ScratchLayer& layer(int tag) const { return *find<base::ScratchLayer>(root(), tag); }
    double bare(int tag) const { return layer(tag).getPercentageTransparent(); }
    engine::Color seenAt(Vec2 point) { return seen(static_cast<int>(point.x), static_cast<int>(point.y)); }
    static kit::modelData& outfit() { return *kit::getGameDatasInstance().getModelData1(); }

private:
    Vec2 m_finger{0};
};

/// A test that is played on each of the three device classes.
struct OnEachDevice : testing::TestWithParam<Device>, Child {
    explicit OnEachDevice(const char* scene, const std::string& alias = {})
        : Child({.device = GetParam(), .scene = scene}, alias) {}
};

inline std::string nameOf(const testing::TestParamInfo<Device>& info) {
    return std::array{"iphone4", "iphone5", "ipad", "android"}.at(static_cast<size_t>(info.param));
}

#define PLAY_ON_EACH_DEVICE(Suite) \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Device::IPhone4, Device::IPhone5, Device::IPad), nameOf)

}  // namespace support
