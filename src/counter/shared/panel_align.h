#pragma once

#include "counter/shared/recorded_sprites.h"

/// A panel of sprites that slides in and out at an edge of the screen, and keeps its size there when the camera zooms.
/// It moves only while it has a parent.
class PanelAlign final : public Component {
public:
    enum class PanelType { left, right, top, bottom };
    enum class PanelState { hide, show, shownNow, hiddenNow };
    using OrdersLayerParams = ::OrdersLayerParams;

    static void Describe(Schema& schema);

    PanelType currentPanelType = PanelType::left;
    PanelState currentPanelState = PanelState::hide;
    /// How far from the edge the anchors lie, as shares of the screen.
    float deltaStepHide = 0.1f;
    float deltaStepShow = 0.1f;
    float deltaStep = 0.1f;
    /// Whether a shown panel is drawn 100 orders higher.
    bool needChangeLayers = false;
    Ref<SceneObject> targetPos;
    float defaultCameraOrtoSize = 0;
    std::vector<OrdersLayerParams> list_orderParams;
    bool isNeverHide = false;
    /// World units a second.
    float speed = 50;

    void ShowPanel();
    void HidePanel();
    void SetManual__OrderInLayer(int orderInLayer) { LiftSprites(list_orderParams, orderInLayer); }
    void ReturnDefault__OrderInLayer() { LiftSprites(list_orderParams, 0); }
    /// Puts an object `dir` steps in from the panel's edge.
    void UpdateMove(Ref<SceneObject> objToMove, int dir) const;

    // These look among the active panels.

    /// An unknown name is an error.
    static Ref<PanelAlign> ShowPanel(std::string_view name);
    static void HidePanel(std::string_view name);
    static Ref<PanelAlign> GetPanel(std::string_view name);
    static void HideAllPanels();
    static void ShowAllPanels();
    /// Has no effect: a panel's colliders stay as they are.
    static void TurnColliders(std::string_view name, bool /*on*/) { GetPanel(name); }

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;

    /// From the middle of the screen towards the panel's edge.
    Vec2 Outwards() const;
    Vec3 PointInFromEdge(float share) const;
    int HiddenDirection() const { return currentPanelType == PanelType::top ? -1 : -3; }
    bool IsAtAnchor() const;
    void Slide();
};
