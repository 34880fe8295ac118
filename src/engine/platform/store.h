#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/platform/store_format.h"

namespace engine {

/// Ints, floats and strings under text keys, kept between runs in one file. A key holds one value: reading it as
/// another type gives the fallback, except that a number is read as either kind where it is one (an int as a float,
/// a whole float within range as an int).
class Store {
public:
    using Value = StoreValue;
    /// Told of every write; the value is null when the key was deleted.
    using Observer = std::function<void(std::string_view key, const Value* value)>;

    /// Loads the file if there is one. A damaged file is set aside, and every entry of it that reads is kept; one that
    /// cannot be moved stays, and nothing is saved over it until it can be. A file that cannot be read at all, for want
    /// of permission or for being no plain file, is left alone and never replaced.
    explicit Store(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file atomically if anything has changed. On failure the values stay for the next attempt.
    bool Save();

    /// Whether the file could not be read, and so is never written.
    bool IsLeftAlone() const { return !_fileIsReadable; }
    /// Whether a damaged file could not be set aside, so that nothing is saved until it can be.
    bool HoldsDamagedFile() const { return _fileIsDamaged; }

    /// What went wrong in loading or in the latest save; empty if nothing did.
    const std::string& Problem() const { return _problem; }

    void Observe(Observer observer) { _observer = std::move(observer); }
    /// Runs before each save; what it throws keeps the file from being written, and becomes the problem.
    void CheckBeforeSaving(std::function<void()> check) { _checkBeforeSaving = std::move(check); }

private:
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    void Load();
    /// Moves a damaged file to the first free "<file>.damaged-N", and gives that name; else says why it could not.
    std::filesystem::path SetDamagedFileAside(std::error_code& error);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    Observer _observer;
    std::function<void()> _checkBeforeSaving;
    std::string _problem;
    bool _changed = false;
    bool _fileIsDamaged = false;
    bool _fileIsReadable = true;
};

/// A value as it would be written in a log.
std::string ToString(const Store::Value& value);

}  // namespace engine
