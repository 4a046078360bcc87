#include "app/Game.h"

#include "support/Stage.h"

namespace {
using namespace support;
using host::Device;

TEST(Game, OpensOnEveryDeviceWithAPictureThatFillsTheScreen) {
    for (const Device device : {Device::IPhone4, Device::IPhone5, Device::IPad, Device::Android}) {
        const TempFolder folder;
        host::Host host(optionsIn(folder, {.device = device}), host::Display::Headless);
        host.launch(std::make_unique<app::Game>());
        EXPECT_EQ(std::ranges::count(drive::Player(host).shot().pixels(), engine::kBlack), 0);
        EXPECT_TRUE(host.director().audio().currentMusic());
        EXPECT_THAT(host.director().files().missing(), testing::IsEmpty());
    }
    EXPECT_EQ(engine::Node::liveCount(), 0U);
    EXPECT_EQ(engine::Texture::liveBytes(), 0U);
}

}  // namespace
