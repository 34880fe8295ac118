/*
 * Answers point and ray queries by going through the live components at the moment of the call,
 * with no index to keep up to date.
 */
#include "engine/physics/physics.h"

#include "engine/input/input.h"
#include "engine/physics/roster.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Smaller is nearer to the viewer.
std::tuple<float, int, int> Depth(const Ref<Collider>& collider) {
    // Rounded, as turning an object round leaves a trace in its children's z.
    const float z = std::round(collider->Owner().Position().z * 10000);
    const auto shown = collider->Owner().GetInChildren<Renderer>();
    if (!shown) return {z, 1, 0};
    // Negated, so that higher layers and orders sort first: layer 2, order 5 gives (-2, -5), ahead
    // of layer 2, order 3. The 1 for a collider with nothing drawn puts it behind layer 0 at the
    // same z.
    return {z, -static_cast<int>(shown->sortingLayer), -shown->order};
}

}  // namespace

std::vector<Ref<Collider>> Physics::AllAt(Vec2 point, int layers) {
    std::vector<Ref<Collider>> hits;
    for (Collider* collider : Roster<Collider>::Live()) {
        // As unsigned, -1 has every bit set and admits layers 0 to 31.
        const bool admitted = static_cast<unsigned>(layers) >> collider->Owner().layer & 1;
        if (admitted && collider->Contains(point)) hits.emplace_back(collider);
    }
    // A stable sort keeps the roster's order, oldest first, among equal depths.
    std::ranges::stable_sort(hits, {}, Depth);
    return hits;
}

Ref<Collider> Physics::FirstAt(Vec2 point, int layers) {
    const auto hits = AllAt(point, layers);
    return hits.empty() ? nullptr : hits.front();
}

Ref<BoxVolume> Physics::CastRay(Vec3 origin, float length) {
    Ref<BoxVolume> first;
    for (BoxVolume* volume : Roster<BoxVolume>::Live()) {
        const Bounds bounds = volume->WorldBounds();
        // The ray is tested as a box without width, and the hit with the lowest near face wins.
        if (!bounds.Overlaps({origin, origin + Vec3(0, 0, length)})) continue;
        if (!first || bounds.min.z < first->WorldBounds().min.z) first = volume;
    }
    return first;
}

Vec3 PointerWorldPoint() {
    const auto camera = Camera::Main();
    return camera ? camera->ScreenToWorld(Input::PointerPosition()) : Vec3();
}

}  // namespace engine
