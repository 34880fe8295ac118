/*
 * Turns a content definition into parameters, states and layers that refer to each other by index.
 * Parameters are read first, then the definition's own states as the base layer, then each entry
 * of "layers", because later steps look up names that earlier ones added. Within a layer all
 * states are added before its transitions are read, so a transition may name a state further down.
 * Conditions are later tested against floats in the order of the parameters.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

using Condition = StateMachine::Condition;
using Test = Condition::Test;

constexpr float DefaultFade = 0.15f;

StateMachine::Parameter ReadParameter(const std::string& name, const Data& value) {
    using Kind = StateMachine::Parameter::Kind;
    if (value.Text() == "trigger") return {name, Kind::Trigger, 0};
    // Bools are kept as 1 and 0, so that conditions compare plain floats whatever the kind.
    if (value.Text() == "true" || value.Text() == "false") return {name, Kind::Bool, value.As<bool>() ? 1.0f : 0.0f};
    return {name, Kind::Number, value.As<float>()};
}

class LayerReader {
public:
    // The layer takes the next free index, which holds because Read adds the layer only at its
    // end.
    LayerReader(StateMachine& machine, const Data& layer, float fade)
        : _machine(machine), _data(layer), _layer(static_cast<int>(machine.layers.size())), _fade(fade) {}

    void Read() {
        const Data all = _data["states"];
        const int first = static_cast<int>(_machine.states.size());
        std::vector<Data> states;
        for (const auto& [name, own] : all.Entries()) AddState(name, states.emplace_back(WithLikeness(all, own)));
        // A nameless state gives an empty layer something to start in, as the start below falls
        // back to `first`.
        if (states.empty()) AddState("", {});

        for (std::size_t i = 0; i < states.size(); ++i) {
            auto& transitions = _machine.states[first + i].transitions;
            const Data any = _data["any"], own = states[i]["to"];
            for (const auto& [target, rule] : any.Entries()) AddTransitions(transitions, target, rule);
            // The marks must be set before the state's own transitions join the list.
            for (auto& transition : transitions) transition.fromAny = true;
            for (const auto& [target, rule] : own.Entries()) AddTransitions(transitions, target, rule);
            // No condition and an exit time of 1, so it waits for the whole clip.
            if (const Data next = states[i]["then"]) transitions.push_back({State(next.Text(), next), _fade, 1, {}});
        }
        const Data start = _data["start"];
        _machine.layers.push_back({start ? State(start.Text(), start) : first, _data["additive"].Or(false)});
    }

private:
    void AddState(const std::string& name, const Data& data) {
        const AnimationClip& clip = _machine.Add(name, data, {"to", "then", "speed", "speedBy", "stride"});
        const Data by = data["speedBy"];
        _machine.states.push_back({&clip,
                                   _layer,
                                   data["speed"].Or(1.0f),
                                   by ? std::optional(Parameter(by.Text(), by)) : std::nullopt,
                                   data["stride"].Or(0.0f),
                                   {}});
    }

    /// "a and not b or c == 2" makes one transition for each side of an "or".
    void AddTransitions(std::vector<StateMachine::Transition>& out, const std::string& target, const Data& rule) {
        static const std::map<std::string, Test> tests = {
            {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};
        // A rule that is plain text holds just the conditions, so fade and exit then take their
        // defaults.
        const Data options = rule.IsMap() ? rule : Data();
        options.AllowOnly({"when", "fade", "exit"});
        const StateMachine::Transition plain{
            State(target, rule), options["fade"].Or(_fade), options["exit"].As<std::optional<float>>(), {}};
        out.push_back(plain);

        std::istringstream words((rule.IsMap() ? rule["when"] : rule).Or<std::string>(""));
        bool negated = false;
        for (std::string word; words >> word;) {
            // Taken anew for each word, since a push to `out` may move its elements.
            auto& conditions = out.back().conditions;
            if (word == "or") {
                out.push_back(plain);
            } else if (word == "not") {
                negated = true;
            } else if (const auto test = tests.find(word); test != tests.end()) {
                // The comparison rewrites the condition that the name before it has just added: "c
                // == 2" is first c != 0, then c == 2.
                if (conditions.empty() || !(words >> word))
                    rule.Fail("expected a parameter, a comparison and a number");
                conditions.back().test = test->second;
                conditions.back().operand = Data::Scalar(word, rule).As<float>();
            } else if (word != "and") {
                // A bare name means "not 0" and a negated one "equal to 0", so "a and not b" gives
                // a != 0 and b == 0. The flag is reset, as "not" covers one name.
                conditions.push_back(
                    {Parameter(word, rule), std::exchange(negated, false) ? Test::Equal : Test::Unequal, 0});
            }
        }
    }

    // Looks within this layer only, so a transition cannot lead to another layer.
    int State(const std::string& name, const Data& place) const {
        const auto state = _machine.FindState(name, _layer);
        if (!state) place.Fail(fmt::format("unknown state {}", Quoted(name)));
        return *state;
    }

    int Parameter(const std::string& name, const Data& place) const {
        const auto parameter = _machine.FindParameter(name);
        if (!parameter) place.Fail(fmt::format("unknown parameter {}", Quoted(name)));
        return *parameter;
    }

    StateMachine& _machine;
    Data _data;
    int _layer;
    float _fade;
};

}  // namespace

// Needs one value for each parameter, in the order of `parameters`. Equality is exact.
bool Condition::Holds(const std::vector<float>& values) const {
    const float value = values[parameter];
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

StateMachine::StateMachine(const Data& definition) : playFade(definition["playFade"].Or(0.0f)) {
    definition.AllowOnly({"extends", "parameters", "states", "start", "any", "fade", "playFade", "layers"});
    const Data declared = definition["parameters"], upper = definition["layers"];
    for (const auto& [name, value] : declared.Entries()) parameters.push_back(ReadParameter(name, value));
    const float fade = definition["fade"].Or(DefaultFade);
    LayerReader(*this, definition, fade).Read();
    for (const auto& [name, layer] : upper.Entries()) {
        layer.AllowOnly({"states", "start", "any", "fade", "additive"});
        // A layer without a fade takes the definition's, and that in turn falls back to 0.15.
        LayerReader(*this, layer, layer["fade"].Or(fade)).Read();
    }
}

std::optional<int> StateMachine::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<int>(found - parameters.begin());
}

std::optional<int> StateMachine::FindState(std::string_view name, int layer) const {
    // A state goes by its clip's name. Layers may share names, and with a negative layer the
    // earliest added wins, so the base layer comes first.
    const auto found = std::ranges::find_if(
        states, [&](const State& state) { return state.clip->name == name && (layer < 0 || state.layer == layer); });
    if (found == states.end()) return std::nullopt;
    return static_cast<int>(found - states.begin());
}

}  // namespace engine
