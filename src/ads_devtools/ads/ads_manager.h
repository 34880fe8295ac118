// The one way in which the game asks for ads. At most one full-screen ad shows at a time.
#pragma once

#include "ads_devtools/mediation/mediation.h"

namespace KUZ {

namespace ADS::Core {
class BaseBannerLifecycle;
}

class AdsManager {
public:
    class PauseSceneLoadingToConsent;

    /// The start-up hook: creates the managers after five seconds.
    static void AwakeManager();
    /// Where that fails, the game runs without ads.
    static void CreateManager();

    /// Empty until they are created. `promo` exists only while every format is switched off.
    static Ref<MediationManager> current();
    static Ref<MediationManager> promo();

    // Full-screen ads.

    static bool Show(AdFormat type);
    /// When no ad can be shown, these raise their closed event in the next frame, so nobody waits for ever.
    static void ShowInterstitial() { ShowInterstitial(false); }
    static bool ShowInterstitial(bool ignore_delay);
    static bool ShowRewardedVideoAd(bool ignore_delay = false);
    /// Calls back once. While another ad shows, the outcome is that ad's.
    static bool TryShowRewardedVideoAd(Callback<> successful, Callback<> fail, bool successOnDisabled, bool not_used);
    static void ShowRewardedAd(Callback<> success, Callback<> fail) {
        TryShowRewardedVideoAd(std::move(success), std::move(fail), true, false);
    }
    /// Despite its name it never falls back on an interstitial.
    static bool ShowRewardedElseInterAd(Callback<> successful, Callback<> fail, bool successOnDisabled) {
        return TryShowRewardedVideoAd(std::move(successful), std::move(fail), successOnDisabled, false);
    }

    /// The pause between interstitials is the service's own; the game can only restart it.
    static void ResetLastInterstitialTime();
    static bool IsInterDelayPassed() { return true; }
    static float GetInterDelayLeft() { return 0; }
    static void SetInterDelayDone() {}

    static bool IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::enabledAds(), types); }
    static bool IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }
    static bool IsAdsProcessing(AdFormat format);
    /// While rewarded ads are off, the reward needs none and is always ready.
    static bool IsAdReady(AdFormat format);
    static bool IsInterstitialReady() { return IsAdReady(AdFormat::Interstitial); }
    static bool IsRewardedReady() { return IsAdReady(AdFormat::Rewarded); }
    /// Neither tells the formats apart.
    static bool IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }
    static bool IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }
    static std::string GetInfoLastActiveAd(AdFormat format);

    // The small banner.

    /// A plain one is made on first use, until another is installed.
    static Ref<ADS::Core::BaseBannerLifecycle> smallBannerLifecycle();
    static void ShowSmallBanner(BannerPosition ad_pos);
    static void HideSmallBanner();
    static void RefreshSmallBannerForCurrentScene();
    static void RefreshSmallBanner(BannerPosition ad_pos, BannerSize /*ad_size*/ = BannerSize::Standard) {
        SetBannerPosition(ad_pos);
    }
    /// Kept for the manager while there is none.
    static void SetBannerPosition(BannerPosition position);
    static bool GetBannerVisible();
    static Vec2 GetBannerSizeInPX();
    static BannerPosition GetAdPos();
    static BannerSize GetAdSize();

    static inline StaticSafeEvent<bool> OnAdsEnabled;
    static inline StaticSafeEvent<> OnBannerShown;
    static inline StaticSafeEvent<> OnBannerHidden;
    static inline StaticSafeEvent<> OnInterstitialShown;
    static inline StaticSafeEvent<> OnInterstitialClosed;
    static inline StaticSafeEvent<> OnRewardedShown;
    static inline StaticSafeEvent<> OnRewardedClosed;
    static inline StaticSafeEvent<> OnRewardedComplete;
    static inline auto& OnEnabledAdsChanged = AdsInterop::OnEnabledAdsChanged;

    /// Written only in the service's debug mode.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

private:
    friend class ADS::Core::BaseBannerLifecycle;

    static inline RunState<Ref<ADS::Core::BaseBannerLifecycle>> small_banner_lifecycle;
};

/// Holds a transition until a consent dialogue has its answer, and then creates the managers.
class AdsManager::PauseSceneLoadingToConsent final : public ILoadable {
public:
    std::string identifier() const override { return "UserConsentDialog"; }
    bool isDone() const override { return _isDone; }
    float progress() const override { return 0.2f; }
    Routine GetEnumerator() override;
    void Dispose() override {}

    void OnConsent();

private:
    bool _isDone = false;
};

/// The older names of the same calls. The extra arguments mean nothing.
class ManagerGoogle final : public AdsManager {
public:
    static bool Show(AdFormat format, int /*network*/) { return AdsManager::Show(format); }
    static bool IsAdmobEnabled() { return IsAdsEnabled(); }
    static void HideSmallBanner(bool) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool, BannerPosition ad_pos) { AdsManager::ShowSmallBanner(ad_pos); }
    static bool ShowInterstitial(bool, bool) { return AdsManager::ShowInterstitial(false); }
    static void ShowFullscreenBanner(bool, bool) { AdsManager::ShowInterstitial(); }
    static bool ShowRewardedVideoAd(bool, bool) { return AdsManager::ShowRewardedVideoAd(false); }
};

}  // namespace KUZ
