/*
 * Slides panels between a point outside their screen edge and one inside it. ShowPanel and
 * HidePanel only set the state, the step and the draw order; LateUpdate does the moving and turns
 * show into shownNow, or hide into hiddenNow, on arrival. The goal is a separate marker object,
 * placed anew from the main camera each frame of a slide, so panels follow a camera that moves or
 * zooms. The static methods find panels by name or act on all that the search returns.
 */
#include "counter/shared/panel_align.h"

#include "engine/render/visibility.h"
#include "framework/scene/static_params.h"

namespace {

constexpr int ShownDirection = 1;
constexpr int ShownLift = 100;
constexpr float ArrivalDistance = 0.05f;
constexpr float DepthFromCamera = 10;

}  // namespace

void PanelAlign::Describe(Schema& schema) {
    schema.Field("currentPanelType", &PanelAlign::currentPanelType);
    schema.Field("currentPanelState", &PanelAlign::currentPanelState);
    schema.Field("deltaStepHide", &PanelAlign::deltaStepHide);
    schema.Field("deltaStepShow", &PanelAlign::deltaStepShow);
    schema.Field("needChangeLayers", &PanelAlign::needChangeLayers);
    schema.Field("isNeverHide", &PanelAlign::isNeverHide);
    schema.Field("speed", &PanelAlign::speed);
}

void PanelAlign::OnCreate() {
    deltaStep = deltaStepHide;
    StaticParams::SetLayer(Owner(), SortingLayer::UI);
    list_orderParams = RecordSprites(Owner());
}

void PanelAlign::OnStart() {
    Owner().SetPosition(PointInFromEdge(0) + Outwards() * deltaStep);
    // The marker is created beside the panel, not below it, so that it does not move along with
    // the panel that is chasing it.
    targetPos = CreateObject(Owner().name + "_targetPos", Owner().Parent());
    targetPos->SetPosition(Owner().Position());
    defaultCameraOrtoSize = Camera::Main()->size;
    // A panel that starts hidden is put straight at its hidden point, which spares it a slide out
    // at the start.
    if (currentPanelState == PanelState::hide) UpdateMove(Owner(), HiddenDirection());
    Owner().GetOrAdd<VisibilityWatcher>()->BecameVisible += [] { Log::Info("1111"); };
}

void PanelAlign::LateUpdate() {
    if (!Owner().Parent()) return;
    // The camera size seen in OnStart counts as scale 1. If it goes from 5 to 10, the panel
    // doubles in scale and covers the same share of the view.
    Owner().SetLocalScale(Vec3::All(Camera::Main()->size / defaultCameraOrtoSize));
    switch (currentPanelState) {
        case PanelState::hide:
            deltaStep = deltaStepHide;
            UpdateMove(targetPos, HiddenDirection());
            Slide();
            if (IsAtAnchor()) currentPanelState = PanelState::hiddenNow;
            break;
        case PanelState::show:
            deltaStep = deltaStepShow;
            UpdateMove(targetPos, ShownDirection);
            if (IsAtAnchor()) currentPanelState = PanelState::shownNow;
            Slide();
            break;
        case PanelState::shownNow:
            UpdateMove(targetPos, ShownDirection);
            // Arrival does not end the sliding: the camera may still move, and the panel then
            // catches up at its own speed.
            Slide();
            break;
        // A hidden panel has nothing to animate, so it is set on its point directly, without the
        // marker.
        case PanelState::hiddenNow: UpdateMove(Owner(), HiddenDirection()); break;
    }
}

Vec2 PanelAlign::Outwards() const {
    switch (currentPanelType) {
        case PanelType::left: return {-1, 0};
        case PanelType::right: return {1, 0};
        case PanelType::top: return {0, 1};
        // Bottom leaves the switch for the return below it, which also gives a value outside the
        // enum a direction.
        case PanelType::bottom: break;
    }
    return {0, -1};
}

Vec3 PanelAlign::PointInFromEdge(float share) const {
    // Viewport coordinates run from 0 to 1 with the middle at 0.5. For a left panel with a step of
    // 0.1, the shown share 0.1 gives x = 0.5 - 0.4 = 0.1, and the hidden share -0.3 gives x = 0.5
    // - 0.8 = -0.3, outside the view.
    return Camera::Main()->ViewportToWorld({Vec2(0.5f, 0.5f) + Outwards() * (0.5f - share), DepthFromCamera});
}

void PanelAlign::UpdateMove(Ref<SceneObject> objToMove, int dir) const {
    objToMove->SetPosition(PointInFromEdge(deltaStep * static_cast<float>(dir)));
}

bool PanelAlign::IsAtAnchor() const {
    return Distance(Owner().Position().XY(), targetPos->Position().XY()) < ArrivalDistance;
}

void PanelAlign::Slide() {
    Owner().SetPosition(MoveTowards(Owner().Position().XY(), targetPos->Position().XY(), speed * Time::Delta()));
}

void PanelAlign::ShowPanel() {
    currentPanelState = PanelState::show;
    deltaStep = deltaStepShow;
    // The lift is counted from the recorded orders, so showing a panel twice does not raise it
    // twice.
    if (needChangeLayers) SetManual__OrderInLayer(ShownLift);
}

void PanelAlign::HidePanel() {
    currentPanelState = PanelState::hide;
    deltaStep = deltaStepHide;
    if (needChangeLayers) ReturnDefault__OrderInLayer();
}

Ref<PanelAlign> PanelAlign::GetPanel(std::string_view name) {
    for (const auto& panel : FindComponents<PanelAlign>()) {
        if (panel->Owner().name == name) return panel;
    }
    return {};
}

Ref<PanelAlign> PanelAlign::ShowPanel(std::string_view name) {
    const auto panel = GetPanel(name);
    if (panel) {
        Log::Info("Show");
        panel->ShowPanel();
    } else {
        Log::Error("Панель с таким именем не найдена: {}", name);
    }
    return panel;
}

void PanelAlign::HidePanel(std::string_view name) {
    // Unlike ShowPanel, an unknown name passes silently here. isNeverHide is not consulted either;
    // only HideAllPanels heeds it.
    if (const auto panel = GetPanel(name)) panel->HidePanel();
}

void PanelAlign::HideAllPanels() {
    for (const auto& panel : FindComponents<PanelAlign>()) {
        if (!panel->isNeverHide) panel->HidePanel();
    }
}

void PanelAlign::ShowAllPanels() {
    for (const auto& panel : FindComponents<PanelAlign>()) panel->ShowPanel();
}
