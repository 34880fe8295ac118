/*
 * Sets up, drives and ends one run of the game, whose state all lives in `run`. The constructor
 * locks the data folder, mounts the content, merges the settings and opens the store; `Start` then
 * loads the first scene between its hooks. Each `Tick` takes the game through one frame in a fixed
 * order of input, physics, updates, drawing and clean-up. The destructor saves, tells the game and
 * unloads it, with every step shielded from the failure of another. The `Application` functions
 * and `Prefs` read the same `run`, so they depend on the engine having filled it.
 */
#include "engine/engine.h"

#include <filesystem>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/folder_lock.h"
#include "engine/register.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

struct Run {
    EngineOptions options;
    Data settings;
    std::string fontFolder;
    /// Held before the store is read, and let go of after its last save.
    std::optional<FolderLock> dataFolder;
    std::optional<Store> store;
    bool developer = false;
    bool quitting = false;
    // Whether the player already knows of trouble with saving; from then on `SavePrefs` only logs
    // it.
    bool toldOfSaving = false;
};
RunState<Run> run;

// Listeners are guarded one by one, not as a whole round.
void Raise(const Event<>& event) {
    for (const auto& listener : event.Listeners()) Guarded(listener);
}

void Raise(Phase phase) {
    Guarded(OnPhase(phase));
}

// Without a setting the platform is desktop; any word but the two known ones ends in `Fail`.
RuntimePlatform ReadPlatform(const Data& setting) {
    if (!setting || setting.Text() == "desktop") return RuntimePlatform::Desktop;
    if (setting.Text() == "android") return RuntimePlatform::Android;
    setting.Fail("the platform is either desktop or android");
}

/// Runs a step of the ending, from which nothing may escape.
template <class Step>
void Ending(Step&& step) noexcept {
    // The handlers inside write to the log, which may throw in turn. The outer `try` catches that,
    // since an exception leaving a `noexcept` function would terminate the program.
    try {
        try {
            step();
        } catch (const std::bad_alloc&) {
            Log::Error("the run ended short of memory, and not all of it could be put away");
        } catch (const std::exception& error) {
            Log::Exception(error, "the end of the run");
        }
    } catch (...) {
        // Where memory has run out, even the log may fail.
    }
}

void OpenStore() {
    Store& store = run->store.emplace(std::filesystem::path(run->options.dataFolder) / "store");
    // A null value stands for a deleted key.
    store.Observe([](std::string_view key, const Store::Value* value) {
        Trace::Emit("store", std::string(key), value ? ToString(*value) : "(deleted)");
    });
    // The folder may have been deleted or moved meanwhile, and another game may have taken the new one.
    store.CheckBeforeSaving([] { run->dataFolder->Follow(); });
}

}  // namespace

Engine::Engine(EngineOptions given) {
    // Refers to the stored copy, as `given` has been moved from.
    const EngineOptions& options = run->options = std::move(given);
    // Two games on one folder would each save over the other's progress.
    run->dataFolder.emplace(options.dataFolder);
    Resources::Mount(options.assetFolder + "/content");
    for (const std::string& folder : options.extraContent) Resources::Mount(folder);
    Picture::SetFolder(options.assetFolder + "/art");
    run->fontFolder = options.assetFolder + "/fonts";

    run->settings = Resources::LoadData("ProjectSettings");
    // Each overlay goes on top of the result so far, so the last one lies uppermost. The developer
    // flag and the platform are read only afterwards, and so follow the overlays too.
    for (const Data& overrides : options.settings) run->settings = run->settings.OverlaidWith(overrides);
    run->developer = run->settings["developer"].Or(false);
    Device::Facts().platform = ReadPlatform(run->settings["platform"]);

    Screen::SetAspectRange(options.narrowestAspect, options.widestAspect);
    Screen::SetResolution(options.width, options.height, options.fullScreen);
    Random::Global() = Generator(options.seed);
    Time::SetUnixMilliseconds(options.startTime);
    // Has to come after the lock is taken, because the check before saving reaches through
    // `run->dataFolder`.
    OpenStore();
    RegisterEngine(Registry::Current());
    Stage::SceneLoaded += &RequestPictureRefresh;
}

// Each step has an `Ending` of its own, so one that fails does not keep the next from running. The
// member `_run` is destroyed after this body and calls `EndRun`, so the steps here still find the
// run's state.
Engine::~Engine() {
    // Memory may run out anywhere in the ending, so the progress is saved before anything else, and again for what
    // the quit handlers changed.
    Ending(SavePrefs);
    // Set before the handlers are called, so that `IsQuitting` is already true for them and for
    // objects being destroyed.
    run->quitting = true;
    Ending(Lifecycle::NotifyQuit);
    Ending([] { Raise(Application::Quitting.Get()); });
    Ending(Stage::UnloadAll);
    Ending(SavePrefs);
}

