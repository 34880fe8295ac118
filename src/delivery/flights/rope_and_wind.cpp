/*
 * Winds a parcel up and down beneath the quadcopter, draws the rope between them, and drives a
 * changing wind. Presses set two arrow flags, Update reads them to move the parcel, and LateUpdate
 * then draws the rope between the new ends. The curve's middle is simulated from frame to frame in
 * _middle and _middleVelocity. WindControl shares nothing with the winch: its routine loops by
 * itself, setting the force, the gauge and the plants for each gust.
 */
#include "delivery/flights/rope_and_wind.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {
namespace {

// Compared with the squared length, so winding works between about 1.22 and 6.4 units.
constexpr float ShortestRopeSquared = 1.5f;
constexpr float LongestRopeSquared = 41;
// The rope's middle: about one swing a second, which dies away in three or four.
constexpr float MiddleStiffness = 45;
constexpr float MiddleDamping = 3.5f;
// Its weight, and how far it may bow, in parts of the rope's length.
constexpr float MiddleSag = 0.06f;
constexpr float MostBow = 0.22f;
constexpr float LongestStep = 1.0f / 30;

void Creak() {
    if (!AudioController::IsSoundPlaying("Kanat")) AudioController::PlaySound("Kanat");
}

}  // namespace

void QuadcopterRopeControl::Describe(Schema& schema) {
    schema.Field("parcel", &QuadcopterRopeControl::parcel);
    schema.Field("rope", &QuadcopterRopeControl::rope);
    schema.Field("quadcopter", &QuadcopterRopeControl::quadcopter);
    schema.Method("OnUpArrowDown", &QuadcopterRopeControl::OnUpArrowDown);
    schema.Method("OnUpArrowUp", &QuadcopterRopeControl::OnUpArrowUp);
    schema.Method("OnDownArrowDown", &QuadcopterRopeControl::OnDownArrowDown);
    schema.Method("OnDownArrowUp", &QuadcopterRopeControl::OnDownArrowUp);
}

void QuadcopterRopeControl::OnUpArrowDown() {
    Creak();
    _isUpArrowPressed = true;
}

void QuadcopterRopeControl::OnDownArrowDown() {
    Creak();
    _isDownArrowPressed = true;
}

void QuadcopterRopeControl::Update() {
    ropeLength = (parcel->Position() - quadcopter->Position()).SquaredLength();
    // This runs along the line from the origin to the quadcopter, not along the rope. At (0, 4)
    // and 0.02 seconds it is 0.04 up, or 2 units a second; a quadcopter off to the side adds a
    // sideways part.
    const Vec3 pull = quadcopter->Position() * Time::Delta() * 0.5f;
    if (ropeLength > ShortestRopeSquared && (_isUpArrowPressed || Input::KeyHeld(Key::W))) {
        parcel->Translate(pull);
    } else if (ropeLength < LongestRopeSquared && (_isDownArrowPressed || Input::KeyHeld(Key::S))) {
        parcel->Translate(-pull);
    }
}

void QuadcopterRopeControl::LateUpdate() {
    DrawRope();
}

void QuadcopterRopeControl::DrawRope() {
    const Vec3 top = quadcopter->Position(), bottom = parcel->Position();
    const Vec2 straight = (top.XY() + bottom.XY()) / 2;
    const Vec2 along = bottom.XY() - top.XY();
    const float length = along.Length();
    if (!_middle) _middle = straight;

    // Only what lies across the rope bends it; the weight pulls the middle of a slanting rope down.
    const Vec2 across = length > 0 ? Vec2(-along.y, along.x) / length : Vec2(1, 0);
    // A frame of half a second would turn an offset into 45 * 0.5 = 22.5 times as much speed and
    // fling the middle away, so it counts as 1/30.
    const float dt = std::min(Time::Delta(), LongestStep);
    const Vec2 rest = straight + Vec2(0, -MiddleSag * length);
    _middleVelocity += (MiddleStiffness * (rest - *_middle) - MiddleDamping * _middleVelocity) * dt;
    // On a rope hanging straight down the sag lies along it and is dropped here, so the rope stays
    // straight.
    _middleVelocity = across * Dot(_middleVelocity, across);
    const float bow = Dot(*_middle + _middleVelocity * dt - straight, across);
    _middle = straight + across * std::clamp(bow, -MostBow * length, MostBow * length);

    rope->SetPoint(0, top);
    rope->SetPoint(1, bottom);
    rope->bend = *_middle - straight;
}

void WinchButton::Describe(Schema& schema) {
    schema.Field("onDown", &WinchButton::onDown);
    schema.Field("onUp", &WinchButton::onUp);
}

void WindControl::Describe(Schema& schema) {
    schema.Field("windIndicator", &WindControl::windIndicator);
    schema.Field("magnitudeLimit", &WindControl::magnitudeLimit);
    schema.Field("differentialTimeStep", &WindControl::differentialTimeStep);
    schema.Field("floraParents", &WindControl::floraParents);
}

void WindControl::OnStart() {
    windIndicator->min = -magnitudeLimit;
    windIndicator->max = magnitudeLimit;
    Start(Blow());
}

float WindControl::DrawMagnitude(float previousMagnitude) const {
    constexpr float LeastChange = 100;
    // With a low limit no draw may be far enough from the last.
    constexpr int MostDraws = 100;
    float magnitude = previousMagnitude;
    // The two start equal, so one draw is certain. After 50 with a limit of 300, values between
    // -50 and 150 are refused; with a limit of 40 none can pass and the hundredth draw stands.
    for (int draw = 0; draw < MostDraws && std::abs(magnitude - previousMagnitude) < LeastChange; ++draw) {
        magnitude = Random::Range(-magnitudeLimit, magnitudeLimit);
    }
    return magnitude;
}

Routine WindControl::Blow() {
    const auto wind = Get<AreaEffector>();
    for (float magnitude = 0;;) {
        magnitude = DrawMagnitude(magnitude);
        wind->forceMagnitude = magnitude;
        Tween::To(windIndicator, &Slider::Value, &Slider::SetValue, magnitude, differentialTimeStep / 3);
        for (const auto& parent : floraParents) {
            for (const auto& plant : parent->Children()) {
                const float bend = Random::Range(1.0f, 1.5f) * magnitude / -100;
                // With 6 seconds between gusts a plant takes about 1.7 to 2.3. Keep the step above
                // 1, or the draw could make this negative.
                const float seconds = (Random::Range(-1.0f, 1.0f) + differentialTimeStep) / 3;
                Tween::KillAll(plant);
                Tween::RotateTo(plant, {0, 0, bend}, seconds);
            }
        }
        co_await Seconds(differentialTimeStep);
    }
}

}  // namespace Quorvel
