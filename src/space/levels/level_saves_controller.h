// Writes the designs of all levels as one JSON document, for designers. The game never reads it.
#pragma once

#include "space/levels/level_button.h"

class LevelSavesController final : public Component {
public:
    using LevelSave = LevelRecord;
    struct Saves {
        std::vector<LevelSave> levelList;
    };

    static inline RunState<Ref<LevelSavesController>> Instance;

    /// Adds the buttons below `parent` to those that it knows, and writes them all.
    void SaveLevels(Ref<SceneObject> parent);
    /// The levels are authored in the content, so there is nothing to load.
    void LoadSaves(Ref<SceneObject> /*parent*/) {}
    void CreateLevelList(Ref<SceneObject> parent);
    void CreateSaveList();
    /// Throws when the file cannot be written.
    void SaveToFile() const;

    std::string file = "levels.json";
    std::vector<Ref<LevelButton>> ExistingLevels;
    Saves sav;

private:
    void OnStart() override { *Instance = this; }
};
