/*
 * Keeps a draggable item's look in step with its drag: its draw order, sorting layer and scale.
 * OnStart records the sprites' sorting and the resting scale, and the methods that restore them
 * rely on that record. The order methods hand the work to a LayerSorter when the object has one,
 * and otherwise write to the recorded sprites. SetState only chooses the scale to aim for, and
 * Update eases towards it frame by frame.
 */
#include "counter/shared/drag_item.h"

#include "engine/animation/animator.h"
#include "framework/sorting/sorters.h"

namespace {

constexpr float ResizeRate = 2;

}  // namespace

void DragGame_Parent::Describe(Schema& schema) {
    schema.Field("number", &DragGame_Parent::number);
    schema.Field("type", &DragGame_Parent::type);
    schema.Field("shakeDuration", &DragGame_Parent::shakeDuration);
}

void DragGame_Parent::Shake() {
    Get<Animator>()->Play("BagAnimation", 0, 0.0f);
}

void DragGame_Child::Describe(Schema& schema) {
    schema.Field("number", &DragGame_Child::number);
    schema.Field("dragOrderInLayer", &DragGame_Child::dragOrderInLayer);
    schema.Field("isNeedChangeSortingLayer", &DragGame_Child::isNeedChangeSortingLayer);
    schema.Field("dragSortingLayerName", &DragGame_Child::dragSortingLayerName);
    schema.Field("type", &DragGame_Child::type);
    schema.Field("item", &DragGame_Child::item);
    schema.Field("restricted", &DragGame_Child::restricted);
    schema.Field("allowedToDrag", &DragGame_Child::allowedToDrag);
    schema.Field("objValue", &DragGame_Child::objValue);
    schema.Field("isNeedChangeSize", &DragGame_Child::isNeedChangeSize);
    schema.Field("size_Drag", &DragGame_Child::size_Drag);
    schema.Field("size_End", &DragGame_Child::size_End);
    schema.Field("defaultAdditionalOrder", &DragGame_Child::defaultAdditionalOrder);
}

void DragGame_Child::OnStart() {
    SetDefaultPosition();
    size_Default = Owner().LocalScale().x;
    list_orderParams = RecordSprites(Owner());
    // Without this the target would stay 0 and Update would shrink the item away before its first
    // change of state.
    if (isNeedChangeSize) size_CurrentTarget = size_Default;
    layerSorter = Get<Torvane::LayerSorter>();
}

void DragGame_Child::Update() {
    if (!isNeedChangeSize) return;
    // Lerp starts from the present scale, so a frame closes a share of the gap that is left: at
    // 0.02 s a frame that is 2 * 0.02 = 4 percent, so going from 1 to 1.5 the first step is 0.02.
    // Only x is read, and all three axes get the result.
    Owner().SetLocalScale(Vec3::All(Lerp(Owner().LocalScale().x, size_CurrentTarget, ResizeRate * Time::Delta())));
}

void DragGame_Child::SetTemp__OrderInLayer(int order) {
    if (layerSorter) return layerSorter->SetAdditionalOrder(order);
    for (const auto& record : list_orderParams) {
        // Adds to the present order, not the recorded one: 5 becomes 105 after a call with 100,
        // and 205 after a second. ReturnDefault__OrderInLayer gets back to 5 from either.
        if (record.currentSprite) record.currentSprite->order += order;
    }
}

void DragGame_Child::ReturnDefault__OrderInLayer() {
    if (layerSorter) return layerSorter->SetAdditionalOrder(defaultAdditionalOrder);
    LiftSprites(list_orderParams, 0);
}

void DragGame_Child::SetTemp__SortingLayer() {
    if (!isNeedChangeSortingLayer) return;
    for (const auto& record : list_orderParams) {
        if (record.currentSprite) record.currentSprite->sortingLayer = dragSortingLayerName;
    }
}

void DragGame_Child::ReturnDefault__SortingLayer() {
    if (!isNeedChangeSortingLayer) return;
    for (const auto& record : list_orderParams) {
        // The sprites of one item may come from different layers, so each goes back to its own.
        if (record.currentSprite) record.currentSprite->sortingLayer = record.defaultSortingLayerName;
    }
}

void DragGame_Child::SetState(DragGame_Child_State state) {
    using enum DragGame_Child_State;
    switch (state) {
        case defaultState:
        case dropWrong: size_CurrentTarget = size_Default; break;
        case drag: size_CurrentTarget = size_Drag; break;
        case dropCorrect: size_CurrentTarget = size_End; break;
        // A value outside the enum leaves both the size and the state untouched.
        default: return;
    }
    currentState = state;
}

void DragGame_Child::Shake() {
    Get<Animator>()->Play("ItemAnimation", 0, 0.0f);
}
