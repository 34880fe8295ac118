// Which way the screen is turned, and resolutions to try it at.
#pragma once

#include "services/core/safe_event.h"
#include "services/core/service_container.h"

namespace KUZ {

class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    /// Raised on a turn between landscape and portrait. On a device that cannot make one, adding does nothing.
    static constexpr struct {
        void operator+=(Callback<> listener) const { AddListener(std::move(listener)); }
        void operator-=(const Callback<>& listener) const { RemoveListener(listener); }
    } OnOrientationChanged{};

    /// As last seen by the agent.
    static bool IsLandscape();
    static bool CheckLandscapeOrientation() { return Device::IsLandscape(); }

private:
    static void AddListener(Callback<> listener);
    static void RemoveListener(const Callback<>& listener);

    void OnCreate() override;
    void Update() override;

    static inline StaticSafeEvent<> changed;
    bool landscape = false;
};

namespace Utility {

/// In landscape terms.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    /// Multiplies the size in its name only.
    int scale = 1;

    std::string ToString(bool isHorizontal) const;
    /// With `lock_aspects` it refuses a shape that is far from `screenAspect`.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;

    /// The presets of a design tool's preview, of which the game has none.
    static void SetScreenResolution(int /*index*/) {}
    static int GetResolutionIndex() { return 0; }
};

}  // namespace Utility
}  // namespace KUZ
