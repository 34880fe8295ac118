// Interstitials between two scenes.
#pragma once

#include "services/scenes/scene_offer.h"

namespace KUZ::ADS::Core {

/// Shows an interstitial after every scene but those of `ScenesList`. It is asked last of all offers.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene);
    virtual bool IsForceShow(const std::string& /*current_scene*/) { return false; }
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace KUZ::ADS::Core

namespace KUZ::ADS {

/// While ordinary interstitials are off, shows a promotional one after the scenes of `ScenesList`.
class PremiumInterAdBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return ScenesList().empty(); }
    bool IsValid() override { return true; }
    int priority() const override { return -290; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    virtual bool CanBeShown(const std::string& current_scene);
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace KUZ::ADS

namespace KUZ::SceneManagement {

/// In this game an ad follows only a task.
class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();

    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial;
};

}  // namespace KUZ::SceneManagement
