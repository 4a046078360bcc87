/*
 * Plays one piece of music and up to 32 effects at once through SDL_mixer. Both kinds of sound
 * come from one loader that keeps them by path, so a later request finds them ready. An effect's
 * handle is a running number noted on its channel; once another effect takes the channel, the old
 * handle is no longer found. The game's own pause and the suspension are separate flags, and music
 * sounds only when neither is set.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kForever = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44'100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // Shutting the subsystem down may replace the error text, so it is copied first and put back
    // for the caller to log.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetError("%s", reason.c_str());
    return false;
}

int toMixer(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

AudioEngine::AudioEngine(FileUtils& files) : m_files(files), m_isOpen(openDevice()) {
    if (!m_isOpen) {
        // Mixing into the void keeps every effect's length, and so the game's behaviour, the same.
        log("no audio device ({}); playing in silence", SDL_GetError());
        // The override priority wins even over a driver named in the environment. The hint is
        // reset below, so it governs this one attempt.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        m_isOpen = openDevice();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (m_isOpen) Mix_AllocateChannels(static_cast<int>(m_channels.size()));
    setMusicVolume(1);
}

AudioEngine::~AudioEngine() {
    if (!m_isOpen) return;
    // Sounds have to be freed while the mixer is still open; the members' own destructors would
    // run too late.
    m_musics.clear();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The returned pointer is borrowed and lasts until its entry leaves the map. A failure is not
// kept, so the next request tries the file again.
template <typename Sound>
Sound* AudioEngine::load(std::map<std::string, std::shared_ptr<Sound>>& loaded, const std::string& path,
                         Sound* (*open)(const char*), void (*free)(Sound*)) {
    if (path.empty() || !m_isOpen) return nullptr;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();

    const auto file = m_files.find(path);
    Sound* sound = file ? open(file->c_str()) : nullptr;
    if (sound) {
        loaded[path].reset(sound, free);
    } else {
        m_files.reportMissing(path, file ? Mix_GetError() : "there is no such file");
    }
    return sound;
}

Mix_Music* AudioEngine::musicFor(const std::string& path) {
    return load(m_musics, path, Mix_LoadMUS, Mix_FreeMusic);
}

Mix_Chunk* AudioEngine::effectFor(const std::string& path) {
    return load(m_effects, path, Mix_LoadWAV, Mix_FreeChunk);
}

void AudioEngine::preloadMusic(const std::string& path) {
    musicFor(path);
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    // This frees the current piece even when the same path is asked for again, so a restart loads
    // it anew.
    stopMusic();
    Mix_Music* music = musicFor(path);
    if (!music || Mix_PlayMusic(music, loop ? kForever : 0) != 0) return;
    // Set only once playing has begun, so after a failure no music is current.
    m_music = path;
    // Music started during a suspension must wait for its end.
    applyMusicPause();
}

void AudioEngine::stopMusic() {
    m_musics.erase(m_music);  // freeing it stops it
    m_music.clear();
    m_isMusicPaused = false;
}

void AudioEngine::pauseMusic() {
    m_isMusicPaused = true;
    applyMusicPause();
}

void AudioEngine::resumeMusic() {
    m_isMusicPaused = false;
    applyMusicPause();
}

void AudioEngine::applyMusicPause() const {
    // If the game pauses and the application is then suspended and brought back, the music stays
    // paused.
    if (m_isOpen) m_isMusicPaused || m_isSuspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

std::optional<std::string> AudioEngine::currentMusic() const {
    // A piece that ran to its end leaves its path behind, so the mixer is asked too; it counts
    // paused music as playing.
    return !m_music.empty() && Mix_PlayingMusic() ? std::optional(m_music) : std::nullopt;
}

EffectHandle AudioEngine::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* effect = effectFor(path);
    if (!effect) return EffectHandle::None;
    const int channel = leastNeededChannel();
    if (Mix_PlayChannel(channel, effect, loop ? kForever : 0) < 0) return EffectHandle::None;
    // Pausing reaches only what plays at that moment, so an effect started during a suspension is
    // paused by itself.
    if (m_isSuspended) Mix_Pause(channel);

    // Counting up first makes the first handle 1, as 0 stands for none.
    const EffectHandle handle{++m_effectsStarted};
    m_channels[channel] = {handle, loop};
    if (onEffectStarted) onEffectStarted(path);
    return handle;
}

// A silent channel if there is one; otherwise the oldest effect gives way, a loop last of all.
int AudioEngine::leastNeededChannel() const {
    // Tuples compare from left to right and false comes before true. If every channel plays, a
    // single effect with handle 7 gives way before a loop with handle 3. The channel must come by
    // reference, since its index is worked out from its address.
    const auto need = [&](const Channel& channel) {
        const bool plays = Mix_Playing(static_cast<int>(&channel - m_channels.data())) != 0;
        return std::tuple(plays, channel.loops, channel.handle);
    };
    return static_cast<int>(std::ranges::min_element(m_channels, {}, need) - m_channels.begin());
}

std::optional<int> AudioEngine::channelOf(EffectHandle handle) const {
    const auto channel = std::ranges::find(m_channels, handle, &Channel::handle);
    // Channels not yet used hold None too, so the search alone would match one of them.
    if (handle == EffectHandle::None || channel == m_channels.end()) return std::nullopt;
    return static_cast<int>(channel - m_channels.begin());
}

void AudioEngine::stopEffect(EffectHandle handle) {
    if (const auto channel = channelOf(handle)) Mix_HaltChannel(*channel);
}

void AudioEngine::stopAllEffects() {
    if (m_isOpen) Mix_HaltChannel(kAllChannels);
}

bool AudioEngine::isEffectPlaying(EffectHandle handle) const {
    const auto channel = channelOf(handle);
    // A handle stays on its channel after the effect has ended.
    return channel && Mix_Playing(*channel);
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0F, 1.0F);
    if (m_isOpen) Mix_VolumeMusic(toMixer(m_musicVolume));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0F, 1.0F);
    // The volume belongs to the channels, so effects started later get it as well.
    if (m_isOpen) Mix_Volume(kAllChannels, toMixer(m_effectsVolume));
}

void AudioEngine::setSuspended(bool suspended) {
    m_isSuspended = suspended;
    applyMusicPause();
    if (m_isOpen) suspended ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

}  // namespace engine
