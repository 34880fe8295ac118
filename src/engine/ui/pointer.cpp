/*
 * Finds what lies under the pointer, turns presses, moves and releases into events for listeners,
 * and runs the frame's layout. Hits are gathered back to front through the root canvases and
 * reversed; from the topmost one, the search climbs to the nearest object that listens. A press
 * fixes its targets in `_contact`, and later moves and the release go to those, wherever the
 * pointer is by then. The canvases, groups and elements that are enabled stand in the shared
 * `state`, which joins the frame's phases when constructed.
 */
#include "engine/ui/pointer.h"

#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"
#include "engine/render/screen.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface_state.h"

namespace engine {
namespace {

/// A press becomes a drag after this share of the screen's height. Small fingers wobble.
constexpr float DragThreshold = 0.02f;

RunState<InterfaceState> state;

template <class Listener>
std::vector<Ref<Listener>> ListenersOn(const Ref<SceneObject>& object) {
    if (!object) return {};
    auto listeners = object->GetAll<Listener>();
    // Listener interfaces are not components themselves, so the cast is needed to ask whether one
    // is enabled.
    std::erase_if(listeners, [](const auto& each) { return !each.template As<Component>()->IsActiveAndEnabled(); });
    return listeners;
}

/// The nearest object at or above `object` that listens in one of these ways.
template <class... Listener>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && (ListenersOn<Listener>(object).empty() && ...)) object = object->Parent();
    return object;
}

template <class Listener, class Parameter, class Argument>
void Tell(const Ref<SceneObject>& object, void (Listener::*method)(Parameter), const Argument& argument) {
    for (const auto& listener : ListenersOn<Listener>(object)) {
        // The list was made before the first call, and a listener may have been destroyed by one
        // that was told earlier.
        if (listener) Guarded([&] { ((*listener).*method)(argument); });
    }
}

Ref<SceneObject> TopmostAt(Vec2 point) {
    const auto hits = Interface::ObjectsAt(point);
    return hits.empty() || DebugGui::Covers(point) ? nullptr : hits.front();
}

bool ClipHides(const SceneObject& object, Vec2 point) {
    const auto clip = object.Get<Clip>();
    const auto element = object.Get<Element>();
    return clip && clip->IsEnabled() && element && !element->ScreenRect().Contains(point);
}

bool IsHit(const Graphic& graphic, Vec2 point) {
    if (!graphic.IsEnabled() || !graphic.blocksPointer) return false;
    const Element& element = graphic.GetElement();
    // Scaled to nothing, an element would take every point for its own pivot.
    const Rect box = element.ScreenRect();
    // The screen box is upright, so a turned element needs the exact test in its own coordinates.
    return box.Size().x > 0 && box.Size().y > 0 && element.LocalRect().Contains(element.ScreenToLocal(point));
}

/// Back to front.
void CollectHits(SceneObject& object, Vec2 point, std::vector<Ref<SceneObject>>& hits) {
    // Either return drops the children too. Otherwise a parent is listed before its children, and
    // so lies behind them.
    if (!object.IsActive() || ClipHides(object, point)) return;
    if (const auto opacity = object.Get<Opacity>(); opacity && opacity->IsEnabled() && !opacity->blocksPointer) return;
    if (std::ranges::any_of(object.GetAll<Graphic>(), [&](const auto& each) { return IsHit(*each, point); })) {
        hits.emplace_back(object);
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectHits(*object.Child(i), point, hits);
}

}  // namespace

InterfaceState::InterfaceState() {
    OnPhase(Phase::Pointer) += {this, &InterfaceState::RoutePointer};
    OnPhase(Phase::Layout) += {this, &Interface::LayOut};
    OnOverlay(Overlay::Interface) += {this, &InterfaceState::PaintOverlays};
    Input::AddInterfaceProbe([](Vec2 point) { return !Interface::ObjectsAt(point).empty(); });
}

InterfaceState& InterfaceState::Current() {
    return *state;
}

std::vector<Ref<Canvas>> InterfaceState::RootCanvases() const {
    auto roots = canvases;
    std::erase_if(roots, [](const auto& canvas) { return !canvas->IsRoot(); });
    std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& canvas) {
        const bool overlay = canvas->space == CanvasSpace::Overlay;
        // Overlays sort after the other canvases and among themselves by `order` alone, as their
        // layer is replaced by a constant. The stable sort leaves ties in the order of enabling.
        return std::tuple(overlay, overlay ? SortingLayer::Top : canvas->sortingLayer, canvas->order);
    });
    return roots;
}

