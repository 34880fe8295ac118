/*
 * Carries the hub's events to two outside services, turning their mixed field values into the
 * parameter types that each service takes. Both sinks work alike: subscribing starts the hub and
 * adds Log to OnLogEvent, so that events then come in through Log. There a screen event is told
 * apart, since its message field names the screen, while other events go through Parameters with
 * the converter of that sink.
 */
#include "services/analytics/analytics_sinks.h"

#include "engine/platform/analytics.h"
#include "services/core/awake_static.h"
#include "services/core/utils.h"

namespace KUZ::AnalyticsLog {
namespace {

using Fields = AnalyticsManager::Fields;
using Value = AnalyticsManager::Value;

bool IsScreen(const std::string& event) {
    return event == EnumName(AnalyticsEvents::LogScreen);
}

bool IsStartOrClose(const std::string& event) {
    return event == EnumName(AnalyticsEvents::StartApplication) || event == EnumName(AnalyticsEvents::CloseApplication);
}

// Throws for a screen event without a message, so both callers run it inside Utils::Try.
const Value& Message(const Fields& fields) {
    const auto found = std::ranges::find(fields, "message", &Fields::value_type::first);
    if (found == fields.end()) throw std::out_of_range("the event has no message");
    return found->second;
}

/// Counts characters rather than bytes, so that no letter is cut in half.
std::string Cut(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        const bool startsCharacter = (text[end] & 0xC0) != 0x80;
        // The count is tested before it drops, and bytes that continue a character are passed
        // over: with a limit of 2, "añb" ends before the b and gives 3 bytes.
        if (startsCharacter && characters-- == 0) break;
    }
    return std::string(text.substr(0, end));
}

AnalyticsValue ForService(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> AnalyticsValue {
            if constexpr (std::integral<T>) {
                return std::int64_t{held};
            } else if constexpr (std::floating_point<T>) {
                return double{held};
            } else if constexpr (std::same_as<T, std::string>) {
                return Cut(Trim(held), AnalyticsServiceLog::param_value_length_limit);
            } else {
                return std::int64_t{0};
            }
        },
        value);
}

// Int and float stay numbers; any other kind the variant holds goes out as text, with no limit set
// here.
AnalyticsValue ForEngine(const Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) return std::int64_t{*whole};
    if (const auto* number = std::get_if<float>(&value)) return double{*number};
    return AnalyticsManager::ToText(value);
}

// Start and close events go out bare: whatever fields they carry are dropped.
AnalyticsParameters Parameters(const std::string& event, const Fields& fields,
                               AnalyticsValue (*convert)(const Value&)) {
    AnalyticsParameters parameters;
    if (IsStartOrClose(event)) return parameters;
    for (const auto& [key, value] : fields) parameters.emplace_back(key, convert(value));
    return parameters;
}

}  // namespace

void AnalyticsServiceLog::Subscribe() {
    AwakeStatic::Done(typeid(AnalyticsServiceLog));
    AnalyticsManager::Start();
    AnalyticsManager::OnLogEvent += &Log;
}

void AnalyticsServiceLog::Log(const std::string& event, const Fields& fields) {
    Utils::Try("AnalyticsService", [&] {
        if (IsScreen(event)) {
            AnalyticsService::SetCurrentScreen(AnalyticsManager::ToText(Message(fields)), "game.scene");
        } else {
            AnalyticsService::LogEvent(Cut(event, event_param_name_limit), Parameters(event, fields, &ForService));
        }
    });
}

void EngineAnalyticsLog::Subscrbe() {
    AwakeStatic::Done(typeid(EngineAnalyticsLog));
    *EngineAnalytics::privacy = {.limitUserTracking = true, .deviceStatistics = false};
    // Privacy is set before Log is subscribed, so it already holds for the first event sent from
    // here.
    AnalyticsManager::Start();
    AnalyticsManager::OnLogEvent += &Log;
}

void EngineAnalyticsLog::Log(const std::string& event, const Fields& fields) {
    Utils::Try("EngineAnalytics", [&] {
        // A screen event with no fields is dropped, which keeps Message from throwing.
        if (!IsScreen(event)) {
            EngineAnalytics::CustomEvent(event, Parameters(event, fields, &ForEngine));
        } else if (!fields.empty()) {
            EngineAnalytics::CustomEvent(event, {{"screen", ForEngine(Message(fields))}});
        }
    });
}

}  // namespace KUZ::AnalyticsLog
