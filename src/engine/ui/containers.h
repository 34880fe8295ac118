// Elements that place other elements.
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {

enum class Flow { Row, Column };

/// Lines up the elements of its active children, from the left or from the top.
class LayoutGroup final : public Component {
public:
    static void Describe(Schema& schema);

    Flow flow = Flow::Row;
    float spacing = 0;
    /// Inside every edge.
    float padding = 0;
    Align align = Align::Center;
    /// Shares the whole rectangle out equally; otherwise the children keep their sizes.
    bool stretch = false;
    /// Without `stretch`: makes the group as large as its children need, as a scroll view's content wants.
    bool fitContent = false;

    /// Runs at the end of every frame.
    void Arrange();

private:
    void OnEnable() override;
    void OnStart() override { Arrange(); }
    void OnDisable() override;
};

/// Lets a larger child be dragged, flung and wheeled behind its element. Add a `Clip` to hide what sticks out.
class ScrollView final : public Component, public PointerPressListener, public DragListener, public WheelListener {
public:
    static void Describe(Schema& schema);

    /// By default the first child.
    Ref<Element> content;
    bool horizontal = false;
    bool vertical = true;
    /// Above 0 the content can be pulled past its ends, and springs back in about this many seconds.
    float elasticity = 0;

    /// On each axis from 0, which shows the content's left or bottom end, to 1.
    Vec2 NormalizedPosition() const;
    /// Leaves alone an axis that does not scroll.
    void SetNormalizedPosition(Vec2 position);

    /// On each axis, the share of the content that is in view.
    Vec2 VisibleShare() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 steps) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// How much of the content is hidden beyond the left and bottom edges, and how much can be.
    Vec2 Hidden() const;
    Vec2 Overhang() const;
    /// How far the content has been moved past an end.
    Vec2 Overshoot() const;
    void MoveContent(Vec2 offset, bool mayOvershoot = false);

    bool _dragging = false;
    Vec2 _draggedThisFrame;
    Vec2 _velocity;
};

/// Shows, and drags, where a scroll view stands. It runs along the longer side of its element.
class Scrollbar final : public Component, public PointerPressListener, public DragListener {
public:
    static void Describe(Schema& schema);

    Ref<ScrollView> view;
    /// Stretched over the part of its parent that stands for what is in view.
    Ref<Element> handle;
    /// Disables its own and the handle's graphics while all is in view.
    bool autoHide = true;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    float Vec2::* Axis() const;
};

}  // namespace engine
