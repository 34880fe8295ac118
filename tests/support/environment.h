#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace support {

/// Sets an environment variable for a test, or unsets it, and gives it back as it was when it goes.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value)
        : _name(std::move(name)), _kept(Read(_name)) {
        Set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { Set(_kept); }

    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    static std::optional<std::string> Read(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::string _name;
    std::optional<std::string> _kept;
};

}  // namespace support
