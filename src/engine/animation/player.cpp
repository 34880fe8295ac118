/*
 * Advances the enabled players once per animation phase and gives them the means to turn clips
 * into a pose. A player moves its Playback on, which collects the events passed; Crossfade then
 * samples its entries over a pose from BeginPose, ShowPose hands that to the rig, and CallEvents
 * runs the handlers. The clip set is compiled once and then shared by lookups, sampling and the
 * rig, so channel indexes agree among them.
 */
#include "engine/animation/player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace engine {

class AnimatedList {
public:
    AnimatedList() {
        OnPhase(Phase::Animation) += Unowned([this] { Advance(); });
    }

    void Add(Animated& animated) {
        // The flag keeps a player that is enabled again from being listed twice. Disabled ones
        // stay listed and are skipped.
        if (!std::exchange(animated._listed, true)) _all.emplace_back(animated);
    }

    Generator phases;

private:
    void Advance() {
        // Done before the loop, as removal during it would shift the indexes.
        std::erase_if(_all, [](const auto& animated) { return !animated; });
        // By index: an event or a curve may wake more players, which then start in this same frame.
        for (std::size_t i = 0; i < _all.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Animated* animated = _all[i].Get();
            if (!animated || !animated->IsActiveAndEnabled()) continue;
            Guarded([&] { animated->Animate(animated->realTime ? Time::RealDelta() : Time::Delta()); });
        }
    }

    std::vector<Ref<Animated>> _all;
};

namespace {

RunState<AnimatedList> animatedList;

constexpr std::string_view Extends = "extends";

void Sample(const ClipSet& set, const Playback& playback, Pose& pose, bool additive) {
    if (!playback.clip) return;
    const float time = playback.ClipTime();
    for (const Curve& curve : playback.clip->curves) {
        const CurveValue value = curve.At(time);
        CurveValue& target = pose[curve.channel];
        const Channel& channel = set.channels[curve.channel];
        // Only pose channels can be added; colours, fields and stepped values replace what is
        // there. Channels that the clip has no curve for keep their value.
        if (!additive || !channel.IsPose()) {
            target = value;
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            target[i] = channel.IsScale() ? target[i] * value[i] : target[i] + value[i];
        }
    }
}

}  // namespace

float Playback::ClipTime() const {
    const double length = clip->length;
    // Rounding down also wraps time below 0: at -0.5 a looping clip of 2 seconds shows 1.5.
    return static_cast<float>(loop ? time - std::floor(time / length) * length : std::clamp(time, 0.0, length));
}

void Playback::Advance(float seconds, std::vector<const ClipEvent*>* passed) {
    const double from = time;
    time += seconds;
    if (!clip || !passed) return;
    // An event exactly at the starting time counts on the first step only. Later steps leave it
    // out, because the step that ended there has already passed it.
    const bool fromIncluded = !std::exchange(started, true);
    if (clip->events.empty()) return;

    const std::size_t before = passed->size();
    const double low = std::min(from, time), high = std::max(from, time);
    const auto lapAt = [&](double when) { return loop ? static_cast<int>(std::floor(when / clip->length)) : 0; };
    for (int lap = lapAt(low); lap <= lapAt(high); ++lap) {
        for (const ClipEvent& event : clip->events) {
            // Each lap repeats the events: with a length of 2, a step from 1.9 to 2.6 covers laps
            // 0 and 1, and passes an event at 0.5 as 2.5.
            const double at = event.time + static_cast<double>(lap) * clip->length;
            if (at >= low && at <= high && (at != from || fromIncluded)) passed->push_back(&event);
        }
    }
    // Backwards, the latest event comes first. What the caller had in the list before stays in
    // place.
    if (seconds < 0) std::reverse(passed->begin() + static_cast<std::ptrdiff_t>(before), passed->end());
}

void Crossfade::Start(const Playback& playback, float fadeSeconds) {
    if (fadeSeconds <= 0) _entries.clear();
    // One that was never seen need not fade out; this also bounds the list while time stands still.
    if (!IsEmpty() && _entries.back().Weight() == 0) _entries.pop_back();
    _entries.push_back({playback, fadeSeconds});
}

