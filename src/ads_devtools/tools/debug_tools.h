// Keys and buttons for trying the game quickly.
#pragma once

#include "ads_devtools/tools/developer_tool.h"

/// E ends the task as if it had been played, and R leaves it for the map. Keeps its object across scenes.
class DebugCompleted final : public Torvane::Debuging::DeveloperTool {
public:
    static inline RunState<Ref<DebugCompleted>> instance;

private:
    void SetUp() override;
    void Update() override;
};

/// U, I, O and P set the time scale to 1, to 0, up and down. L captures the screen, and K the camera at a high
/// resolution; both write into the data folder.
class HiResScreenShots final : public Torvane::Debuging::DeveloperTool {
public:
    static void Describe(Schema& schema);

    static std::string ScreenShotName(int width, int height);
    static std::string OnlyScreenShotName(int width, int height);
    void TakeHiResShot() { takeHiResShot = true; }

    /// For an upright screen; swapped on any other.
    int resWidth = 2550;
    int resHeight = 3300;

private:
    void SetUp() override;
    void LateUpdate() override;
    void RenderShot();

    bool takeHiResShot = false;
    Ref<Camera> cam;
};

namespace Torvane {
class SoundBehavior;
}

namespace Torvane::Debuging {

class PlayerPrefsCleaner final : public DeveloperTool {
private:
    void DrawGui(DebugGui& gui) override;
};

/// A button for every scene, which loads it with no fade.
class SceneButtonsShower final : public DeveloperTool {
private:
    void DrawGui(DebugGui& gui) override;

    bool _showButtons = false;
};

/// S silences the voices that have been put on its list.
class SpeachSkipper final : public DeveloperTool {
public:
    static inline RunState<std::vector<Ref<SoundBehavior>>> SpeachSourses;

    static void SkipSpeach();
    static bool IsAnybodySpeaking();

private:
    void Update() override;
};

/// The mean and the worst frame rate of each interval.
class FPSCounter final : public DeveloperTool {
public:
    struct ReadOut {
        std::string text;
        Color color;
    };

    ReadOut _curFps;
    ReadOut _minFps;
    float UpdateInterval = 0.5f;

private:
    void OnStart() override { _timeleft = UpdateInterval; }
    void Update() override;
    void DrawGui(DebugGui& gui) override;

    float _accum = 0;
    int _frames = 0;
    float _maxFrame = 0;
    float _timeleft = 0;
};

}  // namespace Torvane::Debuging
