// Depth in a flat picture. A sorter adds one order to every sprite of its object's tree, each of which keeps its own
// order as an offset. Other code moves an object only through the sorter's additional order.
#pragma once

#include "engine/script.h"
#include "framework/sorting/sorted_list.h"

namespace Torvane {

/// Lets the sorters reach a renderer that is no sprite: a text, a line or particles.
class RendererOrderSetter final : public Component {
public:
    static void Describe(Schema& schema);

    /// -1 leaves the renderer's own order.
    int InspectorsSortingOrder = -1;

    int SortingOrder() const;
    void SetSortingOrder(int order);

private:
    void OnCreate() override;
};

/// Marks a component whose branch a `LayerSorter` above leaves alone.
class ILayerWorker {
public:
    virtual ~ILayerWorker() = default;
};

/// Draws what stands lower on the screen over what stands higher. All enabled sorters share one list, by priority and
/// then by height, and each place in it is worth 100 orders.
class LayerSorter : public Component, public ILayerWorker {
public:
    static void Describe(Schema& schema);

    static constexpr int OrderRangeBetweenIndexInContainer = 100;

    struct IsBehind {
        bool operator()(const Ref<LayerSorter>& a, const Ref<LayerSorter>& b) const { return a->CompareTo(*b) < 0; }
    };
    using List = SortedList<Ref<LayerSorter>, IsBehind>;
    static List& Container();

    /// Off, the sorter stays out of the list and writes its additional order alone.
    bool UsePrioritySorting = true;
    /// Lower is further back.
    int Priority = 1;
    /// The order last written.
    int CalculatedOreder = 0;
    float HeightPosition = 0;
    float PositionUpdateTime = 0.4f;
    float ParamsUpdateTime = 0.4f;
    std::string Name;

    int AdditionalOrder() const { return _additionalOrder; }
    /// Takes effect at once.
    void SetAdditionalOrder(int order);

    /// Writes the order if the sorter's place has changed.
    void UpdateLayer() { Place(false); }
    /// Writes it in any case, and updates the other sorters.
    void ForcedUpdate();
    static void UpdateRestLayers();

    static void SetOrderRecursive(const LayerSorter& beginSorter, SceneObject& object, int order);
    static void SetOrderToTheAllSortableComponents(SceneObject& object, int order);

    /// Negative when this one is further back.
    int CompareTo(const LayerSorter& other) const;
    std::string ToString() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place(bool always);
    void LeaveList();
    bool FollowHeight();
    Routine CheckHeight();

    int _additionalOrder = 0;
    int _containerIndex = -1;
    bool _started = false;
};

/// Shifts a whole tree by a fixed amount, for things that move together and stay in one band of depth.
class GroupSorter : public Component {
public:
    static void Describe(Schema& schema);

    /// A second offset, noticed within two check periods.
    int ExternalAdditionalOrder = 0;
    int CalculatedOreder = 0;
    float ParamsUpdateTime = 0.3f;

    int GroupAdditionalOrder() const { return _groupAdditionalOrder; }
    /// Takes effect at once.
    void SetGroupAdditionalOrder(int order);
    void UpdateLayer();

    static void SetOrderRecursive(const GroupSorter& beginSorter, SceneObject& object, int order);
    static void SetOrderToTheAllSortableComponents(SceneObject& object, int order);

protected:
    void OnEnable() override;
    void OnStart() override { UpdateLayer(); }
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override;

private:
    int _groupAdditionalOrder = 0;
};

}  // namespace Torvane
