// The names of any `enum class`, both ways, with nothing to declare.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Names are known for the values from -1 up to this one. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int HighestEnumValue = 48;

namespace detail {

template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

/// The enumerator in a `Signature`; empty when the compiler wrote a cast because the value has no name.
constexpr std::string_view EnumeratorIn(std::string_view signature) {
    signature.remove_suffix(1);
    const auto name = signature.substr(signature.find_last_of(":) ") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

}  // namespace detail

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

/// Every enumerator, by rising value.
template <class E>
const std::vector<EnumEntry<E>>& EnumEntries() {
    static const auto entries = []<int... I>(std::integer_sequence<int, I...>) {
        std::vector<EnumEntry<E>> named;
        int value = -1;
        for (const char* signature : {detail::Signature<static_cast<E>(I - 1)>()...}) {
            if (const auto name = detail::EnumeratorIn(signature); !name.empty()) {
                named.push_back({static_cast<E>(value), name});
            }
            ++value;
        }
        return named;
    }(std::make_integer_sequence<int, HighestEnumValue<E> + 2>());
    return entries;
}

/// The enumerator's name, or the number when the value has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
