// Small components that concern the screen and the clock.
#pragma once

#include "engine/script.h"

namespace engine {
class DebugGui;
}

/// Widens its camera until the top right corner of the view reaches a world point.
class StretchingCameraEffector final : public Component {
public:
    static void Describe(Schema& schema);

    float targetCameraWidth = 0;
    float targetCameraHeight = 0;

private:
    void OnCreate() override;
};

/// Scales its object so that its picture spans the width of the view.
class ScaleToScreenSize final : public Component {
    void OnStart() override;
};

/// Keeps the screen awake.
class SleepTimeoutRefresh final : public Component {
public:
    /// The start-up hook.
    static void Init();

private:
    void OnEnable() override { Stage::SceneLoaded += {this, &SleepTimeoutRefresh::KeepAwake}; }
    void OnDisable() override { Stage::SceneLoaded -= {this, &SleepTimeoutRefresh::KeepAwake}; }
    void KeepAwake();
};

/// A developer's aid: the wheel changes the game's speed and the middle button resets it. It overrides every other
/// change of the time scale.
class TimeScaleControl final : public Component {
public:
    static void Describe(Schema& schema);

    float deltaSpeed = 0.1f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Time::SetScale(speed); }
    void Update() override;
    void DrawLabel(DebugGui& gui) const;

    float speed = 1;
};
