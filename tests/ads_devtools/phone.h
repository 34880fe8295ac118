// The whole game as on a phone.
#pragma once

#include "ads_devtools/ads/ads_manager.h"
#include "support/game.h"

namespace support {

class Phone : public Game {
public:
    /// Runs until the ads service has started and loaded. `ads` is laid over the ads settings.
    explicit Phone(GameOptions options = {}, const std::string& ads = "interstitial_interval: 0")
        : Game(OnAndroid(std::move(options), ads)) {
        RunFor(6);
    }

    /// Changes scene as the game does, until the screen is clear again.
    bool Visit(const std::string& scene) {
        KUZ::SceneLoaderBase::SwitchToScene(scene);
        const bool arrived = RunUntilScene(scene, 2);
        RunFor(1.2);
        return arrived;
    }

    int Shown(const std::string& ad) const { return static_cast<int>(std::ranges::count(Traced("ad"), ad)); }

private:
    static GameOptions OnAndroid(GameOptions options, const std::string& ads) {
        options.settings += "\nplatform: android\nads: {" + ads + "}";
        return options;
    }
};

}  // namespace support
