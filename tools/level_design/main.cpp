// Writes the level-design document: the planet map's levels as JSON.
#include "app/game.h"
#include "engine/core/top_level.h"
#include "playtest/driver/session.h"
#include "space/levels/level_game.h"
#include "space/levels/level_saves_controller.h"

int main(int argc, char** argv) {
    // A leading dash is taken for an option such as `--help`, so it prints the usage and never
    // becomes a file name.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: level_design FILE\nWrites the designs of the planet map's levels as JSON.\n");
        return 2;
    }
    return engine::RunProgram("level_design", 1, [&] {
        // The levels are written by the game's own LevelSavesController, which is why a whole game
        // session is started for it.
        playtest::Session session({app::DefaultOptions()});
        session.Start(app::RegisterGame());
        const auto saves = CreateObject("LevelSaves")->Add<LevelSavesController>();
        saves->file = argv[1];
        saves->SaveLevels(LoadTemplate(LevelGame::LevelsTemplate));
        fmt::print("Wrote {} levels to {}\n", saves->sav.levelList.size(), saves->file);
        return 0;
    });
}
