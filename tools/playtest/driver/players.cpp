/*
 * Drives the game without knowing its rules, either at random or from a written script. `Monkey`
 * draws its gestures, targets and pauses from one generator, falling back on a random point when
 * it finds nothing to aim at. `Replay` reads and checks the whole script first, then hands the
 * lines, sorted by time, to a routine that performs each when it is due. Both act through the hand
 * and the input queue.
 */
#include "playtest/driver/players.h"

#include <sstream>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"
#include "playtest/driver/hand.h"

namespace playtest {
namespace {

Vec2 AnyPoint(Generator& chance) {
    return Vec2{chance.Value(), chance.Value()} * Screen::Size();
}

/// Seldom, as many buttons leave the scene that is being tried.
constexpr float ControlShare = 0.05f;

Vec2 AnyControl(Generator& chance) {
    const auto controls = FindComponents<ClickListener>();
    if (controls.empty()) return AnyPoint(chance);
    // `Range` leaves out its upper bound, so the index stays within the list.
    const Ref<SceneObject> object = controls[chance.Range(0, static_cast<int>(controls.size()))].As<Component>();
    // A control that is no interface element, or is out of sight, gives way to a random point.
    return object->Get<Element>() && IsInSight(object, 0) ? ScreenPointOf(object) : AnyPoint(chance);
}

/// Half of the time something that is drawn, as small targets would hardly ever be hit otherwise.
Vec2 AnyTarget(Generator& chance) {
    // One draw in twenty goes to a control. The others split evenly between a random point and
    // something drawn, about 47.5 % each, less whatever falls off the screen.
    if (chance.Value() < ControlShare) return AnyControl(chance);
    const auto shown = Renderer::All();
    if (shown.empty() || !Camera::Main() || chance.Value() < 0.5f) return AnyPoint(chance);
    const Vec2 point = ScreenPointOf(shown[chance.Range(0, static_cast<int>(shown.size()))]->WorldBounds().Center());
    return IsOnScreen(point) ? point : AnyPoint(chance);
}

// One step of a script. `object` serves "tap" and "key", `point` the pointer verbs, and `key`
// stays `None` for all but "key".
struct Line {
    float seconds = 0;
    std::string verb;
    std::string object;
    Vec2 point;
    Key key = Key::None;
};

std::optional<Key> ParseKey(const std::string& name) {
    for (const auto& [key, known] : EnumEntries<Key>()) {
        // Case does not matter, and a bare figure will do for a digit: "5" finds `Digit5`.
        if (ToLower(known) == ToLower(name) || known == "Digit" + name) return key;
    }
    return std::nullopt;
}

// Reads a time, a verb and what the verb needs, as in "2.5 tap Play", "3 press 100 200" or "4 key
// 5". Anything else gives nothing, including an unknown verb or key.
std::optional<Line> ParseLine(const std::string& text) {
    std::istringstream words(text);
    Line line;
    if (!(words >> line.seconds >> line.verb)) return std::nullopt;
    if (line.verb == "press" || line.verb == "move" || line.verb == "release") {
        return words >> line.point.x >> line.point.y ? std::optional(line) : std::nullopt;
    }
    // Takes the rest of the row, so names may contain spaces.
    std::getline(words, line.object);
    line.object = Trim(line.object);
    if (line.verb == "key") line.key = ParseKey(line.object).value_or(Key::None);
    return line.key != Key::None || (line.verb == "tap" && !line.object.empty()) ? std::optional(line) : std::nullopt;
}

void Perform(const Line& line) {
    // Scripts count y from the top, the screen from the bottom: on a screen 1080 high, 100 becomes
    // 980.
    const Vec2 point(line.point.x, Screen::Size().y - line.point.y);
    if (line.verb == "press") {
        Press(point);
    } else if (line.verb == "move" || line.verb == "release") {
        // A release moves first, because `Release` lets go wherever the pointer was last.
        Move(point);
        if (line.verb == "release") Release();
    } else if (line.verb == "key") {
        Input::Send({.kind = InputEvent::Kind::KeyDown, .key = line.key});
        Input::Send({.kind = InputEvent::Kind::KeyUp, .key = line.key});
    } else if (const auto object = Find(line.object)) {
        Press(ScreenPointOf(object));
        Release();
    } else {
        Log::Error("There is no \"{}\" to tap at {} s", line.object, line.seconds);
    }
}

// Owns its lines, as it runs on after `Replay` has returned. Lines that are already due are
// performed at once, in order, within the same frame.
Routine PlayLines(std::vector<Line> lines) {
    for (const Line& line : lines) {
        while (Time::RealNow() < line.seconds) co_await NextFrame();
        Perform(line);
    }
}

}  // namespace

Routine Monkey(std::uint64_t seed) {
    // The same seed gives the same draws, but where they lead also depends on what the scene
    // shows.
    Generator chance(~seed);
    for (;;) {
        const float choice = chance.Value();
        if (choice < 0.6f) {
            co_await TapAt(AnyTarget(chance));
        } else if (choice < 0.95f) {
            Press(AnyTarget(chance));
            // One to three strokes without letting go.
            for (int strokes = chance.Range(1, 4); strokes > 0; --strokes) {
                co_await MoveTo(AnyTarget(chance), chance.Range(0.05f, 0.6f));
            }
            Release();
        } else {
            co_await HitKey(static_cast<Key>(chance.Range(1, HighestEnumValue<Key> + 1)));
        }
        // Mostly at once; now and then long enough for hints and time-outs.
        co_await RealSeconds(chance.Value() < 0.01f ? chance.Range(3.0f, 12.0f) : chance.Range(0.0f, 0.3f));
    }
}

// Awaits nothing itself, so an unreadable file or row throws at the call, before any line is
// played.
Routine Replay(const std::string& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw ContentError(file + ": cannot be read");
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& row : Split(*text, '\n')) {
        ++number;
        if (Trim(row).empty() || Trim(row).starts_with('#')) continue;
        const auto line = ParseLine(row);
        if (!line) throw ContentError(fmt::format("{}:{}: cannot read \"{}\"", file, number, Trim(row)));
        lines.push_back(*line);
    }
    // Lines with equal times must keep their order in the file, or a press and its release could
    // change places.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.seconds < b.seconds; });
    return PlayLines(std::move(lines));
}

}  // namespace playtest
