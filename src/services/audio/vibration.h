// Shaking the device, and the player's stored choice of whether it may.
#pragma once

#include "engine/core/callback.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"

namespace KUZ {

/// Only Android vibrates. A missing or failing plug-in switches vibration off for the rest of the run.
class Vibration {
public:
    static void Vibrate(std::int64_t milliseconds) { CallNative("Vibrate", {milliseconds}); }
    static void SetEnabled(bool enabled, bool save_settings = false);
    static bool IsEnabled();
    static bool IsAllowPlatform(engine::RuntimePlatform platform) {
        return platform == engine::RuntimePlatform::Android;
    }
    static void CallNative(std::string_view nameMethod, const std::vector<engine::JavaValue>& args);

    static inline engine::StaticEvent<bool> OnVibroEnabled;
};

}  // namespace KUZ
