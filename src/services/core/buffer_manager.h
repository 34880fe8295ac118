// Values handed from one scene to the next.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>

#include "engine/core/run_state.h"

enum class BufferManagerVars {
    Scores,
    HighScore,
    PreviousScene,
    BrommelIsActive,
    Present,
    GameMode,
    NextPlanet,
    SceneToPlay,
    CurPlanet,
    LandingPlanet,
    PuzzleToPlay,
    LevelProfile,
    CurLevel,
    LevelsList,
};

class BufferManager {
public:
    /// A text, a whole number or a value of any enumeration. Keys of different types never meet.
    class Key {
    public:
        template <class T>
            requires std::is_enum_v<T> || std::is_integral_v<T>
        Key(T number) : _parts(typeid(T), static_cast<long long>(number), "") {}
        template <std::convertible_to<std::string_view> T>
        Key(const T& text) : _parts(typeid(std::string), 0, text) {}

        bool operator<(const Key& other) const { return _parts < other._parts; }

    private:
        std::tuple<std::type_index, long long, std::string> _parts;
    };

    static void SetVar(const Key& key, std::any value) { (*_buffer)[key] = std::move(value); }
    static void RemoveVar(const Key& key) { _buffer->erase(key); }

    /// The value under `key` if it is exactly a `T`, else `defVar`.
    template <class T>
    static T GetVar(const Key& key, T defVar = {}) {
        const auto found = _buffer->find(key);
        const T* value = found == _buffer->end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

private:
    static inline engine::RunState<std::map<Key, std::any>> _buffer;
};
