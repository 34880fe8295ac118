// The developer's screenshot keys. The pictures go to the working folder.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/script.h"
#include "services/ui/screen_services.h"

namespace KUZ::Utility {

class ScreenShootTaker final : public Object {
public:
    static constexpr std::string_view editorHotkeyPref = "ScreenShotDefaultKey";

    /// The keys work for as long as the taker is kept. Without `notResizedCapture`, neither is bound.
    static std::unique_ptr<ScreenShootTaker> Create(Key resizedCapture, Key notResizedCapture, bool lockingAspects);

    /// The fourth letter of this name is Cyrillic.
    void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
    /// One shot at each of the resolutions.
    void TakeScreenShot(Key key);
    /// One shot of the screen as it is.
    void TakeDefaultScreenShot(Key key) const;

    std::vector<ScreenResolution> resolutions = {{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    /// True when a series starts, false when it ends.
    Event<bool> OnScreenShutter;

private:
    Routine TakeSeries();

    bool _lockingAspects = false;
    Key _resizedCaptureHotkey = Key::None;
    Key _defaultCaptureHotkey = Key::None;
    bool _canGetShot = true;
};

}  // namespace KUZ::Utility
