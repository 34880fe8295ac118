// JSON values, for the plain records that the game exchanges with servers, plug-ins and its own cache.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object keeps its members in the order given.
///
///     Json().Set("id", 7).Set("tags", Json::Array{"a", "b"}).Dump()
///     Json::Parse(text)["results"].Items()
class Json {
public:
    using Array = std::vector<Json>;

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// With no blanks.
    std::string Dump() const;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(std::int64_t{value}) {}
    Json(std::int64_t value) : _value(value) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array items) : _value(std::move(items)) {}

    /// Makes this an object if it is none, and adds or replaces a member.
    Json& Set(std::string key, Json value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsNumber() const {
        return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
    }

    /// Reading never fails: what is absent or of another kind reads as null, empty, zero or false.
    /// A number also reads as text.
    const Json& operator[](std::string_view key) const;
    const Array& Items() const;
    std::string Text() const;
    std::int64_t Int() const;
    double Number() const;
    bool Bool() const;

private:
    friend struct JsonConversion;
    friend class JsonBuilder;

    struct Members {
        std::vector<std::string> keys;
        Array values;
    };

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}  // namespace engine
