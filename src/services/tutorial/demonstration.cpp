/*
 * Builds one long chain of gestures from the marker objects and plays it, then reads the input on
 * each update to toggle the finger or to skip ahead. The tutorial calls Check even while the
 * finger is hidden, which is how a press can bring it back.
 */
#include "services/tutorial/demonstration.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"

namespace KUZ_Tutorials {

void Test::Describe(Schema& schema) {
    schema.Field("array", &Test::array);
    schema.Field("array2", &Test::array2);
    schema.Field("array3", &Test::array3);
}

void Test::OnCreate() {
    using enum Directions;
    // `at` throws on a missing entry: `array` needs two objects here, and `array2` one.
    const Ref<SceneObject> first = array.at(0);
    const Ref<SceneObject> other = array2.at(0);
    FingerTutorial::Primitives chain;
    // The gestures are endless by default, so the chain leaves them only through NextStep. The
    // drag with 3 loops and the wipe with 5 end by themselves.
    const auto add = [&]<class T>(T gesture, int loops = Tween::Endless, LoopType type = LoopType::Restart) {
        chain.push_back(std::make_unique<T>(gesture.SetLoops(loops, type)));
    };

    add(Drag(array, 2, PathType::Linear));
    add(Drag(array, 2, PathType::Linear), Tween::Endless, LoopType::Yoyo);
    add(Drag(array, 2, PathType::CatmullRom), 3);
    add(DragNDrop(array, 2, PathType::Linear));
    add(DragNDrop(array, 2, PathType::CatmullRom));
    add(Swipe(other, array.back()));
    add(Tap(array.at(1), false));
    add(Tap(array.at(1), true));
    add(Swipe(other, array.back()));
    for (const Directions direction : {Left, Right, Up, Down}) add(Swipe(other, direction));
    add(Twist(first, RotationType::ClockWise));
    add(Shake(first).SetParent(first));
    add(Twist(first, RotationType::CounterClockWise));
    for (const Directions direction : {Right, Left, Up, Down}) add(Point(first, direction));
    add(Wipe(first), 5);
    add(DoubleTap(first, false));

    finger = FingerTutorial::Create(std::move(chain));
    finger->SetLoops(1000).OnUpdate({this, &Test::Check}).Play();
}

void Test::Check() {
    const bool touched = Device::IsMobile() && Input::TouchCount() > 0;
    if (Input::PointerPressed() || touched) {
        // Hide makes IsPlaying false, so the next press takes the other branch.
        if (finger->IsPlaying()) {
            finger->Hide();
        } else {
            finger->Show();
        }
    }
    if (Input::KeyPressed(Key::SecondaryButton) || touched) finger->NextStep();
}

}  // namespace KUZ_Tutorials
