#include "delivery/flights/rope_and_wind.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {
namespace {

constexpr float ShortestRopeSquared = 1.5f;
constexpr float LongestRopeSquared = 41;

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
    const Vec3 pull = quadcopter->Position() * Time::Delta() * 0.5f;
    if (ropeLength > ShortestRopeSquared && (_isUpArrowPressed || Input::KeyHeld(Key::W))) {
        parcel->Translate(pull);
    } else if (ropeLength < LongestRopeSquared && (_isDownArrowPressed || Input::KeyHeld(Key::S))) {
        parcel->Translate(-pull);
    }
}

void QuadcopterRopeControl::LateUpdate() {
    rope->SetPoint(0, quadcopter->Position());
    rope->SetPoint(1, parcel->Position());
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
                const float seconds = (Random::Range(-1.0f, 1.0f) + differentialTimeStep) / 3;
                Tween::KillAll(plant);
                Tween::RotateTo(plant, {0, 0, bend}, seconds);
            }
        }
        co_await Seconds(differentialTimeStep);
    }
}

}  // namespace Quorvel
