/*
 * Lines up children in rows or columns, and scrolls content that is larger than its view. No
 * scroll position is stored: Hidden measures where the content stands, and the drag, wheel, fling
 * and scrollbar paths turn their input into an offset for MoveContent, which limits it and shifts
 * the content. OnDrag leaves its movement for LateUpdate, which makes a speed of it during the
 * drag and lets the content glide and spring back afterwards. Scrollbar reads its view's share and
 * position to place the handle, and writes a dragged position back to the view.
 */
#include "engine/ui/containers.h"

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_state.h"

namespace engine {
namespace {

/// The share of its speed that flung content keeps after a second, and the speed at which it rests.
constexpr float GlideLeftPerSecond = 0.05f;
constexpr float RestSpeed = 5;
/// How quickly the speed of a fling follows the finger's, per second.
constexpr float SpeedFollowRate = 15;
/// The share of the view that one step of the wheel moves.
constexpr float WheelStep = 0.15f;
/// The share of the finger's way that content follows beyond its end.
constexpr float OvershootGive = 0.4f;
// As a share of the track: a view that shows 2% of its content still gets a handle of 8%.
constexpr float ShortestHandle = 0.08f;

// Pointers to members, so that one loop body serves both axes.
constexpr float Vec2::* Axes[] = {&Vec2::x, &Vec2::y};

}  // namespace

void LayoutGroup::Describe(Schema& schema) {
    schema.Field("flow", &LayoutGroup::flow);
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
    schema.Field("stretch", &LayoutGroup::stretch);
    schema.Field("fitContent", &LayoutGroup::fitContent);
}

void LayoutGroup::OnEnable() {
    Owner().GetOrAdd<Element>();
    InterfaceState::Current().groups.emplace_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(InterfaceState::Current().groups, Ref(this));
}

// Works in two passes, since the first item can only be placed once the sizes of all are summed.
void LayoutGroup::Arrange() {
    std::vector<Ref<Element>> items;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        const auto child = Owner().Child(i);
        if (const auto item = child->Get<Element>(); item && child->IsActiveSelf()) items.push_back(item);
    }
    const auto self = Get<Element>();
    if (items.empty() || !self) return;
    // Positions rise to the right and upwards, so a column is built from its last item.
    if (flow == Flow::Column) std::ranges::reverse(items);
    const auto along = flow == Flow::Row ? &Vec2::x : &Vec2::y;
    const auto across = flow == Flow::Row ? &Vec2::y : &Vec2::x;
    const Vec2 margin(padding, padding);
    // The count is unsigned and would wrap around at 0 - 1; the return for an empty list above
    // prevents that.
    const float gaps = spacing * static_cast<float>(items.size() - 1);

    Vec2 share = self->FullSize() - margin * 2;
    // With a width of 340, padding 10, spacing 10 and three items: 320 less 20 of gaps leaves 100
    // for each.
    share.*along = (share.*along - gaps) / static_cast<float>(items.size());
    Vec2 needed;
    needed.*along = gaps;
    for (const auto& item : items) {
        // The positions below count from the group's bottom left corner, so each item has to be
        // anchored there.
        item->SetAnchor(Anchor::BottomLeft);
        if (stretch) item->size = share;
        needed.*along += item->OwnSize().*along;
        needed.*across = std::max(needed.*across, item->OwnSize().*across);
    }
    if (fitContent && !stretch) {
        // The span is taken off what is needed: children of 300 with padding 10 want 320, and a
        // span of 120 leaves a size of 200.
        Vec2 size = needed + margin * 2 - self->Span();
        if (self->Span().*across > 0) size.*across = self->OwnSize().*across;
        self->size = size;
    }

