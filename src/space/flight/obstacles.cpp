/*
 * Lets sets of planets fall, and recycles them. `Init` collects the planets and coin places of a
 * set and gives it a coin; `UpdateSet` redraws it and leaves it inactive until the controller
 * switches it on. Once far enough below the screen, a set goes back to the top, is redrawn and
 * reports itself free. Coins listen to the rocket's `CollectCoinEvent` while they are enabled.
 */
#include "space/flight/obstacles.h"

#include "engine/animation/tween.h"
#include "services/audio/audio_controller.h"
#include "services/ui/get_screen.h"
#include "space/flight/flight_controller.h"
#include "space/flight/rocket.h"

namespace {

constexpr float CoinFlightSeconds = 0.3f;
/// How far below the screen a set is out of sight.
constexpr float RecycleDepth = 3;

}  // namespace

void Coin::OnCreate() {
    thisCollider = Get<BoxCollider>();
}

void Coin::OnEnable() {
    RocketController::CollectCoinEvent += {this, &Coin::Collect};
}

void Coin::OnDisable() {
    RocketController::CollectCoinEvent -= {this, &Coin::Collect};
}

void Coin::Activate() {
    // Of the whole numbers 0 to 19, the seven from 13 to 19 pass. A failed draw leaves the coin as
    // it is, so one that was not caught stays visible.
    if (Random::Range(0, 20) <= 12) return;
    thisCollider->SetEnabled(true);
    Owner().SetActive(true);
}

void Coin::Collect(Ref<SceneObject> obj) {
    if (obj.Get() == &Owner()) DeActivate();
}

void Coin::DeActivate() {
    AudioController::PlaySound("CoinCollect");
    // Off at once, so that the coin cannot be caught again on its way to the rocket.
    thisCollider->SetEnabled(false);
    Tween::MoveTo(Owner(), (*RocketController::Instance)->rocket->Position(), CoinFlightSeconds);
    const auto hide = [this] {
        Owner().SetLocalScale(Vec3::All(1));
        Owner().SetActive(false);
    };
    Tween::ScaleTo(Owner(), 0, CoinFlightSeconds).OnComplete({this, hide});
}

void FlightObstacle::Init() {
    for (const auto& child : Owner().Children()) {
        if (child->tag == "planetObstacle") spriteRenderers.push_back(child->Add<Sprite>());
        if (child->tag == "coin") coinsList.push_back(child);
    }
    coin = Instantiate((*FlightController::Instance)->coinPrefab, Owner())->Get<Coin>();
    coin->Activate();  // in case its template is hidden
    UpdateSet();
}

void FlightObstacle::UpdateSet() {
    auto& pictures = (*FlightController::Instance)->obstaclesSprites;
    Random::Shuffle(pictures);
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
        SceneObject& planet = spriteRenderers[i]->Owner();
        spriteRenderers[i]->picture = pictures.at(i);
        // The old outline belongs to the previous picture, and has to be gone before a new one is
        // added.
        if (const auto outline = planet.Get<PolygonCollider>()) outline->DestroyImmediate();
        planet.SetLocalScale(Vec3::All(Random::Range(0.3f, 0.4f)));
        planet.Add<PolygonCollider>();
    }
    // One that was caught at the last moment must not carry its flight into the next turn.
    Tween::CompleteAll(coin->Owner());
    coin->Activate();
    coin->Owner().SetPosition(Random::Pick(coinsList)->Position());
    Owner().SetActive(false);
}

void FlightObstacle::Update() {
    Owner().MoveBy({0, -(*FlightController::Instance)->ObstacleVelocity * Time::Delta()});
    CheckPosition();
}

void FlightObstacle::CheckPosition() {
    // With the bottom edge at -5, a set is recycled once it is below -8.
    if (Owner().Position().y >= KUZ::GetScreen::bottom() - RecycleDepth) return;
    Owner().SetPosition((*FlightController::Instance)->obstacleSpawnerTransform->Position());
    UpdateSet();
    OnObstacleReachScreenBottom(this);
}