void Engine::Start(const std::string& scene) {
    // Said once the terminal and every listener are in place.
    if (!Prefs().Problem().empty()) Log::Tell("{}", Prefs().Problem());
    // A store in either state counts as already reported, so a later failure to save goes to the
    // log as a warning.
    run->toldOfSaving = Prefs().IsLeftAlone() || Prefs().HoldsDamagedFile();
    // Comes ahead of the hooks: if this throws, no start-up hook has run.
    Resources::LoadScene(scene);
    Raise(Registry::Current().BeforeFirstScene);
    Stage::LoadNow(scene, LoadMode::Single, true);
    Raise(Registry::Current().AfterFirstScene);
}

// The order is what scripts rely on: input is latched once and stays the same for the whole frame,
// routines resume after the updates, and late updates see what tweens and animation did.
void Engine::Tick(float seconds, const std::function<void()>& draw) {
    Time::BeginFrame(seconds);
    // Follows `BeginFrame`, since the input code reads the clock to tell a resting finger.
    Input::Latch();
    Raise(Phase::Outside);
    Stage::RunRequests();
    Lifecycle::RunStarts();
    Raise(Phase::Pointer);
    // Runs as often as the clock has steps due, perhaps not at all. Input is not latched again in
    // between, so a key press shows as pressed in every step of the frame.
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedUpdates();
        Raise(Phase::Physics);
        Scheduler::Run(Scheduler::Pass::FixedStep);
    }
    Raise(Phase::Presses);
    Lifecycle::RunUpdates();
    Scheduler::Run(Scheduler::Pass::Frame);
    Raise(Phase::Tweens);
    Raise(Phase::Animation);
    Lifecycle::RunLateUpdates();
    Raise(Phase::Layout);
    // Without a `draw` the frame still runs to its end, including the routines that wait for it.
    if (draw) draw();
    Scheduler::Run(Scheduler::Pass::EndOfFrame);
    Lifecycle::EndFrame();
    Raise(Phase::End);
}

void Engine::SetPaused(bool paused) {
    // A repeated state is dropped, so listeners hear of changes only. As `_paused` starts out
    // false, a first call with false does nothing.
    if (paused == std::exchange(_paused, paused)) return;
    Lifecycle::NotifyPause(paused);
    Guarded([&] { Application::Paused(paused); });
    // Comes after the handlers, so that what they stored is saved too.
    if (paused) SavePrefs();
}

void Engine::SetFocused(bool focused) {
    if (focused == std::exchange(_focused, focused)) return;
    // This only joins the queue and takes effect at the next `Latch`, while the notices below go
    // out at once.
    if (!focused) Input::Send({InputEvent::Kind::FocusLost});
    Lifecycle::NotifyFocus(focused);
    Guarded([&] { Application::Focused(focused); });
}

// For a program at /opt/x/bin/game this is /opt/x/bin/data if that holds `content`, else
// /opt/x/share/ followed by the installed name. It throws if the link to the program cannot be
// read.
std::string FindAssetFolder(const std::string& installedName) {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = programFolder / "data";
    return std::filesystem::exists(beside / "content") ? beside : programFolder.parent_path() / "share" / installedName;
}

const Data& Application::Settings() {
    return run->settings;
}

bool Application::IsDeveloper() {
    return run->developer;
}

const std::string& Application::Version() {
    return run->options.version;
}

const std::string& Application::DataFolder() {
    return run->options.dataFolder;
}

const std::string& Application::FontFolder() {
    return run->fontFolder;
}

void Application::Quit() {
    // Only sets the flag; the current frame runs on to its end.
    run->quitting = true;
}

bool Application::IsQuitting() {
    return run->quitting;
}

// Throws `std::bad_optional_access` while the store has not been opened.
Store& Prefs() {
    return run->store.value();
}

void SavePrefs() {
    if (Prefs().Save()) return;
    // A store that cannot be saved usually stays so: the player hears of it once.
    if (std::exchange(run->toldOfSaving, true)) {
        Log::Warning("{}", Prefs().Problem());
    } else {
        Log::Tell("{}; the game plays on, but what happens now may be forgotten", Prefs().Problem());
    }
}

}  // namespace engine
