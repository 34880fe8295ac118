#include "engine/platform/store.h"

#include "engine/core/data.h"
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Bytes that are no UTF-8 are written as private-use characters, one for each byte, and read back as those bytes, so
/// that two keys never become one on the way to the file.
constexpr char32_t FirstStrayByte = 0xF780;

std::size_t ValidSequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return 0;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

std::string Utf8(char32_t point) {
    return {static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
            static_cast<char>(0x80 | (point & 0x3F))};
}

std::string KeyForFile(std::string_view key) {
    std::string written;
    while (!key.empty()) {
        const std::size_t length = ValidSequenceLength(key);
        if (length == 0) {
            written += Utf8(FirstStrayByte - 0x80 + static_cast<unsigned char>(key[0]));
            key.remove_prefix(1);
        } else {
            written += key.substr(0, length);
            key.remove_prefix(length);
        }
    }
    return written;
}

std::string KeyFromFile(std::string_view key) {
    std::string read;
    const std::string first = Utf8(FirstStrayByte);
    const std::string last = Utf8(FirstStrayByte + 0x7F);
    while (!key.empty()) {
        const bool stray = key.size() >= 3 && key.substr(0, 3) >= first && key.substr(0, 3) <= last;
        if (stray) {
            read += static_cast<char>(0x80 | (static_cast<unsigned char>(key[2]) & 0x3F) |
                                      ((static_cast<unsigned char>(key[1]) & 1) << 6));
            key.remove_prefix(3);
        } else {
            read += key[0];
            key.remove_prefix(1);
        }
    }
    return read;
}

/// Reads the entries of the file's one object as they come, so that an entry that the store cannot hold, or the cut-off
/// end of a file, costs only itself.
class EntryReader final : public nlohmann::json_sax<Json> {
public:
    std::map<std::string, Store::Value, std::less<>> entries;
    /// What was wrong with the file, if anything.
    std::string fault;

    bool null() override { return Take(std::numeric_limits<float>::quiet_NaN()); }  // a float that is not finite
    bool boolean(bool /*value*/) override { return Take(std::nullopt, "a true or false"); }
    bool number_integer(number_integer_t value) override {
        return std::in_range<int>(value) ? Take(static_cast<int>(value)) : Take(std::nullopt, "a number out of range");
    }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<int>(value) ? Take(static_cast<int>(value)) : Take(std::nullopt, "a number out of range");
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        const auto single = static_cast<float>(value);
        return std::isfinite(single) ? Take(single) : Take(std::nullopt, "a number out of range");
    }
    bool string(string_t& value) override { return Take(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return Take(std::nullopt, "binary data"); }
    bool start_object(std::size_t /*elements*/) override {
        if (_depth == 0) _isOneObject = true;
        return Open();
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override {
        if (_depth == 0) Fail("it is not one object");
        return Open();
    }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        if (_depth == 1) _key = KeyFromFile(key);
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        Fail(error.what());
        // Only here is the token the number just read. Elsewhere it may be the last number before the end of the
        // file or the character that broke it, and that number was read whole.
        const bool overflow = dynamic_cast<const nlohmann::detail::out_of_range*>(&error) != nullptr;
        if (overflow && position >= token.size()) {
            overflowAt = position - token.size();
            overflowLength = token.size();
        }
        return false;
    }

    /// Where a number too large for any type ended the reading, if one did.
    std::optional<std::size_t> overflowAt;
    std::size_t overflowLength = 0;

private:
    bool Take(std::optional<Store::Value> value, std::string_view kind = {}) {
        if (_depth == 0) {
            Fail("it is not one object");
        } else if (_depth == 1 && !_isOneObject) {
            // The items of a list at the top have no keys.
        } else if (_depth == 1 && value) {
            entries[_key] = std::move(*value);
        } else if (_depth == 1) {
            Fail(fmt::format("\"{}\" holds {}", _key, kind));
        }
        return true;
    }
    bool Open() {
        if (_depth == 1) Fail(fmt::format("\"{}\" holds a list or an object", _key));
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    void Fail(std::string_view what) {
        if (fault.empty()) fault = what;
    }

    int _depth = 0;
    bool _isOneObject = false;
    std::string _key;
};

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
    const bool isWhole = number != nullptr && *number >= -Bound && *number < Bound && std::trunc(*number) == *number;
    return isWhole ? static_cast<int>(*number) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    const float* number = std::get_if<float>(&found->second);
    return number != nullptr ? *number : fallback;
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
    if (!_fileIsReadable) {
        _problem = fmt::format("{} was not saved: the file that is there could not be read", _file.string());
        return false;
    }
    try {
        std::error_code stuck;
        SetDamagedFileAside(stuck);
        if (_fileIsDamaged) {
            throw std::runtime_error(
                fmt::format("the damaged file in its place cannot be set aside ({})", stuck.message()));
        }
        Json json = Json::object();
        for (const auto& [key, value] : _values) {
            json[KeyForFile(key)] = std::visit([](const auto& held) { return Json(held); }, value);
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
    std::error_code missing;
    if (!fs::exists(_file, missing) && !fs::is_symlink(_file, missing)) {
        return;
    }
    EntryReader reader;
    std::string fault;
    try {
        std::string bytes = ReadFile(_file);
        // A number too large even to be read stops the reader, so it is read again with that number taken for a value
        // that the store cannot hold.
        for (int tries = 0; tries < 1000; ++tries) {
            reader = {};
            ReadingFile(_file.string(), [&] { Json::sax_parse(bytes, &reader); });
            if (fault.empty()) fault = reader.fault;
            if (!reader.overflowAt) break;
            bytes.replace(*reader.overflowAt, reader.overflowLength, "true");
        }
    } catch (const std::exception& error) {
        // A file that cannot even be read, or not in the memory at hand, is no proof of damage: it stays as it is, and
        // so does everything in it.
        _fileIsReadable = false;
        _problem = fmt::format("{} cannot be read ({}); progress will not be saved", _file.string(), error.what());
        return;
    }
    reader.fault = fault;
    _values = std::move(reader.entries);
    if (reader.fault.empty()) {
        return;
    }
    _fileIsDamaged = true;
    _changed = true;
    std::error_code stuck;
    const fs::path aside = SetDamagedFileAside(stuck);
    if (_fileIsDamaged) {
        _problem = fmt::format(
            "{} is damaged ({}) and cannot be set aside ({}): it is left where it is, {}, and nothing is saved over it",
            _file.string(), reader.fault, stuck.message(), WhatIsKept(_values.size(), " for this game"));
    } else {
        _problem = fmt::format("{} is damaged ({}); it is set aside as {}, and {}", _file.string(), reader.fault,
                               aside.filename().string(), WhatIsKept(_values.size(), ""));
    }
}

fs::path Store::SetDamagedFileAside(std::error_code& error) {
    error.clear();
    for (int number = 1; _fileIsDamaged && !error; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", _file.string(), number);
        if (!fs::exists(aside, error) && !error) {
            fs::rename(_file, aside, error);
            if (!error) {
                _fileIsDamaged = false;
                return aside;
            }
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
