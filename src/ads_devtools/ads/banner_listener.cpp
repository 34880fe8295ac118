/*
 * Keeps components in step with the small banner by passing on its pixel size and screen anchor
 * whenever banner or ad events arrive. One such component turns these into a box collider in world
 * space.
 */
#include "ads_devtools/ads/banner_listener.h"

#include "ads_devtools/ads/ads_manager.h"
#include "engine/render/screen.h"
#include "services/ui/get_screen.h"

namespace KUZ::ADS::Core {

void BannerListener::UpdateBannerPanel() {
    if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, GetAnchor(BannerPosition::BottomCenter));
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerListener::OnEnable() {
    // Catches up with changes missed while the component was disabled, when it was not subscribed.
    UpdateBannerPanel();
    AdsManager::OnAdsEnabled += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerHidden += {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown += {this, &BannerListener::UpdateBannerPanel};
}

void BannerListener::OnDisable() {
    AdsManager::OnAdsEnabled -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerHidden -= {this, &BannerListener::UpdateBannerPanel};
    AdsManager::OnBannerShown -= {this, &BannerListener::UpdateBannerPanel};
}

void BannerPannelCollider::OnCreate() {
    collider2d = Get<BoxCollider>();
    mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
    if (!collider2d) return;
    const auto inWorld = [&](Vec2 pixel) { return mainCamera ? mainCamera->ScreenToWorld(pixel).XY() : Vec2(); };
    // Subtracting the converted origin removes the camera's position and leaves a pure size.
    const Vec2 worldSize = inWorld(size) - inWorld({});
    // The margin is taken from the height for both sides: at 0.2, a 6 by 1 banner gives 6.2 by
    // 1.2.
    collider2d->size = worldSize + Vec2(1, 1) * (margin * worldSize.y);
    // From the anchor into the screen.
    collider2d->offset = collider2d->size * (Vec2(0.5f, 0.5f) - anchor);
    Owner().SetPosition(inWorld(anchor * Screen::Size()));
}

}  // namespace KUZ::ADS::Core
