#include "ads_devtools/mediation/mediation.h"

#include "engine/application.h"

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
    const Data ads = Application::Settings()["ads"];
    MediationRequest request{.managerIds = ads["manager_ids"].As<std::vector<std::string>>()};
    for (const AdFormat format : ads["formats"].As<std::vector<AdFormat>>()) {
        request.allowedFormats = request.allowedFormats | FlagOf(format);
    }
    return request;
}

MediationService::MediationService() {
    const Data ads = Application::Settings()["ads"];
    options.debug = ads["debug"].As<bool>();
    options.interstitialInterval = ads["interstitial_interval"].As<int>();
    options.bannerRefreshInterval = ads["banner_refresh_interval"].As<int>();
}

}  // namespace KUZ
