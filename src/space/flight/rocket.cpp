/*
 * Takes the rocket from launch to landing, in step with the launch background, through static
 * events. After a countdown `LiftOff` raises `OnLiftOff`; `PlanetBG` then slides its layers away,
 * brings out the stars and, when its take-off time is up, raises `GoDown`. That sends the rocket
 * to its lower position, where steering begins and `OnObsticalsReady` brings in the obstacles.
 * Touches move it until `StartLanding` ends the steering and flies it to the planet.
 */
#include "space/flight/rocket.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/gestures.h"
#include "engine/render/particle_emitter.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"
#include "services/scenes/scene_loader_base.h"
#include "services/ui/get_screen.h"
#include "space/flight/flight_controller.h"
#include "space/levels/level_record.h"
#include "space/levels/map_controller.h"

namespace {

constexpr float CountdownSeconds = 1;
constexpr float ClimbSeconds = 4;
constexpr float LandingSeconds = 5;
constexpr float LayerSlideSeconds = 9;
constexpr float SecondsBetweenLayers = 0.8f;

}  // namespace

void RocketController::Describe(Schema& schema) {
    schema.Field("upperPos", &RocketController::upperPos);
    schema.Field("lowerPos", &RocketController::lowerPos);
    schema.Field("rocket", &RocketController::rocket);
    schema.Field("fire", &RocketController::fire);
    schema.Field("bump", &RocketController::bump);
    schema.Field("speed", &RocketController::speed);
    schema.Field("tiltAngle", &RocketController::tiltAngle);
    schema.Field("tiltSpeed", &RocketController::tiltSpeed);
    schema.Field("bordersOffset", &RocketController::bordersOffset);
    schema.Field("goDownSpeed", &RocketController::goDownSpeed);
    schema.Field("FireExhaustForceYscale", &RocketController::FireExhaustForceYscale);
    schema.Field("fireForceTime", &RocketController::fireForceTime);
    schema.Field("hitSoundFrequensy", &RocketController::hitSoundFrequensy);
}

void RocketController::OnCreate() {
    *Instance = this;
    cameraAnimator = Camera::Main()->Get<Animator>();
    Tween::DelayedCall(CountdownSeconds, {this, &RocketController::LiftOff});
}

void RocketController::OnEnable() {
    PlanetBG::GoDown += {this, &RocketController::GoDownToScreenBottom};
    FlightController::StartLanding += {this, &RocketController::Landing};
}

void RocketController::OnDisable() {
    PlanetBG::GoDown -= {this, &RocketController::GoDownToScreenBottom};
    FlightController::StartLanding -= {this, &RocketController::Landing};
    // The touch handlers are added in `StartSteering`, not in `OnEnable`. This call takes them
    // back, even if steering never began or has already ended.
    StopSteering();
}

void RocketController::LiftOff() {
    cameraAnimator->SetTrigger("StartShaking");
    fire->SetTrigger("LiftOff");
    Tween::ScaleTo(fire, {1, FireExhaustForceYscale, 0}, fireForceTime).SetEase(Ease::InSine);
    Tween::MoveTo(rocket, upperPos->Position(), ClimbSeconds)
        .SetEase(Ease::InSine)
        .SetDelay(1)
        .OnComplete({this, [this] { fire->SetTrigger("Fly"); }});
    OnLiftOff();
    AudioController::PlaySound("EngineExhaust", StreamGroup::FX, 1, true);
    AudioController::PlaySound("LiftOff");
}

void RocketController::GoDownToScreenBottom() {
    // Ends a climb that is still running, as it would pull against the move down.
    Tween::KillAll(rocket);
    Tween::ScaleTo(fire, {1, 1, 0}, 1);
    // `goDownSpeed` is passed as the duration of the move, so a greater value makes it slower.
    Tween::MoveYTo(rocket, lowerPos->Position().y, goDownSpeed)
        .SetEase(Ease::InQuad)
        .OnComplete({this, &RocketController::StartSteering});
}

