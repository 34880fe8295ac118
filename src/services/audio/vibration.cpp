/*
 * Keeps the vibration setting and passes calls to the Java plugin on platforms that allow it. The
 * choice starts from the stored preference, with on as the default, and a plugin that is missing
 * or throws switches vibration off.
 */
#include "services/audio/vibration.h"

#include "engine/application.h"
#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

constexpr std::string_view EnabledKey = "vibroEnabled";
constexpr std::string_view PluginClass = "com.zurovovuvi.nativevibration.Vibration";

struct State {
    bool chosen = Prefs().GetInt(EnabledKey, 1) == 1;
    // Kept apart from `chosen`, so a failure leaves the user's setting alone; SetEnabled(true)
    // does not undo it.
    bool pluginFailed = false;
};

RunState<State> state;

}  // namespace

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Prefs().SetInt(EnabledKey, enabled ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    state->chosen = enabled;
    Utils::Try("Vibration", [&] { OnVibroEnabled(enabled); });
}

bool Vibration::IsEnabled() {
    return state->chosen && !state->pluginFailed;
}

void Vibration::CallNative(std::string_view nameMethod, const std::vector<JavaValue>& args) {
    if (!IsEnabled() || !IsAllowPlatform(Device::Platform())) return;
    if (!Device::Java().HasClass(PluginClass)) {
        // Makes IsEnabled false, so later calls return before they look for the class again.
        state->pluginFailed = true;
        return;
    }
    try {
        Device::Java().CallStatic(PluginClass, nameMethod, args);
    } catch (const JavaError& error) {
        state->pluginFailed = true;
        Utils::LogException(error, fmt::format("Vibration: {} class not found!\n", PluginClass));
    }
}

}  // namespace KUZ
