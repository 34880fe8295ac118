// Keeps panels, banners and links from showing on top of each other: only the views of the highest order are visible.
#pragma once

#include <memory>

#include "engine/scene/scene_event.h"
#include "engine/script.h"

namespace KUZ {

class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    /// May repeat the last value, and may add or remove views.
    virtual void OnVisibilityChanged(bool visible) = 0;
    /// Equal views count as one.
    virtual bool Equals(const IOrderedView& other) const { return this == &other; }
};

/// How the stack holds a view: it watches an `Object`, and shares the ownership of anything else.
class ViewHandle {
public:
    ViewHandle(std::nullptr_t) {}
    template <std::derived_from<Object> T>
    ViewHandle(T* view) : _watched(view) {}
    template <class T>
    ViewHandle(const Ref<T>& view) : _watched(view) {}
    template <class T>
    ViewHandle(std::shared_ptr<T> view) : _owned(std::move(view)) {}

    /// Null once a watched view has died; `->` then throws.
    IOrderedView* Get() const { return _owned ? _owned.get() : _watched.Get(); }
    IOrderedView* operator->() const { return _owned ? _owned.get() : _watched.operator->(); }
    bool operator==(const ViewHandle& other) const { return Get() && other.Get() && Get()->Equals(*other.Get()); }

private:
    Ref<IOrderedView> _watched;
    std::shared_ptr<IOrderedView> _owned;
};

class OrderedViewsManager {
public:
    /// The order that stands for "one above the current top".
    static constexpr int AboveTop = 0;

    struct ViewNode {
        int order;
        ViewHandle value;
    };

    /// The bottom and the top of the stack; null while it is empty.
    static std::shared_ptr<const ViewNode> first();
    static std::shared_ptr<const ViewNode> last();

    /// Places the view, or moves it, above the others of its order. Unless the stack is empty, -1 counts as 1.
    static void AddView(const ViewHandle& view, int order);
    static void RemoveView(const ViewHandle& view);

    /// Tells the views whether they show. A simple refresh stops after the two highest orders.
    /// A view that throws is logged and removed.
    static void Refresh(bool simple);
    /// False hides even the top views, as a full-screen ad does.
    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }
};

/// Puts its object into the stack while the game wants it active.
class OrderedSceneObject final : public Component, public IOrderedView {
public:
    static void Describe(Schema& schema);

    int order = OrderedViewsManager::AboveTop;
    SceneEvent<> OnShown;
    SceneEvent<> OnHide;

    void OnVisibilityChanged(bool visible) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The stack itself is switching the object, which is no request to join or leave it.
    bool ignoreNext = false;
};

}  // namespace KUZ
