#include <fmt/format.h>

#include <filesystem>

#include "Studio.h"
#include "bake/sound/Level.h"
#include "bake/sound/Manifest.h"

// Listens to every sound that the game ships, as the baker left it in the assets.
namespace bake::sound {
namespace {

const std::filesystem::path assets = std::filesystem::path(PARLOUR_HOME) / "assets" / "iPhone";

std::vector<Order> shippedOrders() {
    std::vector<std::filesystem::path> manifests;
    for (const auto& area :
         std::filesystem::directory_iterator(std::filesystem::path(PARLOUR_SOURCE) / "sound")) {
        if (std::filesystem::exists(area.path() / "manifest")) manifests.push_back(area.path() / "manifest");
    }
    std::ranges::sort(manifests);
    return readManifests(manifests);
}

Audio decode(const std::filesystem::path& file) {
    SndfileHandle handle(file);
    Samples woven(handle.frames() * handle.channels());
    woven.resize(handle.read(woven.data(), woven.size()));
    Audio audio{.channels = std::vector<Samples>(handle.channels())};
    for (size_t i = 0; i < woven.size(); ++i) audio.channels[i % handle.channels()].push_back(woven[i]);
    return audio;
}

double peakDecibels(const Audio& audio) {
    float peak = 0;
    for (const Samples& channel : audio.channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return 20 * std::log10(peak);
}

/// The largest jump from one sample to the next, inside the sound and across the seam of its loop.
std::pair<float, float> steps(const Samples& samples) {
    float inside = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        inside = std::max(inside, std::abs(samples[i] - samples[i - 1]));
    return {inside, std::abs(samples.front() - samples.back())};
}

/// The longest hush inside the sound, and the one that its end and start make when it plays again, in
/// hundredths of a second. A hush is 30 dB below the sound's loudness.
std::pair<size_t, size_t> hushes(const Audio& audio, double heard) {
    const size_t slice = toFrames(0.01);
    const Excerpt samples(audio.channels.front());
    std::vector<bool> hushed;
    for (size_t at = 0; at + slice <= samples.size(); at += slice) {
        hushed.push_back(decibels(samples.subspan(at, slice)) < heard - 30);
    }
    size_t inside = 0, run = 0;
    for (const bool quiet : hushed) inside = std::max(inside, run = quiet ? run + 1 : 0);
    const auto loud = std::ranges::find(hushed, false);
    if (loud == hushed.end()) return {hushed.size(), hushed.size()};
    const auto lastLoud = std::ranges::find(hushed.rbegin(), hushed.rend(), false);
    return {inside, static_cast<size_t>((loud - hushed.begin()) + (lastLoud - hushed.rbegin()))};
}

TEST(ShippedSound, EverySoundIsHeardUnclippedAtAnEvenLevelAndEveryLoopRunsOnWithoutAGap) {
    const std::vector<Order> orders = shippedOrders();
    ASSERT_GT(orders.size(), 100u);
    std::map<Order::Kind, std::pair<double, double>> range;
    for (const Order& order : orders) {
        SCOPED_TRACE(order.path);
        const Audio audio = decode(assets / order.path);
        ASSERT_GT(audio.frames(), toFrames(0.05));

        // Lossy coding may overshoot the baker's ceiling by a little, but never reaches full scale.
        EXPECT_LT(peakDecibels(audio), -1.0);
        const double heard = loudness(audio);
        EXPECT_GT(heard, -36.0);
        auto& [quietest, loudest] = range.try_emplace(order.kind, heard, heard).first->second;
        quietest = std::min(quietest, heard);
        loudest = std::max(loudest, heard);

        if (order.loops) {
            for (const Samples& channel : audio.channels) {
                const auto [inside, seam] = steps(channel);
                EXPECT_LE(seam, inside) << "the loop clicks where it starts again";
            }
            const auto [longest, seam] = hushes(audio, heard);
            EXPECT_LE(seam, std::max<size_t>(longest, 2)) << "the loop falls silent where it starts again";
        }
    }
    // Sounds of one kind stand within a few decibels of each other, apart from the softer beds under them.
    for (const auto& [kind, loudness] : range) {
        EXPECT_LT(loudness.second - loudness.first, 14.0) << fmt::format(
            "kind {}: {:.1f} to {:.1f} dB", static_cast<int>(kind), loudness.first, loudness.second);
    }
}

}  // namespace
}  // namespace bake::sound
