// Fading the interface's images, and sizing and placing its rectangles.
#pragma once

#include "engine/script.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"

namespace Torvane::Extenders {

inline namespace ImageExtender {

Routine TransparencyOverSeconds(Ref<Image> image, float alpha, float seconds);

}  // namespace ImageExtender

/// Positions are local.
inline namespace RectExtender {

inline void SetDefaultScale(Ref<Element> rect) {
    rect->Owner().SetLocalScale(Vec3::All(1));
}
inline void SetPivotAndAnchors(Ref<Element> rect, Vec2 place) {
    // Both anchors end up on the same point, and the pivot with them.
    rect->pivot = rect->anchorMin = rect->anchorMax = place;
}

inline Vec2 GetSize(Ref<Element> rect) {
    return rect->FullSize();
}
inline float GetWidth(Ref<Element> rect) {
    return GetSize(rect).x;
}
inline float GetHeight(Ref<Element> rect) {
    return GetSize(rect).y;
}
/// Grows or shrinks round the pivot.
inline void SetSize(Ref<Element> rect, Vec2 size) {
    // The field holds only what is wanted beyond the span: a width of 300 over a span of 200
    // stores 100, and a width of 150 stores -50.
    rect->size = size - rect->Span();
}
inline void SetWidth(Ref<Element> rect, float width) {
    // SetSize writes both sides, so the present height is read and passed back to keep it.
    SetSize(rect, {width, GetHeight(rect)});
}
inline void SetHeight(Ref<Element> rect, float height) {
    SetSize(rect, {GetWidth(rect), height});
}

void SetPositionOfPivot(Ref<Element> rect, Vec2 position);
// The corner setters use the size and pivot as they stand at the call, so set those first;
// changing them afterwards can move the corner away again.
void SetLeftBottomPosition(Ref<Element> rect, Vec2 position);
void SetLeftTopPosition(Ref<Element> rect, Vec2 position);
void SetRightBottomPosition(Ref<Element> rect, Vec2 position);
void SetRightTopPosition(Ref<Element> rect, Vec2 position);

}  // namespace RectExtender
}  // namespace Torvane::Extenders
