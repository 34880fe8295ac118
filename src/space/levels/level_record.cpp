/*
 * Reads a level's design from content, edits it for tools and passes it between scenes through the
 * buffer. Reading starts from a blank record, draws the field from rows of glyphs, then marks the
 * start and finish on it and checks that the game has what it needs. The slots form a fixed square
 * grid with a stride of `maxSize`, so a smaller field fills its upper left part. Choosing a level
 * writes four buffer entries, which are forgotten together.
 */
#include "space/levels/level_record.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/core/buffer_manager.h"
#include "space/levels/plumber_field_builder.h"

using namespace engine;

namespace {

// The step wraps round: Left has index 3 in the positions, and (3 + 1) % 4 = 0 gives Up. A value
// that is missing from the cycle yields the second entry.
template <class T, std::size_t N>
T After(T value, const std::array<T, N>& cycle) {
    return cycle[(std::ranges::find(cycle, value) - cycle.begin() + 1) % N];
}

/// By kind, then by orientation.
constexpr std::string_view Glyphs[][4] = {
    {"│", "─", "│", "─"}, {"└", "┌", "┐", "┘"}, {"┴", "├", "┬", "┤"}, {"┼", "┼", "┼", "┼"}, {"╵", "╶", "╷", "╴"}};

/// Takes one slot's glyph off the front of `row`.
TubeEditorButton TakeSlot(std::string_view& row, const Data& place) {
    if (row.starts_with('.')) {
        row.remove_prefix(1);
        return {};
    }
    // The first match wins where orientations share a glyph, so "│" is read as Up and not Down,
    // and "┼" as Up.
    for (const TubeItemType kind : LevelRecord::tubeItemSequence) {
        for (const TubePosition orientation : LevelRecord::positionsSequence) {
            const std::string_view glyph = Glyphs[static_cast<int>(kind)][static_cast<int>(orientation)];
            if (!row.starts_with(glyph)) continue;
            // A box-drawing glyph takes several bytes in UTF-8, so its whole size is removed. The
            // caller therefore counts slots and not bytes.
            row.remove_prefix(glyph.size());
            return {.active = true, .orientation = orientation, .tubeType = kind};
        }
    }
    place.Fail(fmt::format("{} does not begin with a piece", Quoted(row)));
}

void ReadField(const Data& rows, LevelRecord& level) {
    // All 36 slots exist even for a small or absent field, because `GetSlot` steps by `maxSize`
    // and not by `width`.
    level._slots.assign(std::size_t{LevelRecord::maxSize} * LevelRecord::maxSize, {});
    level.width = level.height = 0;
    for (const Data& row : rows.Items()) {
        int column = 0;
        for (std::string_view rest = row.Text(); !rest.empty(); ++column) {
            // This has to come before the slot is written. Column 6 of row 0 would be index 6,
            // which is row 1, column 0, and `at` would accept it.
            if (std::max(column, level.height) >= LevelRecord::maxSize) row.Fail("a field is 6 by 6 at most");
            level.GetSlot(level.height, column) = TakeSlot(rest, row);
        }
        // Rows may differ in length. The longest sets the width, and the missing slots of the
        // others stay inactive.
        level.width = std::max(level.width, column);
        ++level.height;
    }
    level.CountTubes();
}

// `flag` selects which mark to set, so start and finish share this code. An absent end gives Up
// and marks no slot.
TubePosition ReadEnd(const Data& end, LevelRecord& level, bool TubeEditorButton::* flag) {
    if (!end) return TubePosition::Up;
    end.AllowOnly({"row", "column", "side"});
    const int row = end.Required("row").As<int>();
    const int column = end.Required("column").As<int>();
    // The bounds are those of the field just read, not `maxSize`. Without a field both are 0, so
    // any start or finish fails here.
    if (row < 0 || row >= level.height || column < 0 || column >= level.width) end.Fail("this is outside the field");
    level.GetSlot(row, column).*flag = true;
    return end.Required("side").As<TubePosition>();
}

}  // namespace

TubePosition NextPosition(TubePosition position) {
    return After(position, LevelRecord::positionsSequence);
}

std::optional<LevelRecord> LevelRecord::Chosen() {
    auto level = BufferManager::GetVar<LevelRecord>(BufferManagerVars::LevelProfile);
    // The number 0 stands for no choice, so a real level needs another number.
    if (level.levelNumber == 0) return std::nullopt;
    return level;
}

void LevelRecord::Choose() const {
    BufferManager::SetVar(BufferManagerVars::LevelProfile, *this);
    // The planet, game and picture also get keys of their own, so a reader can take one without
    // the whole record.
    BufferManager::SetVar(BufferManagerVars::NextPlanet, planetType);
    BufferManager::SetVar(BufferManagerVars::SceneToPlay, gameType);
    BufferManager::SetVar(BufferManagerVars::LandingPlanet, landingPlanetSprite);
}

