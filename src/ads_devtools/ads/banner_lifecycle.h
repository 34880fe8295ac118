// Whether and where the small banner shows: by scene, and never during a fade or under a panel.
#pragma once

#include "ads_devtools/ads/ads_manager.h"
#include "services/core/service_fade.h"
#include "services/ui/ordered_views.h"

namespace KUZ::ADS {
namespace Core {

class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    /// Makes it the one that drives the banner, from the next frame on. It lives for the rest of the run.
    static void Install(std::unique_ptr<BaseBannerLifecycle> lifecycle);

    /// Governs the next refresh only.
    void OverrideSettings(std::optional<bool> visible, BannerPosition pos);
    /// The banner has one size, so this does nothing.
    void OverrideSettings(std::optional<bool> /*visible*/, BannerPosition /*pos*/, BannerSize /*size*/) {}
    void ResetOverride();
    void RefreshForCurrentScene();

    void Show();
    void Hide();
    bool IsVisible() const { return visible_now; }
    /// Wanted, though perhaps covered.
    bool ShouldVisible() const { return should_visible; }

    bool IsVisible(const std::string& scene) const;
    /// With no scene, where the banner is now.
    BannerPosition GetPosition(const std::string& scene = {}) const;

    /// Lifecycles of one class count as one view.
    bool Equals(const IOrderedView& other) const override { return typeid(other) == typeid(*this); }
    std::size_t GetHashCode() const { return typeid(*this).hash_code(); }
    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override { RefreshForCurrentScene(); }
    void OnVisibilityChanged(bool visible) override;

    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;
    virtual bool IsInternalEnabled() const = 0;
    virtual bool IsVisibleOnScene(const std::string& scene) const = 0;
    /// Below every other view.
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual BannerPosition GetPositionOnScene(const std::string& /*scene*/) const {
        return BannerPosition::BottomCenter;
    }

private:
    void Note(std::string_view text) const;

    std::optional<bool> allow_next_show;
    BannerPosition next_show_pos = BannerPosition::Undefined;
    bool visible_now = false;
    bool should_visible = false;
};

/// Shows the banner of `AdsManager` in every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    void InternalShow() override;
    void InternalHide() override;
    bool IsInternalEnabled() const override;
    bool IsVisibleOnScene(const std::string& /*scene*/) const override { return true; }
};

}  // namespace Core

/// This game's rules.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
public:
    static void StaticAwake();

    SmallBannerLifecycle();

    bool IsVisibleOnScene(const std::string& scene) const override { return !not_allowed_scenes.contains(scene); }
    BannerPosition GetPositionOnScene(const std::string& scene) const override;

private:
    SceneNames not_allowed_scenes;
    std::map<std::string, BannerPosition> position_override_scenes;
};

}  // namespace KUZ::ADS