void InterfaceState::PaintOverlays(Painter& painter) const {
    for (const auto& canvas : RootCanvases()) {
        if (canvas->space == CanvasSpace::Overlay) canvas->Paint(painter);
    }
}

void InterfaceState::RoutePointer() {
    const Vec2 point = Input::PointerPosition();
    if (Input::PointerPressed()) {
        Press(point);
    } else if (_contact) {
        // The move comes before the release, so that a drag gets its last stretch and `Release`
        // judges the click at the final position.
        if (point != _contact->event.position) Move(point);
        if (!Input::PointerHeld()) Release();
    }
    if (Input::Scroll() != Vec2()) {
        Tell(Nearest<WheelListener>(TopmostAt(point)), &WheelListener::OnWheel, Input::Scroll());
    }
}

void InterfaceState::Press(Vec2 point) {
    const auto hit = TopmostAt(point);
    const auto target = Nearest<PointerPressListener, ClickListener>(hit);
    // Set before the test for a hit: pressing empty space, or something that does not listen,
    // clears the selection.
    selected = target;
    if (!hit) return;
    _contact = {{point, point, {}, hit}, target, Nearest<ClickListener>(hit), Nearest<DragListener>(hit)};
    Tell(target, &PointerPressListener::OnPointerDown, _contact->event);
}

void InterfaceState::Move(Vec2 point) {
    Contact& contact = *_contact;
    PointerEvent& event = contact.event;
    // Until the drag starts, the distance counts from the press, so slow movement adds up. On a
    // screen 1000 high the threshold is 20: two moves of 12 start a drag with a delta of 24.
    event.delta = point - (contact.dragging ? event.position : event.pressPosition);
    event.position = point;
    if (!contact.dragging) {
        if (!contact.dragTarget || event.delta.Length() < DragThreshold * Screen::Size().y) return;
        contact.dragging = true;
        // Dragging a list by a button inside it costs the button its click. The button is also
        // told that the press is over, and the exchange keeps `Release` from telling it twice.
        if (contact.clickTarget != contact.dragTarget) contact.clickTarget = nullptr;
        if (contact.pressTarget != contact.dragTarget) {
            Tell(std::exchange(contact.pressTarget, nullptr), &PointerPressListener::OnPointerUp, event);
        }
        Tell(contact.dragTarget, &DragListener::OnDragBegin, event);
    }
    Tell(contact.dragTarget, &DragListener::OnDrag, event);
}

void InterfaceState::Release() {
    // Taken out first, so the contact is already over while the listeners run.
    const Contact contact = *std::exchange(_contact, std::nullopt);
    // Decided before anyone is told, because a listener may move or hide what lies under the
    // pointer.
    const bool clicked = Nearest<ClickListener>(TopmostAt(contact.event.position)) == contact.clickTarget;
    Tell(contact.pressTarget, &PointerPressListener::OnPointerUp, contact.event);
    if (clicked) Tell(contact.clickTarget, &ClickListener::OnPointerClick, contact.event);
    if (contact.dragging) Tell(contact.dragTarget, &DragListener::OnDragEnd, contact.event);
}

std::vector<Ref<SceneObject>> Interface::ObjectsAt(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    // This also empties the answer of the probe given to `Input`, so the interface no longer
    // claims the pointer there.
    if (!state->pointerEnabled) return hits;
    for (const auto& canvas : state->RootCanvases()) CollectHits(canvas->Owner(), screenPoint, hits);
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> Interface::Selected() {
    return state->selected;
}

void Interface::Select(Ref<SceneObject> object) {
    state->selected = object;
}

void Interface::SetPointerEnabled(bool enabled) {
    state->pointerEnabled = enabled;
}

// Canvases are fitted first and groups arranged next, so that elements are placed by the resulting
// sizes. The order among elements does not matter: an anchor point depends on the parent's size
// and pivot, not on where the parent has been placed.
void Interface::LayOut() {
    for (const auto& canvas : state->canvases) canvas->Fit();
    for (const auto& group : state->groups) group->Arrange();
    for (const auto& element : state->elements) element->Place();
}

}  // namespace engine
