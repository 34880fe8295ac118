// An ads service that needs no network: it shows the game's own pictures, and can be told to be unreliable.
#pragma once

#include "ads_devtools/mediation/mediation.h"

namespace KUZ {

class LocalMediation final : public MediationService {
public:
    enum class Supply {
        Normal,
        Slow,     ///< an ad takes 20 s to load
        Empty,    ///< no ad loads, which leaves only the last page
        Failing,  ///< ads load, but fail to show
    };

    /// Throws when the run uses another service.
    static LocalMediation& Current() { return dynamic_cast<LocalMediation&>(MediationService::Current()); }

    LocalMediation();

    std::string Name() const override { return "HouseAds"; }
    std::string Version() const override { return "1.0"; }
    Ref<MediationManager> Connect(const MediationRequest& request) override;
    void RestartInterval() override { _intervalStart = Time::RealNow(); }
    void CheckSetUp() const override;
    bool HasSceneBanner() const override;

    bool HasIntervalPassed() const { return Time::RealNow() >= _intervalStart + options.interstitialInterval; }

    Supply supply;

private:
    std::map<std::string, Ref<MediationManager>> _managers;
    double _intervalStart = 0;
};

/// Shows the banner for as long as it is enabled, whatever the game's rules for the scene.
class SceneBanner final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("position", &SceneBanner::position); }

    BannerPosition position = BannerPosition::BottomCenter;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<MediationManager> _manager;
};

}  // namespace KUZ
