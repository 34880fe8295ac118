/*
 * Drives the engine one fixed frame at a time and gathers what it reports. The constructor opens
 * the outputs, builds the engine and subscribes to trace and log; Start loads a scene; each Step
 * lets the players act, ticks the engine and measures real time. OnTrace and OnLog fill the lists
 * that Step checks for scene changes and that Summary reduces to JSON. Summary reads only what the
 * session itself keeps, so it still works after End.
 */
#include "playtest/driver/session.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/render/drawing.h"
#include "engine/render/window.h"

namespace playtest {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Takes a copy, because nth_element reorders it. The index stays in range: 200 values give place
// 198, and up to 100 values give the largest one.
double Percentile99(std::vector<float> values) {
    if (values.empty()) return 0;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), place, values.end());
    return Rounded(*place);
}

std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Store::Value ToStoredValue(const std::string& text) {
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto number = ParseFloat(text)) return *number;
    return text;
}

void DrawAndWait() {
    DrawFrame();
    Window::Finish();
}

}  // namespace

Session::Session(SessionOptions options) : _options(std::move(options)), _startedAtMs(NowMs()) {
    if (!_options.traceFile.empty()) {
        _trace = std::make_unique<std::ofstream>(_options.traceFile);
        if (!*_trace) throw std::runtime_error("cannot write " + _options.traceFile);
    }
    if (_options.engine.dataFolder.empty())
        _options.engine.dataFolder = _temporaryFolder.emplace("bluvo-playtest").Path();
    _engine = std::make_unique<engine::Engine>(_options.engine);
    if (!_options.soundFile.empty()) _sound = std::make_unique<SoundRecorder>(_options.soundFile);
    for (const auto& [key, value] : _options.stored) Prefs().Set(key, ToStoredValue(value));
    // Subscribed last, so that what the engine emits while it is built and preset is not recorded.
    Trace::Emitted += {this, &Session::OnTrace};
    Log::Written += {this, &Session::OnLog};
}

Session::~Session() {
    End();
}

void Session::Start(const std::string& scene) {
    if (_options.drawEveryFrame) DrawAndWait();  // opening the device is no part of a scene's load
    const double began = NowMs();
    _engine->Start(scene);
    _loadMsMax = NowMs() - began;
}

// The sound recorder uses a device that the engine's mixer owns, so it goes before the engine. The
// trace file goes last, as the engine may still emit entries while it shuts down. A second call,
// such as the destructor's, finds nothing left to do.
void Session::End() {
    _players.clear();
    _sound.reset();
    _engine.reset();
    _trace.reset();
}

void Session::AddPlayer(Routine player) {
    _players.emplace_back(std::move(player));
}

void Session::Step() {
    _players.remove_if([](RoutineRunner& player) { return !player.Advance(); });
    // Advanced before the tick, so entries from the first tick carry 0.017 and not 0.
    _seconds += FrameSeconds;

    const std::size_t scenesBefore = Traced("scene").size();
    double drawMs = 0;
    const double began = NowMs();
    _engine->Tick(FrameSeconds, [&] {
        if (!_options.drawEveryFrame) return;
        const double drawingBegan = NowMs();
        DrawAndWait();
        drawMs = NowMs() - drawingBegan;
    });
    const double frameMs = NowMs() - began;
    // Stands before the early return below, so that loading frames are recorded too and the sound
    // keeps pace with game time.
    if (_sound) _sound->Record(FrameSeconds);

    // A frame that loads or starts a scene has a budget of its own.
    if (Traced("scene").size() != scenesBefore || Time::Frame() == 1) {
        _loadMsMax = std::max(_loadMsMax, frameMs);
        return;
    }
    _logicMs.push_back(static_cast<float>(frameMs - drawMs));
    if (_options.drawEveryFrame) _frameMs.push_back(static_cast<float>(frameMs));
}

void Session::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Session::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // Counting whole frames keeps rounding errors from adding up: 10 seconds are 600 steps. The
    // condition is tested before the limit, so one met by the last step still counts. It is called
    // exactly once before each step, which Play relies on to advance its player.
    for (auto frames = std::llround(limitSeconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0 || Application::IsQuitting()) return false;
        Step();
    }
    return true;
}

bool Session::Play(Routine player, double limitSeconds) {
    RoutineRunner runner(std::move(player));
    return RunUntil([&] { return !runner.Advance(); }, limitSeconds);
}

void Session::Screenshot(const std::string& file) {
    if (!Screen::Capture(file)) AddError("cannot write " + file);
}

void Session::OnTrace(const Trace::Entry& entry) {
    // Entries of kind "log" and "store" go only to the trace file; "task" entries are only kept
    // here, where TasksEnded counts them.
    if (entry.kind != "log" && entry.kind != "store") _traced[entry.kind].push_back(entry.name);
    if (!_trace || entry.kind == "task") return;
    *_trace << OneLine({{"t", Rounded(_seconds)}, {"kind", entry.kind}, {"name", entry.name}, {"value", entry.value}})
            << '\n';
}

void Session::OnLog(const LogRecord& record) {
    const std::string text = StripTags(record.message) + (record.context.empty() ? "" : " [" + record.context + "]");
    if (record.IsFailure()) AddError(text);
    if (record.forPlayer) _told.push_back(text);
    OnTrace({"log", ToLower(EnumName(record.level)), text});
}

// Fresh vectors release their memory, which clear() would keep. TasksEnded starts again from 0,
// while errors and the longest load stay.
void Session::ForgetHistory() {
    _traced.clear();
    _logicMs = std::vector<float>();
    _frameMs = std::vector<float>();
}

std::string Session::Summary() const {
    constexpr std::size_t ErrorsShown = 20;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Json summary = {
        {"ok", _errors.empty()},
        {"game_seconds", Rounded(_seconds)},
        {"wall_seconds", Rounded((NowMs() - _startedAtMs) / 1000)},
        {"scenes", Traced("scene")},
        {"tasks_ended", TasksEnded()},
        {"errors", std::vector(_errors.begin(), _errors.begin() + std::min(_errors.size(), ErrorsShown))},
        {"told", std::vector(_told.begin(), _told.begin() + std::min(_told.size(), ErrorsShown))},
        {"logic_ms_p99", Percentile99(_logicMs)},
    };
    if (_options.drawEveryFrame) summary["frame_ms_p99"] = Percentile99(_frameMs);
    summary["load_ms_max"] = Rounded(_loadMsMax);
    // Linux reports ru_maxrss in KiB, so 204800 becomes 200.
    summary["peak_rss_mb"] = Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
    return OneLine(summary);
}

}  // namespace playtest
