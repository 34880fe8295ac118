// The trolley that takes the picked parcels, and two triggers that watch for it.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/script.h"

namespace Torvane {

class Parcel;

/// Parcels fly in under "CartContent", are drawn above the sprite "base", and drop onto the lowest pile.
class Cart final : public Component {
public:
    using Pile = std::vector<Ref<SceneObject>>;

    static void Describe(Schema& schema);

    /// Outlines of the places that are still to be filled.
    std::vector<Ref<SceneObject>> GhostBoxes;
    /// One above each pile.
    std::vector<Ref<SceneObject>> UnderCartPoints;

    /// Ends when the parcel lies still. A higher `putInSpeed` is slower; the distance between rows has no effect.
    Routine PutStuffInCart(Ref<Parcel> stuff, float distanceBetweenRowsInCart, float scaleFactor, float putInSpeed);
    /// The first among equals.
    Pile& GetLeastBusyPile() { return _pilesOfParcel.at(LeastBusyIndex()); }
    /// All that were ever put in, landed or not, wherever they are now.
    int CountParcelsInContent() const;
    /// Those that are below the cart's object now.
    int GetCurrentStuffCount() const;
    bool HasCartStuff(Ref<Parcel> stuff) const;
    bool IsCartEmpty() const { return CountParcelsInContent() == 0; }

    /// Hides the outlines beyond the first `count`.
    void KeepGhostBoxes(int count);
    /// Hides the visible outline that is nearest in height, if any.
    void HideGhostBoxNear(Ref<SceneObject> parcel);

private:
    void OnCreate() override;
    std::size_t LeastBusyIndex() const;
    static Routine Drop(Ref<SceneObject> parcel);

    std::optional<int> _previousOrder;
    Ref<SceneObject> _cartContent;
    /// In the order of `UnderCartPoints`.
    std::vector<Pile> _pilesOfParcel;
};

/// Turns by as much as it is carried along x.
class RollingWheel final : public Component {
public:
    static void Describe(Schema& schema);

    float radius = 1;

private:
    void OnEnable() override { _lastX = Owner().Position().x; }
    void LateUpdate() override;

    float _lastX = 0;
};

/// Tells that the cart has reached the checkout.
class CheckoutCollider final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    Ref<Collider> Voyager;
    Event<> VoyagerOnCheckOut;

private:
    void OnTriggerEnter(const Contact& other) override;
};

/// Shows its children only while `Voyager` is inside its trigger.
class ChildrenHider final : public Component, public ContactListener {
public:
    static void Describe(Schema& schema);

    Ref<Collider> Voyager;

    void HideChildren(bool hide);
    void Init() { HideChildren(true); }

private:
    void OnTriggerEnter(const Contact& other) override;
    void OnTriggerExit(const Contact& other) override;
};

}  // namespace Torvane
