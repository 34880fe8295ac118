// What the game asks of an ads service. Every event of it arrives in a later frame than the call that caused it.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "services/platform/ads_interop.h"
#include "services/scenes/scene_loader.h"

namespace KUZ {

enum class AdFormat { Banner, Interstitial, Rewarded };
inline constexpr std::array AdFormats = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

constexpr AdTypeFlags FlagOf(AdFormat format) {
    return static_cast<AdTypeFlags>(1 << static_cast<int>(format));
}

enum class BannerSize { Standard = 1 };

/// The corner or edge of the screen that a banner hangs on, from (0, 0) at the lower left to (1, 1).
Vec2 AnchorOf(BannerPosition position);

/// The card that promotes another of the maker's games when there is no paid ad.
struct LastPageContent {
    std::string headline;
    std::string adText;
    std::string destinationURL;
    std::string imageURL;
    std::string iconURL;

    bool operator==(const LastPageContent&) const = default;
};

/// Loads and shows the ads of one manager id.
class MediationManager {
public:
    virtual ~MediationManager() = default;

    virtual bool IsReady(AdFormat format) const = 0;
    /// A full-screen ad ends in exactly one of `Closed` and `ShowFailed`. A banner shows as soon as there is one.
    virtual void Show(AdFormat format) = 0;
    virtual void HideBanner() = 0;

    virtual bool Serves(AdFormat format) const = 0;
    virtual void SetServed(AdFormat format, bool served) = 0;
    /// Where the last ad of the format came from; empty until one has shown.
    virtual std::string LastSource(AdFormat format) const = 0;
    virtual bool ShowsTestAds() const = 0;
    virtual void OpenDebugger() = 0;

    virtual BannerPosition GetBannerPosition() const = 0;
    /// `Undefined` leaves the banner where it is.
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual BannerSize GetBannerSize() const = 0;
    virtual Vec2 BannerPixels() const = 0;

    LastPageContent lastPage;

    Event<AdFormat> Loaded;
    Event<AdFormat, const std::string&> LoadFailed;
    Event<AdFormat> Shown;
    Event<AdFormat, const std::string&> ShowFailed;
    Event<AdFormat> Clicked;
    /// A rewarded ad has been watched to its end.
    Event<AdFormat> Completed;
    /// Also when the banner is hidden.
    Event<AdFormat> Closed;
};

/// The manager that is wanted. `FromSettings` asks for the first of the project's.
struct MediationRequest {
    static MediationRequest FromSettings();

    std::vector<std::string> managerIds;
    AdTypeFlags allowedFormats = AdTypeFlags::None;
    int managerIndex = 0;
    /// Unset, a new manager serves all that is allowed, and one that exists stays as it is.
    std::optional<AdTypeFlags> formats;
    /// Settings that are passed on to the ad networks.
    std::map<std::string, std::string> extras;
};

class AdsNotSupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MediationService {
public:
    enum class Consent { Unknown, Given, Denied };
    enum class Audience { Everyone, Children };
    enum class Loading { Automatic, OnRequest };

    struct Options {
        Consent consent = Consent::Unknown;
        bool optedOutOfSale = false;
        Audience audience = Audience::Children;
        Loading loading = Loading::Automatic;
        bool eventsOnMainThread = false;
        bool collectsAnalytics = false;
        bool interstitialsForCheapVideo = false;
        bool muted = false;
        bool debug = false;
        /// In seconds.
        int interstitialInterval = 0;
        int bannerRefreshInterval = 0;
    };

    /// The service of this run, which the layer chooses as it registers.
    static MediationService& Current() { return **_current; }
    static void Use(std::unique_ptr<MediationService> service) { *_current = std::move(service); }

    /// Takes its first options from the project settings.
    MediationService();
    virtual ~MediationService() = default;

    virtual std::string Name() const = 0;
    virtual std::string Version() const = 0;
    /// Gives the same manager for the same id. Throws, and `AdsNotSupported` where the platform has no ads.
    virtual Ref<MediationManager> Connect(const MediationRequest& request) = 0;
    /// Counts the pause between two interstitials from now.
    virtual void RestartInterval() = 0;
    /// Logs what is amiss with the project's ads settings.
    virtual void CheckSetUp() const = 0;
    /// Whether a component of the service's own drives the banner in this scene.
    virtual bool HasSceneBanner() const = 0;

    Options options;

private:
    static inline RunState<std::unique_ptr<MediationService>> _current;
};

}  // namespace KUZ
