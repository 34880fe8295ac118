/*
 * Runs a timed moped delivery: a spoken intro indoors, then the ride outdoors against a clock,
 * then the move to the map. `Begin` awaits the intro before the timer starts, and the letter
 * counter and the wow effect leave the timer alone. `HousesSpawner` keeps houses passing by, using
 * its own children as a pool.
 */
#include "delivery/moped/moped_ride.h"

#include "dayflow/map/game_map_scene.h"
#include "engine/animation/tween.h"
#include "services/audio/audio_controller.h"

namespace Quorvel {

using LevelController::MopedDeliveryController;

void MopedDeliveryController::Describe(Schema& schema) {
    StreetTask::Describe(schema);
    schema.Field("levelDuration", &MopedDeliveryController::levelDuration);
    schema.Field("clock", &MopedDeliveryController::clock);
    schema.Field("lettersNumberText", &MopedDeliveryController::lettersNumberText);
    schema.Field("wowEffect", &MopedDeliveryController::wowEffect);
    schema.Field("targetBox", &MopedDeliveryController::targetBox);
}

void MopedDeliveryController::OnCreate() {
    Publish(this);
    StreetTask::OnCreate();
}

Routine MopedDeliveryController::Begin() {
    PlayIndoorMusic();
    co_await StayIndoors(PlayIndoorsIntroPhrase());
    PlayAfterIntroPhraseActions();
}

Routine MopedDeliveryController::PlayIndoorsIntroPhrase() {
    return TalkAndWalkOut(SayIntroLine());
}

Routine MopedDeliveryController::SayIntroLine() {
    // Waiting for what is left of the sound makes this routine end together with the spoken line.
    co_await Seconds(AudioController::PlaySound(IntroLine()).TimeLeft());
}

void MopedDeliveryController::PlayAfterIntroPhraseActions() {
    bluvo->Play("idle");
    GoOutdoors("Loop 19 song");
    // This has to be set before `TickTimer` starts: at zero its loop would end at once and leave
    // for the map.
    _timeLeft = levelDuration;
    AudioController::PlaySound("zq-85");
    Start(TickTimer());
}

Routine MopedDeliveryController::TickTimer() {
    constexpr float Alpha = 150.0f / 255;
    while (_timeLeft > 0) {
        // The share is taken before the subtraction, so the first frame shows a full green clock.
        // With 15 of 60 seconds left it is 0.25, a quarter of the way from red to green. A
        // `levelDuration` of zero never reaches this division.
        const float share = _timeLeft / levelDuration;
        _timeLeft -= Time::Delta();
        clock->color = Lerp(Color::Hex(0xFF0000, Alpha), Color::Hex(0x00FF19, Alpha), share);
        clock->fillAmount = share;
        co_await NextFrame();
    }
    // The last pass drew a share above zero, so the clock is emptied here.
    clock->fillAmount = 0;
    _timeLeft = 0;
    GameMapScene::TransitHereAfterEndOfTask();
}

void MopedDeliveryController::UpdateLettesNumberText() {
    SceneObject& counter = lettersNumberText->Owner();
    // A pulse that began in the middle of another would leave the counter larger for good.
    Tween::CompleteAll(counter);
    Tween::ScaleTo(counter, counter.LocalScale() * 1.1f, 0.25f).SetLoops(2, LoopType::Yoyo);
    // The label itself is the counter, so its text has to start out as a number; `std::stoi`
    // throws when it finds none.
    lettersNumberText->text = std::to_string(std::stoi(lettersNumberText->text) + 1);
}

void MopedDeliveryController::PlayWowEffect(Ref<SceneObject> parent) {
    AudioController::PlaySound("feierverk", StreamGroup::FX, 0.4f);
    Instantiate(wowEffect, parent->Position() + Vec3(0, 1.6f), Quat::AboutZ(90), parent)->DestroyAfter(3);
}

void HousesSpawner::Describe(Schema& schema) {
    schema.Field("spawnPositionX", &HousesSpawner::spawnPositionX);
    schema.Field("spawnRate", &HousesSpawner::spawnRate);
    schema.Field("movementDuration", &HousesSpawner::movementDuration);
}

void HousesSpawner::OnCreate() {
    _houses = Owner().Children();
    // Inactive means free to `SpawnHouse`, so the whole pool starts switched off.
    for (const auto& house : _houses) house->SetActive(false);
}

void HousesSpawner::OnStart() {
    // The tiny delay brings the first house almost at once; `spawnRate` is the gap between houses,
    // so a larger value means fewer.
    InvokeRepeating({this, &HousesSpawner::SpawnHouse}, 0.000001f, spawnRate);
}

void HousesSpawner::SpawnHouse() {
    auto free = _houses;
    // Leaving out the previous house prevents the same one from coming twice in a row, so the pool
    // needs at least two. When none is free, this turn is skipped.
    std::erase_if(free, [this](const auto& house) { return house->IsActiveSelf() || house == _previousHouse; });
    if (free.empty()) return;
    const auto house = _previousHouse = Random::Pick(free);
    house->SetPosition({spawnPositionX, house->Position().y, 0});
    house->SetActive(true);
    // With `spawnPositionX` 20 and `movementDuration` 4, the house goes from 20 to -30 in 6
    // seconds. Switching it off at the end returns it to the pool.
    Tween::MoveXTo(house, -1.5f * spawnPositionX, 1.5f * movementDuration)
        .SetEase(Ease::Linear)
        .OnComplete({this, [house] { house->SetActive(false); }});
}

void WheelRotator::Describe(Schema& schema) {
    schema.Field("bgScroller", &WheelRotator::bgScroller);
}

}  // namespace Quorvel
