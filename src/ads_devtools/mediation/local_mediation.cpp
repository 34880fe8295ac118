/*
 * Imitates an ads service with timers and local templates. Connect keeps one LocalManager for each
 * id and sets the formats it serves. Each format has a slot: Load fills it after a delay, and Show
 * empties it for a full-screen ad and loads again, while a banner keeps its slot and RefreshBanner
 * decides whether it is visible. The supply steers both loading and showing, and can change while
 * the game runs. Outcomes reach the game through Raise, one frame late.
 */
#include "ads_devtools/mediation/local_mediation.h"

#include "ads_devtools/mediation/ad_views.h"
#include "ads_devtools/settings_file.h"
#include "engine/application.h"
#include "engine/ui/controls.h"

namespace KUZ {
namespace {

using Supply = LocalMediation::Supply;

constexpr float LoadSeconds = 0.5f;
constexpr float SlowLoadSeconds = 20;
constexpr float RetrySeconds = 10;
constexpr const char* FailureText = "The ad is broken";

// A count rather than a flag, since one scene's banner may be enabled before another's is
// disabled.
RunState<int> sceneBanners;

class LocalManager final : public Component, public MediationManager {
public:
    explicit LocalManager(std::string id) : _id(std::move(id)) {}

    bool IsReady(AdFormat format) const override {
        if (format != AdFormat::Interstitial) return SlotOf(format).loaded;
        // The last page can stand in for a loaded ad, but both wait for the interval. With 60 s,
        // closing an interstitial at 100 s makes the next ready from 160 s.
        return (SlotOf(format).loaded || HasLastPage()) && LocalMediation::Current().HasIntervalPassed();
    }

    void Show(AdFormat format) override {
        if (format == AdFormat::Banner) return SetBannerWanted(true);
        // Nothing resets _fullScreen by hand: this relies on the Ref testing false once Close has
        // destroyed the ad.
        if (_fullScreen) return Raise(ShowFailed, format, "Another ad is showing");
        if (!IsReady(format)) return Raise(ShowFailed, format, "The ad is not ready");
        // IsReady has passed, so a slot that is still empty can only mean the last page. Taking
        // the flag here uses the ad up.
        const bool isLastPage = !std::exchange(SlotOf(format).loaded, false);
        // Comes before the failure check, so that an ad that fails to show is replaced too.
        Load(format);
        if (IsFailing()) return Raise(ShowFailed, format, FailureText);
        ShowFullScreen(format, isLastPage);
    }

    void HideBanner() override { SetBannerWanted(false); }

    bool Serves(AdFormat format) const override { return SlotOf(format).served; }
    void SetServed(AdFormat format, bool served) override {
        Slot& slot = SlotOf(format);
        // Asking for the same state again changes nothing, so a loaded ad is kept.
        if (std::exchange(slot.served, served) == served) return;
        slot.loading.Stop();
        slot.loaded = false;
        if (served) Load(format);
        RefreshBanner();
    }

    std::string LastSource(AdFormat format) const override { return SlotOf(format).lastSource; }
    bool ShowsTestAds() const override { return AdsSettings::Current().test_mode; }
    void OpenDebugger() override { MediationDebugger::Open(_id, this); }

    BannerPosition GetBannerPosition() const override { return _position; }
    void SetBannerPosition(BannerPosition position) override {
        if (position != BannerPosition::Undefined) _position = position;
        Element& banner = _banner->GetElement();
        banner.anchorMin = banner.anchorMax = banner.pivot = AnchorOf(_position);
        banner.SetAnchoredPosition({});
    }
    BannerSize GetBannerSize() const override { return BannerSize::Standard; }
    Vec2 BannerPixels() const override {
        return _banner->GetElement().FullSize() * _banner->Owner().GetInParent<Canvas>()->ScaleFactor();
    }

private:
    struct Slot {
        bool served = false;
        bool loaded = false;
        std::string lastSource;
        RoutineHandle loading;
    };

    void OnCreate() override {
        // Connect calls SetServed straight after adding this component, and that reads _banner, so
        // the banner has to exist by then.
        _banner = Instantiate(LoadTemplate("Ads/Banner"), Owner())->GetInChildren<Image>(true);
        _banner->Get<Button>()->onClick += {this, [this] { Raise(Clicked, AdFormat::Banner); }};
        SetBannerPosition(_position);
    }

    Slot& SlotOf(AdFormat format) { return _slots.at(static_cast<int>(format)); }
    const Slot& SlotOf(AdFormat format) const { return _slots.at(static_cast<int>(format)); }
    static bool IsFailing() { return LocalMediation::Current().supply == Supply::Failing; }
    bool HasLastPage() const {
        return Serves(AdFormat::Interstitial) && LocalMediation::Current().supply == Supply::Empty &&
               !lastPage.destinationURL.empty();
    }

    void Load(AdFormat format) {
        // The old routine is stopped first, or it could fill the slot after Show or SetServed had
        // emptied it.
        SlotOf(format).loading.Stop();
        SlotOf(format).loading = Start(Loading(format));
    }

    Routine Loading(AdFormat format) {
        // The delay is chosen once: leaving Slow does not shorten a wait that has begun.
        co_await RealSeconds(LocalMediation::Current().supply == Supply::Slow ? SlowLoadSeconds : LoadSeconds);
        // The supply is read again after each pause, so with Empty from the start failures come at
        // about 0.5 s, 10.5 s and 20.5 s until it changes.
        while (LocalMediation::Current().supply == Supply::Empty) {
            Raise(LoadFailed, format, "No ad is on offer");
            co_await RealSeconds(RetrySeconds);
        }
        SlotOf(format).loaded = true;
        Raise(Loaded, format);
        // The banner may have been asked for before it was loaded.
        if (format == AdFormat::Banner) RefreshBanner();
    }

