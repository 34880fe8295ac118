/*
 * Filters log records by the terminal mode, prints those that pass to stderr, then hands the
 * record to the `Written` hooks. The mode and the in-hook flag share one run state, so both return
 * to their defaults when a run ends. `Write` calls the hooks through `Guarded`, which comes back
 * through `Exception` to `Write` when a hook throws; the flag cuts that circle.
 */
#include "engine/core/log.h"

#include <new>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct LogState {
    Log::Terminal terminal = Log::Terminal::Failures;
    bool inHook = false;
};
RunState<LogState> state;

// Takes the text between the angle brackets: "/color" and "color=red" both come down to "color",
// while "color red" matches nothing.
bool IsTag(std::string_view inside) {
    if (inside.starts_with('/')) inside.remove_prefix(1);
    const auto name = inside.substr(0, inside.find('='));
    return name == "color" || name == "size" || name == "b" || name == "i";
}

void Print(const LogRecord& record) {
    const char* label = record.IsFailure() ? "error" : record.level == LogLevel::Warning ? "warning" : "info";
    const std::string context = record.context.empty() ? "" : " [" + record.context + "]";
    std::fprintf(stderr, "%s: %s%s\n", label, StripTags(record.message).c_str(), context.c_str());
}

}  // namespace

void Log::Exception(const std::exception& exception, std::string context) {
    // Short of memory, the type's own name tells nothing.
    std::string message = dynamic_cast<const std::bad_alloc*>(&exception) != nullptr
                              ? "there was not enough memory to go on"
                              : ShortTypeName(typeid(exception)) + ": " + exception.what();
    Write({LogLevel::Exception, std::move(message), {}, std::move(context)});
}

void Log::Write(const LogRecord& record) {
    const bool isNews = record.IsFailure() || record.forPlayer;
    if (state->terminal == Terminal::Verbose || (state->terminal == Terminal::Failures && isNews)) {
        Print(record);
    }
    // A hook that logs, or throws, must not feed itself.
    if (std::exchange(state->inHook, true)) return;
    Guarded([&] { Written(record); });
    // Reached after a hook throws a `std::exception` too, since `Guarded` catches it. The nested
    // `Write` has by then printed that error, if the mode lets it, and returned at the check
    // above.
    state->inHook = false;
}

void Log::SetTerminal(Terminal mode) {
    state->terminal = mode;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // When this is no tag, only the '<' is kept and the scan goes on right behind it: "1 <
        // <b>2</b>" gives "1 < 2".
        if (end != std::string_view::npos && IsTag(text.substr(i + 1, end - i - 1))) {
            i = end;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Cut before the search for a colon, or one inside the template arguments would be found:
    // "engine::Ref<game::Door>" becomes "engine::Ref", then "Ref". The '*' matters for `Ref`,
    // which passes a pointer type.
    name = name.substr(0, name.find_first_of("<*"));
    if (const auto colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    return std::string(name);
}

}  // namespace engine
