// Local stand-ins for the two analytics services. Nothing leaves the device: calls go to the trace and to listeners.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Events with typed parameters, and a current screen. Traced as "service/<event>" and "service/screen".
class AnalyticsService {
public:
    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {});
    static void SetCurrentScreen(const std::string& name, const std::string& screenClass);

    static inline StaticEvent<const std::string&, const AnalyticsParameters&> EventLogged;
    static inline StaticEvent<const std::string&, const std::string&> ScreenSet;
};

/// Custom events, and two privacy switches. Traced as "engine/<event>".
class EngineAnalytics {
public:
    struct Privacy {
        bool limitUserTracking = false;
        bool deviceStatistics = true;
    };

    static void CustomEvent(const std::string& name, const AnalyticsParameters& data = {});

    static inline RunState<Privacy> privacy;
    static inline StaticEvent<const std::string&, const AnalyticsParameters&> EventLogged;
};

}  // namespace engine
