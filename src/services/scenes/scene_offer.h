// Offers: what may happen between two scenes while the screen is dark.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/script.h"

namespace KUZ {

using SceneNames = std::set<std::string>;

enum class OfferReply {
    Skipped,
    ShownNoAds,   ///< the transition now leads to the offer's own scene
    ShowWithAds,  ///< a full-screen ad is showing, and the transition waits for it
};

class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer can never act, and is not registered.
    virtual bool IsEmpty() = 0;
    /// False drops the offer from the registry.
    virtual bool IsValid() = 0;
    /// Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// The scene that the offer redirects to, if any.
    virtual std::string OfferScene() const { return {}; }
};

/// The classes of which the loader makes one offer each when it first needs them.
/// A layer marks its own as it registers: `InitializeSceneOfferAttribute::Mark<RateMeOffer>()`.
struct InitializeSceneOfferAttribute {
    template <std::derived_from<ISceneOffer> T>
    static void Mark() {
        marked->push_back([] { return std::make_shared<T>(); });
    }

    static inline RunState<std::vector<std::function<std::shared_ptr<ISceneOffer>()>>> marked;
};

/// An offer that takes the player to its own scene after one of those in `ScenesList`.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    std::string OfferScene() const override = 0;
    bool IsValid() override { return true; }
    bool IsEmpty() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    virtual bool CanBeShown(const std::string& current_scene);
    /// Game seconds between the end of one showing and the next.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    bool IsDelayShowPassed(const std::string& current_scene);

    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    /// For the offer's scene to call when it is done.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    static std::string target_scene();

    double last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

class SceneOfferExtension {
public:
    /// Hands back to the running transition, or else goes on to the scene that the offer put aside.
    static void CompleteOffer(ISceneOffer& offer);
};

/// Keeps the device awake in the scenes of `ScenesList`.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    int priority() const override { return 80; }
    bool IsEmpty() override;
    bool IsValid() override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

    /// True keeps the device awake in every scene.
    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
    static void SetSleepTimeout(bool neverSleep);
};

}  // namespace KUZ
