/*
 * Makes a random pipe field and writes it into a level record, all within the constructor. Cells
 * are first filled row by row, each depending on the cell above it. Then two edge cells become the
 * start and the finish, with an opening out of the field. Only after that are neighbours counted,
 * since these openings count too, and the counts decide the shape and turn of each piece. The
 * cells and the list of pointers to the edge ones are shared by all steps.
 */
#include "space/levels/plumber_field_builder.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

using engine::Random;
using enum TubePosition;

namespace {

constexpr int MaxFinishDraws = 1000;

template <class T>
T Either(T one, T other) {
    return Random::Range(0, 2) == 0 ? one : other;
}

}  // namespace

// `upper` has been compared with the cells above and beside it, but not below. A pipe without
// neighbours gets one here, so that it is not left alone. An empty cell, or a pipe with one
// neighbour and no gaps, leaves it to chance. Any other pipe gets a gap, which keeps the field
// from filling up.
void PlumberFieldBuilder::Element::SetRelativeRandomValue(const Element& upper) {
    if (upper.value == 0 || (upper.neighboursCount == 1 && upper.gapsCount == 0)) {
        SetValue(Either(0, 1));
    } else {
        SetValue(upper.neighboursCount == 0 ? 1 : 0);
    }
}

void PlumberFieldBuilder::Element::SetExitOrientation(int m, int n) {
    // Row 3 of column 0 in a 6 by 6 field opens Left. A corner has two outer sides and draws one,
    // so (0, 0) opens Left or Up.
    if (i >= 2 && i <= m - 2) {
        ExitOrientation = j == 0 ? Left : Right;
    } else if (j >= 2 && j <= n - 2) {
        ExitOrientation = i == 0 ? Up : Down;
    } else if (i == 0 && j == 0) {
        ExitOrientation = Either(Left, Up);
    } else if (i == m - 1 && j == n - 1) {
        ExitOrientation = Either(Down, Right);
    } else if (i == 0 && j == n - 1) {
        ExitOrientation = Either(Right, Up);
    } else if (i == m - 1 && j == 0) {
        ExitOrientation = Either(Left, Down);
    }
}

void PlumberFieldBuilder::Element::SetTubeType() {
    if (neighboursCount <= 1) {
        tubeType = TubeItemType::Plug;
    } else if (neighboursCount == 2) {
        // With two open sides, up and down are either both open or both closed in a straight
        // piece. If just one of them is open, the piece bends.
        tubeType = neighbours[Up] != neighbours[Down] ? TubeItemType::Curve : TubeItemType::Straight;
    } else if (neighboursCount == 3) {
        tubeType = TubeItemType::Side;
    } else if (neighboursCount == 4) {
        tubeType = TubeItemType::Cross;
    }
}

void PlumberFieldBuilder::Element::SetTubeOrientation() {
    const bool up = neighbours[Up], right = neighbours[Right], down = neighbours[Down], left = neighbours[Left];
    switch (tubeType) {
        case TubeItemType::Straight: orientation = up ? Up : Left; break;
        case TubeItemType::Curve:
            orientation = up && right ? Up : right && down ? Right : down && left ? Down : Left;
            break;
        case TubeItemType::Side:
            // The closed side decides. Facing up, the piece is closed below, so up, left and right
            // give Up, while up, right and down give Right.
            orientation = !right ? Left : up && left ? Up : up && down ? Right : down && left ? Down : Left;
            break;
        case TubeItemType::Cross: orientation = Up; break;
        // A plug faces its one neighbour. With none it keeps the orientation it has.
        case TubeItemType::Plug: orientation = up ? Up : left ? Left : down ? Down : right ? Right : orientation; break;
    }
}

PlumberFieldBuilder::PlumberFieldBuilder(int m, int n, LevelRecord& prof) : profile(prof), _rows(m), _columns(n) {
    for (int row = 0; row < m; ++row) {
        // Cells are stored row by row, which the index `row * _columns + column` relies on. The
        // vector must not grow later, as the edge list points into it.
        for (int column = 0; column < n; ++column) field.push_back({row, column});
    }
    RandomizeField();
    *Instanse = this;
}

PlumberFieldBuilder::~PlumberFieldBuilder() {
    // A later builder may have taken the place, and its pointer must stay.
    if (*Instanse == this) *Instanse = nullptr;
}

void PlumberFieldBuilder::RandomizeField() {
    // An empty field has no edge cell to draw.
    if (field.empty()) return;
    FillTheFieldRandomly();
    FillFieldEdges();
    ProvideStartFinishPlace();
    SetStartAndFinish();
    SetAllNeighbours();
    SetTubesTypeAndOrientation();
    ApplyChanges();
}

bool PlumberFieldBuilder::GetElementNeighbour(int row, int column, Element& el) const {
    // A place outside the field is neither a neighbour nor a gap, so border cells have a lower
    // total.
    if (row < 0 || row >= _rows || column < 0 || column >= _columns) return false;
    const bool isPipe = field[row * _columns + column].value != 0;
    isPipe ? el.IncrementNeighboursCount() : el.IncrementGapsCount();
    return isPipe;
}

