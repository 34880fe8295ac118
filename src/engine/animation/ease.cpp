#include "engine/animation/ease.h"

#include "engine/core/geometry.h"

namespace engine {
namespace {

// After `Linear`, the enumeration lists each family in each form.
enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

float Bounces(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    constexpr float Beat = 1 / 2.75f;
    if (t < Beat) return arc(0, 0);
    if (t < 2 * Beat) return arc(1.5f * Beat, 0.75f);
    if (t < 2.5f * Beat) return arc(2.25f * Beat, 0.9375f);
    return arc(2.625f * Beat, 0.984375f);
}

/// The curve that starts slowly; the other forms mirror it.
float Rising(Family family, Form form, float t) {
    // A curve that is squeezed into half the way swings wider to look the same.
    const bool halved = form == Form::InOut;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Back: {
            const float overshoot = 1.70158f * (halved ? 1.525f : 1);
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / (halved ? 0.45f : 0.3f));
        case Family::Bounce: return 1 - Bounces(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float fraction) {
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) return Clamp01(fraction);
    const int index = static_cast<int>(ease) - 1;
    const auto form = static_cast<Form>(index % FormCount);
    const auto rising = [&](float t) { return Rising(static_cast<Family>(index / FormCount), form, t); };
    if (form == Form::In) return rising(fraction);
    if (form == Form::Out) return 1 - rising(1 - fraction);
    return fraction < 0.5f ? rising(2 * fraction) / 2 : 1 - rising(2 - 2 * fraction) / 2;
}

}  // namespace engine
