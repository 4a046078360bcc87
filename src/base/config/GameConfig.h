#pragma once

#include <ctime>

#include "base/Run.h"
#include "base/config/ConfigCSV.h"

namespace base {

class GameConfig : public Singleton<GameConfig> {
public:
    GameConfig() : Singleton(accessError("GameConfig")) {}

    /// Loads the screens' modules, and gives the alias of the one to begin with.
    std::string getEnterScene();
    void configDebug();
    /// The last six digits of the time, backwards, so that two starts a second apart are far apart.
    static uint32_t seedFrom(std::time_t time);
    /// The run's own seed if it was given one, so that a scripted run plays alike every time; else
    /// `fromTime`.
    static uint32_t seedOr(uint32_t fromTime);
    /// Seeds the random numbers with the time itself, unless the run has its own seed.
    static void seedFromClock();

    /// Picks the loading art.
    std::string studio() const { return "KVO"; }
    /// Nothing for a studio that is not one of the sister studios.
    std::optional<std::string> getFaceBookUrl(const std::optional<std::string>& code = std::nullopt) const;

    float musicVolume() const { return 0.5F; }
    float effectsVolume() const { return 1; }

    /// The build's identifiers, read on first use.
    const ConfigCSV& configCSV();

    bool DebugNoLoadingAdvertisement = false;
    bool DebugNoStory = false;

private:
    std::string loadEnterModule(const std::string& chosen);

    std::optional<ConfigCSV> m_csv;
};

inline GameConfig& config_game() {
    return GameConfig::getInstance();
}

}  // namespace base
