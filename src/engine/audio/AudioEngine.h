#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the mixer library's own name

namespace engine {

class FileUtils;

/// Names one playing of an effect. Stopping an effect that has ended, or the empty handle, does nothing.
enum class EffectHandle : uint64_t { None = 0 };

/// One piece of music and any number of effects. An empty path plays nothing, and neither does a file that is
/// missing or damaged. Without an audio device all of it works, in silence.
class AudioEngine {
public:
    explicit AudioEngine(FileUtils& files);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop = true);
    /// Also frees the music's data.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The music that plays or is paused.
    std::optional<std::string> currentMusic() const;

    void preloadEffect(const std::string& path) { effectFor(path); }
    EffectHandle playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectHandle handle);
    void stopAllEffects();
    bool isEffectPlaying(EffectHandle handle) const;

    /// From 0 to 1. They also reach what is already playing.
    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    /// Holds all sound while the application is in the background, apart from the game's own pausing.
    void setSuspended(bool suspended);

    /// Told of every effect that starts.
    std::function<void(const std::string& path)> onEffectStarted;

private:
    struct Channel {
        EffectHandle handle = EffectHandle::None;
        bool loops = false;
    };

    _Mix_Music* musicFor(const std::string& path);
    Mix_Chunk* effectFor(const std::string& path);
    template <typename Sound>
    Sound* load(std::map<std::string, std::shared_ptr<Sound>>& loaded, const std::string& path,
                Sound* (*open)(const char*), void (*free)(Sound*));
    std::optional<int> channelOf(EffectHandle handle) const;
    int leastNeededChannel() const;
    void applyMusicPause() const;

    FileUtils& m_files;
    bool m_isOpen = false;
    std::map<std::string, std::shared_ptr<_Mix_Music>> m_musics;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> m_effects;
    std::array<Channel, 32> m_channels;
    uint64_t m_effectsStarted = 0;
    std::string m_music;
    bool m_isMusicPaused = false;
    bool m_isSuspended = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

}  // namespace engine
