/*
 * Maps names to types and remembers the order in which they were added.
 */
#include "engine/scene/registry.h"

namespace engine {
namespace {
RunState<Registry> current;
}

Registry& Registry::Current() {
    return *current;
}

void Registry::Add(std::string name, const TypeInfo& type) {
    // Adding the same pair again changes nothing, but a name that already stands for another type
    // throws.
    const auto [place, isNew] = _byName.emplace(std::move(name), &type);
    if (place->second != &type) throw std::logic_error("two types are registered as " + place->first);
    if (isNew) _inOrder.push_back(&type);
}

const TypeInfo* Registry::FindType(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

}  // namespace engine