PlumberFieldBuilder::Element& PlumberFieldBuilder::GetRandomEdgeElement() {
    return *Random::Pick(edgeSlotsList);
}

// The cell below is left out, because during filling its row has no values yet.
// `SetElementNeighbours` adds it later.
void PlumberFieldBuilder::LookAboveAndBeside(Element& cell) const {
    cell.neighbours[Up] = GetElementNeighbour(cell.i - 1, cell.j, cell);
    cell.neighbours[Left] = GetElementNeighbour(cell.i, cell.j - 1, cell);
    cell.neighbours[Right] = GetElementNeighbour(cell.i, cell.j + 1, cell);
}

void PlumberFieldBuilder::FillTheFieldRandomly() {
    for (Element& cell : field) {
        if (cell.i == 0) {
            cell.SetValue(Either(0, 1));
        } else {
            Element& upper = At(cell.i - 1, cell.j);
            LookAboveAndBeside(upper);
            cell.SetRelativeRandomValue(upper);
        }
    }
}

void PlumberFieldBuilder::FillFieldEdges() {
    edgeSlotsList.clear();
    for (int row = 0; row < _rows; ++row) {
        edgeSlotsList.insert(edgeSlotsList.end(), {&At(row, _columns - 1), &At(row, 0)});
    }
    // The corners are skipped, as the rows above have already added them. A 3 by 3 field gives 6 +
    // 2 = 8 entries.
    for (int column = 1; column < _columns - 1; ++column) {
        edgeSlotsList.insert(edgeSlotsList.end(), {&At(0, column), &At(_rows - 1, column)});
    }
}

void PlumberFieldBuilder::ProvideStartFinishPlace() {
    // This also keeps the loop from running forever: a 1 by 1 field lists its cell twice, and once
    // that is filled no second empty cell could be found.
    if (edgeSlotsList.size() <= 3) return;
    for (auto pipes = std::ranges::count(edgeSlotsList, 1, &Element::value); pipes < 2;) {
        Element& cell = GetRandomEdgeElement();
        if (cell.value != 0) continue;
        cell.SetValue(1);
        ++pipes;
    }
}

void PlumberFieldBuilder::SetStartAndFinish() {
    Element& start = GetRandomEdgeElement();
    start.isStart = true;
    start.SetExitOrientation(_rows, _columns);

    Element* finish = &GetRandomEdgeElement();
    // On a 1 by 1 field each draw gives the start again. The limit ends the search, and the cell
    // becomes both ends.
    for (int draws = 0; finish == &start && draws < MaxFinishDraws; ++draws) finish = &GetRandomEdgeElement();
    finish->isFinish = true;
    finish->SetExitOrientation(_rows, _columns);
}

void PlumberFieldBuilder::SetAllNeighbours() {
    for (const Element& cell : field) SetElementNeighbours(cell.i, cell.j);
}

void PlumberFieldBuilder::SetElementNeighbours(int row, int column) {
    Element& cell = At(row, column);
    // The filling pass has already counted around this cell, so its counts must be dropped before
    // the new ones.
    cell.ReleaseNeighbours();
    LookAboveAndBeside(cell);
    cell.neighbours[Down] = GetElementNeighbour(row + 1, column, cell);
    if (!cell.isStart && !cell.isFinish) return;
    // The way out counts as an open side. A start that opens Up with one pipe below it thus
    // becomes a straight piece and not a plug.
    cell.neighbours[cell.ExitOrientation] = true;
    cell.IncrementNeighboursCount();
}

void PlumberFieldBuilder::SetTubesTypeAndOrientation() {
    for (Element& cell : field) {
        if (cell.value == 0) continue;
        cell.SetTubeType();
        cell.SetTubeOrientation();
    }
}

void PlumberFieldBuilder::ApplyChanges() {
    for (const Element& cell : field) {
        // Only slots within the built rows and columns are written. The rest of the record's grid
        // keeps its content.
        profile.GetSlot(cell.i, cell.j) = {cell.value == 1, cell.isStart, cell.isFinish, cell.orientation,
                                           cell.tubeType};
        if (cell.isStart) {
            profile.startOrient = cell.ExitOrientation;
        } else if (cell.isFinish) {
            profile.finishOrient = cell.ExitOrientation;
        }
    }
}

void PlumberFieldBuilder::PrintNeighbours() const {
    // After a build, the outer opening of the start and the finish is shown as true, like a
    // neighbour.
    for (const Element& cell : field) {
        const auto open = [&](TubePosition side) { return engine::TrueOrFalse(cell.neighbours.at(side)); };
        engine::Log::Info("({})   field[{},{}] up = {}  right = {}  down = {}  left = {}", cell.value, cell.i, cell.j,
                          open(Up), open(Right), open(Down), open(Left));
    }
}
