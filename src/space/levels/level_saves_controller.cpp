/*
 * Turns the level records of map buttons into JSON text and writes it to a file. Saving gathers
 * the buttons, copies their designs into the save list and then writes that list, each step using
 * the result of the one before. Overloads of one conversion function handle enums, colours, slots,
 * lists and whole records, and call each other for nested values.
 */
#include "space/levels/level_saves_controller.h"

#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace {

template <class E>
    requires std::is_enum_v<E>
Json ToJson(E value) {
    // Enums are stored as numbers, so reordering one changes what a written file means.
    // `GameTypes` starts at 8, which makes Tubes 10.
    return static_cast<int>(value);
}

Json ToJson(Color color) {
    // Three decimals are kept, so 0.5 becomes "0.500".
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

Json ToJson(const TubeEditorButton& slot) {
    return Json()
        .Set("active", slot.active)
        .Set("isStart", slot.isStart)
        .Set("isFinish", slot.isFinish)
        .Set("orientation", ToJson(slot.orientation))
        .Set("tubeType", ToJson(slot.tubeType));
}

// The list template and the record overload call each other. This declaration lets the template
// find the record overload, which argument-dependent lookup would not find in an unnamed
// namespace.
Json ToJson(const LevelRecord& level);

template <class T>
Json ToJson(const std::vector<T>& items) {
    Json::Array array;
    for (const T& item : items) array.push_back(ToJson(item));
    return array;
}

Json ToJson(const LevelRecord& level) {
    return Json()
        .Set("width", level.width)
        .Set("height", level.height)
        .Set("tubesCount", level.tubesCount)
        .Set("encircleCount", level.encircleCount)
        .Set("startOrient", ToJson(level.startOrient))
        .Set("finishOrient", ToJson(level.finishOrient))
        .Set("planetColor", ToJson(level.planetColor))
        .Set("planetSkyColor", ToJson(level.planetSkyColor))
        .Set("gameType", ToJson(level.gameType))
        .Set("puzzleTypesArray", ToJson(level.puzzleTypesArray))
        .Set("tubeType", ToJson(level.tubeType))
        .Set("associationsType", ToJson(level.associationsType))
        .Set("gameGraphics", level.gameGraphics)
        .Set("planetType", ToJson(level.planetType))
        .Set("puzzleCount", level.puzzleCount)
        .Set("_slots", ToJson(level._slots));
}

}  // namespace

void LevelSavesController::SaveLevels(Ref<SceneObject> parent) {
    CreateLevelList(parent);
    CreateSaveList();
    SaveToFile();
}

void LevelSavesController::CreateLevelList(Ref<SceneObject> parent) {
    std::ranges::copy(LevelButton::ChildrenOf(parent), std::back_inserter(ExistingLevels));
}

void LevelSavesController::CreateSaveList() {
    sav.levelList.clear();
    // This takes the design as the button holds it, without going through `Record()`.
    for (const auto& button : ExistingLevels) sav.levelList.push_back(button->level);
}

void LevelSavesController::SaveToFile() const {
    // A relative name is resolved against the current working directory.
    WriteFile(std::filesystem::absolute(file), Json().Set("levelList", ToJson(sav.levelList)).Dump());
    Log::Info("Successfully saved");
}
