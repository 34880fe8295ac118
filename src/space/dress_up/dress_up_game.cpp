/*
 * Runs the dress-up as one long coroutine, fed by the touch handlers. Play puts the stored clothes
 * back on, leads each character through Dress and then loads its own scene again. Dress shows one
 * wish at a time and sleeps until _wisher is empty, which LetGo sees to when the right item is let
 * go. _held carries the item from Pick to LetGo.
 */
#include "space/dress_up/dress_up_game.h"

#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/physics/gestures.h"
#include "engine/render/particle_emitter.h"
#include "framework/characters/hero.h"
#include "framework/scene/static_params.h"
#include "services/scenes/scene_loader.h"

namespace {

constexpr float HeldScale = 1.2f;
/// For the clothes to settle and the cloud to go.
constexpr float SettleSeconds = 1.2f;
constexpr float JoySeconds = 2.5f;

}  // namespace

void DressUpGame::Describe(Schema& schema) {
    schema.Field("stand", &DressUpGame::stand);
    schema.Field("wayOut", &DressUpGame::wayOut);
    schema.Field("sparkles", &DressUpGame::sparkles);
}

void DressUpGame::OnStart() {
    _wardrobe = *EntityController::instance;
    Gestures::TouchStart += {this, &DressUpGame::Pick};
    Gestures::TouchDown += {this, &DressUpGame::Carry};
    Gestures::TouchUp += {this, &DressUpGame::LetGo};
    AudioController::PlayMusic("MenuMusic", 0.5f);
    Start(Play());
}

Routine DressUpGame::Play() {
    for (const auto& character : _wardrobe->list_players) character->LoadPlayerEntity(true, true, true, true);
    // LoadPlayerEntity only starts its routines, so this pause gives the stored clothes time to go
    // on before anybody walks in.
    co_await Seconds(0.5f);
    for (const auto& character : _wardrobe->list_players) co_await Dress(character);
    if (!KUZ::SceneLoader::IsLoadingLevel()) KUZ::SceneLoaderBase::SwitchToScene(Owner().GetScene()->Name());
}

Routine DressUpGame::Dress(Ref<EntityPlayer> character) {
    const auto hero = character->Get<Torvane::Hero>();
    co_await hero->Walking->Walk(stand->Position().XY());
    hero->Walking->SetOpinionDirection(Torvane::Extenders::Direction::Right);

    // SetNextEntity also marks the wish before as granted. With a dress and a hat to wish for, the
    // first call picks the dress, the second the hat, and the third finds nothing and ends the
    // loop.
    for (character->SetNextEntity(); character->currentWantedEntity; character->SetNextEntity()) {
        character->SetCloud();
        AudioController::PlaySound("PopUpMenuShowHide");
        _wisher = character;
        co_await Until([this] { return !_wisher; });
        _wardrobe->CloudHide();
        hero->AnimationMachine->SetTrigger("jump");
        co_await Seconds(SettleSeconds);
        _wardrobe->goCloud->SetActive(false);
    }
    SavePrefs();
    hero->AnimationMachine->SetTrigger("joy");
    sparkles->Play();
    AudioController::PlaySound("Win");
    co_await Seconds(JoySeconds);
    co_await hero->Walking->Walk(wayOut->Position().XY());
}

void DressUpGame::Pick(const Gesture& gesture) {
    _held = gesture.pickedObject ? gesture.pickedObject->Get<Entity>() : nullptr;
    if (!_held) return;
    Tween::KillAll(_held->Owner());
    Tween::ScaleTo(_held, HeldScale, 0.15f);
    StaticParams::SetLayer(_held, SortingLayer::Foreground);
    AudioController::PlaySound("Pop");
}

void DressUpGame::Carry(const Gesture& gesture) {
    if (_held) _held->Owner().SetPositionXY(gesture.worldPoint);
}

// The right item flies to its place from wherever it is let go, which suits the youngest.
void DressUpGame::LetGo() {
    const auto item = std::exchange(_held, {});
    if (!item) return;
    // After a quick tap the tween from Pick may still be growing the item, and would fight the
    // scaling that starts below.
    Tween::KillAll(item->Owner());
    if (_wisher && _wisher->CheckAmIWanThisEntity(item)) {
        // Emptying _wisher wakes Dress, and no second item can be accepted until the next wish is
        // shown.
        std::exchange(_wisher, {})->PlaceCorrectEntity(item);
        AudioController::PlaySound("Sparkle");
        return;
    }
    if (_wisher) AudioController::PlaySound("wrong");
    Tween::ScaleTo(item, 1, 0.3f);
    // Zero is the item's place under its parent. It keeps the front layer until it lands there.
    Tween::LocalMoveTo(item, {}, 0.3f).OnComplete({item, [item] {
                                                       StaticParams::SetLayer(item, SortingLayer::Background);
                                                   }});
}
