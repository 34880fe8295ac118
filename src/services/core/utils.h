// Small shared utilities, and the one way in which the services log what they catch.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/script.h"

namespace KUZ {

/// A caught exception, retold as "<prefix> <type> - <message>".
class CatchedException : public std::runtime_error {
public:
    CatchedException(const std::exception& e, std::string_view prefix);

    /// C++ exceptions carry no trace, which leaves only the mark that closes one.
    static constexpr std::string_view StackTrace = "\n^^^";
};

class Utils {
public:
    static constexpr bool isEditor = false;

    static void LogException(const std::exception& exception, std::string_view prefix);

    /// Runs `action`; an exception is logged under `prefix`, and the result is then false.
    template <class F>
    static bool Try(std::string_view prefix, F&& action) {
        try {
            action();
            return true;
        } catch (const std::exception& exception) {
            LogException(exception, prefix);
            return false;
        }
    }

    template <class List>
    static void ShuffleThis(List& list) {
        Random::Shuffle(list);
    }
    template <class List>
    static List Shuffle(List& list, bool create_copy) {
        List shuffled = list;
        ShuffleThis(shuffled);
        if (!create_copy) list = shuffled;
        return shuffled;
    }
    template <class List>
    static auto GetRandomElement(const List& list) {
        return Random::Pick(list);
    }
    template <class T>
    static std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
        array.push_back(std::move(element));
        return array;
    }
    /// The length, then one numbered line for each element.
    template <class List>
    static std::string ConvertToString(const List& list) {
        std::string text = fmt::format("Length = {}\n", std::size(list));
        int index = 0;
        for (const auto& element : list) {
            if constexpr (requires { element.has_value(); }) {
                if (element) text += fmt::format("{}:\t{}\n", index, *element);
            } else {
                text += fmt::format("{}:\t{}\n", index, element);
            }
            ++index;
        }
        return text;
    }

    template <class E>
    static void Add(std::set<std::string>& names, E value) {
        names.insert(EnumName(value));
    }
    /// Takes a name in any letter case, or a number.
    template <class E>
    static E ToEnum(std::string_view text, E fallback) {
        if (const auto number = ParseInt(text)) return static_cast<E>(*number);
        const std::string wanted = ToLower(text);
        for (const auto& entry : EnumEntries<E>()) {
            if (ToLower(entry.name) == wanted) return entry.value;
        }
        return fallback;
    }

    static RuntimePlatform GetTargetPlatform() { return Device::Platform(); }

    /// Stores the time as the decimal text of its milliseconds since 1970.
    static void SetCurrentTimeToPref(std::string_view key);
    /// `fallback` is the answer when the key holds no time.
    static bool HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool fallback);
    static bool HasTimePassed(std::string_view key, int days, bool fallback);

    /// The speed that covers the way in `duration`; 0 for no duration.
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(Vec3 current, Vec3 target, float duration);

    /// Removes numeric character references such as "&#39;". One that is never closed stays.
    static std::string UnencodeHtml(std::string text);

    template <class T>
    static T CreateScriptableAsset(std::string_view /*path*/, bool /*askCreateAsset*/) {
        return T{};
    }
};

}  // namespace KUZ
