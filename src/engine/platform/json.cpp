/*
 * Turns JSON text into Json values and back, with nlohmann/json doing the lexing and printing.
 * Parsing feeds parser events to JsonBuilder, which keeps a stack of open containers and hands
 * each finished one to its parent. Dumping goes the other way: JsonConversion copies the value
 * recursively into an ordered document, which is then printed. The readers at the end look at the
 * held alternative and fall back to an empty value when it is another kind.
 */
#include "engine/platform/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine {

using Document = nlohmann::ordered_json;

struct JsonConversion {
    // The builder accepts 64 containers open at once and throws at the 65th. The limit bounds the
    // recursion in To for parsed values; a value put together in code is not checked.
    static constexpr std::size_t MaxDepth = 64;

    static Document To(const Json& json) {
        return std::visit([](const auto& held) { return Held(held); }, json._value);
    }

    // Takes booleans, numbers and strings. For the other kinds the plain overloads below match
    // just as well, and win over a template.
    static Document Held(const auto& scalar) { return scalar; }
    static Document Held(std::monostate) { return nullptr; }
    static Document Held(const Json::Array& items) {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(To(item));
        return array;
    }
    static Document Held(const Json::Members& members) {
        Document object = Document::object();
        for (std::size_t i = 0; i < members.keys.size(); ++i) object[members.keys[i]] = To(members.values[i]);
        return object;
    }
};

/// Builds the value as the parser reads it, in time that grows with the text alone: members are found again through a
/// hash while their object is being read, and a later one of the same name takes the earlier one's place.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(static_cast<std::int64_t>(value)); }
    // The parser reports integers without a minus sign here, so 7 becomes an int64 too.
    // 9223372036854775808 is one too large for that and becomes a double.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { throw JsonError("binary values are not JSON text"); }
    bool start_object(std::size_t /*elements*/) override { return Open(true); }
    bool start_array(std::size_t /*elements*/) override { return Open(false); }
    bool key(string_t& key) override {
        // The name waits in its own frame until the value is complete, even if that value is an
        // object with keys of its own.
        _open.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& error) override {
        throw JsonError(error.what());
    }

private:
    // In an object, keys and values run in step, and places gives a key's index in both. An array
    // uses the values alone.
    struct Frame {
        bool isObject = false;
        Json::Members members;
        std::unordered_map<std::string, std::size_t> places;
        std::string key;
    };

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
            return true;
        }
        // For {"a":1,"b":2,"a":3}, places holds a at 0 and b at 1. The second a finds index 0, so
        // the values end as 3, 2 and the order stays a, b.
        Frame& into = _open.back();
        if (!into.isObject) {
            into.members.values.push_back(std::move(value));
        } else if (const auto [place, isNew] = into.places.try_emplace(into.key, into.members.keys.size()); isNew) {
            // Moving the key is fine here, since try_emplace has made its own copy.
            into.members.keys.push_back(std::move(into.key));
            into.members.values.push_back(std::move(value));
        } else {
            into.members.values[place->second] = std::move(value);
        }
        return true;
    }
    bool Open(bool isObject) {
        // Keeps a hostile reply from overflowing the stack.
        if (_open.size() >= JsonConversion::MaxDepth) throw JsonError("the JSON is nested too deeply");
        _open.push_back({.isObject = isObject});
        return true;
    }
    bool Close() {
        Frame done = std::move(_open.back());
        // Popped before Add, which must see the parent on top, or an empty stack if this was the
        // outermost value.
        _open.pop_back();
        Json value;
        if (done.isObject) {
            value._value = std::move(done.members);
        } else {
            value = std::move(done.members.values);
        }
        return Add(std::move(value));
    }

    std::vector<Frame> _open;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The returned flag is not needed: the handlers return true or throw, and a syntax error
    // leaves through parse_error as JsonError.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw.
    return JsonConversion::To(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

Json& Json::Set(std::string key, Json value) {
    // Whatever was held before, even an array with items, is dropped.
    if (!IsObject()) _value = Members{};
    auto& [keys, values] = std::get<Members>(_value);
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        values[found - keys.begin()] = std::move(value);
    } else {
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }
    return *this;
}

const Json& Json::operator[](std::string_view key) const {
    // Static, so the reference stays valid and lookups can be chained through missing members. A
    // member that holds null looks the same as an absent one.
    static const Json absent;
    const auto* members = std::get_if<Members>(&_value);
    if (!members) return absent;
    const auto found = std::ranges::find(members->keys, key);
    return found == members->keys.end() ? absent : members->values[found - members->keys.begin()];
}

const Json::Array& Json::Items() const {
    static const Array none;
    const auto* items = std::get_if<Array>(&_value);
    return items ? *items : none;
}

std::string Json::Text() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value) ? Dump() : "";
}

std::int64_t Json::Int() const {
    // Just inside the int64 range, as casting a double beyond it is undefined: 1e30 reads as
    // 9000000000000000000, and 2.9 as 2. Whole numbers skip the detour through double, which would
    // round large ones.
    constexpr double Largest = 9e18;
    const auto* whole = std::get_if<std::int64_t>(&_value);
    return whole ? *whole : static_cast<std::int64_t>(std::clamp(Number(), -Largest, Largest));
}

double Json::Number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*whole);
    const auto* number = std::get_if<double>(&_value);
    return number ? *number : 0;
}

bool Json::Bool() const {
    // Nothing is converted: the number 1 reads as false.
    const auto* flag = std::get_if<bool>(&_value);
    return flag && *flag;
}

}  // namespace engine
