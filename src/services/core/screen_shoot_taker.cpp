/*
 * Takes screenshots on two hotkeys that `Create` registers with `KeyListener`. One captures the
 * screen as it is; the other starts a routine that steps through the listed resolutions, captures
 * each that can be set, and then puts the first size back. `_canGetShot` stays false while a
 * series runs, so that a second cannot start and change the resolution under it.
 */
#include "services/core/screen_shoot_taker.h"

#include <ctime>

#include "engine/render/screen.h"
#include "services/core/coroutine_handler.h"
#include "services/ui/key_listener.h"

namespace KUZ::Utility {
namespace {

std::string AnnounceShot() {
    const std::time_t now = Time::UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    std::string name = fmt::format("Sccreenshot_{:02}-{:02}-{:02}", local.tm_hour, local.tm_min, local.tm_sec);
    Log::Info("Screen shot taken: {}", name);
    return name;
}

}  // namespace

std::unique_ptr<ScreenShootTaker> ScreenShootTaker::Create(Key resizedCapture, Key notResizedCapture,
                                                           bool lockingAspects) {
    auto taker = std::make_unique<ScreenShootTaker>();
    taker->_lockingAspects = lockingAspects;
    if (notResizedCapture == Key::None) return taker;
    taker->_resizedCaptureHotkey = resizedCapture;
    taker->_defaultCaptureHotkey = notResizedCapture;
    KeyListener::AddKey(resizedCapture, {taker.get(), &ScreenShootTaker::TakeScreenShot});
    KeyListener::AddKey(notResizedCapture, {taker.get(), &ScreenShootTaker::TakeDefaultScreenShot});
    return taker;
}

void ScreenShootTaker::TakeDefaultScreenShot(Key key) const {
    if (key != _defaultCaptureHotkey) return;
    // At 13:05:09 on a 1920 by 1080 screen the file is "Sccreenshot_13-05-09(1920x1080).png".
    Screen::Capture(fmt::format("{}({}x{}).png", AnnounceShot(), Screen::Width(), Screen::Height()));
}

void ScreenShootTaker::TakeScreenShot(Key key) {
    if (key != _resizedCaptureHotkey || !_canGetShot) return;
    _canGetShot = false;
    CoroutineHandler::Start(TakeSeries());
}

Routine ScreenShootTaker::TakeSeries() {
    const std::string name = AnnounceShot();
    OnScreenShutter(true);
    const int width = Screen::Width();
    const int height = Screen::Height();
    const float aspect = Screen::Aspect();
    // An aspect of exactly 1 counts as not horizontal.
    const bool isHorizontal = aspect > 1;
    co_await EndOfFrame();

    // Goes through a copy, because the list is public and may change while the routine is
    // suspended.
    for (const ScreenResolution resolution : std::vector(resolutions)) {
        if (!resolution.SetScreen(aspect, isHorizontal, _lockingAspects)) continue;
        // The capture waits for the end of a frame after the new size is set, and the next size
        // waits for another after the capture.
        co_await EndOfFrame();
        Screen::Capture(name + resolution.ToString(isHorizontal) + ".png", resolution.scale);
        co_await EndOfFrame();
    }
    Screen::SetResolution(width, height, false);
    OnScreenShutter(false);
    _canGetShot = true;
}

}  // namespace KUZ::Utility
