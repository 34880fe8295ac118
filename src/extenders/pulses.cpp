/*
 * Swings an object's scale about the value it has at the start, by a list of timed legs. The
 * endless and the single pulse hand their legs to other routines, while the timed one steps
 * through them itself and can end in the middle of a leg.
 */
#include "extenders/motion.h"

namespace Torvane {
namespace {

/// Bigger, back, smaller, back.
std::vector<TimedVector> Pulse(Vec3 scale, float swing, float seconds) {
    // A scale of 1 with a swing of 0.2 goes to 1.2, 1, 0.8 and 1.
    return {{scale * (1 + swing), seconds}, {scale, seconds}, {scale * (1 - swing), seconds}, {scale, seconds}};
}

std::vector<TimedVector> GentlePulse(Vec3 scale) {
    return Pulse(scale, 0.1f, 0.5f);
}

}  // namespace

inline namespace TransformInstruments {

Routine PulseEternally(Ref<SceneObject> object) {
    if (object) co_await Extenders::PulseSizeCycle(object, GentlePulse(object->LocalScale()));
}

Routine PulseOnce(Ref<SceneObject> object) {
    if (object) co_await Extenders::PulseSize(object, Pulse(object->LocalScale(), 0.2f, 0.2f));
}

Routine PulseForTime(Ref<SceneObject> object, float seconds) {
    if (!object) co_return;
    const Vec3 rest = object->LocalScale();
    const std::vector<TimedVector> legs = GentlePulse(rest);
    Vec3 start = rest;
    std::size_t leg = 0;
    float elapsed = 0;
    float pulsed = 0;
    while (object && pulsed < seconds) {
        if (elapsed >= legs[leg].seconds) {
            // The next leg starts from the exact goal of the last one, so frame overshoot doesn't
            // build up in the scale.
            start = legs[leg].value;
            leg = (leg + 1) % legs.size();
            elapsed = 0;
        }
        object->SetLocalScale(Lerp(start, legs[leg].value, elapsed / legs[leg].seconds));
        elapsed += Time::Delta();
        pulsed += Time::Delta();
        co_await NextFrame();
    }
    if (object) object->SetLocalScale(rest);
}

}  // namespace TransformInstruments
}  // namespace Torvane
