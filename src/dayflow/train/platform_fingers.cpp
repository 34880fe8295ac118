/*
 * Shows looping finger hints on the carriages that Tavi has not reached yet, and takes them away
 * again. Update finds Tavi first and the cart in a later frame, and only then starts to compare
 * positions. isShown lets the hints come once. Each hint runs HideOnCarriageTap from its own
 * update, so a tap on a carriage hides the whole set.
 */
#include "dayflow/train/platform_fingers.h"

#include "dayflow/parcels/cart.h"
#include "dayflow/train/train.h"
#include "engine/input/input.h"
#include "framework/characters/hero.h"
#include "services/tutorial/finger_tutorial.h"

namespace Torvane {
namespace {

constexpr int ParcelsOfAnOldHand = 4;
constexpr int FingerOrder = -100;

}  // namespace

void FindParcelsType3Outside_Helper::OnStart() {
    list_trains = FindComponents<Train>();
}

void FindParcelsType3Outside_Helper::Update() {
    const auto isBehind = [this](const auto& train) {
        return train->Owner().Position().x < tavi->Owner().Position().x;
    };
    if (!tavi) {
        for (const auto& hero : FindComponents<Hero>()) {
            if (!tavi && hero->HeroType == HeroType::BluvoTavi) tavi = hero;
        }
    } else if (!cart) {
        cart = tavi->Owner().GetInChildren<Cart>();
    } else if (cart->GetCurrentStuffCount() >= ParcelsOfAnOldHand) {
        HideFingers();
        // Set here too, so that a cart which reaches 4 parcels before any carriage is passed rules
        // the hints out for good. With 3 they can still come.
        isShown = true;
    } else if (!isShown && std::ranges::any_of(list_trains, isBehind)) {
        ShowFingers();
    }
}

void FindParcelsType3Outside_Helper::ShowFingers() {
    isShown = true;
    for (const Ref<SceneObject> carriage : list_trains) {
        // With Tavi at x 5, carriages at 6 and 12 get a finger, those at 5 and 2 do not.
        if (carriage->Position().x <= tavi->Owner().Position().x) continue;
        // Given the carriage, and not a point, the finger goes round the road with it.
        const auto hint = KUZ_Tutorials::FingerTutorial::Create(Tap(carriage, false).SetLoops(-1));
        hint->SetLoops(1000).OnUpdate({this, &FindParcelsType3Outside_Helper::HideOnCarriageTap}).Play();
        hint->finger->Owner().SetParent(carriage);
        hint->finger->SetSortingOrder(FingerOrder);
        list_fingers.push_back(hint);
    }
}

void FindParcelsType3Outside_Helper::HideOnCarriageTap() {
    if (Input::TouchCount() == 0) return;
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition()).XY();
    // A tap on any carriage counts, also on one behind Tavi that has no finger.
    const auto isTapped = [&](const auto& train) { return train->template Get<Collider>()->Contains(point); };
    if (std::ranges::any_of(list_trains, isTapped)) HideFingers();
}

void FindParcelsType3Outside_Helper::HideFingers() {
    for (const auto& hint : list_fingers) {
        if (hint && hint->IsPlaying()) hint->Hide();
    }
}

}  // namespace Torvane
