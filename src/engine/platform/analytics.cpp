/*
 * Writes each analytics call to the trace as text, then raises the matching event with the
 * original typed arguments. Both classes share one formatter and differ in the prefix they put
 * before the name.
 */
#include "engine/platform/analytics.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {
namespace {

void TraceEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) {
        pairs.push_back(std::visit([&key](const auto& held) { return fmt::format("{}:{}", key, held); }, value));
    }
    // A "name" of Menu and a "class" of Main give "name:Menu;class:Main"; no parameters give an
    // empty string.
    Trace::Emit("analytics", name, fmt::to_string(fmt::join(pairs, ";")));
}

}  // namespace

void AnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    TraceEvent("service/" + name, parameters);
    EventLogged(name, parameters);
}

void AnalyticsService::SetCurrentScreen(const std::string& name, const std::string& screenClass) {
    TraceEvent("service/screen", {{"name", name}, {"class", screenClass}});
    ScreenSet(name, screenClass);
}

void EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& data) {
    TraceEvent("engine/" + name, data);
    EventLogged(name, data);
}

}  // namespace engine
