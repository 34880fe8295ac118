// The two sinks that carry the hub's events to an analytics service each.
#pragma once

#include "services/analytics/analytics_manager.h"

namespace KUZ::AnalyticsLog {

/// Typed parameters, and screens as the service's current screen.
class AnalyticsServiceLog {
public:
    static constexpr std::size_t param_value_length_limit = 100;
    static constexpr std::size_t event_param_name_limit = 40;

    static void Subscribe();
    static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
};

/// Custom events, with user tracking limited and device statistics off.
class EngineAnalyticsLog {
public:
    static void Subscrbe();
    static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
};

}  // namespace KUZ::AnalyticsLog
