/*
 * Gives sprites and order setters a draw order from the sorters above them. A LayerSorter that
 * uses priority sorting takes its place in one shared sorted list, turns the place into an order
 * and writes that down its object tree; a GroupSorter writes a plain sum of two offsets. Written
 * orders are added to the order each component had at first, which is remembered in one store per
 * kind of sorter. Polling routines notice changed heights and parameters, and a change of place
 * makes the affected neighbours update as well.
 */
#include "framework/sorting/sorters.h"

#include <map>
#include <tuple>

namespace Torvane {
namespace {

/// The order that each sprite and order setter had when one kind of sorter first wrote it.
class OwnOrders {
public:
    void Write(SceneObject& object, int order) {
        for (const auto& setter : object.GetAll<RendererOrderSetter>()) {
            // Each write starts from the remembered order, so writes do not add up: an own order
            // of 2 becomes 102 for 100 and then 202 for 200.
            setter->SetSortingOrder(order + Remember(setter, setter->SortingOrder()));
        }
        for (const auto& sprite : object.GetAll<Sprite>()) sprite->order = order + Remember(sprite, sprite->order);
    }

    /// Stops at the objects that carry a `Boundary` other than the writer.
    template <class Boundary>
    void WriteTree(const Boundary& writer, SceneObject& object, int order) {
        // The writer's own object passes this test. Any other object with a boundary is left out
        // together with all its children.
        if (const auto nested = object.Get<Boundary>(); nested && nested.Get() != &writer) return;
        Write(object, order);
        for (const auto& child : object.Children()) WriteTree(writer, *child, order);
    }

    void Restore(SceneObject& object) {
        for (const auto& setter : object.GetAllInChildren<RendererOrderSetter>()) {
            // Extracting also removes the entry, so a later write remembers the order afresh. The
            // renderer is tested because SetSortingOrder uses it unchecked, and it may be gone
            // already during destruction.
            if (const auto own = _orders.extract(setter); own && setter->Get<Renderer>()) {
                setter->SetSortingOrder(own.mapped());
            }
        }
        for (const auto& sprite : object.GetAllInChildren<Sprite>()) {
            if (const auto own = _orders.extract(sprite)) sprite->order = own.mapped();
        }
    }

    void ForgetDestroyed() {
        std::erase_if(_orders, [](const auto& entry) { return !entry.first; });
    }

private:
    // Only the first call for a component stores `current`; later calls return the stored value
    // and ignore it.
    int Remember(Ref<Component> drawn, int current) { return _orders.try_emplace(drawn, current).first->second; }

