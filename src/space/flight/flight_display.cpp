/*
 * Drives the progress bar and the coin counter from static events of the controller and the
 * rocket. The bar grows by the share that comes with a new set, and moves into view on
 * `OnObsticalsReady`. The counter starts from the stored number of coins and writes it back after
 * every change, so the count carries over to the next flight.
 */
#include "space/flight/flight_display.h"

#include "engine/animation/clip_player.h"
#include "engine/application.h"
#include "engine/ui/graphic.h"
#include "framework/state/stored_count.h"
#include "services/core/buffer_manager.h"
#include "space/flight/flight_controller.h"
#include "space/flight/rocket.h"

namespace {

constexpr const char* CoinsKey = "CoinsCount";
constexpr Vec2 AboveTheScreen{0, 200};

}  // namespace

void FlightGameScale::Describe(Schema& schema) {
    schema.Field("gameScale", &FlightGameScale::gameScale);
    schema.Field("rect", &FlightGameScale::rect);
    schema.Field("targetPlanet", &FlightGameScale::targetPlanet);
}

void FlightGameScale::OnCreate() {
    gameScale->fillAmount = 0;
    rect->SetAnchoredPosition(AboveTheScreen);
}

void FlightGameScale::OnEnable() {
    FlightController::PassedObstacleEvent += {this, &FlightGameScale::AddScale};
    RocketController::OnObsticalsReady += {this, &FlightGameScale::SetPosition};
}

void FlightGameScale::OnDisable() {
    FlightController::PassedObstacleEvent -= {this, &FlightGameScale::AddScale};
    RocketController::OnObsticalsReady -= {this, &FlightGameScale::SetPosition};
}

void FlightGameScale::OnStart() {
    // From the buffer, so that it does not matter whether the controller has started.
    targetPlanet->picture = BufferManager::GetVar<Picture>(BufferManagerVars::LandingPlanet);
}

void FlightGameScale::SetPosition() {
    rect->SetAnchoredPosition({});
}

// Thirty float parts of 1/30 may add up to slightly more than 1, so the sum is clamped.
void FlightGameScale::AddScale(float amount) {
    gameScale->fillAmount = Clamp01(gameScale->fillAmount + amount);
}

void CoinCounter::OnCreate() {
    coinsText = Get<Label>();
    anim = Get<ClipPlayer>();
    LoadCoinsAmount();
}

void CoinCounter::OnEnable() {
    RocketController::PlanetHitEvent += {this, &CoinCounter::SubtractCoin};
    RocketController::CollectCoinEvent += {this, &CoinCounter::AddCoin};
}

void CoinCounter::OnDisable() {
    RocketController::PlanetHitEvent -= {this, &CoinCounter::SubtractCoin};
    RocketController::CollectCoinEvent -= {this, &CoinCounter::AddCoin};
}

void CoinCounter::LoadCoinsAmount() {
    // A negative stored number counts as no coins.
    CoinsCount = std::max(Prefs().GetInt(CoinsKey), 0);
    coinsText->text = std::to_string(CoinsCount);
}

void CoinCounter::AddCoin() {
    CoinsCount = OneMore(CoinsCount);
    AddCoinAnim();
    ChangeCoinCount();
}

// The animation comes before the label is rewritten, because `SubtractCoinAnim` reads the old
// number from it. With one coin left the label still says "1" and the loss is played; on the next
// hit it says "0" and nothing plays.
void CoinCounter::SubtractCoin() {
    CoinsCount = std::max(CoinsCount - 1, 0);
    SubtractCoinAnim();
    ChangeCoinCount();
}

void CoinCounter::AddCoinAnim() {
    anim->Play("CoinCount+");
}

void CoinCounter::SubtractCoinAnim() {
    if (coinsText->text != "0") anim->Play("CoinCount-");
}

void CoinCounter::ChangeCoinCount() {
    coinsText->text = std::to_string(CoinsCount);
    Prefs().SetInt(CoinsKey, CoinsCount);
    SavePrefs();
}
