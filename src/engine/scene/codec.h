// How values of each type are read from content files.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"

namespace engine {

/// For each object and component of an original, its counterpart in a copy.
using CloneMap = std::map<Ref<Object>, Ref<Object>>;

/// Specialise this to let fields have a new type:
///
///     static void Read(const Data& data, T& value, SceneObject* from);   // `from` is where references start; may be
///     null static void Repoint(T& value, const CloneMap& map);                // only when `T` holds references
template <class T>
struct Codec;

template <class T>
void Repoint(T& value, const CloneMap& map) {
    if constexpr (requires { Codec<T>::Repoint(value, map); }) Codec<T>::Repoint(value, map);
}

template <class T>
T Data::As() const {
    T value{};
    Codec<T>::Read(*this, value, nullptr);
    return value;
}

namespace detail {
void Read(const Data& data, bool& value);
void Read(const Data& data, int& value);
void Read(const Data& data, float& value);
void Read(const Data& data, std::string& value);
void Read(const Data& data, Data& value);
/// `[x, y]`, or one number for both.
void Read(const Data& data, Vec2& value);
/// `[x, y, z]`, `[x, y]` which keeps z, or one number for all.
void Read(const Data& data, Vec3& value);
/// `[left, bottom, right, top]`.
void Read(const Data& data, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", a name, or `[r, g, b, a]`.
void Read(const Data& data, Color& value);

/// A name is the nearest object so called, seen from `from`: below it, then below its parent, and so on.
/// "a/b" goes on down from there, "." is `from`, ".." its parent, and `{template: path}` a template.
/// `accept` picks the wanted thing from the object found.
Ref<Object> ReadReference(const Data& data, SceneObject* from, bool (*accept)(Object&), const std::type_info& wanted);
}  // namespace detail

template <class T>
    requires requires(const Data& data, T& value) { detail::Read(data, value); }
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject*) { detail::Read(data, value); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Data& data, E& value, SceneObject*) {
        const auto parsed = ParseEnum<E>(data.Text());
        if (!parsed) data.Fail(Quoted(data.Text()) + " is no " + ShortTypeName(typeid(E)));
        value = *parsed;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, SceneObject* from) {
        const auto accept = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = detail::ReadReference(data, from, accept, typeid(T)).template As<T>();
    }
    static void Repoint(Ref<T>& value, const CloneMap& map) {
        if (const auto found = map.find(value.template As<Object>()); found != map.end()) {
            value = found->second.template As<T>();
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& values, SceneObject* from) {
        values.clear();
        for (const Data& item : data.Items()) {
            T value{};
            Codec<T>::Read(item, value, from);
            values.push_back(std::move(value));
        }
    }
    static void Repoint(std::vector<T>& values, const CloneMap& map) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& value : values) engine::Repoint(value, map);
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Data& data, std::array<T, N>& values, SceneObject* from) {
        if (data.Items().size() != N) data.Fail("expected " + std::to_string(N) + " items");
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(data.Items()[i], values[i], from);
    }
    static void Repoint(std::array<T, N>& values, const CloneMap& map) {
        for (T& value : values) engine::Repoint(value, map);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, SceneObject* from) {
        value.reset();
        if (data) Codec<T>::Read(data, value.emplace(), from);
    }
    static void Repoint(std::optional<T>& value, const CloneMap& map) {
        if (value) engine::Repoint(*value, map);
    }
};

template <class K, class T, class Less>
struct Codec<std::map<K, T, Less>> {
    static void Read(const Data& data, std::map<K, T, Less>& values, SceneObject* from) {
        values.clear();
        for (const auto& [key, item] : data.Entries()) {
            Codec<T>::Read(item, values[Data::Scalar(key, item).template As<K>()], from);
        }
    }
    static void Repoint(std::map<K, T, Less>& values, const CloneMap& map) {
        for (auto& [key, value] : values) engine::Repoint(value, map);
    }
};

}  // namespace engine
