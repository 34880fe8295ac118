/*
 * Draws a debug overlay for testers and gathers what it shows. Log and ad events raise counters
 * and append text, LateUpdate samples the frame rate and rebuilds the status text about once a
 * second, and Draw reads those fields without measuring anything itself. Draw also takes input:
 * its buttons switch between the plain overlay and the full error log, and its slider changes the
 * game's speed. OnDisable has to remove exactly the handlers that OnEnable added.
 */
#include "ads_devtools/hidden_panel/test_helper.h"

#include "ads_devtools/ads/ads_manager.h"
#include "ads_devtools/characters.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "services/audio/audio_controller.h"

namespace KUZ {
namespace {

using TestHelper = HiddenInformation::TestHelper;

constexpr int CharactersInLine = 55;
constexpr int StackLinesShown = 3;
constexpr int PoorFps = 15;
constexpr int GoodFps = 50;
constexpr float TimeScaleStep = 0.5f;
constexpr float TimeScaleSteps = 6;

}  // namespace

void TestHelper::OnEnable() {
    const Vec2 screen = Screen::Size();
    // Width comes from the longer side and height from the shorter, so the button is the same size
    // in portrait and landscape: 1080 by 1920 and 1920 by 1080 both give about 125 by 65.
    mainBtnRect = DebugGui::At(screen.x * 0.01f, screen.y * 0.5f, std::max(screen.x, screen.y) * 0.065f,
                               std::min(screen.x, screen.y) * 0.06f);
    systemInfoRect = DebugGui::At(5, 0, screen.x / 2, screen.y / 2);
    Log::Written += {this, &TestHelper::OnLog};
    AdsManager::OnInterstitialShown += {this, &TestHelper::CountAd};
    AdsManager::OnRewardedShown += {this, &TestHelper::CountAd};
    DebugGui::OnDraw() += {this, &TestHelper::Draw};
}

void TestHelper::OnDisable() {
    Log::Written -= {this, &TestHelper::OnLog};
    AdsManager::OnInterstitialShown -= {this, &TestHelper::CountAd};
    AdsManager::OnRewardedShown -= {this, &TestHelper::CountAd};
    DebugGui::OnDraw() -= {this, &TestHelper::Draw};
    // Closing gives the pointer back to the game's interface, which OpenErrorLog had switched off.
    if (openErrorsLog) CloseErrorLog();
}

void TestHelper::OnLog(const LogRecord& record) {
    if (!record.IsFailure()) return;
    ++errorsCount;
    const auto add = [this](const char* mark, const std::string& line) {
        errorsList += mark + line + "\n";
        // Whole division: a line of 120 characters counts as 2 extra lines, one of 54 as none.
        additionalLine += CharacterCount(line) / CharactersInLine;
    };
    add("-- ", record.message);
    int added = 0;
    for (const std::string& line : Split(record.stackTrace, '\n')) {
        // Blank lines are skipped before `added` is raised, so they do not use up the three stack
        // lines.
        if (!line.empty() && added++ < StackLinesShown) add(" > ", line);
    }
    errorsList += "\n";
}

void TestHelper::LateUpdate() {
    FollowDrag();
    // Real time keeps the sampling going while the slider has slowed or stopped the game. A zero
    // delta is turned away because the next step divides by it.
    if (Time::RealNow() < nextUpdateTime || Time::RealDelta() <= 0) return;
    nextUpdateTime = Time::RealNow() + 1;
    // One frame's rate, not an average: a delta of 0.04 s gives 25.
    lastFPS = static_cast<int>(1 / Time::RealDelta());
    if (AdsManager::GetBannerVisible()) ++bannerVisibleTime;
    if (open) totalSystemInfo = DescribeSystem();
}

void TestHelper::FollowDrag() {
    // Pointer positions count from the bottom, the overlay's rectangles from the top, so y is
    // turned over.
    const Vec2 pointer(Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y);
    if (Input::PointerPressed() && mainBtnRect.Contains(pointer)) {
        drag = true;
        startTouch = mainBtnRect.Center() - pointer;
    }
    drag = drag && Input::PointerHeld();
    if (drag) mainBtnRect = Rect::Around(pointer + startTouch, mainBtnRect.Size());
}

std::string TestHelper::DescribeSystem() const {
    const std::string banner = AdsManager::GetBannerVisible() ? fmt::format("{} sec visible", bannerVisibleTime)
                                                              : fmt::format("HIDDEN (Total {} sec)", bannerVisibleTime);
    std::string rate = fmt::format(" FPS: {}", lastFPS);
    if (lastFPS < GoodFps) rate = fmt::format("<color={}>{}</color>", lastFPS < PoorFps ? "red" : "orange", rate);
    // Minutes are not wrapped into hours: 3725 s reads 62:05.
    const int seconds = static_cast<int>(Time::RealNow());
    return fmt::format("Scene: <b>{}</b> : {} sec\nInter: {} (Count {}) {}\nBanner: {}\nTime: {:02}:{:02}{}",
                       Stage::Active()->Name(), static_cast<int>(Time::SinceSceneLoad()),
                       AdsManager::IsInterstitialReady() ? "Ready" : "Loading", interShownCount,
                       AdsManager::GetInfoLastActiveAd(AdFormat::Interstitial), banner, seconds / 60, seconds % 60,
                       rate);
}

void TestHelper::Draw(DebugGui& gui) {
    const Vec2 button = mainBtnRect.Size();
    // Set before anything is drawn, as DrawInfo and OpenErrorLog both work out heights from it.
    gui.fontSize = std::floor(button.y / 2);
    if (openErrorsLog) return DrawErrorLog(gui);

    if (gui.Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS))) open = !open;
    if (open) {
        DrawInfo(gui);
        DrawTimeScale(gui);
    }
    const Rect below = DebugGui::At(mainBtnRect.min.x, mainBtnRect.max.y + 3, button.x * 2, button.y);
    if (errorsCount > 0 && gui.Button(below, fmt::format("ERRORS: {}", errorsCount))) OpenErrorLog(gui);
}

