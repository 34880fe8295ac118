/*
 * Drags the camera over a picture and lets it glide on after a swipe. LateUpdate notes where a
 * press began, moves the view while the pointer is held, and hands the release to LetGo, which
 * sets the speed and direction of the glide for later frames. Drag, release and glide all go
 * through MoveBy, which keeps the camera's centre within _limits.
 */
#include "dayflow/map/camera_observe.h"

#include "engine/input/input.h"

namespace Torvane::ScenesManagment {
namespace {

constexpr float SmallestDrag = 0.01f;
/// A swipe covers at least this share of the screen, in at most this time.
constexpr float SwipeLength = 0.1f;
constexpr float SwipeSeconds = 0.25f;
constexpr float SlowestGlide = 0.2f;

}  // namespace

void CameraObserve::Describe(Schema& schema) {
    schema.Field("Borders", &CameraObserve::Borders);
    schema.Field("UseInirtia", &CameraObserve::UseInirtia);
    schema.Field("InertiaReduse", &CameraObserve::InertiaReduse);
    schema.Field("LeftOffset", &CameraObserve::LeftOffset);
    schema.Field("RightOffset", &CameraObserve::RightOffset);
    schema.Field("UpOffset", &CameraObserve::UpOffset);
    schema.Field("DownOffset", &CameraObserve::DownOffset);
    schema.Method("EnableDisable", &CameraObserve::EnableDisable);
}

void CameraObserve::EnableDisable(bool enable) {
    SetEnabled(enable);
    // A press noted before the pause would be measured against the pointer's new place and make
    // the view jump.
    if (enable) _press.reset();
}

void CameraObserve::CalculateBorders() {
    const Rect picture = Borders->WorldBounds().XY();
    const Vec2 halfView = _camera->View().Size() / 2;
    // With a picture from -20 to 20, a view 16 wide and margins of 2, x may run from -10 to 10.
    // The result is stored, so a change of picture or zoom needs a new call.
    _limits = {picture.min + halfView + Vec2(LeftOffset, DownOffset),
               picture.max - halfView - Vec2(RightOffset, UpOffset)};
}

bool CameraObserve::IsPointerOverUIObject() {
    return Input::IsPointerOverInterface();
}

void CameraObserve::OnStart() {
    _camera = Get<Camera>();
    CalculateBorders();
    _press = PressHere();
}

CameraObserve::Press CameraObserve::PressHere() const {
    const Vec2 pointer = Input::PointerPosition();
    return {_camera->ScreenToWorld(pointer).XY(), _camera->ScreenToViewport(pointer).XY(), Time::Now()};
}

void CameraObserve::LateUpdate() {
    if (Input::PointerHeld()) {
        if (IsPointerOverUIObject()) return;
        if (!_press) {
            _press = PressHere();
        } else if (const Vec2 drag = _press->world - PressHere().world; drag.Length() > SmallestDrag) {
            IsScrollingNow = true;
            // The pressed world point stays the anchor: pressed at 3 and now over 2.5, the camera
            // moves by 0.5, which puts the pointer over 3 again.
            MoveBy(drag);
        }
    } else if (_press) {
        LetGo();
    } else if (UseInirtia && _acceleration > SlowestGlide) {
        MoveBy(_swipeDirection * _acceleration * Time::Delta());
        _acceleration *= InertiaReduse;
    }
}

void CameraObserve::LetGo() {
    const Press now = PressHere();
    MoveBy(_press->world - now.world);
    const Vec2 swipe = _press->viewport - now.viewport;
    const auto seconds = static_cast<float>(now.time - _press->time);
    const bool isSwipe = swipe.Length() >= SwipeLength && seconds > 0 && seconds <= SwipeSeconds;
    // A swipe over 0.2 of the screen in 0.1 seconds gives a speed of 4. With InertiaReduse at 0.8
    // it glides for 14 frames, until the speed is about 0.18 and no longer above SlowestGlide.
    _acceleration = isSwipe ? swipe.Length() / seconds * 2 : 0;
    _swipeDirection = swipe.Normalized();
    _press.reset();
    IsScrollingNow = false;
}

void CameraObserve::MoveBy(Vec2 step) const {
    // On an axis where the picture is too small, the view keeps to its middle.
    const auto within = [](float value, float low, float high) {
        // std::clamp is undefined when low exceeds high, so that case must not reach it.
        return low <= high ? std::clamp(value, low, high) : (low + high) / 2;
    };
    const Vec2 wanted = Owner().Position().XY() + step;
    Owner().SetPosition(
        {within(wanted.x, _limits.min.x, _limits.max.x), within(wanted.y, _limits.min.y, _limits.max.y), -10});
}

}  // namespace Torvane::ScenesManagment
