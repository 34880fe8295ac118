/*
 * Carries the cart, the carriage's colour and its boxes over a scene change. Pack hangs them below
 * the application root while the old scene still stands. After the load, ExchangeCart puts the
 * cart into the new scene, MatchBoxes copies the state of the boxes, and RemoveDisapperableBoxes
 * discards them. A carrier that is destroyed takes along a cart that is still persistent, but not
 * one already handed to a scene. The return button ends the trip by another path, the delayed
 * CleanUp.
 */
#include "dayflow/train/round_trip.h"

#include "dayflow/flow/scenes_fsm.h"
#include "dayflow/parcels/cart.h"
#include "dayflow/train/train.h"
#include "engine/animation/tween.h"
#include "extenders/extenders.h"
#include "framework/root/game_manager.h"

namespace Torvane {
namespace {

constexpr float CleanUpDelay = 0.5f;

Ref<SceneObject> ApplicationRoot() {
    return GameManager::Instance();
}

// Without a controller the answer is no, and CleanUp stops nothing. CleanUp asks after its delay,
// when another scene may already be current.
bool IsTrainScene(const Ref<SceneController>& controller) {
    using KUZ::Scenes;
    return controller && (controller->NameOfScene == Scenes::FindParcelsType3Outside ||
                          controller->NameOfScene == Scenes::FindParcelsType3Inside);
}

void CleanUp() {
    Log::Info("OnReturnPressed");
    // A switch made straight through the loader leaves the scenario running, and the scenario drives the cart.
    if (IsTrainScene(ScenesFSM::CurrentSceneController())) ScenesFSM::ForceStopScene();
    if (const auto carrier = FindComponent<ValuesBetweenScenes>()) {
        Log::Info("Destroy settings");
        carrier->Owner().Destroy();
    }
    const auto carts = FindComponents<Cart>();
    if (!carts.empty()) Log::Info("Destroy Carts");
    for (const auto& cart : carts) cart->Owner().Destroy();
}

}  // namespace

void ValuesBetweenScenes::Pack(const Train& train, Ref<SceneObject> cart) {
    // At once, while the cart is still in the scene: a carrier takes a cart that it holds with it.
    if (const auto old = FindComponent<ValuesBetweenScenes>()) old->Owner().DestroyImmediate();

    const auto carrier = CreateChild(ApplicationRoot(), std::string("ValuesBetweenScenes"))->Add<ValuesBetweenScenes>();
    carrier->VagonColor = train.Color;
    carrier->Cart = cart;
    carrier->CarryCart();
    // Hidden boxes come along too, because MatchBoxes learns from them which twins to hide.
    const auto boxes = train.Owner().GetAllInChildren<DisapperableBox>(true);
    carrier->SetDisapperableBoxes({boxes.begin(), boxes.end()});
    carrier->Owner().Add<DontDestroyOnScenesLoading>()->ScenesWhenNotDestroy = {KUZ::Scenes::FindParcelsType3Inside,
                                                                                KUZ::Scenes::FindParcelsType3Outside};
}

void ValuesBetweenScenes::OnCreate() {
    DisapperableBoxsesHolder = CreateObject("Disapperable Boxses Holder", Owner());
}

void ValuesBetweenScenes::OnDestroy() {
    engine::Destroy(DisapperableBoxsesHolder);
    // Left below the root, it would be the "Cart" that the next parcel game finds.
    if (Cart && Cart->GetScene() == Stage::Persistent()) Cart->Destroy();
}

void ValuesBetweenScenes::RemoveDisapperableBoxes() const {
    // The getter returns its own list, so destroying the boxes does not disturb the loop.
    for (const auto& box : GetDisapperableBoxes()) box->Destroy();
}

void ValuesBetweenScenes::SetDisapperableBoxes(const std::vector<Ref<SceneObject>>& boxes) const {
    for (const auto& box : boxes) box->SetParent(DisapperableBoxsesHolder);
}

void ValuesBetweenScenes::CarryCart() const {
    Cart->SetParent(ApplicationRoot());
}

void ValuesBetweenScenes::ExchangeCart() const {
    // Switched off first, so that the search for "Cart" yields the scene's own and not this one.
    Cart->SetActive(false);
    const auto own = Find("Cart");
    Cart->SetParent(nullptr);
    Cart->MoveTreeTo(*own->GetScene());
    SetToTransformLocal(Cart, own);
    // Gone at once, but only after its place has been copied, so that a single cart is there when
    // the carried one is switched on.
    own->DestroyImmediate();
    Cart->SetActive(true);
}

void ValuesBetweenScenes::MatchBoxes(Ref<SceneObject> group) const {
    const auto twins = group->GetAllInChildren<DisapperableBox>(true);
    for (const auto& object : GetDisapperableBoxes()) {
        const auto box = object->Get<DisapperableBox>();
        // Every carried Number needs a twin in the group. A hidden box 2 hides twin 2, and a
        // visible red box 3 paints twin 3 red.
        const auto twin = twins.at(IndexOf(twins, [&](const auto& other) { return other->Number == box->Number; }));
        if (object->IsActive()) {
            twin->SetColor(box->Color());
        } else {
            twin->Owner().SetActive(false);
        }
    }
}

void RemoveCartBeforeLeaveScene() {
    Tween::DelayedCall(CleanUpDelay, &CleanUp);
}

}  // namespace Torvane
