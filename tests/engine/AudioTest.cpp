/*
 * Plays sounds through the real mixer and measures what comes out. steady writes files of one
 * constant level, and Ear reads the level of the finished mix, so a sum such as 1100 tells which
 * sounds are playing. The mixer runs on its own thread, so a check first waits for fresh buffers.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>

#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;

/// Listens to what the mixer really sends to the device.
class Ear {
public:
    Ear() { Mix_SetPostMix(hear, this); }
    // Unhooks the callback before the mutex and the condition it uses are destroyed.
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    /// The level of the sound that is mixed from now on, after `buffers` of about 23 ms.
    int level(int buffers = 2) {
        std::unique_lock lock(m_mutex);
        // Counts from the present buffer. The next one may have been begun before the caller's
        // last change, so the default waits for two.
        const int awaited = m_buffers + buffers;
        m_heard.wait(lock, [&] { return m_buffers >= awaited; });
        return m_level;
    }

private:
    static void hear(void* self, Uint8* stream, int) {
        auto& ear = *static_cast<Ear*>(self);
        const std::lock_guard lock(ear.m_mutex);
        ear.m_level = reinterpret_cast<int16_t*>(stream)[0];
        ++ear.m_buffers;
        ear.m_heard.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_heard;
    int m_buffers = 0;
    int m_level = 0;
};

/// A WAV file of 50 ms at one steady level, so that a mix of several can be read off a single sample.
std::string steady(const TempFolder& folder, int16_t level) {
    const auto bytes = [](auto value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    std::string samples;
    // 2205 frames at 44,100 Hz are 50 ms, with two samples to a frame.
    for (int i = 0; i < 2 * 2205; ++i) samples += bytes(level);
    const auto size = static_cast<uint32_t>(samples.size());
    // The types of the arguments set the field widths: an int fills four bytes, an int16_t two. 36
    // is what the header holds after the size field: 4 for WAVE, 24 for the format chunk and 8 for
    // the start of the data chunk.
    return folder.write(std::to_string(level) + ".wav",
                        "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(16) + bytes(int16_t{1}) +
                            bytes(int16_t{2}) + bytes(44'100) + bytes(44'100 * 4) + bytes(int16_t{4}) +
                            bytes(int16_t{16}) + "data" + bytes(size) + samples);
}

struct Audio : OnStage {
    AudioEngine& audio = director.audio();
    // As a member it is destroyed before the stage in the base class, so the hook is gone before
    // the stage is torn down.
    Ear ear;
};

TEST_F(Audio, MusicLoopsPausesAndGivesWayToTheNext) {
    audio.playMusic(steady(folder, 1000));
    // Eight buffers last about 184 ms, longer than the 50 ms file, so the level is still there
    // only if the music loops.
    EXPECT_EQ(ear.level(8), 1000);
    audio.pauseMusic();
    EXPECT_EQ(ear.level(), 0);
    audio.resumeMusic();
    audio.setMusicVolume(0.5F);
    EXPECT_EQ(ear.level(), 500);

    audio.pauseMusic();
    const std::string next = steady(folder, 4000);
    audio.playMusic(next);
    // The new music plays although the old one was paused, and keeps the volume of 0.5: half of
    // 4000.
    EXPECT_EQ(ear.level(), 2000);
    EXPECT_EQ(audio.currentMusic(), next);
    audio.stopMusic();
    EXPECT_EQ(ear.level(), 0);
    EXPECT_EQ(audio.currentMusic(), std::nullopt);
}

TEST_F(Audio, AHandleStopsItsOwnEffectAndNoLaterOne) {
    const EffectHandle once = audio.playEffect(steady(folder, 1));
    EXPECT_EQ(ear.level(6), 0);
    const EffectHandle low = audio.playEffect(steady(folder, 100), true);
    audio.playEffect(steady(folder, 1000), true);
    // This effect ended long ago. Its handle must not stop a loop that started later, so the level
    // is still 100 + 1000.
    audio.stopEffect(once);
    EXPECT_EQ(ear.level(6), 1100);
    audio.stopEffect(low);
    EXPECT_EQ(ear.level(), 1000);

    audio.setEffectsVolume(0);
    audio.playEffect(steady(folder, 10), true);
    EXPECT_EQ(ear.level(), 0) << "muted, whether playing or new";
    audio.setEffectsVolume(1);
    EXPECT_EQ(ear.level(), 1010);
    audio.stopAllEffects();
    EXPECT_EQ(ear.level(), 0);
}

TEST_F(Audio, AFloodOfEffectsDoesNotCutALoop) {
    const EffectHandle shower = audio.playEffect(steady(folder, 100), true);
    const std::string click = steady(folder, 1);
    for (int i = 0; i < 200; ++i) ASSERT_NE(audio.playEffect(click), EffectHandle::None);
    EXPECT_TRUE(audio.isEffectPlaying(shower));
}

TEST_F(Audio, TheBackgroundIsSilentAndDoesNotUndoTheGamesOwnPause) {
    audio.playMusic(steady(folder, 1000));
    audio.playEffect(steady(folder, 100), true);
    host.enterBackground();
    EXPECT_EQ(ear.level(), 0);
    audio.pauseMusic();
    host.enterForeground();
    // Without the pause made in the background this would be 1100; only the effect may come back.
    EXPECT_EQ(ear.level(), 100);
}

TEST_F(Audio, PreloadedSoundsNeedTheirFileNoMore) {
    const std::string effect = steady(folder, 100);
    const std::string music = steady(folder, 1000);
    audio.preloadEffect(effect);
    audio.preloadMusic(music);
    std::filesystem::remove(effect);
    std::filesystem::remove(music);
    audio.playEffect(effect, true);
    audio.playMusic(music);
    EXPECT_EQ(ear.level(), 1100);
}

TEST_F(Audio, ABadSoundIsReportedAndAnEmptyPathIsNot) {
    const std::string damaged = folder.write("damaged.mp3", "not a sound at all");
    for (const std::string& path : {damaged, std::string("no/such.mp3"), std::string()}) {
        EXPECT_EQ(audio.playEffect(path), EffectHandle::None);
        audio.playMusic(path);
        EXPECT_EQ(audio.currentMusic(), std::nullopt);
    }
    // Both bad paths were tried as effect and as music, yet each is listed once; the empty one is
    // not listed at all.
    EXPECT_THAT(director.files().missing(), testing::UnorderedElementsAre(damaged, "no/such.mp3"));
}

TEST(NoAudioDevice, MeansSilenceAndNothingElse) {
    // The override priority makes this driver name win over one set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    const TempFolder folder;
    FileUtils files(folder.path(), folder.path());
    EXPECT_THAT(logOf([&] {
                    // Created inside logOf, so that a message from the constructor is caught too.
                    AudioEngine audio(files);
                    audio.playMusic(steady(folder, 1000));
                    EXPECT_TRUE(audio.currentMusic());
                    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect(steady(folder, 100), true)));
                }),
                testing::HasSubstr("no audio device"));
}

}  // namespace
