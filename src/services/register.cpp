#include "services/register.h"

#include "engine/scene/registry.h"
#include "services/analytics/analytics_sinks.h"
#include "services/core/next_frame_call.h"
#include "services/localization/localization_manager.h"

using namespace KUZ;

void RegisterServices(engine::Registry& registry) {
    registry.BeforeFirstScene += [] { NextFrameCall::CheckAgent(); };
    registry.BeforeFirstScene += &AnalyticsLog::EngineAnalyticsLog::Subscrbe;

    // Hooks run in this order.
    registry.AfterFirstScene += &Localization::InitLocalization::Init;
    registry.AfterFirstScene += &AnalyticsLog::AnalyticsServiceLog::Subscribe;
}
