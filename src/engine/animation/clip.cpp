/*
 * Turns animation data into clips and works out the value of their curves at a given time.
 * `WithBase` and `WithLikeness` settle inheritance on the raw data, which has to come first,
 * because `ClipSet::Add` skips `like` and reads just what it is given. `Add` finds or creates a
 * channel for each curve, shared by name among the set's clips, and a `CurveReader` fills in the
 * keys. A key holds four numbers; a word is stored in the set, and the key holds its index.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/ease.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

using Kind = Channel::Kind;
using Key = Curve::Key;

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr int MaxInheritance = 16;

/// "head.rotation", "rotation" for the player's own object, or "lamp.Sprite.order".
Channel ReadChannel(const std::string& name, const Data& place) {
    static const std::map<std::string, Kind> kinds = {
        {"x", Kind::X},         {"y", Kind::Y},           {"position", Kind::Position}, {"rotation", Kind::Rotation},
        {"scale", Kind::Scale}, {"scaleX", Kind::ScaleX}, {"scaleY", Kind::ScaleY},     {"color", Kind::Color},
        {"alpha", Kind::Alpha}, {"active", Kind::Active}, {"picture", Kind::Picture},   {"show", Kind::Show}};
    const auto split = [](const std::string& text) {
        const std::size_t dot = text.rfind('.');
        return dot == std::string::npos ? std::pair{std::string(), text}
                                        : std::pair{text.substr(0, dot), text.substr(dot + 1)};
    };
    // Split at the last dot, twice: "lamp.Sprite.order" gives the property `order`, then the owner
    // `lamp` and the component `Sprite`.
    const auto [path, property] = split(name);
    const auto [owner, component] = split(path);
    // A component's field is tried first; in "head.rotation", with no type called `head`, the
    // whole path names the object and `rotation` is a built-in kind.
    const TypeInfo* type = Registry::Current().FindType(component);
    if (type && type->schema.FindField(property)) return {name, Kind::Field, owner, component, property, place};
    const auto kind = kinds.find(property);
    if (kind == kinds.end()) place.Fail(fmt::format("{} is nothing that a clip can animate", Quoted(name)));
    return {name, kind->second, path, {}, {}, place};
}

/// Seconds, or a percentage of the clip.
float ReadTime(std::string text, float length, const Data& place) {
    const bool percent = text.ends_with('%');
    if (percent) text.pop_back();
    const auto number = Data::Scalar(std::move(text), place).As<float>();
    // In a 2 second clip "25%" is 0.5.
    const float time = percent ? number / 100 * length : number;
    if (time < 0 || time > length) place.Fail("this time lies outside the clip's length");
    return time;
}

/// Slopes that pass smoothly through the keys and come to rest at every turning point.
void SetSlopes(std::vector<Key>& keys, bool loop) {
    // Needs at least one key, or this wraps around; `Read` checks for that first.
    const std::size_t last = keys.size() - 1;
    const auto rate = [&](std::size_t from, std::size_t axis) {
        return (keys[from + 1].value[axis] - keys[from].value[axis]) / (keys[from + 1].time - keys[from].time);
    };
    // A loop that ends on the value it began with is smoothed across the seam: its first and last
    // key both weigh the last stretch against the first.
    const bool closed = loop && last > 0 && keys.front().value == keys.back().value;
    for (std::size_t i = 0; i <= last; ++i) {
        if (!closed && (i == 0 || i == last)) continue;
        for (std::size_t axis = 0; axis < 4; ++axis) {
            const float before = rate(i == 0 ? last - 1 : i - 1, axis);
            const float after = rate(i == last ? 0 : i, axis);
            // The harmonic mean: rates of 1 and 3 give 1.5. It leans to the gentler side, and a
            // turn or a level stretch leaves the slope at 0, so the curve does not overshoot its
            // keys.
            if (before * after > 0) keys[i].slope[axis] = 2 * before * after / (before + after);
        }
    }
}

class CurveReader {
public:
    CurveReader(ClipSet& set, const AnimationClip& clip, int channel, const Data& ease)
        : _set(set), _clip(clip), _channel(set.channels[channel]), _ease(ease.As<std::optional<Ease>>()) {
        _curve.channel = channel;
        _curve.stepped = _channel.IsStepped();
    }

    Curve Read(const Data& data) {
        if (data.IsMap()) {
            ReadMap(data);
        } else {
            Spread(data.IsList() ? data.Items() : std::vector{data});
        }
        if (_curve.keys.empty()) data.Fail("this curve has no keys");
        SetSlopes(_curve.keys, _clip.loop);
        return std::move(_curve);
    }

private:
    void ReadMap(const Data& data) {
        // Read before the keys, wherever it stands in the map, because `Add` gives it to each key
        // as its ease.
        if (data.Has("ease")) _ease = data["ease"].As<Ease>();
        if (data.Has("wave")) return ReadWave(data);
        for (const auto& [key, value] : data.Entries()) {
            if (key == "keys") {
                Spread(value.Items());
            } else if (key != "ease") {
                const std::size_t blank = key.find(' ');
                Add(ReadTime(key.substr(0, blank), _clip.length, value), value);
                if (blank == std::string::npos) continue;
                // Text after a blank is an ease for this key alone. It rules the stretch that
                // leads up to the key, as `Curve::At` uses the ease of the later of two.
                _curve.keys.back().ease = Data::Scalar(key.substr(blank + 1), value).As<Ease>();
            }
        }
    }

    void ReadWave(const Data& data) {
        data.AllowOnly({"wave", "about", "cycles", "lag"});
        if (_curve.stepped) data.Fail("only numbers can wave");
        // One key at 0 serves as the middle of the wave: `Curve::At` holds it and adds the sine.
        Add(0, data.Has("about") ? data["about"] : Data::Scalar(_channel.IsScale() ? "1" : "0"));
        // Cycles are counted per clip: 2 in a 4 second clip make pi radians a second. A lag of
        // 0.25 shifts the phase back by half of pi, a quarter of a cycle.
        _curve.wave = {data["wave"].As<float>(), FullTurn * data["cycles"].Or(1.0f) / _clip.length,
                       -FullTurn * data["lag"].Or(0.0f)};
    }

    /// Steps share the time equally; other keys reach from the start to the end.
    void Spread(const std::vector<Data>& values) {
        // In 2 seconds four steps start at 0, 0.5, 1 and 1.5, so that the last has its share too,
        // while three numbers fall on 0, 1 and 2. The lower bound of 1 keeps a lone number from
        // dividing by zero.
        const auto gaps = static_cast<float>(std::max<std::size_t>(1, values.size() - (_curve.stepped ? 0 : 1)));
        for (std::size_t i = 0; i < values.size(); ++i) Add(_clip.length * static_cast<float>(i) / gaps, values[i]);
    }

    void Add(float time, const Data& value) {
        // Equal times are refused too, as `SetSlopes` and `Curve::At` divide by the time between
        // keys.
        if (!_curve.keys.empty() && time <= _curve.keys.back().time) value.Fail("keys must be in order of time");
        _curve.keys.push_back({time, ReadValue(value), {}, _ease});
    }

    CurveValue ReadValue(const Data& data) {
        if (_channel.kind == Kind::Active) return {data.As<bool>() ? 1.0f : 0.0f};
        if (_curve.stepped) {
            _set.words.push_back(data);
            // The key holds the word's place in `words`, so that list may only grow at its end.
            return {static_cast<float>(_set.words.size() - 1)};
        }
        if (_channel.kind == Kind::Color || (data.IsScalar() && data.Text().starts_with('#'))) {
            const auto color = data.As<Color>();
            return {color.r, color.g, color.b, color.a};
        }
        if (!data.IsList()) {
            const auto number = data.As<float>();
            return {number, number, number, number};
        }
        CurveValue value{};
        // A shorter list leaves the remaining numbers at 0.
        if (data.Items().size() > value.size()) data.Fail("too many numbers");
        std::ranges::transform(data.Items(), value.begin(), &Data::As<float>);
        return value;
    }

    ClipSet& _set;
    const AnimationClip& _clip;
    const Channel& _channel;
    std::optional<Ease> _ease;
    Curve _curve;
};

/// `Name`, `{Name: argument}` or a list of these.
void ReadEvents(AnimationClip& clip, float time, const Data& data) {
    if (data.IsScalar()) {
        clip.events.push_back({time, data.Text(), {}, data});
    } else if (data.IsList()) {
        for (const Data& item : data.Items()) ReadEvents(clip, time, item);
    } else {
        for (const auto& [name, argument] : data.Entries()) clip.events.push_back({time, name, argument, data});
    }
}

/// Joins two maps; `both` settles a key that is in each.
template <class Both>
Data Join(const Data& base, const Data& more, Both both) {
    std::vector<Data::Entry> entries = base.Entries();
    for (const Data::Entry& entry : more.Entries()) {
        const auto old = std::ranges::find(entries, entry.key, &Data::Entry::key);
        if (old == entries.end()) {
            entries.push_back(entry);
        } else {
            old->value = both(entry.key, old->value, entry.value);
        }
    }
    return Data::Map(std::move(entries), more ? more : base);
}

// Replaces whole values: a curve that both have comes from `more` and is not joined key by key.
Data Overlay(const Data& base, const Data& more) {
    return Join(base, more, [](const auto&, const Data&, const Data& newer) { return newer; });
}

}  // namespace

CurveValue Curve::At(float time) const {
    // Finds the first key later than `time`, so a key's value already counts at its own time.
    // Before the first key, that key's value is held.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : next[-1];
    CurveValue value = from.value;
    if (wave.height != 0) {
        const float offset = wave.height * std::sin(time * wave.radiansPerSecond + wave.phase);
        for (float& part : value) part += offset;
    }
    if (stepped || next == keys.begin() || next == keys.end()) return value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float progress = next->ease ? Eased(*next->ease, t) : t * t * (3 - 2 * t);
    // Together with `progress` this makes a cubic Hermite curve; an explicit ease does without the
    // slopes. Between 0 at 0 seconds and 10 at 2, with slopes of 0, a time of 0.5 gives t = 0.25,
    // a progress of 0.15625 and a value of 1.5625.
    const float bend = next->ease ? 0 : span * t * (1 - t);
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] += (next->value[i] - from.value[i]) * progress + bend * (from.slope[i] * (1 - t) - next->slope[i] * t);
    }
    return value;
}

const AnimationClip& ClipSet::Add(std::string name, const Data& data, std::initializer_list<std::string_view> ownKeys) {
    AnimationClip& clip = clips.emplace_back(std::move(name), data["length"].Or(1.0f), data["loop"].Or(false));
    if (clip.length <= 0) data["length"].Fail("a clip's length must be above 0");
    for (const auto& [key, value] : data.Entries()) {
        if (key == "length" || key == "loop" || key == "ease" || key == "like" || key == "events") continue;
        // An empty curve takes away one that was inherited.
        if (!value || std::ranges::find(ownKeys, key) != ownKeys.end()) continue;
        const auto index = std::ranges::find(channels, key, &Channel::name) - channels.begin();
        if (index == std::ssize(channels)) channels.push_back(ReadChannel(key, value));
        clip.curves.push_back(CurveReader(*this, clip, static_cast<int>(index), data["ease"]).Read(value));
    }
    for (const auto& [time, calls] : data["events"].Entries()) {
        ReadEvents(clip, ReadTime(time, clip.length, calls), calls);
    }
    // The sort is stable, so events of one time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

// Entries of `parameters` and `any` replace one another whole. A state or clip keeps the keys that
// `more` leaves out, so one that gives just `length` changes nothing else. Layers are merged by
// these same rules, and other keys, such as `start`, are taken from `more`.
Data MergeAnimations(const Data& base, const Data& more) {
    return Join(base, more, [](const std::string& key, const Data& older, const Data& newer) {
        if (key == "parameters" || key == "any") return Overlay(older, newer);
        if (key != "layers" && key != "states" && key != "clips") return newer;
        return Join(older, newer, [&](const auto&, const Data& a, const Data& b) {
            return key == "layers" ? MergeAnimations(a, b) : Overlay(a, b);
        });
    });
}

Data WithBase(const Data& definition) {
    Data merged = definition;
    Data path = definition["extends"];
    for (int depth = 0; path; ++depth) {
        const Data base = Resources::LoadData(path.Text(), ".anim");
        if (!base) path.Fail(fmt::format("unknown animation file {}", Quoted(path.Text())));
        // Sixteen bases are merged; a seventeenth is refused, which also ends a circle of files.
        if (depth == MaxInheritance) path.Fail("this animation file extends itself");
        merged = MergeAnimations(base, merged);
        // Taken from `base`, since `merged` still carries the definition's own `extends`.
        path = base["extends"];
    }
    return merged;
}

// Follows `like` from model to model within `all`, with the nearer one's keys winning. The key
// `like` itself stays in the result.
Data WithLikeness(const Data& all, const Data& one) {
    Data merged = one;
    Data name = one["like"];
    for (int depth = 0; name; ++depth) {
        if (!all.Has(name.Text())) name.Fail(fmt::format("there is no {} to be like", Quoted(name.Text())));
        if (depth == MaxInheritance) name.Fail("this is like itself");
        const Data model = all[name.Text()];
        merged = Overlay(model, merged);
        name = model["like"];
    }
    return merged;
}

}  // namespace engine
