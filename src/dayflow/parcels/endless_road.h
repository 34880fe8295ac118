#pragma once

#include <map>
#include <vector>

#include "engine/script.h"
#include "extenders/vectors.h"

namespace engine {
class Collider;
}

namespace Torvane {

class Trigger2D;

/// A short row of cells that seems to have no end: when the voyager nears one end, the cell at the other jumps there.
class EndlessRoad final : public Component {
public:
    static void Describe(Schema& schema);

    Ref<Trigger2D> BackTrigger;
    Ref<Trigger2D> ForwardTrigger;
    /// How far inside the row's ends the triggers stand, in percent of its length. 0 leaves that to the scene's
    /// `_triggerBorderIntend`.
    int TrigerIntendPersents = 0;
    /// Moves both triggers forward.
    float ForcelLocalTrigerShift = 0;
    /// The gap between two cells; a negative one makes them overlap.
    float CellsOverlapping = 0;
    Extenders::Axis3D DirectionAxis = Extenders::Axis3D::X;
    /// With the cell that jumped.
    Event<Ref<SceneObject>> CellChangedPosition;
    /// Rearmost first. They are measured once, by their pictures.
    std::vector<Ref<SceneObject>> Cells;
    Ref<SceneObject> Voyager;

    void ReadCellsSizes();
    float GetAllCellsLenght(Extenders::Axis3D axis) const;
    /// Lines the cells up from the first, which stays where it is.
    void MakeRoad();
    bool IsVoyager(Ref<SceneObject> object) const { return object == Voyager; }
    Vec3 CalculateBackTriggerPos(Ref<SceneObject> firstCell) const;
    Vec3 CalculateForwardTriggerPos(Ref<SceneObject> lastCell) const;
    void GoBack();
    void GoForward();

private:
    void OnCreate() override;
    void CheckCells() const;
    void OnBackTrigger(Ref<Collider> other);
    void OnForwardTrigger(Ref<Collider> other);
    float Along(Ref<SceneObject> object) const;
    float HalfLength(Ref<SceneObject> cell) const;
    /// `side` is 1 for in front of the neighbour, and -1 for behind it.
    void PutBeside(Ref<SceneObject> cell, Ref<SceneObject> neighbour, float side) const;
    void PlaceTriggers() const;

    float _triggerBorderIntend = 0;
    std::map<Ref<SceneObject>, Vec3> cellsAndTheirSizes;
};

}  // namespace Torvane
