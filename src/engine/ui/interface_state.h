// What the parts of the toolkit share among themselves. Scripts use `Interface`.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"

namespace engine {

/// Joins the frame when first used.
class InterfaceState final : public Object {
public:
    InterfaceState();
    static InterfaceState& Current();

    /// Those that are active and enabled, oldest first.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Element>> elements;
    std::vector<Ref<LayoutGroup>> groups;

    Ref<SceneObject> selected;
    bool pointerEnabled = true;

    /// Back to front.
    std::vector<Ref<Canvas>> RootCanvases() const;

private:
    /// From a press on the interface to its release.
    struct Contact {
        PointerEvent event;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool dragging = false;
    };

    void RoutePointer();
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void PaintOverlays(Painter& painter) const;

    std::optional<Contact> _contact;
};

}  // namespace engine
