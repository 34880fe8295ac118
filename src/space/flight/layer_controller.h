// A depth sorter for scenes that want lower things drawn in front of higher ones.
#pragma once

#include "engine/script.h"

namespace Dravik {

/// Lowers the orders of all sprites on and below its object, once.
class FlightSorterDown final : public Component {
public:
    static void Describe(Schema& schema) { schema.Field("layerDown", &FlightSorterDown::layerDown); }

    int layerDown = 300;

private:
    void OnCreate() override;
};

/// One thing that the `LayerController` sorts. It remembers its renderers' own orders, and shifts them together.
class LayerWorker final : public Component {
public:
    static void Describe(Schema& schema);

    /// Any of the three keeps the worker at its own orders.
    bool ignore = false;
    bool lower = false;
    bool upper = false;
    int lowerUpperPosition = 0;
    bool isAllowedChangeLayer = true;

    // As of the last refresh.
    std::vector<Ref<LayerWorker>> list_MyChilds;
    std::vector<Ref<LayerWorker>> list_MyParents;
    bool iAmChild = false;

    void SetTemp__OrderInLayer(int layerStep);
    void ReturnDefault__OrderInLayer() { Shift(0); }
    /// Remembers the renderers that have been added, unless it knows one of that name.
    void CheckForNewItems();

private:
    struct OrdersLayerParams {
        int defaultOrderInLayer;
        Ref<Renderer> currentSprite;
    };

    void OnStart() override { CheckForNewItems(); }
    void Shift(int step);

    std::vector<OrdersLayerParams> list_defaultOrderParams;
};

class LayerController final : public Component {
public:
    static void Describe(Schema& schema);
    static inline RunState<Ref<LayerController>> instance;

    /// Seconds between two refreshes.
    float updateIntencity = 0.5f;
    int layerStep = 1000;

    void ManualLayerRefresh();
    void RefreshAllLists_AddNewItems();
    void AddNewJustInstWorker(Ref<LayerWorker> worker);
    void AddNewJustInstWorker(Ref<SceneObject> object);
    void RemoveNulls() { std::erase(list_LayerElements, nullptr); }
    /// Fits an event of the drag games, whose argument it does not need.
    void DragGame_OnDragStartedOnePar() { ManualLayerRefresh(); }

private:
    void OnCreate() override { *instance = this; }
    void OnStart() override;
    void LinkNestedWorkers();

    std::vector<Ref<LayerWorker>> list_LayerElements;
};

}  // namespace Dravik
