/*
 * Shifts the drawing orders of whole objects so that what stands lower is drawn in front. Workers
 * remember the orders of their renderers; the controller sorts the workers by height, on a timer
 * and on demand, and hands out shifts `layerStep` apart. `FlightSorterDown` works on its own and
 * lowers its sprites a single time.
 */
#include "space/flight/layer_controller.h"

namespace Dravik {

void FlightSorterDown::OnCreate() {
    for (const auto& sprite : Owner().GetAllInChildren<Sprite>(true)) sprite->order -= layerDown;
}

void LayerWorker::Describe(Schema& schema) {
    schema.Field("ignore", &LayerWorker::ignore);
    schema.Field("lower", &LayerWorker::lower);
    schema.Field("upper", &LayerWorker::upper);
    schema.Field("lowerUpperPosition", &LayerWorker::lowerUpperPosition);
    schema.Field("isAllowedChangeLayer", &LayerWorker::isAllowedChangeLayer);
}

void LayerWorker::SetTemp__OrderInLayer(int layerStep) {
    if (isAllowedChangeLayer) Shift(layerStep);
}

// Counts from the remembered order, not the current one, so repeated refreshes do not add up: an
// order of 5 with a step of 2000 gives 2005 every time.
void LayerWorker::Shift(int step) {
    for (const auto& [order, renderer] : list_defaultOrderParams) {
        if (renderer) renderer->order = order + step;
    }
}

void LayerWorker::CheckForNewItems() {
    // Names are compared with the list as it was before the call. Two new renderers that share a
    // name are both taken in, while one added later under a known name is not.
    const auto known = list_defaultOrderParams;
    for (const auto& renderer : Owner().GetAllInChildren<Renderer>(true)) {
        const auto hasItsName = [&](const OrdersLayerParams& entry) {
            return entry.currentSprite && entry.currentSprite->Owner().name == renderer->Owner().name;
        };
        if (std::ranges::none_of(known, hasItsName)) list_defaultOrderParams.push_back({renderer->order, renderer});
    }
}

void LayerController::Describe(Schema& schema) {
    schema.Field("updateIntencity", &LayerController::updateIntencity);
    schema.Field("layerStep", &LayerController::layerStep);
}

void LayerController::OnStart() {
    for (const auto& worker : FindComponents<LayerWorker>()) list_LayerElements.push_back(worker);
    ManualLayerRefresh();
    InvokeRepeating({this, &LayerController::ManualLayerRefresh}, updateIntencity, updateIntencity);
}

void LayerController::ManualLayerRefresh() {
    RemoveNulls();
    // Highest first: with a step of 1000, plain workers at heights 3, 1 and -2 get 0, 1000 and
    // 2000. The stable sort keeps workers of equal height from swapping places between refreshes.
    std::ranges::stable_sort(list_LayerElements, std::greater(), [](const auto& w) { return w->Owner().Position().y; });
    LinkNestedWorkers();

    int offset = 0;
    const auto place = [&](const Ref<LayerWorker>& worker) {
        worker->SetTemp__OrderInLayer(offset);
        offset += layerStep;
    };
    for (const auto& worker : list_LayerElements) {
        if (worker->ignore || worker->lower || worker->upper || worker->iAmChild) {
            worker->ReturnDefault__OrderInLayer();
        } else {
            place(worker);
            std::ranges::for_each(worker->list_MyChilds, place);
        }
    }
}

void LayerController::LinkNestedWorkers() {
    // All links are cleared before any is set, since the second loop also writes into workers
    // other than the current one.
    for (const auto& worker : list_LayerElements) {
        worker->iAmChild = false;
        worker->list_MyParents.clear();
    }
    for (const auto& worker : list_LayerElements) {
        worker->list_MyChilds = worker->Owner().GetAllInChildren<LayerWorker>();
        std::erase(worker->list_MyChilds, worker);
        for (const auto& child : worker->list_MyChilds) {
            child->iAmChild = true;
            child->list_MyParents.push_back(worker);
        }
    }
}

void LayerController::RefreshAllLists_AddNewItems() {
    Log::Info("RefreshAllLists_AddNewItems");
    RemoveNulls();
    for (const auto& worker : list_LayerElements) worker->CheckForNewItems();
    ManualLayerRefresh();
}

// Expects a worker that is not in the list yet; a second entry would use up a second shift.
void LayerController::AddNewJustInstWorker(Ref<LayerWorker> worker) {
    list_LayerElements.push_back(worker);
    ManualLayerRefresh();
}

void LayerController::AddNewJustInstWorker(Ref<SceneObject> object) {
    const auto worker = object->Get<LayerWorker>();
    if (!worker) return Log::Info("НЕТ ВОРКЕРА");
    AddNewJustInstWorker(worker);
}

}  // namespace Dravik