// The overlay's labels have one colour each, so a poor frame rate colours all of this one.
void TestHelper::DrawInfo(DebugGui& gui) const {
    const float width = systemInfoRect.Size().x;
    if (lastFPS < GoodFps) gui.textColor = Color::Hex(lastFPS < PoorFps ? 0xFF4040 : 0xFFA500);
    gui.Box(DebugGui::At(systemInfoRect.min.x, 0, width, gui.TextHeight(totalSystemInfo, width) + gui.fontSize / 2),
            totalSystemInfo);
    // The same gui goes on to draw the slider and the error button, which would otherwise take on
    // the warning colour.
    gui.textColor = Color::White();
}

void TestHelper::DrawTimeScale(DebugGui& gui) {
    const Vec2 button = mainBtnRect.Size();
    const Rect slider = DebugGui::At(mainBtnRect.min.x + button.x * 1.1f, mainBtnRect.min.y, button.x * 3, button.y);
    const float shown = Time::Scale() / TimeScaleStep;
    if (const float chosen = gui.Slider(slider, shown, 0, TimeScaleSteps); chosen != shown) {
        // Truncation snaps to half steps: 3.7 on the slider becomes 3, a scale of 1.5, and the end
        // at 6 is a scale of 3.
        Time::SetScale(std::trunc(chosen) * TimeScaleStep);
        if (std::exchange(firstChange, false)) {
            for (auto& group : AudioController::GetGroups()) group.SetHandleTimeScale(true);
        }
    }
    gui.Box(Rect::Around(slider.Center() - Vec2(0, button.y), slider.Size()),
            fmt::format("<b>Scale x{}</b>", Time::Scale()));
}

void TestHelper::DrawErrorLog(DebugGui& gui) {
    constexpr float RoomForScrollbar = 20;
    const Vec2 content = errorContentRect.Size();
    gui.ScrollView(DebugGui::At(5, 0, Screen::Size().x - 15, Screen::Size().y), scrollPosition, content, [&] {
        gui.Label(errorContentRect, errorContent);
        // A short log is closed by a tap anywhere too.
        const float height = std::max(content.y, Screen::Size().y);
        if (gui.Button(DebugGui::At(0, 0, content.x - RoomForScrollbar, height), "")) CloseErrorLog();
    });
}

void TestHelper::OpenErrorLog(const DebugGui& gui) {
    openErrorsLog = true;
    // A copy, so errors logged while the log is open do not outgrow the height worked out below;
    // they appear at the next opening.
    errorContent = errorsList;
    const auto lineBreaks = std::ranges::count(errorContent, '\n');
    Log::Info("Font size = {}", gui.fontSize);
    Log::Info("Line breaks = {}", lineBreaks);
    errorContentRect =
        DebugGui::At(0, 0, Screen::Size().x * 0.95f, gui.fontSize * static_cast<float>(lineBreaks + additionalLine));
    // Starts at the bottom, where the newest errors are.
    scrollPosition = {0, errorContentRect.Size().y};
    Interface::SetPointerEnabled(false);
}

void TestHelper::CloseErrorLog() {
    openErrorsLog = false;
    errorContent.clear();
    Interface::SetPointerEnabled(true);
}

}  // namespace KUZ
