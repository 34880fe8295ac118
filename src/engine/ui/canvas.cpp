/*
 * Paints interface trees and fits root canvases to the screen or to a camera's view. An enabled
 * canvas is listed in InterfaceState, fits itself and then places the elements below it. Painting
 * starts in Paint and goes down through PaintTree, which hands each child its own copy of the
 * view, tint and clip gathered so far. Viewer decides whether world coordinates are seen through a
 * camera or are taken as screen pixels, and both Fit and the coordinate conversions follow it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface_state.h"

namespace engine {
namespace {

constexpr Color LockedTint{0.85f, 0.85f, 0.85f, 0.55f};

/// What an object hands down to those below it.
struct Look {
    /// From the world to the target's pixels.
    Affine view;
    Color tint;
    // In target pixels and already cut to the clips further up; empty while nothing clips.
    std::optional<Rect> clip;
};

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

void ApplyControl(const Control& control, const Element& element, Look& look) {
    if (!control.reacts) return;
    // Changes the look that is handed down, so everything below a locked control is dimmed with
    // it.
    if (!control.interactable) look.tint = look.tint * LockedTint;
    const Vec3 middle = element.Owner().ToWorld(element.LocalRect().Center());
    // Read from the right: move the middle to the origin, squash, move back. With the middle at x
    // 100 and a squash of 0.9, a point at 110 goes to 109; without the moves it would slide
    // towards the world's origin.
    look.view = look.view * Affine::Of(middle, {}, {control.Squash(), 1}) * Affine{.origin = -middle};
}

// `look` is taken by value, so changes reach this object and its descendants but not its siblings.
void PaintTree(SceneObject& object, Painter& painter, Look look) {
    if (!object.IsActive()) return;
    if (const auto opacity = object.Get<Opacity>(); opacity && opacity->IsEnabled()) {
        // Nested opacities multiply: 0.5 inside 0.5 shows at 0.25. At zero the whole branch is
        // skipped.
        look.tint.a *= Clamp01(opacity->alpha);
    }
    if (look.tint.a <= 0) return;

    const std::optional<Rect> outerClip = look.clip;
    bool clips = false;
    if (const auto element = object.Get<Element>()) {
        if (const auto control = object.Get<Control>()) ApplyControl(*control, *element, look);
        // Worked out after ApplyControl, which may have changed the view.
        const Affine toPixels = look.view * object.LocalToWorld();
        for (const auto& graphic : object.GetAll<Graphic>()) {
            painter.transform = toPixels;
            if (graphic->IsEnabled()) graphic->Paint(painter, element->LocalRect(), graphic->color * look.tint);
        }
        // Follows the object's own graphics, so a clip cuts only what lies below its object.
        if (const auto clip = object.Get<Clip>(); clip && clip->IsEnabled()) {
            const Rect box = Bounds::Of(element->LocalRect(), toPixels).XY();
            look.clip = outerClip ? Intersection(*outerClip, box) : box;
            painter.SetClip(look.clip);
            clips = true;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) PaintTree(*object.Child(i), painter, look);
    // The painter is shared, so the outer clip must be back before the next sibling is painted.
    if (clips) painter.SetClip(outerClip);
}

}  // namespace

void Canvas::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Field("space", &Canvas::space);
    schema.Field("scaling", &Canvas::scaling);
    schema.Field("referenceSize", &Canvas::referenceSize);
    schema.Field("camera", &Canvas::camera);
    schema.Field("distance", &Canvas::distance);
}

void Canvas::OnEnable() {
    InterfaceState::Current().canvases.emplace_back(this);
    // Only a missing element is given an anchor here; a nested canvas fills its parent.
    if (!Get<Element>()) Owner().Add<Element>()->SetAnchor(IsRoot() ? Anchor::Center : Anchor::Fill);
    Fit();
    // Hidden elements too, so that scripts find them all in place.
    for (const auto& element : Owner().GetAllInChildren<Element>(true)) element->Place();
}

void Canvas::OnDisable() {
    std::erase(InterfaceState::Current().canvases, Ref(this));
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, so a canvas does not find itself.
    return !Owner().Parent() || !Owner().Parent()->GetInParent<Canvas>();
}

Ref<Camera> Canvas::Viewer() const {
    return space == CanvasSpace::Overlay ? nullptr : camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    // On a 960 by 1080 screen with a 1920 by 1080 reference the ratios are 0.5 and 1: MatchHeight
    // gives 1, MatchWidth and Expand give 0.5.
    const Vec2 ratio = Screen::Size() / referenceSize;
    switch (scaling) {
        case CanvasScaling::MatchHeight: return ratio.y;
        case CanvasScaling::MatchWidth: return ratio.x;
        case CanvasScaling::Expand: return std::min(ratio.x, ratio.y);
        default: return 1;
    }
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const auto viewer = Viewer();
    return (viewer ? viewer->WorldToScreen(point) : point).XY();
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    const auto viewer = Viewer();
    // The depth is replaced by the canvas's own, which puts the point on its plane.
    return viewer ? viewer->ScreenToWorld(point).WithZ(Owner().Position().z) : Vec3(point);
}

void Canvas::Fit() {
    // Written as a negation so that NaN is turned away along with zero; the factor is a divisor
    // below.
    if (space == CanvasSpace::World || !IsRoot() || !(ScaleFactor() > 0)) return;
    SceneObject& object = Owner();
    const auto element = object.GetOrAdd<Element>();
    element->SetAnchor(Anchor::Center);
    element->pivot = {0.5f, 0.5f};
    element->size = Screen::Size() / ScaleFactor();

    const auto viewer = Viewer();
    const Vec3 position = viewer ? viewer->ViewportToWorld({0.5f, 0.5f, distance}) : Vec3(Screen::Size() / 2);
    const Quat rotation = viewer ? viewer->Owner().Rotation() : Quat();
    // A camera shows twice its `size` in height. With size 5 and an element 1080 units high, a
    // unit becomes 10 / 1080, about 0.0093 in the world.
    float scale = viewer ? 2 * viewer->size / element->size->y : ScaleFactor();
    // The scale is set locally, so the parent's is divided out; a parent scaled by 2 halves it.
    if (object.Parent() && object.Parent()->WorldScale().y != 0) scale /= object.Parent()->WorldScale().y;

    // Setting a pose makes the whole tree work its own out again.
    if (object.Position() != position) object.SetPosition(position);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.LocalScale().x != scale || object.LocalScale().y != scale) object.SetLocalScale(Vec3::All(scale));
}

void Canvas::Paint(Painter& painter) const {
    // The incoming transform is taken as world to pixels. PaintTree overwrites it for each
    // graphic, so it is put back afterwards.
    const Affine view = painter.transform;
    PaintTree(Owner(), painter, {view, materialColor});
    painter.transform = view;
}

Bounds Canvas::WorldBounds() const {
    const auto element = Get<Element>();
    return Bounds::Of(element ? element->LocalRect() : Rect(), Owner().LocalToWorld());
}

void Canvas::Draw(Painter& painter) const {
    // A nested canvas is painted by its root's walk and would otherwise appear twice; an overlay
    // canvas is painted only by calling Paint directly.
    if (space != CanvasSpace::Overlay && IsRoot()) Paint(painter);
}

void Opacity::Describe(Schema& schema) {
    schema.Field("alpha", &Opacity::alpha);
    schema.Field("interactable", &Opacity::interactable);
    schema.Field("blocksPointer", &Opacity::blocksPointer);
}

}  // namespace engine
