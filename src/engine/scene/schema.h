// What scenes may author on a type. Loading, cloning, button bindings and animation events all use this one
// description.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "engine/scene/codec.h"

namespace engine {

/// Filled in by a component's, or a plain record's, `static void Describe(Schema&)`.
/// A subclass with fields of its own calls its base's `Describe` first.
class Schema {
public:
    /// `target` is a `Component*` for a component, else the record itself.
    struct FieldInfo {
        virtual ~FieldInfo() = default;
        virtual void Read(void* target, const Data& data, SceneObject* from) const = 0;
        virtual void Copy(const void* source, void* target) const = 0;
        virtual void Repoint(void* target, const CloneMap& map) const = 0;
        virtual std::any Get(const void* source) const = 0;
        /// `value` must be of the type that `Get` gives.
        virtual void Set(void* target, const std::any& value) const = 0;

        std::string name;
    };

    struct MethodInfo {
        /// Starts the method on the component, under the method's name, when it is a routine.
        void Call(Component& component, const Data& argument) const;

        std::string name;
        std::function<Routine(Component&, const Data&)> invoke;
    };

    template <class C, class T>
    void Field(std::string name, T C::* member) {
        Add(std::move(name), new MemberField<C, T>(member));
    }

    /// A field that goes through a getter and a setter. The setter runs while the object is still asleep.
    template <class C, class Got, class Given>
    void Property(std::string name, Got (C::*get)() const, void (C::*set)(Given)) {
        Add(std::move(name), new PropertyField<C, Got, Given>(get, set));
    }

    /// A method that bindings, animation events and delayed calls may name. It takes one argument at most.
    template <class C, class Result, class... Args>
        requires(sizeof...(Args) <= 1)
    void Method(std::string name, Result (C::*method)(Args...)) {
        _methods.push_back({std::move(name), [method](Component& component, [[maybe_unused]] const Data& argument) {
                                const auto call = [&] {
                                    return (Cast<C>(&component).*
                                            method)(ReadArgument<std::remove_cvref_t<Args>>(argument, component)...);
                                };
                                if constexpr (std::same_as<Result, Routine>) {
                                    return call();
                                } else {
                                    call();
                                    return Routine();
                                }
                            }});
    }

    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return _fields; }
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Reads the fields that `data` gives; any other key is a fault.
    void Read(void* target, const Data& data, SceneObject* from, std::string_view typeName) const;
    void Copy(const void* source, void* target) const;
    void Repoint(void* target, const CloneMap& map) const;

private:
    template <class C>
    static C& Cast(const void* target) {
        using Stored = std::conditional_t<std::derived_from<C, Component>, Component, C>;
        return static_cast<C&>(*static_cast<Stored*>(const_cast<void*>(target)));
    }

    static SceneObject* OwnerOf(Component& component);

    template <class T>
    static T ReadArgument(const Data& argument, Component& component) {
        T value{};
        Codec<T>::Read(argument, value, OwnerOf(component));
        return value;
    }

    template <class C, class T>
    struct MemberField final : FieldInfo {
        explicit MemberField(T C::* member) : member(member) {}

        void Read(void* target, const Data& data, SceneObject* from) const override {
            Codec<T>::Read(data, Cast<C>(target).*member, from);
        }
        void Copy(const void* source, void* target) const override {
            Cast<C>(target).*member = Cast<C>(source).*member;
        }
        void Repoint(void* target, const CloneMap& map) const override {
            engine::Repoint(Cast<C>(target).*member, map);
        }
        std::any Get(const void* source) const override { return Cast<C>(source).*member; }
        void Set(void* target, const std::any& value) const override {
            Cast<C>(target).*member = std::any_cast<const T&>(value);
        }

        T C::* member;
    };

    template <class C, class Got, class Given>
    struct PropertyField final : FieldInfo {
        using T = std::remove_cvref_t<Got>;

        PropertyField(Got (C::*get)() const, void (C::*set)(Given)) : get(get), set(set) {}

        void Read(void* target, const Data& data, SceneObject* from) const override {
            T value = (Cast<C>(target).*get)();
            Codec<T>::Read(data, value, from);
            (Cast<C>(target).*set)(std::move(value));
        }
        void Copy(const void* source, void* target) const override { (Cast<C>(target).*set)((Cast<C>(source).*get)()); }
        void Repoint(void* target, const CloneMap& map) const override {
            if constexpr (requires { &Codec<T>::Repoint; }) {
                T value = (Cast<C>(target).*get)();
                Codec<T>::Repoint(value, map);
                (Cast<C>(target).*set)(std::move(value));
            }
        }
        std::any Get(const void* source) const override { return (Cast<C>(source).*get)(); }
        void Set(void* target, const std::any& value) const override {
            (Cast<C>(target).*set)(std::any_cast<T>(value));
        }

        Got (C::*get)() const;
        void (C::*set)(Given);
    };

    void Add(std::string name, FieldInfo* field);

    std::vector<std::unique_ptr<FieldInfo>> _fields;
    std::vector<MethodInfo> _methods;
};

/// What the engine knows about one class.
struct TypeInfo {
    TypeInfo(const std::type_info& type, void (*describe)(Schema&), Component* (*create)(),
             void (*throwPointer)(bool toNew), bool (*isBaseOf)(const TypeInfo&));

    /// Whether this is `Base` or derives from it.
    template <class Base>
    bool Is() const {
        // A handler is the one place where C++ compares two classes without an instance of either.
        try {
            throwPointer(false);
        } catch (Base*) {
            return true;
        } catch (const void*) {
            return false;
        }
        return false;
    }

    const std::type_info& id;
    std::string name;
    Schema schema;
    /// Null unless this is a component that can be made without arguments.
    Component* (*create)();
    /// Throws a pointer of this class: null, or to a new instance if one is asked for and can be made.
    void (*throwPointer)(bool toNew);
    bool (*isBaseOf)(const TypeInfo& other);
};

template <class T>
const TypeInfo& TypeOf() {
    constexpr auto Describe = [](Schema& schema) {
        if constexpr (requires { T::Describe(schema); }) T::Describe(schema);
    };
    constexpr auto Create = []() -> Component* (*)() {
        if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
            return []() -> Component* { return new T(); };
        }
        return nullptr;
    }();
    constexpr auto ThrowPointer = []([[maybe_unused]] bool toNew) {
        T* pointer = nullptr;
        if constexpr (std::is_default_constructible_v<T>) pointer = toNew ? new T() : nullptr;
        throw pointer;
    };
    static const TypeInfo type(typeid(T), Describe, Create, ThrowPointer,
                               [](const TypeInfo& other) { return other.Is<T>(); });
    return type;
}

/// Plain records with a `Describe` can be fields, and can be read with `Data::As`.
template <class T>
    requires(!std::derived_from<T, Object>) && requires(Schema& schema) { T::Describe(schema); }
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject* from) {
        TypeOf<T>().schema.Read(&value, data, from, TypeOf<T>().name);
    }
    static void Repoint(T& value, const CloneMap& map) { TypeOf<T>().schema.Repoint(&value, map); }
};

}  // namespace engine
