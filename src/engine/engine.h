// One run of the game, a frame at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/scene/registry.h"

namespace engine {

struct EngineOptions {
    /// Holds `content`, `art` and `fonts`.
    std::string assetFolder;
    /// Laid over the shipped content; for tests.
    std::vector<std::string> extraContent;
    std::string dataFolder;
    /// Laid over the shipped settings, in order.
    std::vector<Data> settings;
    std::string version = "1.0.0";
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    /// The shapes, width over height, that the game is made for; a window of another shows it in a frame.
    float narrowestAspect = 0;
    float widestAspect = std::numeric_limits<float>::infinity();
    std::uint64_t seed = 0;
    /// The calendar time at the start, in milliseconds since 1970.
    std::int64_t startTime = 1'800'000'000'000;
};

/// Owns everything that a run has made, static state included. Only one may exist at a time.
class Engine {
public:
    /// Throws `ContentError`, as do `Start` and a `Tick` that loads a broken scene, and `FolderInUse` while another
    /// game plays on the same data folder.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Saves the store, tells the game that it is quitting, destroys all objects and saves what that changed. Nothing
    /// thrown on the way leaves it, not even for want of memory.
    ~Engine();

    /// Runs the start-up hooks round the loading of the first scene.
    void Start(const std::string& scene);
    /// One frame that took `seconds`. `draw` is called at the point where the frame is drawn.
    void Tick(float seconds, const std::function<void()>& draw = {});

    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    /// Ends the run even when the constructor throws.
    struct RunScope {
        RunScope() { EndRun(); }
        ~RunScope() { EndRun(); }
    };

    RunScope _run;
    bool _paused = false;
    bool _focused = true;
};

/// The asset folder that belongs to the running program: beside it in a build tree, else under its install prefix.
std::string FindAssetFolder(const std::string& installedName);

}  // namespace engine
