/*
 * Starts the game in a window. Main fills in default options, lets the command line change them,
 * then builds the engine, registers the game and plays until the window loop returns. The options,
 * the command line and the body share locals by reference, so all of them live in Main until Run
 * is done.
 */
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/top_level.h"
#include "engine/platform/folder_lock.h"
#include "engine/window_loop.h"

namespace {

int Main(int argc, char** argv) {
    using namespace std::chrono;

    engine::EngineOptions options = app::DefaultOptions();
    // DefaultOptions leaves the seed and the start time alone, so they are set here, where a real
    // run wants them to differ each time.
    options.seed = std::random_device()();
    options.startTime = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();

    app::CommandLine commandLine("bluvo-post", "A postal worker's day, for children of two to six.", options);
    commandLine.Add("--fullscreen", "", "fill the screen", [&](auto&) { options.fullScreen = true; });
    commandLine.AddSize("--window", "the size of the window");
    auto terminal = engine::Log::Terminal::Failures;
    commandLine.Add("--verbose", "", "print the whole log, not only its errors",
                    [&](auto&) { terminal = engine::Log::Terminal::Verbose; });

    return commandLine.Run(argc, argv, [&] {
        // Asked for only when no folder was given, because UserDataFolder throws where there is no
        // home; `--data-dir` must still work there.
        if (options.dataFolder.empty()) options.dataFolder = app::UserDataFolder();
        // Optional, so that the engine can be built inside the try block and outlive it.
        std::optional<engine::Engine> engine;
        try {
            engine.emplace(options);
        } catch (const engine::FolderInUse&) {
            // A child who taps the icon again sees why no second window opens; the terminal says where.
            engine::ShowMessage("Bluvo Post", "Bluvo Post is already open.");
            // Thrown on so that Run still reports the failure and returns status 2.
            throw;
        }
        engine::Log::SetTerminal(terminal);
        // RegisterGame needs the engine built above. As an argument it is done before PlayInWindow
        // is entered, so faulty settings end the program first.
        engine::PlayInWindow(*engine, "Bluvo Post", options.assetFolder + "/art/app_icon/icon.png",
                             app::RegisterGame());
        return 0;
    });
}

}  // namespace

// Memory can run short even before the command line has been read.
int main(int argc, char** argv) {
    return engine::RunProgram("bluvo-post", 2, [&] { return Main(argc, argv); });
}
