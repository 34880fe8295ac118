/*
 * Fits a camera and a picture to the view, keeps the device awake, and lets the mouse control the
 * time scale. The two fitting components work once, at creation or start. The other two subscribe
 * to an event while enabled and unsubscribe when disabled.
 */
#include "framework/scene/screen_components.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/ui/debug_gui.h"
#include "services/ui/get_screen.h"

void StretchingCameraEffector::Describe(Schema& schema) {
    schema.Field("targetCameraWidth", &StretchingCameraEffector::targetCameraWidth);
    schema.Field("targetCameraHeight", &StretchingCameraEffector::targetCameraHeight);
}

void StretchingCameraEffector::OnCreate() {
    constexpr float Step = 0.1f * Time::FixedDelta;
    // A camera that is turned away from the target never reaches it, however wide it gets.
    constexpr int MostSteps = 500'000;

    const auto camera = Get<Camera>();
    const float authoredSize = camera->size;
    // The size only grows, one small step at a time, and the corner is measured again after each.
    // A view that already reaches the target keeps its size.
    for (int step = 0; step < MostSteps; ++step) {
        const Vec3 corner = camera->ViewportToWorld({1, 1});
        if (corner.x >= targetCameraWidth && corner.y >= targetCameraHeight) return;
        camera->size += Step;
    }
    // After a failure the camera gets its size back instead of staying hugely stretched.
    camera->size = authoredSize;
    Log::Error("The camera {} cannot be stretched to its target.", Owner().name);
}

void ScaleToScreenSize::OnStart() {
    const auto renderer = Get<Renderer>();
    const float width = renderer ? renderer->WorldBounds().Size().x : 0;
    // Bounds 4 wide and a screen width of 10 multiply the scale by 2.5 on all axes, which keeps
    // the proportions. A missing renderer or zero width leaves the scale alone and avoids a
    // division by zero.
    if (width > 0) Owner().SetLocalScale(Owner().LocalScale() * (KUZ::GetScreen::width() / width));
}

void SleepTimeoutRefresh::Init() {
    // The object must survive scene changes, since it sets the timeout again whenever a scene has
    // loaded.
    CreateObject("SleepTimeoutRefresh")->Add<SleepTimeoutRefresh>()->Owner().KeepAcrossScenes();
}

void SleepTimeoutRefresh::KeepAwake() {
    Device::SetSleepTimeout(Device::NeverSleep);
}

void TimeScaleControl::Describe(Schema& schema) {
    schema.Field("deltaSpeed", &TimeScaleControl::deltaSpeed);
}

void TimeScaleControl::OnEnable() {
    DebugGui::OnDraw() += {this, &TimeScaleControl::DrawLabel};
}

void TimeScaleControl::OnDisable() {
    DebugGui::OnDraw() -= {this, &TimeScaleControl::DrawLabel};
}

void TimeScaleControl::Update() {
    // Only the wheel's direction counts, not how far it turned in the frame.
    if (const float wheel = Input::Scroll().y; wheel != 0) speed += Sign(wheel) * deltaSpeed;
    if (Input::KeyPressed(Key::MiddleButton)) speed = 1;
    Time::SetScale(speed);
}

void TimeScaleControl::DrawLabel(DebugGui& gui) const {
    if (Time::Scale() == 1) return;
    const int left = Screen::Width() / 2 - 150;
    gui.fontSize = 40;
    gui.textColor = {1, 0, 0};
    gui.Label(DebugGui::At(static_cast<float>(left), 10, 200, 100), fmt::format("Time scale: {:.4g}", speed));
}
