/*
 * Keeps a list of the enabled cameras and converts between world, viewport and pixels for an
 * orthographic view. OnEnable and OnDisable maintain the list that Main and All read. Draw clears
 * the target, gathers the renderers that the culling mask admits, sorts them back to front and
 * lets them draw through the transform from WorldToPixels.
 */
#include "engine/render/camera.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

RunState<std::vector<Ref<Camera>>> cameras;

bool IsMain(const Ref<Camera>& camera) {
    return camera->Owner().name == "Main Camera";
}

}  // namespace

void Camera::Describe(Schema& schema) {
    schema.Field("size", &Camera::size);
    schema.Field("background", &Camera::background);
    schema.Field("clears", &Camera::clears);
    schema.Field("depth", &Camera::depth);
    schema.Field("cullingMask", &Camera::cullingMask);
}

void Camera::OnEnable() {
    cameras->emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(*cameras, Ref(this));
}

Ref<Camera> Camera::Main() {
    if (const auto found = std::find_if(cameras->begin(), cameras->end(), IsMain); found != cameras->end())
        return *found;
    // A creation callback may ask before the camera's own have run.
    Ref<Camera> other;
    // The name wins at once; otherwise the first enabled camera without a texture target is
    // returned, or an empty Ref when there is none.
    for (const auto& camera : FindComponents<Camera>()) {
        if (!camera->IsEnabled() || camera->target) continue;
        if (IsMain(camera)) return camera;
        if (!other) other = camera;
    }
    return other;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorting a copy leaves the shared list in enabling order, which also settles equal depths.
    auto all = *cameras;
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return all;
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(static_cast<float>(target->Width()), static_cast<float>(target->Height())) : Screen::Size();
}

Rect Camera::View() const {
    return Rect::Around(Owner().Position().XY(), Vec2(Aspect(), 1) * (2 * size));
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // The view is 2 * size high: with size 5 and aspect 2, viewport (1, 0.5) lies 10 units to the
    // camera's right.
    const Vec2 offset = (point.XY() - Vec2(0.5f, 0.5f)) * Vec2(Aspect(), 1) * (2 * size);
    return Owner().Position() + Owner().Rotation() * Vec3(offset, point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 offset = Owner().Rotation().Inverse() * (point - Owner().Position());
    return {offset.XY() / (Vec2(Aspect(), 1) * (2 * size)) + Vec2(0.5f, 0.5f), offset.z};
}

Affine Camera::WorldToPixels(Vec2 pixels) const {
    // Read from the right: move the camera to the origin, undo its rotation, scale, then shift to
    // the middle. At size 5, 1000 pixels of height give 100 per unit.
    return Affine::Of(pixels / 2, Owner().Rotation().Inverse(), Vec3::All(pixels.y / (2 * size))) *
           Affine{.origin = -Owner().Position()};
}

void Camera::Draw(Painter& painter) const {
    if (clears) painter.Clear(background.WithAlpha(target ? background.a : 1));
    // A size of 0 would divide by zero in WorldToPixels; the clear above still happens.
    if (size <= 0) return;

    struct Entry {
        std::tuple<SortingLayer, int, float> key;
        const Renderer* renderer;
    };
    std::vector<Entry> entries;
    for (const auto& renderer : Renderer::All()) {
        const SceneObject& object = renderer->Owner();
        if (!(static_cast<unsigned>(cullingMask) >> object.layer & 1)) continue;
        // Rounded, so that turning a puppet round cannot shuffle its parts.
        const float depthKey = -std::round(object.Position().z * 1000);
        // A greater z gives a smaller key and is drawn earlier: z 2 becomes -2000, z 1 becomes
        // -1000.
        entries.push_back({{renderer->sortingLayer, renderer->order, depthKey}, renderer.Get()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    const Affine view = WorldToPixels(painter.Size());
    for (const Entry& entry : entries) {
        // Reset before every renderer, since one may change it, as MaskedSprite::Draw does.
        painter.transform = view;
        painter.blend = BlendMode::Normal;
        Guarded([&] { entry.renderer->Draw(painter); });
    }
}

}  // namespace engine
