/*
 * Polls the device's orientation once a frame, compares it with the flag the agent keeps, and
 * raises the event when the two differ. Adding a listener enables the agent and removing the last
 * one disables it. ScreenResolution stands apart: it turns its landscape sizes for the orientation
 * in use and applies them.
 */
#include "services/ui/screen_services.h"

#include "engine/render/screen.h"

namespace KUZ {

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent()->landscape;
}

void OrientationMonitor::AddListener(Callback<> listener) {
    using enum Orientation;
    // Both shapes must be allowed, one way up or the other; a portrait-only device fails the first
    // test.
    if (!Device::AutoRotatesTo(LandscapeLeft) && !Device::AutoRotatesTo(LandscapeRight)) return;
    if (!Device::AutoRotatesTo(Portrait) && !Device::AutoRotatesTo(PortraitUpsideDown)) return;
    CheckAgent();
    agent()->SetEnabled(true);
    changed += std::move(listener);
}

void OrientationMonitor::RemoveListener(const Callback<>& listener) {
    changed -= listener;
    if (!changed && agent()) agent()->SetEnabled(false);
}

void OrientationMonitor::OnCreate() {
    AgentObject::OnCreate();
    landscape = CheckLandscapeOrientation();
}

void OrientationMonitor::Update() {
    if (!changed || landscape == CheckLandscapeOrientation()) return;
    // Flipped before the event, so a listener that asks IsLandscape gets the new answer.
    landscape = !landscape;
    changed.Invoke();
}

namespace Utility {

std::string ScreenResolution::ToString(bool isHorizontal) const {
    return fmt::format("({}x{})", (isHorizontal ? width : height) * scale, (isHorizontal ? height : width) * scale);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    constexpr float AspectTolerance = 0.1f;
    const int across = isHorizontal ? width : height;
    const int up = isHorizontal ? height : width;
    const float aspect = static_cast<float>(across) / static_cast<float>(up);
    // A 16:9 size (1.78) on a 4:3 screen (1.33) differs by 0.44 and is refused.
    if (lock_aspects && std::abs(aspect - screenAspect) > AspectTolerance) {
        Log::Warning("The current aspect ratio[{}] is too different from the required ({}x{})[{}]", screenAspect,
                     across, up, aspect);
        return false;
    }
    Screen::SetResolution(across, up, false);
    return true;
}

}  // namespace Utility
}  // namespace KUZ