void RocketController::StartSteering() {
    Gestures::TouchStart += {this, &RocketController::On_TouchStart};
    Gestures::TouchUp += {this, &RocketController::OnTouchUp};
    isAllowedControlAllowed = true;
    cameraAnimator->SetTrigger("StopShaking");
    OnObsticalsReady();
}

void RocketController::StopSteering() {
    Gestures::TouchStart -= {this, &RocketController::On_TouchStart};
    Gestures::TouchUp -= {this, &RocketController::OnTouchUp};
    isControlling = false;
}

void RocketController::OnTouchUp() {
    isControlling = false;
    if (isAllowedControlAllowed) Tween::RotateTo(rocket, {}, tiltSpeed).SetEase(Ease::OutSine);
}

void RocketController::Update() {
    if (!isAllowedControlAllowed || !isControlling) return;
    Translate();
    Tilt();
}

void RocketController::Translate() {
    targetPosition = PointerWorldPoint().XY();
    const Vec2 here = rocket->Position().XY();
    const Vec2 goal(targetPosition.x, isCollided ? here.y : lowerPos->Position().y);
    // `speed` is the share of the remaining way covered in one frame: at 0.1, from x 0 towards 2,
    // the rocket gets to 0.2 and then to 0.38. While `isCollided` is set it keeps its height and
    // follows the finger sideways only.
    rocket->SetPosition(Lerp(here, goal, speed));
    NormalizeToScreen(false);
}

void RocketController::Tilt() {
    // The lean grows with the distance still to go: with a `tiltAngle` of 20 and the target half a
    // unit to the right, the angle is -10.
    rocket->SetEulerAngles({0, 0, -tiltAngle * (targetPosition.x - rocket->Position().x)});
}

// With the right edge at 3 and an offset of 0.5, an x of 2.8 is brought back to 2.5: in a slide of
// 0.4 seconds if `elapsed`, at once if not. A rocket too far below the bottom edge also moves part
// of the way back up.
void RocketController::NormalizeToScreen(bool elapsed) {
    const float x = rocket->Position().x;
    const float inside = std::clamp(x, KUZ::GetScreen::left() + bordersOffset, KUZ::GetScreen::right() - bordersOffset);
    if (inside != x && elapsed) {
        Tween::MoveXTo(rocket, inside, 0.4f);
    } else if (inside != x) {
        rocket->SetPosition(rocket->Position().WithX(inside));
    }
    if (const Vec2 here = rocket->Position().XY(); here.y < KUZ::GetScreen::bottom() - bordersOffset) {
        rocket->SetPosition(Lerp(here, Vec2(here.x, lowerPos->Position().y), speed));
    }
}

void RocketController::OnTriggerEnter(const Contact& other) {
    if (other.tag == "coin") CollectCoinEvent(other.object);
    if (other.tag != "planetObstacle") return;
    isCollided = true;
    Tween::KillAll(rocket);
    // Asked before `HitSound` raises the flag; the other way round no hit would ever cost a coin.
    // While the flag is up, touching further planets costs nothing more.
    if (!isHitSoundBusy) PlanetHitEvent();
    HitSound();
}

void RocketController::HitSound() {
    // `exchange` raises the flag and tells whether it was up already, so a second hit within
    // `hitSoundFrequensy` seconds makes no sound.
    if (std::exchange(isHitSoundBusy, true)) return;
    AudioController::PlaySound(Random::Pick(HitSounds));
    if (bump) bump->Play();
    Tween::DelayedCall(hitSoundFrequensy, {this, [this] { isHitSoundBusy = false; }});
}

void RocketController::OnTriggerExit(const Contact&) {
    isCollided = false;
    Tween::RotateTo(rocket, {}, 1).SetEase(Ease::OutSine);
    Tween::MoveYTo(rocket, lowerPos->Position().y, 1).SetEase(Ease::OutSine);
    NormalizeToScreen(true);
}