    void SetBannerWanted(bool wanted) {
        _bannerWanted = wanted;
        RefreshBanner();
    }

    void RefreshBanner() {
        const bool visible = _bannerWanted && IsReady(AdFormat::Banner);
        // Only a change goes further, so repeated calls raise no second Shown or Closed.
        if (visible == _banner->Owner().IsActiveSelf()) return;
        // The banner stays inactive here, so the next refresh tries again.
        if (visible && IsFailing()) return Raise(ShowFailed, AdFormat::Banner, FailureText);
        _banner->Owner().SetActive(visible);
        if (visible) return Begin(AdFormat::Banner, "House");
        End(AdFormat::Banner);
    }

    void ShowFullScreen(AdFormat format, bool isLastPage) {
        const std::string view = isLastPage ? "LastPage" : EnumName(format);
        _fullScreen = Instantiate(LoadTemplate("Ads/" + view), Owner())->Get<FullScreenAd>();
        if (isLastPage) _fullScreen->Get<LastPageCard>()->Fill(lastPage);
        _fullScreen->Tapped += {this, [this, format] { Raise(Clicked, format); }};
        _fullScreen->Watched += {this, [this, format] { Raise(Completed, format); }};
        _fullScreen->Dismissed += {this, [this, format] {
                                       // The pause counts from closing, not from showing, and
                                       // restarts before Closed is raised, so a listener of Closed
                                       // already finds the new interval running.
                                       if (format == AdFormat::Interstitial)
                                           LocalMediation::Current().RestartInterval();
                                       End(format);
                                   }};
        Begin(format, isLastPage ? "LastPage" : "House");
    }

    void Begin(AdFormat format, const std::string& source) {
        SlotOf(format).lastSource = fmt::format("{} ({})", source, _id);
        Trace::Emit("ad", EnumName(format), format == AdFormat::Banner ? EnumName(_position) : source);
        Raise(Shown, format);
    }

    void End(AdFormat format) {
        Trace::Emit("ad", EnumName(format) + " closed");
        Raise(Closed, format);
    }

    void Raise(Event<AdFormat>& event, AdFormat format) {
        // The call that caused an event returns before its listeners run, so they cannot re-enter
        // it halfway.
        Start(InNextFrame({this, [&event, format] { event(format); }}));
    }
    void Raise(Event<AdFormat, const std::string&>& event, AdFormat format, const char* error) {
        // Only the pointer is held until the next frame, so `error` must outlast the call, as
        // string literals do.
        Start(InNextFrame({this, [&event, format, error] { event(format, error); }}));
    }
    static Routine InNextFrame(Callback<> call) {
        co_await NextFrame();
        call();
    }

    std::string _id;
    std::array<Slot, AdFormats.size()> _slots;
    BannerPosition _position = BannerPosition::BottomCenter;
    bool _bannerWanted = false;
    Ref<Image> _banner;
    Ref<FullScreenAd> _fullScreen;
};

}  // namespace

LocalMediation::LocalMediation() : supply(AdsSettings::Current().local_supply) {}

Ref<MediationManager> LocalMediation::Connect(const MediationRequest& request) {
    if (!Device::IsMobile()) throw AdsNotSupported("There are no ads on a desktop");
    if (request.managerIndex >= std::ssize(request.managerIds)) {
        throw std::invalid_argument(fmt::format("The settings name no manager id {}", request.managerIndex));
    }
    const std::string& id = request.managerIds[request.managerIndex];
    Ref<MediationManager>& manager = _managers[id];
    if (manager && !request.formats) return manager;
    if (!manager) {
        const auto host = CreateObject("Ads " + id);
        host->KeepAcrossScenes();
        manager = host->Add<LocalManager>(id);
    }
    // Explicit formats replace the allowed ones: asking for Banner alone switches the others off.
    const AdTypeFlags formats = request.formats.value_or(request.allowedFormats);
    for (const AdFormat format : AdFormats) manager->SetServed(format, HasFlag(formats, FlagOf(format)));
    return manager;
}

void LocalMediation::CheckSetUp() const {
    const auto request = MediationRequest::FromSettings();
    const char* fault = !Device::IsMobile()                           ? "this platform has no ads"
                        : request.managerIds.empty()                  ? "the settings name no manager id"
                        : request.allowedFormats == AdTypeFlags::None ? "the settings allow no format"
                                                                      : nullptr;
    if (fault) return Log::Warning("{} cannot run: {}", Name(), fault);
    Log::Info("{} is set up with {} manager ids", Name(), request.managerIds.size());
}

bool LocalMediation::HasSceneBanner() const {
    return *sceneBanners > 0;
}

void SceneBanner::OnEnable() {
    // Counted before the platform check because OnDisable counts down on every platform.
    ++*sceneBanners;
    if (!Device::IsMobile()) return;
    _manager = MediationService::Current().Connect(MediationRequest::FromSettings());
    _manager->SetBannerPosition(position);
    _manager->Show(AdFormat::Banner);
}

void SceneBanner::OnDisable() {
    --*sceneBanners;
    // Null where OnEnable stopped at the platform check.
    if (_manager) _manager->HideBanner();
}

}  // namespace KUZ
