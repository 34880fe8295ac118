/*
 * Connects the game to the mediation service and turns the service's callbacks into the game's own
 * ad events. `CreateManager` stores the connected manager in `state` and subscribes the `Call...`
 * handlers; `Show` then checks, raises the full-screen flag and starts the ad, and a closed or
 * failed handler lowers the flag later. Callbacks for a rewarded ad wait in two one-shot events,
 * of which `Succeed` and `Fail` run one and empty the other. When no ad can start, a handler is
 * queued for the next frame instead, so callers hear back the same way.
 */
#include "ads_devtools/ads/ads_manager.h"

#include "ads_devtools/ads/banner_lifecycle.h"
#include "ads_devtools/ads/last_page_ad.h"
#include "engine/core/strings.h"
#include "services/core/awake_static.h"
#include "services/core/coroutine_handler.h"
#include "services/core/next_frame_call.h"

namespace KUZ {
namespace {

using ADS::Core::BaseBannerLifecycle;
using Ads = AdsManager;

constexpr float CreationDelay = 5;
constexpr std::string_view LogTag = Utils::isEditor ? "<b><color=#2F8F6F>Ads</color></b> " : "[Ads] ";

struct State {
    Ref<MediationManager> current;
    Ref<MediationManager> promo;
    /// For the full-screen ad that is showing or about to show.
    SafeEvent<> rewardedSuccessfulOnceEvent;
    SafeEvent<> rewardedFailOnceEvent;
    // Holds a position asked for before there is a manager; `CreateManager` hands it over.
    BannerPosition bannerInitPosition = BannerPosition::BottomCenter;
    bool hasDefaultLifecycle = false;
};
RunState<State> state;

// Dropping the failure callbacks here is what lets a completed rewarded ad close quietly:
// Completed runs the success callbacks, and when Closed then calls `Fail`, nothing is left to run.
void Succeed() {
    state->rewardedSuccessfulOnceEvent.InvokeAndClear();
    state->rewardedFailOnceEvent.Clear();
}

void Fail() {
    state->rewardedFailOnceEvent.InvokeAndClear();
    state->rewardedSuccessfulOnceEvent.Clear();
}

void CallBannerAdShown() {
    Ads::Log("Call Banner Ad Shown");
    Ads::OnBannerShown.Invoke();
}

void CallBannerAdFailedToShow(const std::string& error) {
    Ads::Log("Call Banner Ad Failed to Show with error: " + error);
    Ads::OnBannerHidden.Invoke();
}

void CallBannerAdHidden() {
    Ads::Log("Call Banner Ad Hidden");
    Ads::OnBannerHidden.Invoke();
}

void CallInterstitialAdClosed() {
    Ads::Log("Call Interstitial Ad Closed");
    // The callbacks and the closed event run while the full-screen flag is still up, so a `Show`
    // of another full-screen ad from inside them is refused. After a failed show the flag is
    // lowered first.
    Succeed();
    Ads::OnInterstitialClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallInterstitialAdFailedToShow(const std::string& error) {
    Ads::LogWarning("Interstitial Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    Fail();
    Ads::OnInterstitialClosed.Invoke();
}

void CallRewardedAdCompleted() {
    Ads::Log("Call Rewarded Ad Completed");
    Succeed();
    Ads::OnRewardedComplete.Invoke();
}

void CallRewardedAdFailedToShow(const std::string& error) {
    Ads::LogWarning("Rewarded Ad Failed to Show: " + error);
    AdsInterop::SetFullscreenAdVisible(false);
    Fail();
    Ads::OnRewardedClosed.Invoke();
}

void CallRewardedAdClosed() {
    Ads::Log("Call Rewarded Ad Closed");
    // A rewarded ad also restarts the pause before the next interstitial.
    MediationService::Current().RestartInterval();
    // Reports failure only if the ad closed before it was completed; otherwise `Succeed` has
    // already emptied the failure event.
    Fail();
    Ads::OnRewardedClosed.Invoke();
    AdsInterop::SetFullscreenAdVisible(false);
}

void CallRewardedApply() {
    // Completion must come before closing, or `Fail` would run the failure callbacks and discard
    // the success ones.
    CallRewardedAdCompleted();
    CallRewardedAdClosed();
}

std::string NameOf(AdTypeFlags flags) {
    if (flags == AdTypeFlags::None || flags == AdTypeFlags::Everything) return EnumName(flags);
    std::string names;
    for (const auto& [flag, name] : EnumEntries<AdTypeFlags>()) {
        if (flag != AdTypeFlags::None && HasFlag(flags, flag)) names.append(names.empty() ? "" : ", ").append(name);
    }
    return names;
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
    Ads::Log("Call Enabled Ads Changed to " + NameOf(flags));
    // Dereferences the manager unchecked, relying on `CreateManager` to subscribe this handler
    // only after it has stored one.
    for (const AdFormat format : AdFormats) state->current->SetServed(format, HasFlag(flags, FlagOf(format)));
    Ads::OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
    Ads::Log(fmt::format("Call Mute Sounds Changed to {}", engine::TrueOrFalse(mute)));
    MediationService::Current().options.muted = mute;
}

void OnShown(AdFormat format) {
    // Full-screen formats are left out because their shown events are raised before the ad is
    // started, in `Show` or in the promotional offer.
    if (format == AdFormat::Banner) CallBannerAdShown();
}

void OnShowFailed(AdFormat format, const std::string& error) {
    switch (format) {
        case AdFormat::Banner: return CallBannerAdFailedToShow(error);
        case AdFormat::Interstitial: return CallInterstitialAdFailedToShow(error);
        case AdFormat::Rewarded: return CallRewardedAdFailedToShow(error);
    }
}

void OnClosed(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return CallBannerAdHidden();
        case AdFormat::Interstitial: return CallInterstitialAdClosed();
        case AdFormat::Rewarded: return CallRewardedAdClosed();
    }
}

/// The managers may be created twice, by the start-up hook and after a consent dialogue, but are heard once.
void ListenTo(MediationManager& manager) {
    // Removing the listener before adding it leaves one subscription, however often the same
    // manager is passed in.
    const auto listen = [](auto& event, auto listener) {
        event -= listener;
        event += listener;
    };
    listen(manager.Shown, &OnShown);
    listen(manager.ShowFailed, &OnShowFailed);
    listen(manager.Completed, &CallRewardedAdCompleted);
    listen(manager.Closed, &OnClosed);
}

// Turns an exception from `Connect` into an empty `Ref`, which `CreateManager` tests. A refusal is
// logged only in debug mode, other failures as errors.
Ref<MediationManager> TryConnect(const MediationRequest& request) {
    try {
        return MediationService::Current().Connect(request);
    } catch (const AdsNotSupported& refusal) {
        Ads::Log(refusal.what());
    } catch (const std::exception& failure) {
        Ads::LogError(failure.what());
    }
    return {};
}

bool ShowOrRelease(AdFormat format, void (*closedHandling)()) {
    // Tested here as well as in `Show` to tell the two refusals apart: an ad already on screen
    // will raise the closed event itself, so none is queued. In the other cases nothing else would
    // raise it.
    if (AdsInterop::isFullscreenAdVisible()) {
        Ads::LogWarning("Show error: Fullscreen Ad already visible");
        return false;
    }
    if (Ads::Show(format)) return true;
    NextFrameCall::Add(closedHandling);
    return false;
}

}  // namespace

void AdsManager::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    if (Utils::isEditor) return CreateManager();
    DelayedCallHandler::DelayedCallScaled(&CreateManager, CreationDelay);
}

void AdsManager::CreateManager() {
    MediationService& service = MediationService::Current();
    service.RestartInterval();
    service.options.eventsOnMainThread = true;
    service.options.collectsAnalytics = true;
    service.options.interstitialsForCheapVideo = true;
    // The players are children, so ads are never personalised.
    service.options.consent = MediationService::Consent::Denied;
    service.options.optedOutOfSale = true;

    auto request = MediationRequest::FromSettings();
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(request.allowedFormats, AdTypeFlags::None);
    // Connects only formats that are both switched on and allowed by the settings: with
    // interstitial and rewarded on but only interstitial allowed, only interstitial remains.
    request.formats = enabled & request.allowedFormats;
    const auto manager = TryConnect(request);
    if (!manager) return;
    // Must be stored before the steps below: `SetBannerPosition` and `InternalShow` both look the
    // manager up through `current()`, and without it the one would merely store the position again
    // and the other give up.
    state->current = manager;

    AdsInterop::OnEnabledAdsChanged += &CallEnabledAdsChanged;
    AdsInterop::OnMuteSoundsChanged += &CallMuteSoundsChanged;
    ListenTo(*manager);
    if (enabled != AdTypeFlags::None && !manager->ShowsTestAds()) LastPageAd::Init();

    SetBannerPosition(state->bannerInitPosition);
    // A banner may already count as visible although `InternalShow` found no manager to show it
    // with. This second call makes up for that.
    if (GetBannerVisible()) smallBannerLifecycle()->InternalShow();

    // The promotional manager needs a second id and every format switched off. With two ids and
    // `enabled` at None it connects under index 1, for interstitials alone; with one id, or any
    // format on, `promo` is not connected.
    if (request.managerIds.size() < 2 || enabled != AdTypeFlags::None) return;
    request.formats = AdTypeFlags::Interstitial;
    request.managerIndex = 1;
    request.extras.clear();
    state->promo = TryConnect(request);
    if (state->promo) ListenTo(*state->promo);
}

Ref<MediationManager> AdsManager::current() {
    return state->current;
}

Ref<MediationManager> AdsManager::promo() {
    return state->promo;
}

bool AdsManager::Show(AdFormat type) {
    const std::string name = EnumName(type);
    if (type != AdFormat::Banner && AdsInterop::isFullscreenAdVisible()) {
        LogWarning("Show " + name + " failed: Fullscreen Ad already visible");
        return false;
    }
    // Comes before the manager test so that the reward is granted even where no manager exists.
    // True here means that the completed and closed events will follow in the next frame, without
    // an ad and without the full-screen flag.
    if (type == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        Log("Rewarded ads are off, so the reward needs none");
        NextFrameCall::Add(&CallRewardedApply);
        return true;
    }
    if (!current()) {
        LogWarning("Show " + name + " failed: Ads Manager bridge not found");
        return false;
    }
    if (!current()->IsReady(type)) {
        Log("Show " + name + " failed. Ad not ready.");
        return false;
    }
    // Listeners make room before the ad takes the screen.
    if (type != AdFormat::Banner) {
        // Raised before the ad is started, so that a failure reported from within the call below
        // would still lower it last.
        AdsInterop::SetFullscreenAdVisible(true);
        (type == AdFormat::Interstitial ? OnInterstitialShown : OnRewardedShown).Invoke();
    }
    Log("Call Show " + name);
    current()->Show(type);
    return true;
}

bool AdsManager::ShowInterstitial(bool /*ignore_delay*/) {
    return ShowOrRelease(AdFormat::Interstitial, &CallInterstitialAdClosed);
}

bool AdsManager::ShowRewardedVideoAd(bool /*ignore_delay*/) {
    return ShowOrRelease(AdFormat::Rewarded, &CallRewardedAdClosed);
}

// Has three outcomes. If an ad is on screen, the callbacks join those waiting for it. If rewarded
// ads are off and that counts as success, the reward is queued. Otherwise a real ad is tried. Only
// a failed try returns false.
bool AdsManager::TryShowRewardedVideoAd(Callback<> successful, Callback<> fail, bool successOnDisabled,
                                        bool /*not_used*/) {
    if (AdsInterop::isFullscreenAdVisible()) {
        LogError("Rewarded video ad already displayed, subscribed to current shown.");
    } else if (successOnDisabled && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        Log("Rewarded ads are off, which counts as success");
        fail = {};
        NextFrameCall::Add(&CallRewardedApply);
    } else if (!Show(AdFormat::Rewarded)) {
        // Only the failure callback is registered; `CallRewardedAdClosed` runs it in the next
        // frame, after the caller has its return value. The success callback is dropped.
        state->rewardedFailOnceEvent += std::move(fail);
        NextFrameCall::Add(&CallRewardedAdClosed);
        return false;
    }
    // Registering after the reward was queued is early enough, because `CallRewardedApply` runs
    // only in the next frame.
    state->rewardedSuccessfulOnceEvent += std::move(successful);
    state->rewardedFailOnceEvent += std::move(fail);
    return true;
}

void AdsManager::ResetLastInterstitialTime() {
    Log("Reset delay for next show Interstitial");
    MediationService::Current().RestartInterval();
}

bool AdsManager::IsAdsProcessing(AdFormat format) {
    return current() && current()->Serves(format);
}

bool AdsManager::IsAdReady(AdFormat format) {
    // Tested before the manager, in the same order as in `Show`, so the answer is true even while
    // there is none.
    if (format == AdFormat::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    return current() && current()->IsReady(format);
}

std::string AdsManager::GetInfoLastActiveAd(AdFormat format) {
    return current() ? current()->LastSource(format) : "";
}

Ref<BaseBannerLifecycle> AdsManager::smallBannerLifecycle() {
    // The flag must be set before `Install` runs, because `Install` asks for the current lifecycle
    // and so re-enters this method. Set afterwards, the two would call each other without end.
    if (!std::exchange(state->hasDefaultLifecycle, true)) {
        BaseBannerLifecycle::Install(std::make_unique<ADS::Core::SmallBannerAdLifecycle>());
    }
    return *small_banner_lifecycle;
}

void AdsManager::ShowSmallBanner(BannerPosition ad_pos) {
    SetBannerPosition(ad_pos);
    smallBannerLifecycle()->Show();
}

void AdsManager::HideSmallBanner() {
    smallBannerLifecycle()->Hide();
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    smallBannerLifecycle()->RefreshForCurrentScene();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    // With a manager the position goes straight to it and is not stored here.
    if (current()) return current()->SetBannerPosition(position);
    state->bannerInitPosition = position;
    LogWarning("SetBannerPosition " + EnumName(position) + " failed: Ads Manager Bridge not intialized");
}

bool AdsManager::GetBannerVisible() {
    return smallBannerLifecycle()->IsVisible();
}

Vec2 AdsManager::GetBannerSizeInPX() {
    return current() ? current()->BannerPixels() : Vec2();
}

BannerPosition AdsManager::GetAdPos() {
    return current() ? current()->GetBannerPosition() : BannerPosition::BottomCenter;
}

BannerSize AdsManager::GetAdSize() {
    return current() ? current()->GetBannerSize() : BannerSize::Standard;
}

void AdsManager::Log(std::string_view text) {
    if (MediationService::Current().options.debug) engine::Log::Info("{}{}", LogTag, text);
}

void AdsManager::LogWarning(std::string_view text) {
    engine::Log::Warning("{}{}", LogTag, text);
}

void AdsManager::LogError(std::string_view text) {
    engine::Log::Error("{}{}", LogTag, text);
}

Routine AdsManager::PauseSceneLoadingToConsent::GetEnumerator() {
    while (!_isDone) co_await NextFrame();
}

void AdsManager::PauseSceneLoadingToConsent::OnConsent() {
    // Set before the managers are created, so that a failure there cannot keep the transition
    // waiting.
    _isDone = true;
    Utils::Try("Init Ads Manager", &CreateManager);
}

}  // namespace KUZ
