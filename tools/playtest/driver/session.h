// The real game with no display, at a fixed frame rate, watched from outside.
#pragma once

#include <functional>
#include <iosfwd>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/engine.h"
#include "playtest/driver/sound_recorder.h"
#include "playtest/driver/temporary_folder.h"

namespace playtest {

using engine::Routine;

struct SessionOptions {
    /// With no data folder, the session makes a temporary one.
    engine::EngineOptions engine;
    /// Stored before the start, as an int or a float where the text is one.
    std::vector<std::pair<std::string, std::string>> stored;
    std::string traceFile;
    /// Where to write the sound of the run; with none, the run is silent.
    std::string soundFile;
    bool drawEveryFrame = false;
};

class Session : public engine::Object {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    /// Makes the engine. Register types, then call `Start`.
    explicit Session(SessionOptions options);
    ~Session() override;

    void Start(const std::string& scene);
    /// Ends the run as quitting does; what was recorded stays readable.
    void End();
    engine::Engine& Engine() { return *_engine; }

    /// Lets a player act, between frames, until it ends. Players wait in real time, as the game may be paused.
    void AddPlayer(Routine player);

    void Step();
    void RunFor(double seconds);
    /// False when the time ran out, or the game quit, first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
    /// Runs the game until `player` has ended.
    bool Play(Routine player, double limitSeconds = 600);
    void Screenshot(const std::string& file);

    double Seconds() const { return _seconds; }
    int TasksEnded() const { return static_cast<int>(Traced("task").size()); }
    /// The names of the trace entries of one kind, in order.
    const std::vector<std::string>& Traced(const std::string& kind) const { return _traced[kind]; }
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Told() const { return _told; }
    /// The logged errors so far, which then no longer count.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    void AddError(std::string message) { _errors.push_back(std::move(message)); }

    /// Drops the trace and the timings kept so far, so that they do not count as the game's memory.
    void ForgetHistory();

    /// One line of JSON.
    std::string Summary() const;

private:
    void OnTrace(const engine::Trace::Entry& entry);
    void OnLog(const engine::LogRecord& record);

    SessionOptions _options;
    std::optional<TemporaryFolder> _temporaryFolder;  // where progress is kept when no folder was given
    std::unique_ptr<std::ostream> _trace;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<SoundRecorder> _sound;
    std::list<engine::RoutineRunner> _players;

    double _seconds = 0;
    double _startedAtMs;
    mutable std::map<std::string, std::vector<std::string>> _traced;
    std::vector<std::string> _errors;
    /// What the player was told, such as progress that cannot be kept.
    std::vector<std::string> _told;
    std::vector<float> _logicMs;
    std::vector<float> _frameMs;
    double _loadMsMax = 0;
};

}  // namespace playtest
