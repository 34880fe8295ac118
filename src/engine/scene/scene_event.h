// Events whose first listeners are authored in a scene.
#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// An authored call: `{target: Menu, call: AgeCategoryManager.ChooseAgeCategory, with: 2}`.
/// `target` defaults to the object that holds the binding, and the type before the dot may be left out.
/// `SetActive` is the object's own.
struct Binding {
    /// `value` is the argument unless one was authored. Does nothing once the target has gone.
    void Call(const Data& value) const;

    Ref<Object> target;
    const Schema::MethodInfo* method = nullptr;
    Data argument;
};

template <>
struct Codec<Binding> {
    static void Read(const Data& data, Binding& binding, SceneObject* from);
    static void Repoint(Binding& binding, const CloneMap& map) { engine::Repoint(binding.target, map); }
};

/// An event that can be a described field: one binding or a list of them. They run before the listeners that code
/// added, and they alone are copied. A single bool, number, text or object is handed on to them.
template <class... Args>
class SceneEvent : public Event<Args...> {
public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : Event<Args...>(), bindings(other.bindings) {}
    SceneEvent& operator=(const SceneEvent& other) {
        bindings = other.bindings;
        return *this;
    }

    void operator()(Args... args) const {
        Data value;
        if constexpr (sizeof...(Args) == 1 && (fmt::is_formattable<Args>::value && ...)) {
            if (!bindings.empty()) value = Data::Scalar(fmt::format("{}", args...));
        } else if constexpr (sizeof...(Args) == 1 && (std::same_as<Args, Ref<SceneObject>> && ...)) {
            if (!bindings.empty()) value = Data::Of(args...);
        }
        for (const Binding& binding : std::vector(bindings)) binding.Call(value);
        Event<Args...>::operator()(args...);
    }

    std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(const Data& data, SceneEvent<Args...>& event, SceneObject* from) {
        event.bindings.clear();
        for (const Data& item : data.IsMap() ? std::vector{data} : data.Items()) {
            Codec<Binding>::Read(item, event.bindings.emplace_back(), from);
        }
    }
    static void Repoint(SceneEvent<Args...>& event, const CloneMap& map) { engine::Repoint(event.bindings, map); }
};

}  // namespace engine
