// The anchored rectangle that every part of an interface has.
#pragma once

#include <optional>

#include "engine/scene/parent_listener.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;

/// A place in a rectangle, for anchors and for aligning text.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
/// From (0, 0) at the lower left to (1, 1).
Vec2 FractionOf(Align align);

/// The places of `Align`, then the whole parent, then strips along it.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, TopEdge, BottomEdge, LeftEdge, RightEdge,
};
// clang-format on

/// A rectangle hung on its parent's, in canvas units. Its pivot is the object's position, so the object may be moved,
/// turned, scaled and tweened like any other: layout only carries it along when its anchor moves.
/// In a scene file the object's `position` counts from the anchor.
class Element final : public Component, public ParentListener {
public:
    static void Describe(Schema& schema);

    /// Fractions of the parent's rectangle. Where the two differ, the element stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the span between the anchors. Unset, it is nothing on a stretched axis, and on another the size of the
    /// object's picture or text.
    std::optional<Vec2> size;

    void SetAnchor(Anchor anchor);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The lower left and upper right corners' offsets from their anchors.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);

    /// How much of the parent lies between the anchors.
    Vec2 Span() const;
    /// `size`, or what stands in for it.
    Vec2 OwnSize() const;
    /// The size with stretching, before the object's scale.
    Vec2 FullSize() const { return Span() + OwnSize(); }
    /// In the object's own coordinates.
    Rect LocalRect() const;
    /// The upright box round the element, in screen pixels.
    Rect ScreenRect() const;
    /// A screen point in the object's own coordinates.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// The outermost canvas at or above the element, if any.
    Ref<Canvas> RootCanvas() const;
    /// Follows a change of anchors or of the parent now, instead of at the end of the frame.
    void Place();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPose) override;

    std::optional<Anchor> Preset() const;
    void SetPreset(std::optional<Anchor> anchor);
    const Element* ParentElement() const;
    Vec2 AnchorPoint() const;

    /// The anchor point that the object's local position includes.
    Vec2 _placedAt;
    mutable Ref<Element> _parentElement;
};

}  // namespace engine
