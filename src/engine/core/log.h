// The diagnostic log, and the trace of what the game did.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace engine {

enum class LogLevel { Error, Assert, Warning, Info, Exception };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stackTrace;
    /// The name of the object that the message is about, if any.
    std::string context;
    /// Something that the player is to be told of in any run, such as progress that cannot be kept.
    bool forPlayer = false;

    bool IsFailure() const { return level != LogLevel::Info && level != LogLevel::Warning; }
};

/// Messages may carry colour tags such as `<color=red>`. Only failures and what the player is told reach the terminal
/// unless it is made verbose.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write({LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...))});
    }
    /// A warning that reaches the terminal in every run but a silent one.
    template <class... Args>
    static void Tell(fmt::format_string<Args...> format, Args&&... args) {
        Write({.level = LogLevel::Warning,
               .message = fmt::vformat(format, fmt::make_format_args(args...)),
               .forPlayer = true});
    }
    static void Exception(const std::exception& exception, std::string context = {});
    static void Write(const LogRecord& record);

    enum class Terminal { Silent, Failures, Verbose };
    static void SetTerminal(Terminal mode);

    /// Receives every record.
    static inline StaticEvent<const LogRecord&> Written;
};

/// Runs `action`; an exception ends it and is logged.
template <class F>
void Guarded(F&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

/// `text` without its colour, size, bold and italic tags.
std::string StripTags(std::string_view text);

/// A type's name without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

/// What the game did, for the test driver: kinds "scene", "sound", "stop" (a sound cut off before its end), "store",
/// "analytics", "ad" and "task".
class Trace {
public:
    struct Entry {
        std::string kind;
        std::string name;
        std::string value;
    };

    static void Emit(std::string kind, std::string name, std::string value = {}) {
        Emitted({std::move(kind), std::move(name), std::move(value)});
    }

    static inline StaticEvent<const Entry&> Emitted;
};

}  // namespace engine
