/*
 * Turns the project's ads settings into the values that a service and its managers work with, and
 * a banner position into the point it hangs from.
 */
#include "ads_devtools/mediation/mediation.h"

#include "ads_devtools/settings_file.h"

namespace KUZ {

Vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter: return {0.5f, 1};
        case BannerPosition::TopLeft: return {0, 1};
        case BannerPosition::TopRight: return {1, 1};
        case BannerPosition::BottomCenter: return {0.5f, 0};
        case BannerPosition::BottomRight: return {1, 0};
        default: return {};
    }
}

MediationRequest MediationRequest::FromSettings() {
    const AdsSettings ads = AdsSettings::Current();
    MediationRequest request{.managerIds = ads.manager_ids};
    for (const AdFormat format : ads.formats) {
        // One bit for each format: Banner and Rewarded give 1 | 4 = 5. A format listed twice
        // changes nothing.
        request.allowedFormats = request.allowedFormats | FlagOf(format);
    }
    return request;
}

MediationService::MediationService() {
    const AdsSettings ads = AdsSettings::Current();
    options.debug = ads.debug;
    options.interstitialInterval = ads.interstitial_interval;
    options.bannerRefreshInterval = ads.banner_refresh_interval;
}

}  // namespace KUZ
