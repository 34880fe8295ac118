#include "engine/platform/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using Document = nlohmann::ordered_json;

struct JsonConversion {
    /// Keeps a hostile reply from overflowing the stack.
    static constexpr int MaxDepth = 64;

    static Json From(const Document& document) {
        if (document.is_boolean()) return document.get<bool>();
        if (document.is_number_integer()) return document.get<std::int64_t>();
        if (document.is_number_float()) return document.get<double>();
        if (document.is_string()) return document.get<std::string>();
        if (document.is_null()) return {};

        Json::Members members;
        for (const auto& member : document.items()) {
            if (document.is_object()) members.keys.push_back(member.key());
            members.values.push_back(From(member.value()));
        }
        if (document.is_array()) return std::move(members.values);
        Json object;
        object._value = std::move(members);
        return object;
    }

    static Document To(const Json& json) {
        return std::visit([](const auto& held) { return Held(held); }, json._value);
    }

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

Json Json::Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > JsonConversion::MaxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    try {
        return JsonConversion::From(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    return JsonConversion::To(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

Json& Json::Set(std::string key, Json value) {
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
    const auto* flag = std::get_if<bool>(&_value);
    return flag && *flag;
}

}  // namespace engine
