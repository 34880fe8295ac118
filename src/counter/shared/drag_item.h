// The things that a `DragGame` is played with: items to pick up, and targets to drop them on.
#pragma once

#include "counter/shared/recorded_sprites.h"
#include "dayflow/shared/player_type.h"

namespace Torvane {
class LayerSorter;
}

// clang-format off
/// What people put into parcels.
enum class Items {
    Glasses, Newspaper, Camera, AlarmClock, Costume, Passports, Flashlight, Thongs, Dress, Hat, Shoes, Necklace,
    Handbag, Towel, Binoculars, Laptop, Umbrella, Bear, SwimmingSuit, Circle, Panama, Ball, Phone, Markers, Ship,
    Notebook, Bucket, Shovel, Dinosaur, Earplugs, Shorts, Car, Sword, Pistol, Aids, Dynamite, Alcohol, Lizard, Parrot,
};
// clang-format on

enum class DragGame_Child_State { defaultState, dropCorrect, drag, dropWrong };

/// A drop target. It needs a collider.
class DragGame_Parent final : public Component {
public:
    static void Describe(Schema& schema);

    int number = 0;
    PlayerType type = PlayerType::tAvi;
    float shakeDuration = 0;

    void Shake();
};

/// A thing that can be picked up. It needs a box collider, which is off from the moment it is taken until it is back.
class DragGame_Child final : public Component {
public:
    using OrdersLayerParams = ::OrdersLayerParams;

    static void Describe(Schema& schema);

    DragGame_Child_State currentState = DragGame_Child_State::defaultState;
    int number = 0;
    /// The local place that a refused item returns to.
    Vec2 defaultPosition;
    bool placed = false;
    bool busyBack = false;
    /// While set, the item can be neither taken nor dragged.
    bool isInMoveNow = false;
    std::vector<OrdersLayerParams> list_orderParams;
    int dragOrderInLayer = 100;
    bool isNeedChangeSortingLayer = false;
    SortingLayer dragSortingLayerName = SortingLayer::Default;
    PlayerType type = PlayerType::tAvi;
    Items item = Items::Glasses;
    /// Not allowed in the post.
    bool restricted = false;
    bool allowedToDrag = true;
    int objValue = 0;
    /// Whether the scale eases to the size of the state.
    bool isNeedChangeSize = false;
    float size_Default = 0;
    float size_CurrentTarget = 0;
    float size_Drag = 0;
    float size_End = 0;
    Ref<SceneObject> parent;
    /// May be absent.
    Ref<Torvane::LayerSorter> layerSorter;
    /// What the sorter's additional order returns to after a drag.
    int defaultAdditionalOrder = 0;

    void SetTemp__OrderInLayer() { SetTemp__OrderInLayer(dragOrderInLayer); }
    void SetTemp__OrderInLayer(int order);
    void ReturnDefault__OrderInLayer();
    void SetTemp__SortingLayer();
    void ReturnDefault__SortingLayer();

    /// Unlike `SetState`, this leaves the size alone.
    void DropCorret(Ref<DragGame_Parent> /*target*/) { currentState = DragGame_Child_State::dropCorrect; }
    void SetState(DragGame_Child_State state);
    void SetDefaultPosition() { defaultPosition = Owner().LocalPosition().XY(); }
    void SaveParent(Ref<SceneObject> newParent) { parent = newParent; }
    void Shake();

private:
    void OnStart() override;
    void Update() override;
};
