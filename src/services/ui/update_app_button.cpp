/*
 * Hides the button on creation unless Android already knows of an update, and shows it again when
 * a version check finds one. A click opens the store's page.
 */
#include "services/ui/update_app_button.h"

#include "engine/platform/device.h"
#include "services/platform/check_version_module.h"
#include "services/platform/const_settings.h"

namespace KUZ {

void UpdateAppButton::OnCreate() {
    if (Device::Platform() == RuntimePlatform::Android) {
        if (CheckVersionModule::IsAvailableUpdateApp()) return;
        // Subscribed before the object is deactivated, so that the hidden button can be brought
        // back.
        CheckVersionModule::OnVersionChecked += {this, &UpdateAppButton::OnVersionChecked};
    }
    Owner().SetActive(false);
}

void UpdateAppButton::OnVersionChecked() {
    if (CheckVersionModule::IsAvailableUpdateApp()) Owner().SetActive(true);
}

void UpdateAppButton::OnPointerClick(const PointerEvent& /*event*/) {
    Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

}  // namespace KUZ
