/*
 * Moves the camera each frame towards the target's place plus Intend, with x and y damped
 * separately and z held at its value from creation.
 */
#include "counter/props/follow_camera.h"

void FollowCamera::Describe(Schema& schema) {
    schema.Field("target", &FollowCamera::target);
    schema.Field("inertial", &FollowCamera::inertial);
    schema.Field("smoothTime", &FollowCamera::smoothTime);
    schema.Field("Intend", &FollowCamera::Intend);
}

float FollowCamera::InertialDamp(float value, float goal, float smoothTime) {
    // A frame of 0.02 s with a smoothTime of 0.4 covers a twentieth of the gap; smoothTime must
    // not be 0.
    return value + (goal - value) * Time::Delta() / smoothTime;
}

float FollowCamera::SmoothDamp(float value, float goal, float& speed, float smoothTime) {
    // Two lags in a row, which damps a little more than critically.
    const float shortLag = 0.36f * smoothTime;
    const float longLag = 0.64f * smoothTime;
    // The step uses the speed left by the frame before, so from rest the first call only builds up
    // speed.
    const float next = value + Time::Delta() * speed;
    speed += Time::Delta() * (goal - value - (shortLag + longLag) * speed) / (shortLag * longLag);
    return next;
}

void FollowCamera::Update() {
    const Vec3 here = Owner().Position();
    const Vec3 goal = target->Position() + Intend;
    const auto step = [this](float value, float wanted, float& speed) {
        return inertial ? InertialDamp(value, wanted, smoothTime) : SmoothDamp(value, wanted, speed, smoothTime);
    };
    Owner().SetPosition({step(here.x, goal.x, smoothXspeed), step(here.y, goal.y, smoothYspeed), zOffset});
}
