#pragma once

#include <memory>

#include "engine/scene/registry.h"
#include "engine/script.h"

namespace Torvane {

/// Questions about the program's own classes. It knows those that were added to the engine's `Registry`.
class Reflection {
public:
    template <class T, class... Args>
    static std::unique_ptr<T> CreateInstance(Args&&... args) {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    /// Reads a field that `T::Describe` lists, whatever its access. Throws for another name or type.
    template <class T, class Value>
    static Value GetPrivateField(const T& object, std::string_view fieldName) {
        const auto* field = TypeOf<T>().schema.FindField(fieldName);
        if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", TypeOf<T>().name, fieldName));
        const std::conditional_t<std::derived_from<T, Component>, Component, T>& described = object;
        return std::any_cast<Value>(field->Get(&described));
    }

    /// Every class below the given one, abstract ones too, in order of registration.
    static std::vector<const TypeInfo*> GetInheritorsTypes(const TypeInfo& checkedType) {
        std::vector<const TypeInfo*> types = Registry::Current().All();
        std::erase_if(types,
                      [&](const TypeInfo* type) { return type == &checkedType || !checkedType.isBaseOf(*type); });
        return types;
    }
    template <class T>
    static std::vector<const TypeInfo*> GetInheritorsTypes() {
        return Registry::Current().InheritorsOf<T>();
    }

    /// One of each. Throws when one of them cannot be made without arguments.
    template <class T>
        requires std::has_virtual_destructor_v<T>
    static std::vector<std::unique_ptr<T>> GetInheritorsInstances() {
        std::vector<std::unique_ptr<T>> instances;
        for (const TypeInfo* type : GetInheritorsTypes<T>()) {
            try {
                type->throwPointer(true);
            } catch (T* instance) {
                if (!instance) throw std::logic_error(type->name + " cannot be made without arguments");
                instances.emplace_back(instance);
            }
        }
        return instances;
    }
};

}  // namespace Torvane
