#include "engine/platform/store.h"

#include "engine/platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Store::Value FromJson(const Json& json) {
    if (json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>())) {
        return json.get<int>();
    }
    if (json.is_number_float()) {
        return json.get<float>();
    }
    if (json.is_null()) {  // JSON's only way to write a float that is not finite.
        return std::numeric_limits<float>::quiet_NaN();
    }
    return json.get<std::string>();
}

}  // namespace

Store::Store(fs::path file) : _file(std::move(file)) {
    try {
        Load();
    } catch (const std::exception& error) {
        _values.clear();
        _fileIsUnreadable = true;
        _problem = fmt::format("{} cannot be read ({}); starting afresh", _file.string(), error.what());
        SetUnreadableFileAside();
    }
}

template <typename T>
T Store::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Store::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    _changed = _changed || isNew || entry->second != value;
    entry->second = std::move(value);
    if (_observer) {
        _observer(key, &entry->second);
    }
}

void Store::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        const auto removed = _values.extract(found);
        _changed = true;
        if (_observer) {
            _observer(removed.key(), nullptr);
        }
    }
}

void Store::DeleteAll() {
    while (!_values.empty()) {
        DeleteKey(_values.begin()->first);
    }
}

bool Store::Save() {
    if (!_changed) {
        return true;
    }
    try {
        SetUnreadableFileAside();
        if (_fileIsUnreadable) {
            throw std::runtime_error("the unreadable file in its place cannot be moved");
        }
        Json json = Json::object();
        for (const auto& [key, value] : _values) {
            json[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        WriteFile(_file, json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
    } catch (const std::exception& error) {
        _problem = fmt::format("{} was not saved: {}", _file.string(), error.what());
        return false;
    }
    _problem.clear();
    _changed = false;
    return true;
}

void Store::Load() {
    if (!fs::exists(_file)) {
        return;
    }
    const Json json = Json::parse(ReadFile(_file));
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        _values[key] = FromJson(value);
    }
}

void Store::SetUnreadableFileAside() {
    std::error_code error;
    for (int number = 1; _fileIsUnreadable && !error; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", _file.string(), number);
        if (!fs::exists(aside, error) && !error) {
            fs::rename(_file, aside, error);
            _fileIsUnreadable = error && error != std::errc::no_such_file_or_directory;
        }
    }
}

std::string ToString(const Store::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace engine
