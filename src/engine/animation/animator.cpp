/*
 * Plays one state per layer and blends the layers into a single pose. `Play` and the setters only
 * store requests and values; at the next `Animate` each layer takes its request, then at most one
 * transition, advances its clips and mixes them in. `Prepare` fills layers and parameters on first
 * use, so queries and setters work before the first update. Parameters are shared by the layers,
 * so a trigger that one layer uses up is gone for the next.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/state_machine.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr std::string_view Parameters = "parameters", States = "states", StartState = "start", Any = "any",
                           Fade = "fade", PlayFade = "playFade", Layers = "layers";

/// Faster legs would be a blur, and a jump across the scene is no stride.
constexpr float MaxStridesPerSecond = 4;

}  // namespace

void Animator::Describe(Schema& schema) {
    ClipDriver::Describe(schema);
    DescribePart<Parameters>(schema);
    DescribePart<States>(schema);
    DescribePart<StartState>(schema);
    DescribePart<Any>(schema);
    DescribePart<Fade>(schema);
    DescribePart<PlayFade>(schema);
    DescribePart<Layers>(schema);
    schema.Field("speed", &Animator::speed);
    schema.Method("Play", &Animator::PlayState);
    schema.Method("SetTrigger", &Animator::Fire);
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    const auto found = Machine().FindState(state, layer);
    if (!found) return ReportUnknown("state", state);
    Play(*found, layer, normalizedTime);
}

void Animator::Play(int stateId, int layer, std::optional<float> normalizedTime) {
    const auto& states = Machine().states;
    if (stateId < 0 || stateId >= std::ssize(states) || (layer >= 0 && states[stateId].layer != layer)) {
        return ReportUnknown("state", std::to_string(stateId));
    }
    Prepare();
    // There is one slot a layer: a second play before the next update replaces the first.
    _layers[states[stateId].layer].request = Request{stateId, normalizedTime};
}

AnimatorState Animator::CurrentState(int layer) const {
    Prepare();
    const Layer& now = _layers.at(layer);
    const int id = now.leaving ? now.leaving->first : now.state;
    // Nothing has started before the first update, so the time is then 0.
    const double time = now.leaving ? now.leaving->second.time : now.clips.IsEmpty() ? 0 : now.clips.Newest().time;
    const auto& state = Machine().states[id];
    const float length = state.clip->length;
    // A 2 second clip at speed 0.5 or -0.5 lasts 4 seconds; at speed 0 the clip's own length
    // stands in, which avoids dividing by zero.
    return {state.clip->name, id, state.speed == 0 ? length : length / std::abs(state.speed),
            static_cast<float>(time / length)};
}

bool Animator::IsInTransition(int layer) const {
    Prepare();
    return _layers.at(layer).leaving.has_value();
}

bool Animator::HasState(std::string_view state, int layer) const {
    return Machine().FindState(state, layer).has_value();
}

bool Animator::HasParameter(std::string_view name) const {
    return Machine().FindParameter(name).has_value();
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto parameter = Machine().FindParameter(name);
    if (!parameter) return ReportUnknown("parameter", name);
    Prepare();
    _values[*parameter] = value;
}

float Animator::GetFloat(std::string_view name) const {
    Prepare();
    if (const auto parameter = Machine().FindParameter(name)) return _values[*parameter];
    ReportUnknown("parameter", name);
    return 0;
}

void Animator::OnDisable() {
    // Travel while disabled must not count as strides.
    _lastPlace.reset();
    // Empty layers make `Prepare` start afresh, parameters included.
    if (!Owner().IsActive()) _layers.clear();
}

void Animator::Animate(float seconds) {
    if (!IsBound()) return;
    Prepare();
    const StateMachine& machine = Machine();
    const float step = seconds * speed;
    const float ground = MeasureGroundCovered();
    std::vector<const ClipEvent*> events;
    Pose& pose = BeginPose();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        TakeRequest(layer);
        TakeTransition(layer);

        const auto& state = machine.states[layer.state];
        Playback& playback = layer.clips.Newest();
        playback.rate = RateOf(layer.state);
        // Strides follow the ground, not `speed`: 0.02 units at a stride of 0.5 are 0.04 of a
        // pass, or 0.06 seconds of a 1.5 second clip. In a frame of 0.02 seconds the cap is 0.08
        // of a pass. Without movement the clip runs by time.
        if (state.stride > 0 && ground > 0) {
            playback.Advance(std::min(ground / state.stride, MaxStridesPerSecond * seconds) * state.clip->length,
                             &events);
        } else {
            playback.Advance(step * playback.rate, &events);
        }
        layer.clips.AdvanceFades(step);
        if (!layer.clips.IsFading()) layer.leaving.reset();
        // This copy feeds `CurrentState` and a play that takes the state back, so its time must go
        // on during the fade.
        if (layer.leaving) layer.leaving->second.Advance(step * layer.leaving->second.rate);
        layer.clips.Mix(machine, pose, machine.layers[i].additive);
    }
    ShowPose();
    // Called after the loop, since a handler may deactivate the object, and `OnDisable` then
    // clears the layers.
    CallEvents(events);
}

std::shared_ptr<const ClipSet> Animator::Compile(const Data& definition) const {
    return std::make_shared<StateMachine>(definition);
}

const StateMachine& Animator::Machine() const {
    return static_cast<const StateMachine&>(Clips());
}

void Animator::Prepare() const {
    if (!_layers.empty()) return;
    for (const auto& layer : Machine().layers) _layers.emplace_back().state = layer.start;
    _values.clear();
    for (const auto& parameter : Machine().parameters) _values.push_back(parameter.initial);
}

void Animator::Enter(Layer& layer, int state, std::optional<float> normalizedTime, float fade) {
    const AnimationClip* clip = Machine().states[state].clip;
    // A clip that plays once, backwards, starts at its end; from 0 it would have nothing left to
    // play.
    const bool fromEnd = !clip->loop && RateOf(state) * speed < 0;
    layer.state = state;
    layer.clips.Start({clip, clip->loop, normalizedTime.value_or(fromEnd ? 1 : 0) * clip->length}, fade);
}

void Animator::TakeRequest(Layer& layer) {
    const auto request = std::exchange(layer.request, std::nullopt);
    if (layer.clips.IsEmpty()) {
        const auto phase = randomStart ? std::optional(RandomPhase()) : std::nullopt;
        Enter(layer, request ? request->state : layer.state, request ? request->normalizedTime : phase, 0);
    } else if (request) {
        // The current state is the one that a transition is leaving: a play without a time takes it back, where it
        // had got to, and does not restart it.
        if (!request->normalizedTime && layer.leaving && layer.leaving->first == request->state) {
            layer.state = request->state;
            layer.clips.Start(layer.leaving->second, Machine().playFade);
        } else if (request->normalizedTime || request->state != layer.state) {
            Enter(layer, request->state, request->normalizedTime, Machine().playFade);
        }
        // A play is no transition, so from here on `CurrentState` names the requested state, even
        // while the clips still fade.
        layer.leaving.reset();
    }
}

void Animator::TakeTransition(Layer& layer) {
    const StateMachine& machine = Machine();
    const auto& state = machine.states[layer.state];
    const Playback playback = layer.clips.Newest();
    double played = playback.time / state.clip->length;
    // Backwards, progress is turned round: a single pass that stands at a quarter of its length
    // has played 0.75, and a loop, which starts at 0 and counts below it, has played 0.5 at -0.5.
    if (RateOf(layer.state) * speed < 0) played = (playback.loop ? 0 : 1) - played;

    for (const auto& transition : state.transitions) {
        const auto isTrigger = [&](const auto& condition) {
            return machine.parameters[condition.parameter].kind == StateMachine::Parameter::Kind::Trigger;
        };
        if (transition.exitTime && played < *transition.exitTime) continue;
        if (!std::ranges::all_of(transition.conditions, [&](const auto& c) { return c.Holds(_values); })) continue;
        // A condition that stays true would otherwise restart its state in every frame.
        const bool momentary = transition.exitTime || std::ranges::any_of(transition.conditions, isTrigger);
        if (transition.target == layer.state && !momentary) {
            // Passed over so that later ones get a turn; a transition of the state's own instead
            // ends the search and holds the state.
            if (transition.fromAny) continue;
            return;
        }

        for (const auto& condition : transition.conditions) {
            // Only the transition that is taken uses up its triggers.
            if (isTrigger(condition)) _values[condition.parameter] = 0;
        }
        // Recorded before `Enter` changes the layer's state.
        layer.leaving = {layer.state, playback};
        return Enter(layer, transition.target, std::nullopt, transition.fade);
    }
}

// The animator's own `speed` is left out; callers multiply by it.
float Animator::RateOf(int state) const {
    const auto& described = Machine().states[state];
    return described.speed * (described.speedParameter ? _values[*described.speedParameter] : 1);
}

/// In the object's own units. The parent's travel counts, as clips may bob the object itself.
float Animator::MeasureGroundCovered() {
    const auto carrier = Owner().Parent();
    if (!carrier) return 0;
    const Affine& world = carrier->LocalToWorld();
    const Vec2 place(world.origin.x, world.origin.y);
    // The first measure after a start or a disabling has no earlier place and yields 0.
    const Vec2 step = place - std::exchange(_lastPlace, place).value_or(place);
    // With a parent scale of 2 and an own scale of 1.5, 0.6 units of travel count as 0.6 / 3 =
    // 0.2; a mirrored object counts the same.
    const float scale = std::hypot(world.x.x, world.x.y) * std::abs(Owner().LocalScale().x);
    return scale > 0 ? std::hypot(step.x, step.y) / scale : 0;
}

}  // namespace engine
