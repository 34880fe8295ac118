/*
 * Keeps a stack of views sorted from the highest order down and tells them to show or hide as it
 * changes. AddView and RemoveView change the stack, and Refresh passes the result on; a
 * full-screen ad flips global_visible, which overrides the orders. Views are called back in the
 * middle of this and may change the stack themselves, so Refresh walks a copy and checks nodes by
 * identity. OrderedSceneObject ties the active state of a scene object to the stack.
 */
#include "services/ui/ordered_views.h"

#include <cxxabi.h>

#include <cstdlib>

#include "services/platform/ads_interop.h"

namespace KUZ {
namespace {

using ViewNode = OrderedViewsManager::ViewNode;
using Node = std::shared_ptr<const ViewNode>;

struct Stack {
    Stack() { AdsInterop::OnFullscreenAdVisibilityChanged += &OrderedViewsManager::OnFullscreenAdVisibilityChanged; }

    bool Holds(const Node& node) const { return std::ranges::find(nodes, node) != nodes.end(); }
    Node Find(const ViewHandle& view) const {
        const auto found = std::ranges::find_if(nodes, [&](const Node& node) { return node->value == view; });
        return found == nodes.end() ? nullptr : *found;
    }

    /// From the top down.
    std::vector<Node> nodes;
    bool global_visible = true;
};
RunState<Stack> stack;

void Delete(const Node& node) {
    // Has to be asked before the erase. Only the loss of the top node can bring lower views into
    // sight.
    const bool wasTop = node == OrderedViewsManager::last();
    std::erase(stack->nodes, node);
    if (wasTop) OrderedViewsManager::Refresh(true);
}

bool TryVisibilityChange(const Node& node, bool visible) {
    if (Utils::Try("Ordered View", [&] { node->value->OnVisibilityChanged(visible); })) return true;
    Delete(node);
    return false;
}

std::string FullTypeName(const IOrderedView* view) {
    if (!view) return "a destroyed view";
    // __cxa_demangle allocates with malloc, so free has to release the result; on failure it is
    // null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*view).name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : typeid(*view).name();
}

}  // namespace

Node OrderedViewsManager::first() {
    return stack->nodes.empty() ? nullptr : stack->nodes.back();
}

Node OrderedViewsManager::last() {
    return stack->nodes.empty() ? nullptr : stack->nodes.front();
}

void OrderedViewsManager::AddView(const ViewHandle& view, int order) {
    if (!view.Get()) return Log::Error("Ordered Views: You trying add is NULL");

    const Node top = last();
    int effective = order;
    // Above a top of 3 this gives 4, and on an empty stack 1.
    if (order == AboveTop) effective = top ? top->order + 1 : 1;
    if (order == -1 && top) effective = 1;

    if (const Node present = stack->Find(view)) {
        // For AboveTop, a view already among those of the highest order stays where it is. Here
        // top cannot be null, since the view was found in the stack.
        if (present->order == (order == AboveTop ? top->order : effective)) return;
        Delete(present);
        return AddView(view, order);
    }

    const auto added = std::make_shared<const ViewNode>(effective, view);
    // Goes before the first node of equal or lower order: into 3, 2, 1 a new 2 lands right after
    // the 3.
    const auto place = std::ranges::find_if(stack->nodes, [&](const Node& node) { return node->order <= effective; });
    stack->nodes.insert(place, added);
    if (added == last()) return Refresh(true);

    Log::Info("Ordered Views: You added new View with low order and call hide. Your order: {} < top order: {} of {}",
              effective, top->order, FullTypeName(top->value.Get()));
    // A node that did not land on top has a strictly lower order than the top, so it has to hide.
    TryVisibilityChange(added, false);
}

void OrderedViewsManager::RemoveView(const ViewHandle& view) {
    if (!view.Get()) return Log::Error("Ordered Views: You trying remove is NULL view");
    if (const Node node = stack->Find(view)) Delete(node);
}

void OrderedViewsManager::Refresh(bool simple) {
    const std::vector<Node> nodes = stack->nodes;
    int highestHidden = 0;
    for (const Node& node : nodes) {
        // An earlier callback in this loop may have removed the node.
        if (!stack->Holds(node)) continue;
        const bool visible = stack->global_visible && node->order == nodes.front()->order;
        if (simple && stack->global_visible && !visible) {
            // The third distinct order ends a simple refresh: with 5, 5, 3, 1 both fives show, 3
            // hides and 1 is not told.
            if (highestHidden != 0 && node->order != highestHidden) return;
            highestHidden = node->order;
        }
        if (!TryVisibilityChange(node, visible)) return;
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(stack->global_visible, visible) != visible) Refresh(false);
}

void OrderedSceneObject::Describe(Schema& schema) {
    schema.Field("order", &OrderedSceneObject::order);
    schema.Field("OnShown", &OrderedSceneObject::OnShown);
    schema.Field("OnHide", &OrderedSceneObject::OnHide);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    ignoreNext = true;
    Owner().SetActive(visible);
    // Also when that changed nothing, or the game's next switch would be missed and the stack left blocked.
    ignoreNext = false;
    (visible ? OnShown : OnHide)();
}

void OrderedSceneObject::OnEnable() {
    if (!ignoreNext) OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisable() {
    if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() {
    OrderedViewsManager::RemoveView(this);
}

}  // namespace KUZ
