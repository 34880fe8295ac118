// Components that follow the small banner.
#pragma once

#include "ads_devtools/mediation/mediation.h"
#include "engine/physics/collider.h"

namespace KUZ::ADS::Core {

class BannerListener : public Component {
public:
    static Vec2 GetAnchor(BannerPosition position) { return AnchorOf(position); }

    void UpdateBannerPanel();

protected:
    /// `size` is in pixels, and zero while the banner is hidden.
    virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}
    void OnEnable() override;
    void OnDisable() override;
};

/// Fits its object's box collider over the banner, to keep things from sliding behind it.
class BannerPannelCollider final : public BannerListener {
public:
    static void Describe(Schema& schema) { schema.Field("margin", &BannerPannelCollider::margin); }

    /// Added to width and height, as a share of the banner's height.
    float margin = 0.2f;

private:
    void OnCreate() override;
    void BannerUpdated(Vec2 size, Vec2 anchor) override;

    Ref<BoxCollider> collider2d;
    Ref<Camera> mainCamera;
};

}  // namespace KUZ::ADS::Core