    std::map<Ref<Component>, int> _orders;
};

// The stores are separate, so the order that one kind remembers may already include what the other
// kind has written.
RunState<OwnOrders> layerOrders;
RunState<OwnOrders> groupOrders;
RunState<LayerSorter::List> container;

/// Polls `read` every `sorter->ParamsUpdateTime`, and rests twice as long after it has applied a change.
template <class Sorter, class Read>
Routine CheckParams(Ref<Sorter> sorter, Read read, void (Sorter::*apply)()) {
    // The starting values count as known, so only a change made after the start calls `apply`.
    auto known = read(*sorter);
    while (true) {
        const auto current = read(*sorter);
        const bool changed = current != std::exchange(known, current);
        if (changed) ((*sorter).*apply)();
        co_await Seconds(sorter->ParamsUpdateTime * (changed ? 2.0f : 1.0f));
    }
}

// Returns a copy, so that a loop over it stays valid while the shared list is sorted or changed.
std::vector<Ref<LayerSorter>> SortedCopy() {
    LayerSorter::List& list = LayerSorter::Container();
    list.Sort();
    return {list.begin(), list.end()};
}

}  // namespace

void RendererOrderSetter::Describe(Schema& schema) {
    schema.Field("InspectorsSortingOrder", &RendererOrderSetter::InspectorsSortingOrder);
}

int RendererOrderSetter::SortingOrder() const {
    return Get<Renderer>()->order;
}

void RendererOrderSetter::SetSortingOrder(int order) {
    // The field follows the renderer, so it shows the order last set here.
    InspectorsSortingOrder = order;
    Get<Renderer>()->order = order;
}

void RendererOrderSetter::OnCreate() {
    // The value -1 means that the renderer keeps its own order.
    if (InspectorsSortingOrder != -1) SetSortingOrder(InspectorsSortingOrder);
}

void LayerSorter::Describe(Schema& schema) {
    schema.Field("UsePrioritySorting", &LayerSorter::UsePrioritySorting);
    schema.Field("Priority", &LayerSorter::Priority);
    schema.Field("AdditionalOrder", &LayerSorter::_additionalOrder);
    schema.Field("PositionUpdateTime", &LayerSorter::PositionUpdateTime);
    schema.Field("ParamsUpdateTime", &LayerSorter::ParamsUpdateTime);
}

LayerSorter::List& LayerSorter::Container() {
    // A sorter that was placed but never woke is destroyed without a callback.
    container->RemoveIf([](const Ref<LayerSorter>& sorter) { return !sorter; });
    return *container;
}

// A lower priority compares as smaller. Within one priority the greater height does, so 5 against
// 2 gives -1.
int LayerSorter::CompareTo(const LayerSorter& other) const {
    if (Priority != other.Priority) return Priority < other.Priority ? -1 : 1;
    if (HeightPosition == other.HeightPosition) return 0;
    return HeightPosition > other.HeightPosition ? -1 : 1;
}

std::string LayerSorter::ToString() const {
    return fmt::format("{}: height {}, priority {}", Name, HeightPosition, Priority);
}

void LayerSorter::SetAdditionalOrder(int order) {
    _additionalOrder = order;
    ForcedUpdate();
}

void LayerSorter::ForcedUpdate() {
    // The sorter takes its own place first, since that can shift the places the others are about
    // to read.
    Place(true);
    UpdateRestLayers();
}

void LayerSorter::UpdateRestLayers() {
    for (const auto& sorter : SortedCopy()) sorter->UpdateLayer();
}

void LayerSorter::Place(bool always) {
    if (UsePrioritySorting) {
        const int place = Container().Update(this);
        // An unchanged place saves writing the whole tree. ForcedUpdate passes true because a new
        // additional order changes the result without changing the place. The new place is stored
        // in either case.
        if (place == std::exchange(_containerIndex, place) && !always) return;
        CalculatedOreder = _additionalOrder + OrderRangeBetweenIndexInContainer * place;
    } else {
        LeaveList();
        CalculatedOreder = _additionalOrder;
    }
    SetOrderRecursive(*this, Owner(), CalculatedOreder);
}

void LayerSorter::LeaveList() {
    // Remove is false for a sorter that is not in the list, so leaving twice, as on disabling and
    // then destroying, updates the others only once.
    if (Container().Remove(this)) UpdateRestLayers();
}

void LayerSorter::SetOrderRecursive(const LayerSorter& beginSorter, SceneObject& object, int order) {
    // The walk stops at any other ILayerWorker, which keeps control of its own subtree.
    layerOrders->WriteTree<ILayerWorker>(beginSorter, object, order);
}

void LayerSorter::SetOrderToTheAllSortableComponents(SceneObject& object, int order) {
    layerOrders->Write(object, order);
}

bool LayerSorter::FollowHeight() {
    const float height = Owner().Position().y;
    if (!UsePrioritySorting || height == HeightPosition) return false;
    // The old place must be read before Update sorts the list with the new height.
    const int oldPlace = Container().IndexOfItem(this);
    HeightPosition = height;
    const int newPlace = Container().Update(this);
    if (oldPlace != newPlace) {
        const auto sorters = SortedCopy();
        // Only the sorters between the two places have shifted: a move from 2 to 5 updates places
        // 2 to 5. The old place is -1 if the sorter was not listed, hence the lower limit of 0.
        const int first = std::max(std::min(oldPlace, newPlace), 0);
        const int last = std::min(std::max(oldPlace, newPlace), static_cast<int>(sorters.size()) - 1);
        for (int i = first; i <= last; ++i) sorters[i]->UpdateLayer();
    }
    return true;
}

Routine LayerSorter::CheckHeight() {
    while (true) {
        const bool moved = FollowHeight();
        co_await Seconds(PositionUpdateTime * (moved ? 2.0f : 1.0f));
    }
}

void LayerSorter::OnEnable() {
    Start(CheckHeight());
    const auto params = [](const LayerSorter& s) {
        return std::tuple(s.Priority, s.AdditionalOrder(), s.UsePrioritySorting);
    };
    Start(CheckParams(Ref(this), params, &LayerSorter::ForcedUpdate));
    // On the first enabling the name and height are not set yet, so OnStart does the placing.
    // Later enablings must do it here, because OnDisable took the sorter off the list.
    if (_started) ForcedUpdate();
}

void LayerSorter::OnStart() {
    _started = true;
    Name = Owner().name;
    HeightPosition = Owner().LocalPosition().y;
    UpdateLayer();
    UpdateRestLayers();
}

void LayerSorter::OnDisable() {
    // OnEnable starts both routines again, so they have to end here or they would run twice.
    StopAllRoutines();
    LeaveList();
}

void LayerSorter::OnDestroy() {
    LeaveList();
    // The sprites may outlive this component, so they get their own orders back before the entries
    // of destroyed ones are dropped.
    layerOrders->Restore(Owner());
    layerOrders->ForgetDestroyed();
}

void GroupSorter::Describe(Schema& schema) {
    schema.Field("GroupAdditionalOrder", &GroupSorter::_groupAdditionalOrder);
    schema.Field("ExternalAdditionalOrder", &GroupSorter::ExternalAdditionalOrder);
    schema.Field("ParamsUpdateTime", &GroupSorter::ParamsUpdateTime);
}

void GroupSorter::SetGroupAdditionalOrder(int order) {
    _groupAdditionalOrder = order;
    UpdateLayer();
}

void GroupSorter::UpdateLayer() {
    CalculatedOreder = _groupAdditionalOrder + ExternalAdditionalOrder;
    SetOrderRecursive(*this, Owner(), CalculatedOreder);
}

void GroupSorter::SetOrderRecursive(const GroupSorter& beginSorter, SceneObject& object, int order) {
    // The boundary here is GroupSorter itself, so only a nested group stops the walk.
    groupOrders->WriteTree(beginSorter, object, order);
}

void GroupSorter::SetOrderToTheAllSortableComponents(SceneObject& object, int order) {
    groupOrders->Write(object, order);
}

void GroupSorter::OnEnable() {
    const auto params = [](const GroupSorter& s) {
        return std::pair(s.GroupAdditionalOrder(), s.ExternalAdditionalOrder);
    };
    Start(CheckParams(Ref(this), params, &GroupSorter::UpdateLayer));
}

void GroupSorter::OnDestroy() {
    // Nothing is restored here: surviving sprites keep the order last written and their entries
    // stay.
    groupOrders->ForgetDestroyed();
}

}  // namespace Torvane
