/*
 * Makes a few cells serve as an endless road by moving the one at the far end in front of the
 * voyager. `OnCreate` checks and measures the cells, lines them up and only then listens to the
 * two triggers. A trigger's handler leads to `GoBack` or `GoForward`, which places one cell, turns
 * the list and moves both triggers to the new ends. All of this relies on `Cells` staying sorted
 * from rear to front.
 */
#include "dayflow/parcels/endless_road.h"

#include <stdexcept>

#include "extenders/extenders.h"
#include "framework/input/trigger_2d.h"

namespace Torvane {

void EndlessRoad::Describe(Schema& schema) {
    schema.Field("BackTrigger", &EndlessRoad::BackTrigger);
    schema.Field("ForwardTrigger", &EndlessRoad::ForwardTrigger);
    schema.Field("TrigerIntendPersents", &EndlessRoad::TrigerIntendPersents);
    schema.Field("_triggerBorderIntend", &EndlessRoad::_triggerBorderIntend);
    schema.Field("ForcelLocalTrigerShift", &EndlessRoad::ForcelLocalTrigerShift);
    schema.Field("CellsOverlapping", &EndlessRoad::CellsOverlapping);
    schema.Field("DirectionAxis", &EndlessRoad::DirectionAxis);
    schema.Field("Cells", &EndlessRoad::Cells);
    schema.Field("Voyager", &EndlessRoad::Voyager);
}

void EndlessRoad::OnCreate() {
    CheckCells();
    ReadCellsSizes();
    if (TrigerIntendPersents != 0) {
        // Needs the sizes read above. With no gap, three cells of 20 and 10 percent give 60 * 10 /
        // 100 = 6.
        const float length = GetAllCellsLenght(DirectionAxis) - CellsOverlapping * static_cast<float>(Cells.size());
        _triggerBorderIntend = length * static_cast<float>(TrigerIntendPersents) / 100;
    }
    if (!Voyager) throw MissingObject("Voyager is NULL, nobody need your road.");
    if (!BackTrigger) throw MissingObject("BackTrigger is NULL, Voyager cannot move this way.");
    if (!ForwardTrigger) throw MissingObject("ForwardTrigger is NULL, Voyager cannot move this way.");
    // The triggers are put in place before anyone listens, so that setting up the road cannot
    // itself make a cell jump.
    MakeRoad();
    BackTrigger->TriggerEnter += {this, &EndlessRoad::OnBackTrigger};
    ForwardTrigger->TriggerEnter += {this, &EndlessRoad::OnForwardTrigger};
}

void EndlessRoad::CheckCells() const {
    if (Cells.empty()) throw MissingObject("Cells aren't setted.");
    // A single cell would have to be placed beside itself.
    if (Cells.size() < 2) throw std::invalid_argument("Must be at least 2 parts of road.");
    for (const auto& cell : Cells) {
        if (!cell) throw MissingObject("Cell isn't setted.");
    }
    // A cell listed twice would be moved away from its own place in the row, and would have one
    // measured size for two entries.
    if (HasDuplicates(Cells)) throw std::invalid_argument("Duplicated cells");
}

void EndlessRoad::ReadCellsSizes() {
    for (const auto& cell : Cells) cellsAndTheirSizes[cell] = GetBounds(cell).Size();
}

float EndlessRoad::GetAllCellsLenght(Axis3D axis) const {
    float length = 0;
    for (const auto& [cell, size] : cellsAndTheirSizes) length += GetValueOfAxis(size, axis);
    return length;
}

void EndlessRoad::MakeRoad() {
    // Each cell is placed from the one before it, so the order of the loop matters.
    for (std::size_t i = 1; i < Cells.size(); ++i) PutBeside(Cells[i], Cells[i - 1], 1);
    PlaceTriggers();
}

Vec3 EndlessRoad::CalculateBackTriggerPos(Ref<SceneObject> firstCell) const {
    // A first cell at 0 that is 20 long, with an indent of 6, gives -10 + 6 = -4. The forward
    // trigger mirrors this: a last cell at 40 gives 40 + 10 - 6 = 44. A shift of 1 is added to
    // both, for -3 and 45.
    const float shift = -HalfLength(firstCell) + _triggerBorderIntend + ForcelLocalTrigerShift;
    return AddToAxis(firstCell->Position(), shift, DirectionAxis);
}

Vec3 EndlessRoad::CalculateForwardTriggerPos(Ref<SceneObject> lastCell) const {
    const float shift = HalfLength(lastCell) - _triggerBorderIntend + ForcelLocalTrigerShift;
    return AddToAxis(lastCell->Position(), shift, DirectionAxis);
}

void EndlessRoad::GoBack() {
    PutBeside(Cells.back(), Cells.front(), -1);
    // The list follows the move: from A, B, C the cell C goes behind A, and the order becomes C,
    // A, B. The triggers and the event below read the new ends.
    Shift(Cells, 1);
    PlaceTriggers();
    CellChangedPosition(Cells.front());
}

void EndlessRoad::GoForward() {
    PutBeside(Cells.front(), Cells.back(), 1);
    Shift(Cells, -1);
    PlaceTriggers();
    CellChangedPosition(Cells.back());
}

void EndlessRoad::OnBackTrigger(Ref<Collider> other) {
    // Counts only when the voyager comes from inside the row. Entering from behind, or standing
    // exactly level, moves nothing.
    if (IsVoyager(other) && Along(Voyager) > Along(BackTrigger)) GoBack();
}

void EndlessRoad::OnForwardTrigger(Ref<Collider> other) {
    if (IsVoyager(other) && Along(Voyager) < Along(ForwardTrigger)) GoForward();
}

float EndlessRoad::Along(Ref<SceneObject> object) const {
    return GetValueOfAxis(object->Position(), DirectionAxis);
}

float EndlessRoad::HalfLength(Ref<SceneObject> cell) const {
    // A cell that was never measured makes `at` throw, so `ReadCellsSizes` has to run first.
    return GetValueOfAxis(cellsAndTheirSizes.at(cell), DirectionAxis) / 2;
}

void EndlessRoad::PutBeside(Ref<SceneObject> cell, Ref<SceneObject> neighbour, float side) const {
    // Measured from centre to centre: lengths of 20 and 10 with a gap of 1 give 10 + 5 + 1 = 16.
    const float distance = HalfLength(neighbour) + HalfLength(cell) + CellsOverlapping;
    cell->SetPosition(AddToAxis(neighbour->Position(), side * distance, DirectionAxis));
}

void EndlessRoad::PlaceTriggers() const {
    BackTrigger->Owner().SetPosition(CalculateBackTriggerPos(Cells.front()));
    ForwardTrigger->Owner().SetPosition(CalculateForwardTriggerPos(Cells.back()));
}

}  // namespace Torvane
