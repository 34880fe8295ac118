/*
 * Resolves authored calls when they are read, and carries them out later. `Read` stores the method
 * it found along with its target, so `Call` needs no search by name.
 */
#include "engine/scene/scene_event.h"

#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Binding::Call(const Data& value) const {
    const Data& given = argument ? argument : value;
    if (const auto component = target.As<Component>()) {
        method->Call(*component, given);
    } else if (const auto object = target.As<SceneObject>()) {
        object->SetActive(given.As<bool>());
    }
}

void Codec<Binding>::Read(const Data& data, Binding& binding, SceneObject* from) {
    data.AllowOnly({"target", "call", "with"});
    Ref<SceneObject> object;
    Codec<Ref<SceneObject>>::Read(data["target"] ? data["target"] : Data::Scalar(".", data), object, from);
    const std::string_view call = data.Required("call").Text();
    // `SetActive` keeps the object as target and has no method; `Call` tells the two cases apart
    // by the target's type.
    binding = {object, nullptr, data["with"]};
    if (call == "SetActive") return;

    const auto dot = call.find('.');
    const bool anyType = dot == std::string_view::npos;
    for (const auto& component : object->GetAll()) {
        if (!anyType && component->Type().name != call.substr(0, dot)) continue;
        // `Menu.Open` looks for `Open` on components of type `Menu`, while a bare `Open` takes the
        // first component that has it.
        binding.method = component->Type().schema.FindMethod(anyType ? call : call.substr(dot + 1));
        binding.target = component;
        if (binding.method) return;
    }
    data.Fail(fmt::format("{} has no method {}", Quoted(object->name), call));
}

}  // namespace engine
