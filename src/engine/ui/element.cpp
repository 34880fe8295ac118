/*
 * Works out where an interface rectangle lies within its parent's and keeps its object there.
 * Sizes are computed on demand up the chain of parents, but the position is stored in the object:
 * `_placedAt` remembers the anchor point already counted in the local position, and `Place`
 * exchanges it for the current one. A change of anchors, pivot or parent size therefore shows in
 * the position only after a `Place`, which enabling, a new parent and the frame's layout bring
 * about.
 */
#include "engine/ui/element.h"

#include "engine/ui/graphic.h"
#include "engine/ui/interface_state.h"

namespace engine {
namespace {

constexpr Vec2 BareSize{100, 100};

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        // The first nine anchors must keep the order of `Align` for this cast to hold. The
        // rectangle has no size, so neither axis stretches.
        default: return Rect::Around(FractionOf(static_cast<Align>(anchor)), {});
    }
}

}  // namespace

Vec2 FractionOf(Align align) {
    // Three places to a row, counted from the top: `Right` is 5, so row 1 and column 2, which
    // gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Element::Describe(Schema& schema) {
    schema.Property("anchor", &Element::Preset, &Element::SetPreset);
    schema.Field("anchorMin", &Element::anchorMin);
    schema.Field("anchorMax", &Element::anchorMax);
    schema.Field("pivot", &Element::pivot);
    schema.Field("size", &Element::size);
    schema.Property("anchoredPosition", &Element::AnchoredPosition, &Element::SetAnchoredPosition);
}

void Element::OnEnable() {
    InterfaceState::Current().elements.emplace_back(this);
    Place();
}

void Element::OnDisable() {
    std::erase(InterfaceState::Current().elements, Ref(this));
}

void Element::SetAnchor(Anchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    anchorMin = anchors.min;
    anchorMax = anchors.max;
}

std::optional<Anchor> Element::Preset() const {
    for (const auto& [anchor, name] : EnumEntries<Anchor>()) {
        if (AnchorsOf(anchor).min == anchorMin && AnchorsOf(anchor).max == anchorMax) return anchor;
    }
    return std::nullopt;
}

void Element::SetPreset(std::optional<Anchor> anchor) {
    if (anchor) SetAnchor(*anchor);
}

const Element* Element::ParentElement() const {
    const auto parent = Owner().Parent();
    if (!parent) return nullptr;
    // While the parent has no element the lookup is repeated, so one that is added later is found.
    if (!_parentElement || &_parentElement->Owner() != parent.Get()) _parentElement = parent->Get<Element>();
    return _parentElement.Get();
}

Vec2 Element::AnchorPoint() const {
    const Element* parent = ParentElement();
    if (!parent) return {};
    const Rect around = parent->LocalRect();
    return around.min + around.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Element::OnParentChanged(bool keptWorldPose) {
    // The present position is taken to include the new anchor point, so `Place` has nothing to do
    // and the object stays put. Otherwise the offset is carried over to the new anchor.
    if (keptWorldPose) _placedAt = AnchorPoint();
    Place();
}

Vec2 Element::AnchoredPosition() const {
    return Owner().LocalPosition().XY() - _placedAt;
}

void Element::SetAnchoredPosition(Vec2 position) {
    _placedAt = AnchorPoint();
    Owner().SetLocalPosition({_placedAt + position, Owner().LocalPosition().z});
}

void Element::Place() {
    // The argument is worked out from the old `_placedAt` before the call replaces it: with 0
    // there, a local x of 10 and the anchor now at 50, the object moves to 60.
    if (_placedAt != AnchorPoint()) SetAnchoredPosition(AnchoredPosition());
}

// The span cancels out, so the own size is enough. A stretched element of size -20, pivot 0.5 and
// position 0 gives 10 and -10: an inset of 10 at both ends.
Rect Element::Offsets() const {
    const Vec2 low = AnchoredPosition() - OwnSize() * pivot;
    return {low, low + OwnSize()};
}

void Element::SetOffsets(const Rect& offsets) {
    size = offsets.Size();
    SetAnchoredPosition(offsets.min + offsets.Size() * pivot);
}

Vec2 Element::Span() const {
    const Element* parent = anchorMin == anchorMax ? nullptr : ParentElement();
    return parent ? parent->FullSize() * (anchorMax - anchorMin) : Vec2();
}

Vec2 Element::OwnSize() const {
    if (size) return *size;
    // 1 on an axis whose anchors meet, else 0. Under `TopEdge`, a picture of 80 by 30 thus gives
    // (0, 30).
    const Vec2 fixed(anchorMin.x == anchorMax.x ? 1 : 0, anchorMin.y == anchorMax.y ? 1 : 0);
    if (fixed == Vec2()) return {};
    const auto graphic = Get<Graphic>();
    const Vec2 natural = graphic ? graphic->NaturalSize() : Vec2();
    return (natural == Vec2() ? BareSize : natural) * fixed;
}

Rect Element::LocalRect() const {
    const Vec2 full = FullSize();
    return {-full * pivot, full - full * pivot};
}

Ref<Canvas> Element::RootCanvas() const {
    Ref<Canvas> outermost;
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (const auto canvas = object->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Rect Element::ScreenRect() const {
    const Bounds world = Bounds::Of(LocalRect(), Owner().LocalToWorld());
    const auto canvas = RootCanvas();
    if (!canvas) return world.XY();
    Bounds screen = Bounds::Around(canvas->WorldToScreen(world.min), {});
    screen.Include(canvas->WorldToScreen(world.max));
    return screen.XY();
}

Vec2 Element::ScreenToLocal(Vec2 screenPoint) const {
    const auto canvas = RootCanvas();
    const Vec3 world = canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint);
    // The object's own depth puts the point in its plane before the pose is undone.
    return Owner().ToLocal(world.WithZ(Owner().Position().z)).XY();
}

}  // namespace engine
