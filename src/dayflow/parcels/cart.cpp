#include "dayflow/parcels/cart.h"

#include <algorithm>
#include <numbers>

#include "dayflow/parcels/parcel.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "extenders/bodies.h"
#include "extenders/extenders.h"
#include "framework/characters/voice.h"

namespace Torvane {
namespace {

constexpr int OrdersPerParcel = 10;
/// Narrower than any parcel, so that one which drops a little askew does not lodge on the next pile.
constexpr float PackedWidth = 1;

}  // namespace

void Cart::Describe(Schema& schema) {
    schema.Field("GhostBoxes", &Cart::GhostBoxes);
    schema.Field("UnderCartPoints", &Cart::UnderCartPoints);
}

void Cart::OnCreate() {
    _pilesOfParcel.resize(UnderCartPoints.size());
    _cartContent = FindChild(Owner(), "CartContent");
}

Routine Cart::PutStuffInCart(Ref<Parcel> stuff, float /*distanceBetweenRowsInCart*/, float scaleFactor,
                             float putInSpeed) {
    _previousOrder = _previousOrder.value_or(FindChild(Owner(), "base")->Get<Sprite>()->order) + OrdersPerParcel;
    stuff->SetSpriteOrder(*_previousOrder);

    // It sets off at its natural size, however small the cart shows its load.
    const Ref<SceneObject> parcel = stuff;
    parcel->SetParent(_cartContent);
    parcel->SetLocalScale(Vec3::All(1 / _cartContent->WorldScale().y));
    SoundEffectsPlayer::Play("Zvyk zaleta");

    const std::size_t pile = LeastBusyIndex();
    _pilesOfParcel.at(pile).push_back(parcel);

    // The flight is measured from the cart, which rolls on meanwhile.
    Tween::CompleteAll(parcel);
    Tween::LocalMoveTo(parcel, _cartContent->ToLocal(UnderCartPoints[pile]->Position()), putInSpeed * 0.5f);
    // The fall begins while the flight still has a fifth of its time to go, so that the parcel drops from the pile's
    // point with the speed that it has gathered meanwhile.
    co_await Tween::ScaleTo(parcel, scaleFactor, putInSpeed * 0.4f);
    co_await Drop(parcel);
}

Routine Cart::Drop(Ref<SceneObject> parcel) {
    if (const auto collider = parcel->Get<Collider>()) collider->isTrigger = false;
    if (const auto box = parcel->Get<BoxCollider>()) box->size.x = std::min(box->size.x, PackedWidth);
    const auto body = parcel->Add<RigidBody>();
    body->freezeRotation = true;
    body->velocity = {Random::Range(-0.5f, 0.5f), -10};
    const Vec3 start = parcel->LocalPosition();
    const RoutineHandle fall = body->Start(WaitUntilFreeFallEnd(body));
    co_await Until([&] { return !fall.IsRunning() || parcel->LocalPosition().y < 0; });
    // One that was squeezed through the bottom would fall for ever, and a game may be waiting for it to land.
    if (fall.IsRunning()) parcel->SetLocalPosition(start.WithY(start.y / 2));
    body->DestroyImmediate();
}

std::size_t Cart::LeastBusyIndex() const {
    return std::ranges::min_element(_pilesOfParcel, {}, &Pile::size) - _pilesOfParcel.begin();
}

int Cart::CountParcelsInContent() const {
    std::size_t count = 0;
    for (const Pile& pile : _pilesOfParcel) count += pile.size();
    return static_cast<int>(count);
}

int Cart::GetCurrentStuffCount() const {
    return static_cast<int>(Owner().GetAllInChildren<Parcel>().size());
}

bool Cart::HasCartStuff(Ref<Parcel> stuff) const {
    const Ref<SceneObject> parcel = stuff;
    return std::ranges::any_of(_pilesOfParcel, [&](const Pile& pile) { return IndexOf(pile, parcel) >= 0; });
}

void Cart::KeepGhostBoxes(int count) {
    for (std::size_t i = count; i < GhostBoxes.size(); ++i) GhostBoxes[i]->SetActive(false);
}

void Cart::HideGhostBoxNear(Ref<SceneObject> parcel) {
    auto visible = GhostBoxes;
    std::erase_if(visible, [](const auto& ghost) { return !ghost->IsActive(); });
    const auto gap = [&](const auto& ghost) { return std::abs(ghost->Position().y - parcel->Position().y); };
    if (!visible.empty()) std::ranges::min(visible, {}, gap)->SetActive(false);
}

void RollingWheel::Describe(Schema& schema) {
    schema.Field("radius", &RollingWheel::radius);
}

void RollingWheel::LateUpdate() {
    const float x = Owner().Position().x;
    const float radians = (std::exchange(_lastX, x) - x) / radius;
    if (radians != 0) Owner().Rotate({0, 0, radians * 180 / std::numbers::pi_v<float>});
}

void CheckoutCollider::Describe(Schema& schema) {
    schema.Field("Voyager", &CheckoutCollider::Voyager);
}

void CheckoutCollider::OnTriggerEnter(const Contact& other) {
    if (other.collider == Voyager) VoyagerOnCheckOut();
}

void ChildrenHider::Describe(Schema& schema) {
    schema.Field("Voyager", &ChildrenHider::Voyager);
    schema.Method("HideChildren", &ChildrenHider::HideChildren);
    schema.Method("Init", &ChildrenHider::Init);
}

void ChildrenHider::HideChildren(bool hide) {
    for (const auto& child : Owner().Children()) child->SetActive(!hide);
}

void ChildrenHider::OnTriggerEnter(const Contact& other) {
    if (other.collider == Voyager) HideChildren(false);
}

void ChildrenHider::OnTriggerExit(const Contact& other) {
    if (other.collider == Voyager) HideChildren(true);
}

}  // namespace Torvane
