/*
 * Deals sets of planets from a pool and ends the flight. `OnCreate` chooses the landing picture
 * and puts up the launch background, and `OnStart` fills the pool. The rocket's `OnObsticalsReady`
 * brings in the first set; from then on `Update` adds the next when the newest has fallen far
 * enough, and a set that leaves the screen reports back through `OnObstacleReachScreenBottom`.
 * When the last has returned, `Land` tells the rocket through `StartLanding` and moves on to the
 * cut scene.
 */
#include "space/flight/flight_controller.h"

#include "dayflow/flow/scenes_fsm.h"
#include "engine/animation/tween.h"
#include "engine/application.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"
#include "services/core/buffer_manager.h"
#include "services/core/post_utils.h"
#include "services/ui/get_screen.h"
#include "space/flight/obstacles.h"
#include "space/flight/rocket.h"

namespace {

constexpr float StarsFadeSeconds = 7;
constexpr float FingerSeconds = 5;
constexpr float PlanetArrivalSeconds = 4;

}  // namespace

void FlightController::Describe(Schema& schema) {
    schema.Field("PlanetsBGList", &FlightController::PlanetsBGList);
    schema.Field("ObstaclePrefabList", &FlightController::ObstaclePrefabList);
    schema.Field("obstaclesSprites", &FlightController::obstaclesSprites);
    schema.Field("mas_landingPlanetSprite", &FlightController::mas_landingPlanetSprite);
    schema.Field("landingPlanet", &FlightController::landingPlanet);
    schema.Field("starsBG", &FlightController::starsBG);
    schema.Field("obstacleSpawnerTransform", &FlightController::obstacleSpawnerTransform);
    schema.Field("LandingPlanetTarget", &FlightController::LandingPlanetTarget);
    schema.Field("RocketLandingTransform", &FlightController::RocketLandingTransform);
    schema.Field("coinPrefab", &FlightController::coinPrefab);
    schema.Field("fingerFlightTutorial", &FlightController::fingerFlightTutorial);
    schema.Field("obstacleStep", &FlightController::obstacleStep);
    schema.Field("accelerationSpeed", &FlightController::accelerationSpeed);
    schema.Field("maxObstacleCount", &FlightController::maxObstacleCount);
}

void FlightController::OnCreate() {
    *Instance = this;
    GameSettings::current_planet() = Prefs().GetInt("CurrentPlanet");
    // Must come before `CreateLaunchBackground`, which reads the planet back from the buffer to
    // match its name.
    BufferManager::SetVar(BufferManagerVars::CurPlanet, static_cast<PlanetType>(GameSettings::current_planet()));
    BufferManager::SetVar(BufferManagerVars::LandingPlanet, Random::Pick(mas_landingPlanetSprite));
    CreateLaunchBackground();
    fingerFlightTutorial->SetActive(false);
}

void FlightController::CreateLaunchBackground() const {
    const std::string planet = EnumName(BufferManager::GetVar<PlanetType>(BufferManagerVars::CurPlanet));
    const int index = IndexOf(PlanetsBGList, [&](const auto& background) { return background->name == planet; });
    // With no background the flight never begins, so a stored number that is no planet takes the first.
    Instantiate(PlanetsBGList.at(std::max(index, 0)));
}

void FlightController::OnEnable() {
    starsBG->SetAlpha(0);
    FlightObstacle::OnObstacleReachScreenBottom += {this, &FlightController::RefreshObstacle};
    RocketController::OnObsticalsReady += {this, &FlightController::AddNewObstacle};
    RocketController::OnObsticalsReady += {this, &FlightController::InitTutorial};
    PlanetBG::StarsApear += {this, &FlightController::OnStarsAppear};
}

// The events are static and outlive this component, so the subscriptions made in `OnEnable` are
// taken back here.
void FlightController::OnDisable() {
    FlightObstacle::OnObstacleReachScreenBottom -= {this, &FlightController::RefreshObstacle};
    RocketController::OnObsticalsReady -= {this, &FlightController::AddNewObstacle};
    RocketController::OnObsticalsReady -= {this, &FlightController::InitTutorial};
    PlanetBG::StarsApear -= {this, &FlightController::OnStarsAppear};
}

