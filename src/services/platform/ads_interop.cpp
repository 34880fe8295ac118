#include "services/platform/ads_interop.h"

#include "engine/application.h"
#include "services/core/next_frame_call.h"

namespace KUZ {
namespace {

constexpr std::string_view EnabledKey = "typesadsavailable";
/// Older versions stored only whether ads were off.
constexpr std::string_view OldDisabledKey = "AdmobDisabled";

struct State {
    AdTypeFlags supported = AdTypeFlags::Everything;
    AdTypeFlags minimum = AdTypeFlags::None;
    AdTypeFlags enabled = Limited(Chosen(supported));
    bool muteSounds = false;
    bool fullscreenAdVisible = false;

    AdTypeFlags Limited(AdTypeFlags wanted) const { return minimum | (supported & wanted); }

    AdTypeFlags Chosen(AdTypeFlags unlessStored) const {
        if (Prefs().HasKey(EnabledKey)) {
            return static_cast<AdTypeFlags>(Prefs().GetInt(EnabledKey, static_cast<int>(supported)));
        }
        return Prefs().GetInt(OldDisabledKey) != 0 ? minimum : unlessStored;
    }
};
RunState<State> state;

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    state->supported = supportedAds;
    state->minimum = minimumAds;
    const bool noneEnabled = state->enabled == AdTypeFlags::None;
    const AdTypeFlags result = state->Limited(state->Chosen(noneEnabled ? supportedAds : state->enabled));
    if (noneEnabled) {
        state->enabled = result;
    } else {
        SetEnabledAds(result);
    }
    return result;
}

AdTypeFlags AdsInterop::enabledAds() {
    return state->enabled;
}

void AdsInterop::SetEnabledAds(AdTypeFlags ads) {
    ads = state->Limited(ads);
    if (ads == std::exchange(state->enabled, ads)) return;
    Prefs().SetInt(EnabledKey, static_cast<int>(ads));
    Prefs().DeleteKey(OldDisabledKey);
    NextFrameCall::SavePrefs();
    OnEnabledAdsChanged.Invoke(ads);
}

AdTypeFlags AdsInterop::supportedAds() {
    return state->supported;
}

void AdsInterop::SetSupportedAds(AdTypeFlags ads) {
    state->supported = ads;
}

AdTypeFlags AdsInterop::minimumAds() {
    return state->minimum;
}

void AdsInterop::SetMinimumAds(AdTypeFlags ads) {
    state->minimum = ads;
}

bool AdsInterop::AllowAdditionalAd() {
    return HasFlag(enabledAds(), AdTypeFlags::Interstitial) && Device::IsMobile();
}

void AdsInterop::SetMuteSounds(bool mute) {
    if (mute != std::exchange(state->muteSounds, mute)) OnMuteSoundsChanged.Invoke(mute);
}

bool AdsInterop::isFullscreenAdVisible() {
    return state->fullscreenAdVisible;
}

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    state->fullscreenAdVisible = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
}

}  // namespace KUZ
