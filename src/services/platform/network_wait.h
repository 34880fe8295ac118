// Waiting for the internet, and covering what needs it meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "engine/platform/device.h"
#include "engine/script.h"
#include "engine/ui/pointer.h"

namespace KUZ {

class WarningPanel;

/// A routine awaits it until the internet is reachable. Meanwhile it shows a panel that says what is missing.
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// While set, the carrier's network does not count.
    static inline RunState<bool> isUseWiFiOnly;

    static std::string LangTextWaitNetworcConnection();

    /// The wait ends once `IsStillWaitReachable` is false, and shows no panel while `isDisplayDialog` is.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {})
        : _isStillWaitReachable(std::move(IsStillWaitReachable)), _isDisplayDialog(std::move(isDisplayDialog)) {}

    /// Once a frame; true while still waiting.
    bool Step();
    void HideMessage();
    Wait AsWait() const;

private:
    void ShowMessage();

    Predicate _isStillWaitReachable;
    Predicate _isDisplayDialog;
    bool _dialogVisible = false;
    std::optional<Reachability> _currentReachability;
    Ref<WarningPanel> _panel;
};

class NetworkReachabilityHandler {
public:
    static inline auto& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

    static WaitAllowInternet WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                              WaitAllowInternet::Predicate isDisplayDialog = {}) {
        return WaitAllowInternet(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

/// Shows `plug` while there is no internet.
class NoInternetPlug final : public Component, public PointerPressListener {
public:
    static void Describe(Schema& schema);

    void Refresh();
    void OnPointerDown(const PointerEvent& event) override;

    Ref<SceneObject> plug;
    bool forAssetBundlesOnly = false;

private:
    void OnEnable() override;
    void OnDisable() override { _action.Stop(); }

    RoutineHandle _action;
};

}  // namespace KUZ
