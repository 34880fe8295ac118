/*
 * Keeps typed values in a map and mirrors them to one file. The constructor loads the file,
 * setters and deletions mark the store as changed and tell the observer, and Save writes the whole
 * map when that mark is set. Two flags guard what is on disk: an unreadable file blocks saving for
 * good, while a damaged one blocks it until it has been moved aside, which each Save with changes
 * tries again.
 */
#include "engine/platform/store.h"

#include "engine/core/data.h"
#include "engine/platform/files.h"
#include "engine/platform/store_format.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The text forHowLong brings its own leading blank: 3 entries with " for this game" give "the 3
// entries that could be read are kept for this game".
std::string WhatIsKept(std::size_t entries, std::string_view forHowLong) {
    if (entries == 0) return "nothing in it could be read";
    if (entries == 1) return fmt::format("the 1 entry that could be read is kept{}", forHowLong);
    return fmt::format("the {} entries that could be read are kept{}", entries, forHowLong);
}

}  // namespace

Store::Store(fs::path file) : _file(std::move(file)) {
    Load();
}

template <typename T>
T Store::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // Null stands both for a missing key and for a value of another type, so either gives the
    // fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    if (const int* whole = std::get_if<int>(&found->second)) return *whole;
    // A hand-edited file may write a count as 3.0. The bounds are powers of two, which a float holds exactly.
    const float* number = std::get_if<float>(&found->second);
    constexpr float Bound = 2147483648.0f;
    // 3.0 gives 3, while 3.5 gives the fallback. -2147483648.0 is still an int but 2147483648.0 is
    // not, hence the uneven comparisons; NaN fails them as well.
    const bool isWhole = number != nullptr && *number >= -Bound && *number < Bound && std::trunc(*number) == *number;
    return isWhole ? static_cast<int>(*number) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    // Ints beyond 2^24 may be rounded: 16777217 reads as 16777216.
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    const float* number = std::get_if<float>(&found->second);
    return number != nullptr ? *number : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Store::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // Compared before the value is moved away. A new key counts as a change by itself, because its
    // default value might equal the given one. An int 3 and a float 3.0 differ, being of different
    // types.
    _changed = _changed || isNew || entry->second != value;
    entry->second = std::move(value);
    if (_observer) {
        _observer(key, &entry->second);
    }
}

void Store::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        // The extracted node keeps the key's text alive for the observer. DeleteAll needs this
        // too, as the key it passes is a view into the very entry being removed.
        const auto removed = _values.extract(found);
        _changed = true;
        if (_observer) {
            _observer(removed.key(), nullptr);
        }
    }
}

void Store::DeleteAll() {
    // Starts from the first entry each time, since no iterator would be sure to survive an
    // observer that deletes keys itself.
    while (!_values.empty()) {
        DeleteKey(_values.begin()->first);
    }
}

bool Store::Save() {
    if (!_changed) {
        return true;
    }
    if (!_fileIsReadable) {
        _problem = fmt::format("{} was not saved: the file that is there could not be read", _file.string());
        return false;
    }
    try {
        // Comes first, so that a failed check leaves the disk untouched, damaged file included.
        if (_checkBeforeSaving) _checkBeforeSaving();
        std::error_code stuck;
        SetDamagedFileAside(stuck);
        if (_fileIsDamaged) {
            throw std::runtime_error(
                fmt::format("the damaged file in its place cannot be set aside ({})", stuck.message()));
        }
        WriteFile(_file, WriteStoreFile(_values));
    } catch (const std::exception& error) {
        _problem = fmt::format("{} was not saved: {}", _file.string(), error.what());
        return false;
    }
    _problem.clear();
    // Reached only after the write succeeded; after a failure the mark stays and the next Save
    // tries again.
    _changed = false;
    return true;
}

void Store::Load() {
    std::error_code missing;
    // A symbolic link whose target is missing does not count as having no file.
    if (!fs::exists(_file, missing) && !fs::is_symlink(_file, missing)) {
        return;
    }
    StoreFileContents read;
    try {
        const std::string bytes = ReadFile(_file);
        read = ReadingFile(_file.string(), [&] { return ReadStoreFile(bytes); });
    } catch (const std::exception& error) {
        // A file that cannot even be read, or not in the memory at hand, is no proof of damage: it stays as it is, and
        // so does everything in it.
        _fileIsReadable = false;
        _problem = fmt::format("{} cannot be read ({}); progress will not be saved", _file.string(), error.what());
        return;
    }
    _values = std::move(read.entries);
    if (read.fault.empty()) {
        return;
    }
    _fileIsDamaged = true;
    // Once the damaged file is moved there is none under the usual name, so the next Save must
    // write the kept entries even if no key changes.
    _changed = true;
    std::error_code stuck;
    const fs::path aside = SetDamagedFileAside(stuck);
    if (_fileIsDamaged) {
        _problem = fmt::format(
            "{} is damaged ({}) and cannot be set aside ({}): it is left where it is, {}, and nothing is saved over it",
            _file.string(), read.fault, stuck.message(), WhatIsKept(_values.size(), " for this game"));
    } else {
        _problem = fmt::format("{} is damaged ({}); it is set aside as {}, and {}", _file.string(), read.fault,
                               aside.filename().string(), WhatIsKept(_values.size(), ""));
    }
}

fs::path Store::SetDamagedFileAside(std::error_code& error) {
    error.clear();
    // Tries names in turn: with damaged-1 and damaged-2 taken, the file becomes damaged-3. It ends
    // once the file is out of the way or an error occurs. Without damage it does nothing, so Save
    // can call it unconditionally.
    for (int number = 1; _fileIsDamaged && !error; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", _file.string(), number);
        if (!fs::exists(aside, error) && !error) {
            fs::rename(_file, aside, error);
            if (!error) {
                _fileIsDamaged = false;
                return aside;
            }
            // The file vanished in the meantime, so nothing is left to protect and saving may go
            // ahead.
            if (error == std::errc::no_such_file_or_directory) {
                _fileIsDamaged = false;  // gone already
                error.clear();
            }
        }
    }
    return {};
}

std::string ToString(const Store::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace engine
