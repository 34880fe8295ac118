// Where the ads and the other services meet, so that neither needs the other.
#pragma once

#include "services/core/safe_event.h"

namespace KUZ {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags flags) {
    return static_cast<AdTypeFlags>(~static_cast<int>(flags)) & AdTypeFlags::Everything;
}
constexpr bool HasFlag(AdTypeFlags flags, AdTypeFlags wanted) {
    return (flags & wanted) == wanted;
}

class AdsInterop {
public:
    /// Sets the limits, and returns the types that they and the stored choice leave enabled.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    /// Always holds the minimum, and nothing else that is unsupported. A change is stored.
    static AdTypeFlags enabledAds();
    static void SetEnabledAds(AdTypeFlags ads);
    static AdTypeFlags supportedAds();
    static void SetSupportedAds(AdTypeFlags ads);
    static AdTypeFlags minimumAds();
    static void SetMinimumAds(AdTypeFlags ads);
    /// Whether interstitials are enabled and this is a phone or tablet.
    static bool AllowAdditionalAd();

    static void SetMuteSounds(bool mute);

    static bool isFullscreenAdVisible();
    /// Raises its event even when nothing changes: whoever waits for an ad that never showed must hear of its end.
    static void SetFullscreenAdVisible(bool visible);

    static inline StaticSafeEvent<AdTypeFlags> OnEnabledAdsChanged;
    static inline StaticSafeEvent<bool> OnMuteSoundsChanged;
    static inline StaticSafeEvent<bool> OnFullscreenAdVisibilityChanged;
};

}  // namespace KUZ