void LevelRecord::ForgetChosen() {
    using enum BufferManagerVars;
    for (const auto key : {LevelProfile, NextPlanet, SceneToPlay, LandingPlanet}) BufferManager::RemoveVar(key);
}

std::string LevelRecord::SceneOf(GameTypes game) {
    switch (game) {
        case GameTypes::Puzzle: return "Jigsaw";
        case GameTypes::Tubes: return "PipePuzzle";
        case GameTypes::Encircle: return "DotConnecting";
        default: return {};
    }
}

void LevelRecord::InitSlots() {
    // Slots that exist are kept, so a second call does not wipe a design.
    if (!_slots.empty()) return;
    Log::Info("init Slots");
    _slots.resize(std::size_t{maxSize} * maxSize);
}

void LevelRecord::ResetSlots() {
    // This fills only slots that exist. On an empty list it does nothing, so `InitSlots` has to
    // come first.
    std::ranges::fill(_slots, TubeEditorButton{.active = true});
    width = height = maxSize;
}

void LevelRecord::RandomizeField() {
    // The constructor does all the work and writes into this record. The slots must exist by then,
    // or `GetSlot` throws.
    const PlumberFieldBuilder builder(height, width, *this);
}

void LevelRecord::CountTubes() {
    tubesCount = static_cast<int>(std::ranges::count(_slots, true, &TubeEditorButton::active));
}

void LevelRecord::RotateSlot(int row, int column) {
    TubeEditorButton& slot = GetSlot(row, column);
    slot.orientation = NextPosition(slot.orientation);
}

void LevelRecord::ChangeTube(int row, int column) {
    TubeEditorButton& slot = GetSlot(row, column);
    // The order is Plug, Straight, Curve, Side, Cross, then Plug again. The orientation stays.
    slot.tubeType = After(slot.tubeType, tubeItemSequence);
}

void LevelRecord::SetStart(int row, int column) {
    // The old mark is cleared first, so one slot at most is the start.
    for (TubeEditorButton& slot : _slots) slot.isStart = false;
    GetSlot(row, column).isStart = true;
}

void LevelRecord::SetFinish(int row, int column) {
    for (TubeEditorButton& slot : _slots) slot.isFinish = false;
    GetSlot(row, column).isFinish = true;
}

void LevelRecord::SetStartOrientation() {
    startOrient = NextPosition(startOrient);
}

void LevelRecord::SetFinishOrientation() {
    finishOrient = NextPosition(finishOrient);
}

std::string LevelRecord::GetSlotTextureString(int row, int column) const {
    const TubeEditorButton& slot = GetSlot(row, column);
    // A cross looks the same whichever way it faces, so its name has no orientation.
    return EnumName(slot.tubeType) + (slot.tubeType == TubeItemType::Cross ? "" : EnumName(slot.orientation));
}

void Codec<LevelRecord>::Read(const Data& data, LevelRecord& level, SceneObject*) {
    data.AllowOnly({"gameType", "planetType", "planetColor", "planetSkyColor", "encircleCount", "puzzleTypesArray",
                    "tubeType", "field", "start", "finish", "associationsType", "gameGraphics"});
    // Clearing the record first keeps old values out. The fallbacks below that name a field of
    // `level` are thus its defaults.
    level = {};
    level.gameType = data.Required("gameType").As<LevelRecord::GameTypes>();
    level.planetType = data.Required("planetType").As<PlanetType>();
    level.planetColor = data["planetColor"].Or(level.planetColor);
    level.planetSkyColor = data["planetSkyColor"].Or(level.planetSkyColor);
    level.encircleCount = data["encircleCount"].Or(0);
    level.puzzleTypesArray = data["puzzleTypesArray"].Or(level.puzzleTypesArray);
    level.puzzleCount = static_cast<int>(level.puzzleTypesArray.size());
    level.tubeType = data["tubeType"].Or(level.tubeType);
    level.associationsType = data["associationsType"].Or(level.associationsType);
    level.gameGraphics = data["gameGraphics"].Or(0);
    // The field comes before its ends: `ReadEnd` needs its size, and `ReadField` would wipe their
    // marks.
    ReadField(data["field"], level);
    level.startOrient = ReadEnd(data["start"], level, &TubeEditorButton::isStart);
    level.finishOrient = ReadEnd(data["finish"], level, &TubeEditorButton::isFinish);

    if (level.gameType == LevelRecord::GameTypes::Tubes && level.tubesCount == 0) data.Fail("this needs a field");
    if (level.gameType == LevelRecord::GameTypes::Puzzle && level.puzzleCount == 0) data.Fail("this needs a picture");
}