void Crossfade::AdvanceFades(float seconds) {
    // From the newest down: the first entry at full weight hides all older ones, so they are
    // dropped and the walk ends.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        Entry& entry = _entries[i];
        if (i + 1 < _entries.size()) entry.playback.Advance(seconds * entry.playback.rate);
        // Fades go forward even when the clips run backwards.
        entry.faded += std::abs(seconds);
        if (entry.Weight() < 1) continue;
        _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void Crossfade::Mix(const ClipSet& set, Pose& pose, bool additive) {
    if (IsEmpty()) return;
    if (!IsFading()) return Sample(set, Newest(), pose, additive);
    _beneath = pose;
    for (const Entry& entry : _entries) {
        // Each clip is sampled over the same pose beneath, so a channel that the newer clip does
        // not drive fades back to that pose and not to the older clip's value.
        _sample = _beneath;
        Sample(set, entry.playback, _sample, additive);
        // Eases the fade at both ends: a quarter of the way in, the weight is 0.15625.
        const float t = entry.Weight(), weight = t * t * (3 - 2 * t);
        for (std::size_t channel = 0; channel < pose.size(); ++channel) {
            if (set.channels[channel].IsStepped()) {
                // Word indexes cannot be blended, so they switch at half weight.
                if (weight >= 0.5f) pose[channel] = _sample[channel];
                continue;
            }
            for (std::size_t i = 0; i < 4; ++i) pose[channel][i] += (_sample[channel][i] - pose[channel][i]) * weight;
        }
    }
}

void Animated::Describe(Schema& schema) {
    schema.Field("realTime", &Animated::realTime);
}

void Animated::OnEnable() {
    animatedList->Add(*this);
}

float Animated::RandomPhase() {
    return animatedList->phases.Value();
}

void ClipDriver::Describe(Schema& schema) {
    Animated::Describe(schema);
    schema.Field("randomStart", &ClipDriver::randomStart);
    DescribePart<Extends>(schema);
}

const ClipSet& ClipDriver::Clips() const {
    // Compiled once, so every part of the definition has to be merged before the first call.
    if (!_clips) _clips = Compile(WithBase(_definition));
    return *_clips;
}

float ClipDriver::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

void ClipDriver::OnCreate() {
    _rig.emplace(Clips(), Owner());
}

std::shared_ptr<const ClipSet> ClipDriver::Compile(const Data& definition) const {
    definition.AllowOnly({"extends", "clips"});
    auto set = std::make_shared<ClipSet>();
    const Data clips = definition["clips"];
    for (const auto& [name, clip] : clips.Entries()) set->Add(name, WithLikeness(clips, clip));
    return set;
}

const AnimationClip* ClipDriver::RequireClip(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    if (!clip) ReportUnknown("clip", name);
    return clip;
}

void ClipDriver::ReportUnknown(std::string_view what, std::string_view name) const {
    Log::Error("{}: the {} of \"{}\" has no {} \"{}\"", _definition.Where(), Type().name, Owner().Path(), what, name);
}

Pose& ClipDriver::BeginPose() {
    // Starting from rest each time keeps additive clips from piling up, and returns channels that
    // no clip drives.
    _pose = _rig->Rest();
    return _pose;
}

void ClipDriver::CallEvents(const std::vector<const ClipEvent*>& events) {
    if (events.empty()) return;
    const Ref<SceneObject> owner = Owner();
    for (const ClipEvent* event : events) {
        if (!owner) return;
        Ref<SceneObject> receiver = owner;
        while (receiver && !receiver->Call(event->name, event->argument)) receiver = receiver->Parent();
        // A handler may destroy its own object, which empties `receiver` although the call
        // succeeded; the check on `owner` avoids a false error then.
        if (!receiver && owner) {
            Log::Error("{}: nothing on \"{}\" has the method \"{}\"", event->place.Where(), owner->Path(), event->name);
        }
    }
}

}  // namespace engine