void FlightController::OnStart() {
    for (const auto& original : ObstaclePrefabList) {
        const auto set =
            Instantiate(original, obstacleSpawnerTransform->Position(), obstacleSpawnerTransform->Rotation());
        allObstacleList.push_back(set->Get<FlightObstacle>());
    }
    for (const auto& set : allObstacleList) set->Init();
    ShowLandingPlanet();
    AudioController::PlayMusic("FlightMusic", 0.5f);
    // With 30 sets a part is 1/30, about 0.033, and the parts add up to a full bar.
    gameScalePart = 1.0f / static_cast<float>(maxObstacleCount);
    isTutorialShown = Prefs().GetInt("CompleteLevel") >= KUZ::Post::Utils::maxTutorialLevel;
}

void FlightController::ShowLandingPlanet() {
    landingPlanet->picture = BufferManager::GetVar<Picture>(BufferManagerVars::LandingPlanet);
    // The landing point lies below the planet's position by 0.3 of its height: 1.5 lower for a
    // planet 5 high. The picture is set before this, since the height is measured on the sprite
    // that shows it.
    const Vec2 drop(0, 0.3f * landingPlanet->WorldBounds().Size().y);
    RocketLandingTransform->SetPosition(Get2DPosition(landingPlanet) - drop);
    Log::Info("planet index {}", IndexOf(obstaclesSprites, landingPlanet->picture));
    // Sets take their pictures by index from this list, so enough must remain for the set with the
    // most planets.
    std::erase(obstaclesSprites, landingPlanet->picture);
}

void FlightController::Update() {
    if (!isObstaclesReady) return;
    if (!activeObstacleList.empty()) {
        ObstacleVelocity += accelerationSpeed * Time::Delta();
        // With the top edge at 5 and a step of 2, the next set enters once the newest is below 3.
        // The check needs a set in play, so the step must stay shorter than the way down to where
        // sets are recycled, or the supply would stop.
        if (KUZ::GetScreen::top() - activeObstacleList.back()->Owner().Position().y > obstacleStep) AddNewObstacle();
    }
    if (activeObstacleList.empty() && obstacleCount == maxObstacleCount && StartLanding) Land();
}

// Does nothing when all sets have been dealt or the pool is empty; in the second case `Update`
// tries again in the next frame.
void FlightController::AddNewObstacle() {
    if (obstacleCount >= maxObstacleCount || allObstacleList.empty()) return;
    Random::Shuffle(allObstacleList);
    const auto set = activeObstacleList.emplace_back(allObstacleList.front());
    std::erase(allObstacleList, set);
    set->Owner().SetActive(true);
    ++obstacleCount;
    // Counted on entry, not on passing: the bar is full as soon as the last set comes in.
    PassedObstacleEvent(gameScalePart);
    isObstaclesReady = true;
}

// Erasing keeps the order of the rest, so `back()` is still the newest set.
void FlightController::RefreshObstacle(Ref<FlightObstacle> ob) {
    std::erase(activeObstacleList, ob);
    allObstacleList.push_back(ob);
}

void FlightController::InitTutorial() {
    fingerFlightTutorial->SetActive(!isTutorialShown);
    if (!isTutorialShown) Tween::DelayedCall(FingerSeconds, {this, [this] { fingerFlightTutorial->SetActive(false); }});
}

void FlightController::OnStarsAppear() {
    Tween::FadeTo(starsBG, 1, StarsFadeSeconds);
}

void FlightController::Land() {
    // Switches `Update` off, whose conditions for landing stay true and would start it again in
    // the next frame.
    isObstaclesReady = false;
    StartLanding();
    Tween::MoveTo(landingPlanet, LandingPlanetTarget->Position(), PlanetArrivalSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([] {
            ScenesFSM::LoadScene(KUZ::Scenes::FlightCutScene);
            Log::Info("!!!!OnComplete");
        });
    Log::Info("StartLanding");
}
