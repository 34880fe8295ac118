// A designer's aid that fills a level's pipe field at random. The runs of pipe that it lays need not meet.
#pragma once

#include <map>

#include "engine/core/run_state.h"
#include "space/levels/level_record.h"

class PlumberFieldBuilder {
public:
    struct Element {
        int i = 0;
        int j = 0;
        /// Which sides are open.
        std::map<TubePosition, bool> neighbours = {{TubePosition::Up, false},
                                                   {TubePosition::Right, false},
                                                   {TubePosition::Down, false},
                                                   {TubePosition::Left, false}};
        /// 1 for a pipe, 0 for a gap.
        int value = 0;
        int gapsCount = 0;
        int neighboursCount = 0;
        bool isStart = false;
        bool isFinish = false;
        TubePosition ExitOrientation = TubePosition::Up;
        TubePosition orientation = TubePosition::Up;
        TubeItemType tubeType = TubeItemType::Straight;

        void SetValue(int newValue) { value = newValue; }
        void IncrementGapsCount() { ++gapsCount; }
        void IncrementNeighboursCount() { ++neighboursCount; }
        void ReleaseNeighbours() { gapsCount = neighboursCount = 0; }

        void SetRelativeRandomValue(const Element& upper);
        /// For a border cell of a grid of `m` rows and `n` columns.
        void SetExitOrientation(int m, int n);
        void SetTubeType();
        void SetTubeOrientation();
    };

    /// Generates `m` rows of `n` cells into the slots of `prof`, which must exist.
    PlumberFieldBuilder(int m, int n, LevelRecord& prof);
    PlumberFieldBuilder(const PlumberFieldBuilder&) = delete;
    PlumberFieldBuilder& operator=(const PlumberFieldBuilder&) = delete;
    ~PlumberFieldBuilder();

    /// The newest builder, while it lives.
    static inline engine::RunState<PlumberFieldBuilder*> Instanse;

    void RandomizeField();
    /// Counts the cell at that place as a pipe or a gap beside `el`, and tells whether it is a pipe.
    bool GetElementNeighbour(int row, int column, Element& el) const;
    Element& GetRandomEdgeElement();
    void SetElementNeighbours(int row, int column);
    void PrintNeighbours() const;

private:
    void FillTheFieldRandomly();
    void FillFieldEdges();
    void ProvideStartFinishPlace();
    void SetStartAndFinish();
    void SetAllNeighbours();
    void SetTubesTypeAndOrientation();
    void ApplyChanges();

    Element& At(int row, int column) { return field.at(row * _columns + column); }
    void LookAboveAndBeside(Element& cell) const;

    LevelRecord& profile;
    int _rows;
    int _columns;
    /// Row by row.
    std::vector<Element> field;
    /// A grid of one row or column lists cells twice.
    std::vector<Element*> edgeSlotsList;
};
