/*
 * Developer tools driven by keys and by buttons drawn over the game: jumps between scenes, time
 * scale, screenshots, clearing of preferences, silencing of voices and a frame rate display. Each
 * component polls its keys once a frame or draws its own controls, and they work without one
 * another. Screenshots come in two kinds, a capture of the screen and a separate drawing by the
 * camera at a size of its own.
 */
#include "ads_devtools/tools/debug_tools.h"

#include <fmt/chrono.h>

#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/map/game_map_scene.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "framework/characters/voice.h"
#include "services/scenes/scene_loader.h"

using KUZ::SceneLoader;
using KUZ::Scenes;

namespace {

constexpr float TimeScaleStep = 0.05f;
constexpr float FastestTimeScale = 3;

std::string TimeStamp() {
    // The clock gives milliseconds and localtime takes seconds. The time is written with hyphens
    // because colons are not allowed in Windows file names.
    return fmt::format("{:%Y-%m-%d_%H-%M-%S}", fmt::localtime(Time::UnixMilliseconds() / 1000));
}

void SetTimeScaleOn(Key key, float scale) {
    if (!Input::KeyPressed(key)) return;
    Log::Info("<color=black>KeyCode.{} </color>", EnumName(key));
    // Steps stop at the ends: 2.98 + 0.05 becomes 3, and 0.03 - 0.05 becomes 0.
    Time::SetScale(std::clamp(scale, 0.0f, FastestTimeScale));
}

}  // namespace

void DebugCompleted::SetUp() {
    // The first one stays across scenes, so another that comes with a scene removes itself and its
    // whole object.
    if (*instance) return Owner().Destroy();
    *instance = this;
    Owner().KeepAcrossScenes();
}

void DebugCompleted::Update() {
    if (Input::KeyPressed(Key::E)) {
        Log::Info("KeyCode.E");
        GameMapScene::TransitHereAfterEndOfTask();
    }
    if (Input::KeyPressed(Key::R)) {
        Log::Info("KeyCode.R");
        // Stops the scene's controller first, which would otherwise play on with objects that have gone.
        ScenesFSM::LoadScene(Scenes::GameMap);
    }
}

void HiResScreenShots::Describe(Schema& schema) {
    schema.Field("resWidth", &HiResScreenShots::resWidth);
    schema.Field("resHeight", &HiResScreenShots::resHeight);
    schema.Method("TakeHiResShot", &HiResScreenShots::TakeHiResShot);
}

std::string HiResScreenShots::ScreenShotName(int width, int height) {
    return fmt::format("{}/screen_{}x{}_{}.png", Application::DataFolder(), width, height, TimeStamp());
}

std::string HiResScreenShots::OnlyScreenShotName(int /*width*/, int /*height*/) {
    return fmt::format("screen_{}.png", TimeStamp());
}

void HiResScreenShots::SetUp() {
    if (Get<Camera>()) cam = Camera::Main();
    // The fields are meant for an upright screen: 1080 by 1920 becomes 1920 by 1080 when the
    // screen is wide or square.
    if (Screen::Width() >= Screen::Height()) std::swap(resWidth, resHeight);
}

void HiResScreenShots::LateUpdate() {
    SetTimeScaleOn(Key::U, 1);
    SetTimeScaleOn(Key::I, 0);
    // The scale is read anew for each call, so U and O in one frame give 1.05.
    SetTimeScaleOn(Key::O, Time::Scale() + TimeScaleStep);
    SetTimeScaleOn(Key::P, Time::Scale() - TimeScaleStep);
    if (Input::KeyPressed(Key::L)) {
        Log::Info("Application.CaptureScreenshot");
        Screen::Capture(Application::DataFolder() + "/" + OnlyScreenShotName(resWidth, resHeight));
    }
    // The request is cleared as it is read, so it yields one picture, even if K is pressed in the
    // same frame.
    if (std::exchange(takeHiResShot, false) || Input::KeyPressed(Key::K)) RenderShot();
}

