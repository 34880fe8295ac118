/*
 * Checks level records as data: the shipped levels, faulty texts, the editing calls, the random
 * generator and the saved JSON. Opens, Beside and At form a small model of the pipe grid that
 * tells which sides a piece opens to and what lies next to it. Flood walks the shipped fields with
 * that model, and the generator test uses it to compare pieces with their neighbours. Cells are
 * written as row and column, and a level keeps 36 slots in rows of six whatever its own width and
 * height.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "space/levels/level_game.h"
#include "space/levels/level_saves_controller.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using Cell = std::pair<int, int>;

// The planet is filled in here, so a text that is refused is not refused for lacking one.
LevelRecord Read(const std::string& yaml) {
    return Data::Parse("{planetType: Mars, " + yaml + "}", "level").As<LevelRecord>();
}

bool Opens(const TubeEditorButton& slot, TubePosition side) {
    // By kind; up, right, down and left for a piece that faces up.
    constexpr const char* Openings[] = {"x.x.", "xx..", "xx.x", "xxxx", "x..."};
    // Turns the asked side back into the piece's own frame. A "xx.." piece facing right (1), asked
    // about down (2), gives (2 - 1 + 4) % 4 = 1, an opening. Adding 4 keeps the index from going
    // negative, as for up asked of a piece facing left.
    const int turned = (static_cast<int>(side) - static_cast<int>(slot.orientation) + 4) % 4;
    return slot.active && Openings[static_cast<int>(slot.tubeType)][turned] == 'x';
}

Cell Beside(Cell cell, TubePosition side) {
    // Indexed by TubePosition in the order up, right, down, left; rows grow downwards, so up is
    // one row less.
    constexpr Cell Steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    return {cell.first + Steps[static_cast<int>(side)].first, cell.second + Steps[static_cast<int>(side)].second};
}

TubeEditorButton At(const LevelRecord& level, Cell cell) {
    // A cell beyond the field yields a default slot, so callers can look past the edge without
    // checking.
    const bool inside = cell.first >= 0 && cell.first < level.height && cell.second >= 0 && cell.second < level.width;
    return inside ? level.GetSlot(cell.first, cell.second) : TubeEditorButton();
}

/// Follows the pipes from a cell, and fails at every opening that meets neither a pipe nor an end piece.
void Flood(const LevelRecord& level, Cell cell, std::set<Cell>& wet) {
    // A cell already in the set ends the walk, which keeps pipes that form a loop from recursing
    // for ever.
    if (!wet.insert(cell).second) return;
    const TubeEditorButton slot = At(level, cell);
    for (const TubePosition side : LevelRecord::positionsSequence) {
        const bool isEnd = (slot.isStart && side == level.startOrient) || (slot.isFinish && side == level.finishOrient);
        const bool isMet = Opens(At(level, Beside(cell, side)), NextPosition(NextPosition(side)));
        // The comparison works both ways: an opening that leads nowhere fails, and so does a
        // closed side that a neighbour opens towards. Two steps of NextPosition give the opposite
        // side, the one the neighbour must open.
        EXPECT_EQ(Opens(slot, side), isEnd || isMet) << cell.first << "," << cell.second << " " << EnumName(side);
        if (isMet) Flood(level, Beside(cell, side), wet);
    }
}

TEST(LevelDesign, TheShippedLevelsUseEveryPlanetAndJigsawAndTheirPipesAllJoinUp) {
    support::Game game;
    std::set<PlanetType> planets;
    std::set<LevelRecord::PuzzleTypes> jigsaws;
    int number = 0;
    for (const auto& button : LevelButton::ChildrenOf(LoadTemplate(LevelGame::LevelsTemplate))) {
        const LevelRecord level = button->Record();
        SCOPED_TRACE(level.levelNumber);
        EXPECT_EQ(level.levelNumber, ++number);
        planets.insert(level.planetType);
        jigsaws.insert(level.puzzleTypesArray.begin(), level.puzzleTypesArray.end());
        if (level.gameType != LevelRecord::GameTypes::Tubes) continue;
        const int start =
            static_cast<int>(std::ranges::find(level._slots, true, &TubeEditorButton::isStart) - level._slots.begin());
        std::set<Cell> wet;
        // The index is split by the row length of the storage, not by the level's width: slot 8 is
        // row 1, column 2.
        Flood(level, {start / LevelRecord::maxSize, start % LevelRecord::maxSize}, wet);
        // Fewer wet cells than pipes would mean that some piece cannot be reached from the start.
        EXPECT_EQ(std::ssize(wet), level.tubesCount);
    }
    EXPECT_EQ(planets.size(), EnumEntries<PlanetType>().size());
    EXPECT_EQ(jigsaws.size(), EnumEntries<LevelRecord::PuzzleTypes>().size());
}

TEST(LevelDesign, AFaultyLevelIsRefused) {
    // Among the faults are a character that is no pipe, a row of seven where six is the most, and
    // a start in row 1 of a field whose only row is 0.
    for (const char* yaml :
         {"gameType: Tubes", "gameType: Puzzle", "gameType: Tubes, field: [─x]", "gameType: Tubes, field: [───────]",
          "gameType: Tubes, field: [─], start: {row: 1, column: 0, side: Up}"}) {
        EXPECT_THROW(Read(yaml), ContentError) << yaml;
    }
}

TEST(LevelDesign, EditingCyclesKindsAndOrientationsAndMovesTheStart) {
    LevelRecord level = Read("gameType: Tubes, field: [.., .┘], start: {row: 0, column: 0, side: Up}");
    std::vector<std::string> seen;
    // Each round moves to the next kind and turns the piece a quarter clockwise. The corner ┘ is a
    // curve facing left, so the turns give up, right, down, left, up. The cross has no direction
    // in its name, but its turn still counts, as the plug facing down shows.
    for (int i = 0; i < 5; ++i) {
        level.ChangeTube(1, 1);
        level.RotateSlot(1, 1);
        seen.push_back(level.GetSlotTextureString(1, 1));
    }
    EXPECT_THAT(seen, testing::ElementsAre("SideUp", "Cross", "PlugDown", "StraightLeft", "CurveUp"));
    // Row 2, column 3 is slot 2 * 6 + 3 = 15, and the old start in slot 0 has to lose its mark.
    level.SetStart(2, 3);
    EXPECT_TRUE(level.GetSlot(15).isStart);
    EXPECT_FALSE(level.GetSlot(0).isStart);
}

TEST(LevelDesign, AGeneratedPieceOpensTowardsExactlyItsNeighbours) {
    support::Bench bench;
    for (int round = 0; round < 360; ++round) {
        // Runs through all 36 sizes from 1 by 1 to 6 by 6 ten times; round 8, for example, is 3
        // wide and 2 high.
        LevelRecord level{.width = 1 + round % 6, .height = 1 + round / 6 % 6};
        level.InitSlots();
        level.RandomizeField();
        EXPECT_EQ(std::ranges::count(level._slots, true, &TubeEditorButton::isStart), 1);
        EXPECT_EQ(std::ranges::count(level._slots, true, &TubeEditorButton::isFinish), 1);
        for (int index = 0; index < 36; ++index) {
            const Cell cell{index / 6, index % 6};
            const TubeEditorButton slot = level.GetSlot(index);
            if (!slot.active || slot.isStart || slot.isFinish) continue;
            const auto hasPipe = [&](TubePosition side) { return At(level, Beside(cell, side)).active; };
            // Even the plug has one opening, so a piece without neighbours cannot match them and
            // is left out. The start and finish are left out above because they also open towards
            // the outside.
            if (std::ranges::none_of(LevelRecord::positionsSequence, hasPipe)) continue;
            for (const auto side : LevelRecord::positionsSequence) ASSERT_EQ(Opens(slot, side), hasPipe(side)) << round;
        }
    }
}

TEST(LevelDesign, TheDocumentListsEveryLevelWithAllItsSlots) {
    support::Game game;
    const support::TempFolder folder;
    const auto saves = CreateObject("Saves")->Add<LevelSavesController>();
    saves->file = folder.Path() / "levels.json";
    const auto levels = LoadTemplate(LevelGame::LevelsTemplate);
    saves->SaveLevels(levels);

    const Json document = Json::Parse(ReadFile(saves->file));
    ASSERT_EQ(std::ssize(document["levelList"].Items()), levels->ChildCount());
    const Json& pipes = document["levelList"].Items()[1];
    // This level is 3 by 2 with four pipes, but the document holds the whole 6 by 6 storage. The
    // text checks below also pin the order of the fields and the writing of sides as numbers.
    EXPECT_EQ(pipes["_slots"].Items().size(), 36U);
    EXPECT_THAT(pipes.Dump(),
                testing::StartsWith(R"j({"width":3,"height":2,"tubesCount":4,"encircleCount":0,"startOrient":3,)j"
                                    R"j("finishOrient":1,"planetColor":"RGBA(1.000, 1.000, 1.000, 1.000)",)j"));
    EXPECT_THAT(pipes.Dump(),
                HasSubstr(R"("_slots":[{"active":true,"isStart":true,"isFinish":false,"orientation":1,)"));
}

}  // namespace
