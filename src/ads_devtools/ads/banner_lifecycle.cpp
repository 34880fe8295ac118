/*
 * Turns the wish for a banner into showing or hiding it. A refresh picks visibility and position
 * from a one-time override or else from the scene, then calls `Show` or `Hide`. `Show` only
 * registers the lifecycle with `OrderedViewsManager`; the banner itself appears when
 * `OnVisibilityChanged` reports that no higher view covers it. `should_visible` keeps the wish and
 * `visible_now` the last state reported, so a covered banner can return.
 */
#include "ads_devtools/ads/banner_lifecycle.h"

#include "engine/core/strings.h"
#include "services/core/awake_static.h"
#include "services/core/next_frame_call.h"

namespace KUZ::ADS {
namespace Core {
namespace {

// Owns every installed lifecycle and never drops one. Growth of the vector moves the pointers but
// not the objects, so a `Ref` to a replaced lifecycle still has its target.
RunState<std::vector<std::unique_ptr<BaseBannerLifecycle>>> installed;

}  // namespace

void BaseBannerLifecycle::Install(std::unique_ptr<BaseBannerLifecycle> lifecycle) {
    // On the very first call this creates and installs the default lifecycle through a nested
    // `Install`, which the new one then replaces.
    ServiceFade::RemoveReceiver(AdsManager::smallBannerLifecycle());
    const Ref<BaseBannerLifecycle> added = installed->emplace_back(std::move(lifecycle)).get();
    *AdsManager::small_banner_lifecycle = added;
    ServiceFade::AddReceiver(added);
    added->Note("with system linked");
    NextFrameCall::Add({added, &BaseBannerLifecycle::RefreshForCurrentScene});
}

// An empty `visible` leaves visibility to the scene, and `Undefined` does the same for the
// position.
void BaseBannerLifecycle::OverrideSettings(std::optional<bool> visible, BannerPosition pos) {
    allow_next_show = visible;
    next_show_pos = pos;
    const std::string_view wish = visible ? engine::TrueOrFalse(*visible) : "undefined";
    Note(fmt::format("Set Behaviour overrides to Visible {} pos: {}", wish, EnumName(pos)));
}

void BaseBannerLifecycle::ResetOverride() {
    allow_next_show.reset();
    next_show_pos = BannerPosition::Undefined;
    Note("Reset behaviour overrides");
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    if (MediationService::Current().HasSceneBanner()) return Note("cannot refresh while the scene has its own banner");
    if (!IsInternalEnabled()) return;
    if (!Device::IsMobile() && !Utils::isEditor) return Note("Hidden because current runtime platform not supported!");

    const std::string scene = SceneLoader::GetCurrentSceneName();
    if (!IsVisible(scene)) {
        ResetOverride();
        return Hide();
    }
    // Read before `ResetOverride`, which would erase an overridden position. The early returns
    // above leave the override in place for a later refresh.
    const BannerPosition position = GetPosition(scene);
    Note(fmt::format("Visible on Scene {} with position {}", scene, EnumName(position)));
    ResetOverride();
    AdsManager::SetBannerPosition(position);
    Show();
}

void BaseBannerLifecycle::Show() {
    // Recorded even when the banner is disabled, so `ShouldVisible` reports the wish and not the
    // result.
    should_visible = true;
    if (!IsInternalEnabled()) return Note("Hidden because internal manager is disabled!");
    OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::Hide() {
    Note("Hidden by API");
    // Both flags fall before the view is removed, so that a visibility callback caused by the
    // removal is ignored.
    visible_now = false;
    should_visible = false;
    OrderedViewsManager::RemoveView(this);
    InternalHide();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
    // An override wins over the scene rules, even in the zero scene.
    if (allow_next_show) {
        if (!*allow_next_show) Note("Hidden because the behavior is overridden for the current one shown!");
        return *allow_next_show;
    }
    if (scene != SceneLoader::zero_scene && IsVisibleOnScene(scene)) return true;
    Note("Hidden because Scene " + scene + " in black list!");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
    if (next_show_pos != BannerPosition::Undefined) return next_show_pos;
    return scene.empty() && AdsManager::current() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    if (MediationService::Current().HasSceneBanner()) return Note("cannot hide while the scene has its own banner");
    Hide();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    // Passes on changes only. With `visible_now` false, a first report of true is stored and shows
    // the banner; a second true equals the stored value and stops here. While the banner is
    // unwanted, the report is not even stored.
    if (!should_visible || std::exchange(visible_now, visible) == visible) return;
    if (visible) return InternalShow();
    Note("Hidden because found view with higher order!");
    InternalHide();
}

void BaseBannerLifecycle::Note(std::string_view text) const {
    AdsManager::Log(fmt::format("{} {}", ShortTypeName(typeid(*this)), text));
}

void SmallBannerAdLifecycle::InternalShow() {
    if (!AdsManager::current()) return AdsManager::Log("Show banner failed: Internal manager not initialzied");
    AdsManager::current()->Show(AdFormat::Banner);
}

void SmallBannerAdLifecycle::InternalHide() {
    if (AdsManager::current()) AdsManager::current()->HideBanner();
}

bool SmallBannerAdLifecycle::IsInternalEnabled() const {
    // A replaced lifecycle stays alive but fails this test, so its `Show` and its refresh no
    // longer bring up the banner.
    if (AdsManager::smallBannerLifecycle().Id() != Id()) return false;
    if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
    AdsManager::Log("Show banner failed: Banner manager is disabled");
    return false;
}

}  // namespace Core

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done(typeid(SmallBannerLifecycle));
    Install(std::make_unique<SmallBannerLifecycle>());
}

SmallBannerLifecycle::SmallBannerLifecycle() {
    using enum Scenes;
    for (const Scenes scene :
         {RateMeScene, Flight, GameMap, Scanner, FindParcelsType3Inside, CutScene1_MorningAwake, IssuanceOfParcelsType1,
          IssuanceOfParcelsType2, IssuanceOfParcelsType3, QuadcopterDelivery3House_2}) {
        Utils::Add(not_allowed_scenes, scene);
    }
    position_override_scenes[EnumName(MainMenu)] = BannerPosition::BottomLeft;
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) const {
    const auto found = position_override_scenes.find(scene);
    // Scenes without an entry of their own get the base class's bottom centre.
    return found != position_override_scenes.end() ? found->second : BaseBannerLifecycle::GetPositionOnScene(scene);
}

}  // namespace KUZ::ADS
