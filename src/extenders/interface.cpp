/*
 * Fades images and places rectangles by a chosen corner. The four corner setters go through
 * PlaceCorner, which turns the corner's position into the pivot's and hands it to
 * SetPositionOfPivot.
 */
#include "extenders/interface.h"

#include "extenders/over_seconds.h"

namespace Torvane::Extenders {
namespace {

void PlaceCorner(Ref<Element> rect, Align corner, Vec2 position) {
    // The offset from corner to pivot is a fraction of the size. With pivot (0.5, 0.5), corner
    // fraction (0, 0) and size 100 by 40, the pivot goes to `position` + (50, 20).
    SetPositionOfPivot(rect, position + (rect->pivot - FractionOf(corner)) * GetSize(rect));
}

}  // namespace

Routine ImageExtender::TransparencyOverSeconds(Ref<Image> image, float alpha, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {image.Id()}, {Fade(image, &Image::color, alpha)});
}

inline namespace RectExtender {

void SetPositionOfPivot(Ref<Element> rect, Vec2 position) {
    // Else a pending change of anchors would carry it off again.
    rect->Place();
    rect->Owner().SetLocalPosition({position, rect->Owner().LocalPosition().z});
}

void SetLeftBottomPosition(Ref<Element> rect, Vec2 position) {
    PlaceCorner(rect, Align::BottomLeft, position);
}

void SetLeftTopPosition(Ref<Element> rect, Vec2 position) {
    PlaceCorner(rect, Align::TopLeft, position);
}

void SetRightBottomPosition(Ref<Element> rect, Vec2 position) {
    PlaceCorner(rect, Align::BottomRight, position);
}

void SetRightTopPosition(Ref<Element> rect, Vec2 position) {
    PlaceCorner(rect, Align::TopRight, position);
}

}  // namespace RectExtender
}  // namespace Torvane::Extenders
