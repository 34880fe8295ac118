#include "services/platform/network_wait.h"

#include "services/core/coroutine_handler.h"
#include "services/localization/languages.h"
#include "services/platform/settings.h"
#include "services/ui/warning_panel.h"

namespace KUZ {
namespace {

constexpr float PlugRefreshPeriod = 1;

std::string InCurrentLanguage(const char* english, const char* russian) {
    return Languages::GetLanguage() == Languages::Language::Russian ? russian : english;
}

bool IsOffline() {
    return Device::InternetReachability() == Reachability::NotReachable;
}

}  // namespace

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return InCurrentLanguage("Waiting for network connection", "Ожидание сетевого подключения");
}

Wait WaitAllowInternet::AsWait() const {
    return Until([wait = *this]() mutable { return !wait.Step(); });
}

bool WaitAllowInternet::Step() {
    const Reachability now = Device::InternetReachability();
    const bool reachable =
        now == Reachability::LocalNetwork || (now == Reachability::CarrierNetwork && !*isUseWiFiOnly);
    if (reachable || (_isStillWaitReachable && !_isStillWaitReachable())) {
        HideMessage();
        return false;
    }
    const bool changed = std::exchange(_currentReachability, now) != now;
    if (changed || (_isDisplayDialog && !_isDisplayDialog())) {
        HideMessage();
    } else if (!_dialogVisible) {
        ShowMessage();
    }
    return true;
}

void WaitAllowInternet::ShowMessage() {
    _dialogVisible = true;
    _panel = WarningPanel::Show(true, true);
    if (_currentReachability == Reachability::NotReachable) {
        _panel->SetMessage(LangTextWaitNetworcConnection());
        _panel->SetEndlessProgress(true);
        return;
    }
    const auto accept = [panel = _panel] {
        if (bool wifiOnly = false; panel->TryGetToggleValue(wifiOnly)) *isUseWiFiOnly = wifiOnly;
    };
    _panel->SetMessage(
        InCurrentLanguage("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"));
    _panel->SetToggle(InCurrentLanguage("Using WiFi only", "Использовать WiFi сеть"));
    _panel->OnAccept({_panel, accept});
    _panel->OnCancel([] { *isUseWiFiOnly = false; });
}

void WaitAllowInternet::HideMessage() {
    if (_panel) _panel->HideMessage();
    _panel = nullptr;
    _dialogVisible = false;
}

void NoInternetPlug::Describe(Schema& schema) {
    schema.Field("plug", &NoInternetPlug::plug);
    schema.Field("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
    if (forAssetBundlesOnly && !KUZSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    _action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, PlugRefreshPeriod);
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(IsOffline());
}

void NoInternetPlug::OnPointerDown(const PointerEvent& /*event*/) {
    if (_action.IsRunning() && IsOffline()) Interface::Select(Owner());
}

}  // namespace KUZ