void HiResScreenShots::RenderShot() {
    if (!cam) cam = Camera::Main();
    if (!cam) return Log::Warning("There is no camera to take a screenshot with");
    const auto target = Texture::Target(resWidth, resHeight);
    Painter painter(target.get());
    const auto usualTarget = std::exchange(cam->target, target);
    cam->Draw(painter);
    // Given back before the file is written, so that a failed save does not leave the camera
    // drawing into the texture.
    cam->target = usualTarget;

    const std::string path = ScreenShotName(resWidth, resHeight);
    if (!painter.ReadPixels().SavePng(path)) return Log::Error("Cannot write the screenshot {}", path);
    Log::Info("Took screenshot to: {}", path);
}

namespace Torvane::Debuging {
namespace {

FPSCounter::ReadOut ReadOutOf(std::string_view name, float rate) {
    const Color color = Color::Hex(rate >= 30 ? 0x00FF00 : rate > 10 ? 0xFF0000 : 0xFFEB04);
    return {fmt::format("{}: {:.1f}", name, rate), color};
}

}  // namespace

void PlayerPrefsCleaner::DrawGui(DebugGui& gui) {
    if (gui.Button(ScreenShare(0.01f, 0.9f, 0.07f, 0.05f), "ClearPlPr")) Prefs().DeleteAll();
}

void SceneButtonsShower::DrawGui(DebugGui& gui) {
    constexpr float Gap = 3;
    if (gui.Button(ScreenShare(0.75f, 0.01f, 0.07f, 0.05f), "S\\H ScenesControllers")) _showButtons = !_showButtons;
    if (!_showButtons) return;

    const auto& scenes = EnumEntries<Scenes>();
    const Vec2 screen = Screen::Size();
    // The last button has no gap below it, hence the added Gap. With a height of 717 and 20 scenes
    // the pitch is 36, each button is 33 high and the last ends at 19 * 36 + 33 = 717.
    const float pitch = (screen.y + Gap) / static_cast<float>(scenes.size());
    gui.fontSize = std::min(gui.fontSize, pitch * 0.65f);
    float top = 0;
    for (const auto& scene : scenes) {
        const std::string name(scene.name);
        if (gui.Button(DebugGui::At(screen.x * 0.85f, top, screen.x * 0.15f, pitch - Gap), name)) {
            // The running controller is stopped only for a scene that can be loaded; otherwise it
            // carries on.
            if (Stage::CanLoad(name)) ScenesFSM::ForceStopScene();
            Stage::Load(name);
        }
        top += pitch;
    }
}

void SpeachSkipper::SkipSpeach() {
    // Walks over a copy, so the loop holds even if a voice leaves the list as it stops.
    for (const auto& voice : std::vector(*SpeachSourses)) {
        if (voice) voice->StopTalking();
    }
}

bool SpeachSkipper::IsAnybodySpeaking() {
    return std::ranges::any_of(*SpeachSourses, [](const auto& voice) { return voice && voice->IsTalking(); });
}

void SpeachSkipper::Update() {
    if (Input::KeyPressed(Key::S)) SkipSpeach();
}

void FPSCounter::Update() {
    // A paused frame has no rate. The rate is the real one: the game counts a slow frame as only MaxDelta long.
    const float frame = Time::FrameSeconds();
    if (Time::Delta() <= 0 || frame <= 0) return;
    // The interval runs in game time, so at half speed it lasts twice as long.
    _timeleft -= Time::Delta();
    _accum += 1 / frame;
    ++_frames;
    _maxFrame = std::max(_maxFrame, frame);
    if (_timeleft > 0) return;

    // The mean of the single rates, not frames over time: frames of 0.01 s and 0.03 s give (100 +
    // 33.3) / 2 = 66.7, and MIN shows 33.3 from the longer one. At least one frame has been
    // counted by now, so neither division meets a zero. The exchanges clear the sums for the next
    // interval.
    _curFps = ReadOutOf("FPS", std::exchange(_accum, 0) / static_cast<float>(std::exchange(_frames, 0)));
    _minFps = ReadOutOf("MIN", 1 / std::exchange(_maxFrame, 0));
    _timeleft = UpdateInterval;
}

void FPSCounter::DrawGui(DebugGui& gui) {
    gui.textColor = _curFps.color;
    gui.Box(ScreenShare(0.05f, 0.01f, 0.07f, 0.05f), _curFps.text);
    gui.textColor = _minFps.color;
    gui.Box(ScreenShare(0.2f, 0.01f, 0.07f, 0.05f), _minFps.text);
}

}  // namespace Torvane::Debuging
