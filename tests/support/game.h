// The whole game, running for a test.
#pragma once

#include "app/game.h"
#include "support/bench.h"

namespace support {

struct GameOptions {
    std::string scene = "Blank";
    /// 2 or 5; 0 leaves the store alone.
    int age = 0;
    std::uint64_t seed = 1;
    /// YAML to lay over the shipped settings.
    std::string settings;
    std::vector<std::pair<std::string, std::string>> stored;
    std::string dataFolder;
    int width = 1280;
    int height = 720;
};

/// Starts as usual and runs until `scene` has loaded: `support::Game game({.scene = "GameMap", .age = 5});`.
class Game : public TestSession {
public:
    explicit Game(const GameOptions& options = {}) : TestSession(ToSession(options)) {
        Start(app::RegisterGame());
        EXPECT_TRUE(RunUntilScene(options.scene, 10));
    }

    bool RunUntilScene(const std::string& name, double limitSeconds) {
        return RunUntil([&] { return Stage::Active()->Name() == name; }, limitSeconds);
    }

private:
    static playtest::SessionOptions ToSession(const GameOptions& options) {
        playtest::SessionOptions session{app::DefaultOptions(), options.stored};
        session.engine.seed = options.seed;
        session.engine.dataFolder = options.dataFolder;
        session.engine.width = options.width;
        session.engine.height = options.height;
        session.engine.settings.push_back(Data::Parse(options.settings, "test settings"));
        app::SetFirstScene(session.engine, options.scene);
        if (options.age != 0) session.stored.emplace_back("Difficulty", std::to_string(options.age));
        return session;
    }
};

}  // namespace support
