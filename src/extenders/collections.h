// Helpers over sequences and maps.
#pragma once

#include <queue>
#include <stack>

#include "extenders/rand.h"

namespace Torvane::Extenders {

/// A value as it appears in the log. An object shows its name, and none shows nothing.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::convertible_to<T, Ref<SceneObject>>) {
        const Ref<SceneObject> object = value;
        return object ? object->name : "";
    } else {
        return fmt::format("{}", value);
    }
}

inline namespace CollectionsExtender {

using Rand::GetRandomItem;
using Rand::Shuffle;

/// Rotates in place; a positive shift moves the items towards the end.
template <std::ranges::random_access_range Items>
void Shift(Items& items, int shift) {
    const auto count = std::ranges::ssize(items);
    if (count > 1) std::ranges::rotate(items, std::ranges::end(items) - (shift % count + count) % count);
}

template <std::ranges::forward_range Items>
bool IsItemDuplicated(const Items& items, const std::ranges::range_value_t<Items>& item) {
    return std::count(std::ranges::begin(items), std::ranges::end(items), item) > 1;
}

template <std::ranges::forward_range Items>
bool HasDuplicates(const Items& items) {
    return std::ranges::any_of(items, [&](const auto& item) { return IsItemDuplicated(items, item); });
}

/// -1 when there is none.
template <std::ranges::forward_range Items, std::predicate<const std::ranges::range_value_t<Items>&> Predicate>
int IndexOf(const Items& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

template <std::ranges::forward_range Items>
int IndexOf(const Items& items, const std::ranges::range_value_t<Items>& item) {
    return IndexOf(items, [&](const auto& other) { return other == item; });
}

template <std::ranges::forward_range Items>
std::string ToStringAll(const Items& items) {
    std::string text;
    int index = 0;
    for (const auto& item : items) text += fmt::format("item_{} = {}\n", index++, TextOf(item));
    return text;
}

template <std::ranges::forward_range Items, class T = std::ranges::range_value_t<Items>>
std::queue<T> ToQueue(const Items& items) {
    return std::queue<T>(std::deque<T>(std::ranges::begin(items), std::ranges::end(items)));
}

template <std::ranges::forward_range Items, class T = std::ranges::range_value_t<Items>>
std::stack<T> ToStack(const Items& items) {
    return std::stack<T>(std::deque<T>(std::ranges::begin(items), std::ranges::end(items)));
}

}  // namespace CollectionsExtender

inline namespace DictionaryExtender {

/// Whether the map holds the key; warns when it does not.
template <class Map>
bool ExpectKey(const Map& map, const typename Map::key_type& key) {
    if (map.contains(key)) return true;
    Log::Warning("<color=red>No such key in dictionary: {}</color>", TextOf(key));
    return false;
}

/// Warns of a missing key, then throws.
template <class Map>
auto& TryToGetValueUnChecked(Map& map, const typename Map::key_type& key) {
    ExpectKey(map, key);
    return map.at(key);
}

template <class Map>
typename Map::mapped_type TryToGetValueOrDefault(const Map& map, const typename Map::key_type& key) {
    return ExpectKey(map, key) ? map.at(key) : typename Map::mapped_type{};
}

}  // namespace DictionaryExtender
}  // namespace Torvane::Extenders
