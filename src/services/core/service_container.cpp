/*
 * Makes and keeps two objects: a container that survives scene loads and, under it, a canvas for
 * the service views. Each accessor runs its check first, which creates the object only when the
 * reference is empty, so callers may ask in any order. Asking for the canvas brings the container
 * along.
 */
#include "services/core/service_container.h"

#include "services/ui/canvas_constructor.h"

namespace KUZ {
namespace {

struct Roots {
    Ref<SceneObject> container;
    Ref<SceneObject> canvas;
};
RunState<Roots> roots;

}  // namespace

Ref<SceneObject> ServiceContainer::container() {
    CheckContainer();
    return roots->container;
}

void ServiceContainer::CheckContainer() {
    if (roots->container) return;
    roots->container = CreateObject("ServiceContainer");
    roots->container->KeepAcrossScenes();
}

Ref<SceneObject> ServiceContainer::Instantiate(Ref<SceneObject> original) {
    return engine::Instantiate(original, container());
}

Ref<SceneObject> ServiceContainer::canvas_container() {
    CheckCanvas();
    return roots->canvas;
}

void ServiceContainer::CheckCanvas() {
    if (roots->canvas) return;
    const auto canvas = CanvasConstructor::CreateCanvas("ServiceCanvas");
    canvas->order = CanvasSortingOrder;
    roots->canvas = canvas;
    // As a child of the container, the canvas survives scene loads without a `KeepAcrossScenes` of
    // its own.
    roots->canvas->SetParent(container(), false);
}

Ref<SceneObject> ServiceContainer::InstantiateUI(Ref<SceneObject> original, bool add_beginning) {
    const auto view = engine::Instantiate(original, canvas_container());
    // Later siblings are drawn over earlier ones, so index 0 puts the view beneath the rest.
    if (add_beginning) view->SetSiblingIndex(0);
    return view;
}

Ref<SceneObject> ServiceContainer::FindAgentTemplate(const std::type_info& agent, std::string_view path) {
    const auto original = TryLoadTemplate(path);
    if (!original) Log::Warning("KUZ.{}: Prefab not found to path {}", ShortTypeName(agent), path);
    return original;
}

void ServiceContainer::Destroy(Ref<SceneObject> object, float delay) {
    if (!object) return;
    // Destroying the container would take the canvas and the services on it along.
    if (object == roots->container) {
        Log::Error("It is impossible to destroy a service container!");
    } else if (delay > 0) {
        object->DestroyAfter(delay);
    } else {
        object->Destroy();
    }
}

}  // namespace KUZ
