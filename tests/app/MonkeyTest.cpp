#include "drive/Monkey.h"
#include "support/Child.h"

// The long monkey runs in small: every device with and without the house adverts, and every screen that no
// road leads to, each checked after every stretch for a game that has ended or an asset that failed to load.

namespace {
using namespace kit;
using namespace support;

constexpr int kStretch = 500;

/// Plays in stretches and draws a frame after each, as the screen would, so that a fault names its stretch.
void playAndLook(Child& game, uint32_t seed, int inputs) {
    drive::Monkey monkey(game.player, seed);
    for (int done = 0; done < inputs; done += kStretch) {
        SCOPED_TRACE(testing::Message()
                     << "inputs " << done << " to " << done + kStretch << " on " << game.alias());
        monkey.play(std::min(kStretch, inputs - done));
        game.player.draw();
        ASSERT_FALSE(game.director.hasEnded());
        ASSERT_THAT(game.director.files().missing(), IsEmpty());
    }
}

struct OnADevice : testing::TestWithParam<std::tuple<Device, host::Adverts>> {};

std::string deviceName(const testing::TestParamInfo<OnADevice::ParamType>& info) {
    const auto [device, adverts] = info.param;
    return nameOf({device, 0}) + (adverts == host::Adverts::House ? "_adverts" : "");
}

TEST_P(OnADevice, ThreeThousandInputsBreakNothing) {
    const auto [device, adverts] = GetParam();
    Child game({.device = device, .adverts = adverts, .scene = scene_home});
    playAndLook(game, 10 * static_cast<uint32_t>(device) + static_cast<uint32_t>(adverts) + 1, 3000);
}

INSTANTIATE_TEST_SUITE_P(, OnADevice,
                         testing::Combine(testing::ValuesIn(kAllDevices),
                                          testing::Values(host::Adverts::None, host::Adverts::House)),
                         deviceName);

/// A screen that --scene takes and no road leads to, and the alias under which it shows.
struct Extra {
    const char* scene;
    const char* alias;
};

constexpr Extra kExtras[] = {
    {"scene_characters", "scene_characters"},
    {"scene_selection_Sec", "scene_selection_Sec"},
    {"ParticlePathScene", "ParticlePathScene"},
    {"scene_design", "scene_design"},
    {"scene_Describle", "scene_Describle"},
    {"scene_selection", "scene_selection"},
    {"scene_xxx", "scene_xxx"},
    {"scene_empty", "scene_empty"},
    {"game/SceneSelection", "scene_selection"},
    {"game/scene_selection", "scene_selection"},
    {"game/scene_selection3", "scene_selection_One"},
    {"extern/ParticlePath", "ParticlePathScene"},
};

struct FromAnExtraScreen : testing::TestWithParam<size_t> {};

TEST_P(FromAnExtraScreen, FiveHundredInputsBreakNothing) {
    const Extra& extra = kExtras[GetParam()];
    Child game({.device = kAllDevices[GetParam() % kAllDevices.size()],
                .adverts = GetParam() % 2 ? host::Adverts::None : host::Adverts::House,
                .scene = extra.scene},
               extra.alias);
    playAndLook(game, 100 + static_cast<uint32_t>(GetParam()), 500);
}

std::string extraName(const testing::TestParamInfo<size_t>& info) {
    std::string name = kExtras[info.param].scene;
    std::ranges::replace(name, '/', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, FromAnExtraScreen, testing::Range<size_t>(0, std::size(kExtras)), extraName);

}  // namespace
