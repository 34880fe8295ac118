// What the modules of a program tell the engine before it starts: their types and their start-up hooks.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/schema.h"

namespace engine {

class Registry {
public:
    /// The registry of this run.
    static Registry& Current();

    /// Lets scenes name these types by their class names, and lists them in `InheritorsOf`.
    template <class... T>
    void Add() {
        (Add(TypeOf<T>().name, TypeOf<T>()), ...);
    }
    /// For a class whose plain name another has.
    void Add(std::string name, const TypeInfo& type);

    const TypeInfo* FindType(std::string_view name) const;
    const std::vector<const TypeInfo*>& All() const { return _inOrder; }

    /// The registered classes that derive from `Base`, in order of registration.
    template <class Base>
    std::vector<const TypeInfo*> InheritorsOf() const {
        std::vector<const TypeInfo*> inheritors;
        for (const TypeInfo* type : _inOrder) {
            if (type->id != typeid(Base) && type->Is<Base>()) inheritors.push_back(type);
        }
        return inheritors;
    }

    /// Start-up hooks. An exception ends one hook and is logged. The later ones run between the first scene's
    /// creation callbacks and its start callbacks.
    Event<> BeforeFirstScene;
    Event<> AfterFirstScene;

private:
    std::map<std::string, const TypeInfo*, std::less<>> _byName;
    std::vector<const TypeInfo*> _inOrder;
};

}  // namespace engine