    // Measured again, because fitting to the content may just have changed the group's size.
    const Vec2 room = self->FullSize() - margin * 2;
    // The remainder may be negative: room 100, needed 140 and a fraction of 0.5 start at -20, so
    // the items stick out equally at both ends.
    float next = (room - needed).*along * FractionOf(align).*along;
    for (const auto& item : items) {
        const Vec2 size = item->OwnSize();
        Vec2 corner = (room - size) * FractionOf(align);
        // Takes the current start and moves on to the next: items of 100 with spacing 10 start at
        // 0, 110 and 220.
        corner.*along = std::exchange(next, next + size.*along + spacing);
        const Vec2 position = margin + corner + size * item->pivot;
        if (item->AnchoredPosition() != position) item->SetAnchoredPosition(position);
    }
}

void ScrollView::Describe(Schema& schema) {
    schema.Field("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("elasticity", &ScrollView::elasticity);
}

void ScrollView::OnCreate() {
    Owner().GetOrAdd<Element>();
    if (!content && Owner().ChildCount() > 0) content = Owner().Child(0)->Get<Element>();
}

// A drag flag left standing would make LateUpdate return early after the view is enabled again,
// with neither glide nor spring.
void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

// Needs content, which callers check first. Measured in the view's own space: content that begins
// 30 left of the view gives 30, and content pulled 20 inwards gives -20.
Vec2 ScrollView::Hidden() const {
    content->Place();
    const Vec3 corner = Owner().ToLocal(content->Owner().ToWorld(content->LocalRect().min));
    return Get<Element>()->LocalRect().min - corner.XY();
}

// Also 0 on an axis that is switched off, which is how the other methods recognise one that does
// not scroll.
Vec2 ScrollView::Overhang() const {
    const Vec2 extra = content ? content->FullSize() - Get<Element>()->FullSize() : Vec2();
    return {horizontal ? std::max(extra.x, 0.0f) : 0, vertical ? std::max(extra.y, 0.0f) : 0};
}

Vec2 ScrollView::VisibleShare() const {
    const Vec2 view = Get<Element>()->FullSize();
    const Vec2 overhang = Overhang();
    // A view of 200 with an overhang of 300 shows 200 / 500 = 0.4.
    return {overhang.x > 0 ? view.x / (view.x + overhang.x) : 1, overhang.y > 0 ? view.y / (view.y + overhang.y) : 1};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    return {InverseLerp(0, Overhang().x, Hidden().x), InverseLerp(0, Overhang().y, Hidden().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    _velocity = {};
    // Moving content by an offset lowers Hidden by as much. With 50 hidden of 200 and a target of
    // 0.75, the offset is 50 - 150 = -100, which leaves 150 hidden.
    if (content) MoveContent(Hidden() - Overhang() * position);
}

Vec2 ScrollView::Overshoot() const {
    Vec2 overshoot;
    if (!content || elasticity <= 0) return overshoot;
    const Vec2 hidden = Hidden();
    const Vec2 overhang = Overhang();
    for (const auto axis : Axes) {
        // Positive when pulled too far right or up: hidden -20 gives 20, while hidden 230 of 200
        // gives -30.
        if (overhang.*axis > 0) overshoot.*axis = std::clamp(hidden.*axis, 0.0f, overhang.*axis) - hidden.*axis;
    }
    return overshoot;
}

void ScrollView::MoveContent(Vec2 offset, bool mayOvershoot) {
    // A view that is scaled to nothing cannot be measured.
    if (!content || Owner().WorldScale().x == 0 || Owner().WorldScale().y == 0) return;
    const Vec2 hidden = Hidden();
    const Vec2 overhang = Overhang();
    for (const auto axis : Axes) {
        // An axis without overhang does not get past here, so even an elastic view keeps it still.
        if (mayOvershoot && elasticity > 0 && overhang.*axis > 0) continue;
        // With 50 hidden of 200, the offset may run from -150 to 50. If content already stands
        // past an end, the limits force it back even for an offset of 0.
        offset.*axis = overhang.*axis > 0 ? std::clamp(offset.*axis, (hidden - overhang).*axis, hidden.*axis) : 0;
    }
    if (offset.Length() > 0.01f) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = {};
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto view = Get<Element>();
    // Both ends of the movement are converted, which gives it in the view's units rather than the
    // screen's.
    _draggedThisFrame = view->ScreenToLocal(event.position) - view->ScreenToLocal(event.position - event.delta);
    const Vec2 overshoot = Overshoot();
    for (const auto axis : Axes) {
        if (overshoot.*axis != 0) _draggedThisFrame.*axis *= OvershootGive;
    }
    MoveContent(_draggedThisFrame, true);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(Vec2 steps) {
    // A view that is not vertical turns the ordinary wheel sideways: one step up moves content in
    // a view 400 wide by 60 to the right.
    MoveContent((vertical ? -steps : Vec2(steps.y - steps.x, 0)) * Get<Element>()->FullSize() * WheelStep);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    // Taken and cleared, so a frame without movement counts as 0 and a finger that rests before
    // letting go flings nothing.
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (_dragging) {
        if (seconds > 0) _velocity = Lerp(_velocity, dragged / seconds, seconds * SpeedFollowRate);
        return;
    }
    // The power makes the decay independent of the frame rate: a speed of 1000 is about 50 after a
    // second, however many frames that took.
    _velocity = _velocity.Length() < RestSpeed ? Vec2() : _velocity * std::pow(GlideLeftPerSecond, seconds);
    // Also at rest, to bring back content that has shrunk.
    Vec2 offset = _velocity * seconds;
    const Vec2 overshoot = Overshoot();
    for (const auto axis : Axes) {
        if (overshoot.*axis == 0) continue;
        // Elasticity is above 0 here, as Overshoot is 0 otherwise. At 0.1 and a frame of 0.02
        // seconds about 82% is kept, so 18% of the overshoot goes.
        const float kept = std::exp(-seconds / elasticity);
        _velocity.*axis *= kept;
        offset.*axis -= overshoot.*axis * (1 - kept);
    }
    MoveContent(offset, true);
}

void Scrollbar::Describe(Schema& schema) {
    schema.Field("view", &Scrollbar::view);
    schema.Field("handle", &Scrollbar::handle);
    schema.Field("autoHide", &Scrollbar::autoHide);
}

float Vec2::* Scrollbar::Axis() const {
    const Vec2 size = Get<Element>()->FullSize();
    // A square element counts as vertical.
    return size.x > size.y ? &Vec2::x : &Vec2::y;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!view) return;
    const auto axis = Axis();
    const Rect track = Get<Element>()->LocalRect();
    // Half the handle's length, so that its middle follows the pointer: on a track of 200 with a
    // share of 0.25, the pointer runs from 25 to 175.
    const float reach = track.Size().*axis * std::max(view->VisibleShare().*axis, ShortestHandle) / 2;
    Vec2 position = view->NormalizedPosition();
    position.*axis = InverseLerp(track.min.*axis + reach, track.max.*axis - reach,
                                 Get<Element>()->ScreenToLocal(event.position).*axis);
    view->SetNormalizedPosition(position);
}

void Scrollbar::LateUpdate() {
    if (!view || !handle) return;
    const auto axis = Axis();
    const float length = std::max(view->VisibleShare().*axis, ShortestHandle);
    handle->SetAnchor(Anchor::Fill);
    // A length of 0.25 at position 0.5 spans 0.375 to 0.625 of the track.
    handle->anchorMin.*axis = view->NormalizedPosition().*axis * (1 - length);
    handle->anchorMax.*axis = handle->anchorMin.*axis + length;
    if (!autoHide) return;
    for (const auto& graphic : {Get<Graphic>(), handle->Get<Graphic>()}) {
        // Without overhang the share is exactly 1, so this comparison needs no tolerance.
        if (graphic) graphic->SetEnabled(length < 1);
    }
}

}  // namespace engine