void RocketController::Landing() {
    // Comes first, or `Update` could go on moving the rocket against the landing tweens.
    StopSteering();
    FaceToLandingPlanet();
    fire->SetTrigger("NoSmoke");
    Tween::ScaleTo(rocket, 0, LandingSeconds);
    Tween::MoveTo(rocket, (*FlightController::Instance)->LandingPlanetTarget->Position(), LandingSeconds)
        .SetEase(Ease::InSine)
        .OnComplete(&RocketController::Arrive);
}

void RocketController::FaceToLandingPlanet() {
    const Vec3 way = (*FlightController::Instance)->landingPlanet->Owner().Position() - Owner().Position();
    // `atan2` measures from the x axis, while the rocket points up at angle 0, hence the 90: a
    // planet straight above gives 90 - 90 = 0.
    Tween::RotateTo(Owner(), {0, 0, Degrees(std::atan2(way.y, way.x)) - 90}, LandingSeconds);
}

void RocketController::Arrive() {
    GameSettings::ChangePlanet();
    const auto level = LevelRecord::Chosen();
    if (!level) return;
    MapController::ArriveAt(level->levelNumber);
    KUZ::SceneLoaderBase::SwitchToScene(LevelRecord::SceneOf(level->gameType));
}

void PlanetBG::Describe(Schema& schema) {
    schema.Field("cameraBGColor", &PlanetBG::cameraBGColor);
    schema.Field("BGGroup", &PlanetBG::BGGroup);
    schema.Field("LaunchPlace", &PlanetBG::LaunchPlace);
    schema.Field("BGFinalPoint", &PlanetBG::BGFinalPoint);
    schema.Field("colorChangeSpeed", &PlanetBG::colorChangeSpeed);
    schema.Field("takeOffTime", &PlanetBG::takeOffTime);
    schema.Field("LiftOffDelay", &PlanetBG::LiftOffDelay);
    schema.Field("StarsAppearDelay", &PlanetBG::StarsAppearDelay);
    schema.Field("planet", &PlanetBG::planet);
}

void PlanetBG::OnEnable() {
    isTimeToChangeCameraColor = false;
    // The background brings its own launch place and take-off time, and sets the rocket up with
    // them.
    if (Find("Player")) {
        const auto player = Find("Rocket")->Get<RocketController>();
        player->takeOffTime = takeOffTime;
        player->Owner().SetPosition(LaunchPlace->Position());
    }
    BGGroup->SetPosition({0, 0, 1});
    RocketController::OnLiftOff += {this, &PlanetBG::AnimateBG};
}

void PlanetBG::OnDisable() {
    RocketController::OnLiftOff -= {this, &PlanetBG::AnimateBG};
}

void PlanetBG::AnimateBG() {
    Tween::DelayedCall(LiftOffDelay, {this, &PlanetBG::SlideAway});
    Tween::DelayedCall(StarsAppearDelay, {this, &PlanetBG::ShowStars});
}

void PlanetBG::SlideAway() {
    // The layers start one after another, at 1, 1.8, 2.6 seconds and so on. `GoDown` is timed from
    // this call and not from the last layer, so the rocket may go down while layers are still
    // sliding.
    float delay = 1;
    for (const auto& layer : BGGroup->Children()) {
        Tween::LocalMoveYTo(layer, BGFinalPoint->Position().y, LayerSlideSeconds)
            .SetEase(Ease::InOutCubic)
            .SetDelay(delay);
        delay += SecondsBetweenLayers;
    }
    Invoke([] { GoDown(); }, takeOffTime);
}

void PlanetBG::ShowStars() {
    isTimeToChangeCameraColor = true;
    StarsApear();
}

void PlanetBG::Update() {
    if (!isTimeToChangeCameraColor) return;
    Color& sky = Camera::Main()->background;
    // Takes a share of the remaining difference in each frame, so the sky darkens quickly at first
    // and ever more slowly towards black.
    sky = Lerp(sky, Color::Black(), Time::Delta() * colorChangeSpeed);
}
