/*
 * Connects the services to the engine: component types go into the registry, a listener is
 * attached to the stage, and start-up work is queued as hooks before or after the first scene. The
 * hooked functions are only stored here and run when the engine reaches that point.
 */
#include "services/register.h"

#include "engine/scene/registry.h"
#include "services/analytics/analytics_sinks.h"
#include "services/audio/audio_controller.h"
#include "services/audio/audio_toggle.h"
#include "services/core/designer_components.h"
#include "services/core/next_frame_call.h"
#include "services/core/service_fade.h"
#include "services/localization/localization_manager.h"
#include "services/platform/check_version_module.h"
#include "services/platform/external_links.h"
#include "services/platform/native_notifications.h"
#include "services/platform/network_wait.h"
#include "services/scenes/loading_widgets.h"
#include "services/scenes/scene_buttons.h"
#include "services/scenes/scene_loader.h"
#include "services/scenes/sleepless_scene_offer.h"
#include "services/tutorial/demonstration.h"
#include "services/ui/register_panels.h"
#include "services/ui/screen_layout.h"

using namespace KUZ;
using namespace KUZ::SceneManagement;

void RegisterServices(engine::Registry& registry) {
    // A new component joins by being named in one of these lists, with its header included above.
    registry.Add<Alignment, SmartAspectRatio, Utility::SafeAreaAlignment, Utility::SafeAreaContainer>();
    registry.Add<ServiceFade, LoadingIndicator, LoadingPercent, LoadingProgressRect, LoadingEmblem>();
    registry.Add<GoToSceneButton, SwitchBackToScene>();
    registry.Add<KUZ_Tutorials::Finger, KUZ_Tutorials::Test>();
    registry.Add<AudioToggle, ButtonClickSound, DestroyWithDelay, NotificationBuilder, ObsoletedTemplateComponent>();
    registry.Add<ExternalLinkComponent, NoInternetPlug, OpenPolicyURL, OpenURL>();

    InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>();
    // Passes the engine's event on as `SceneLoader::OnSceneLoaded`, with the old and new scene
    // ids. The handler is static, so no object has to stay alive for it.
    Stage::ActiveSceneChanged += &SceneLoader::SceneLoadedReady;

    // Hooks run in this order. The queue comes first, so that other threads find it ready.
    registry.BeforeFirstScene += [] { NextFrameCall::CheckAgent(); };
    registry.BeforeFirstScene += &AnalyticsLog::EngineAnalyticsLog::Subscrbe;
    registry.AfterFirstScene += &AudioControllerBase::EnsureStarted;
    registry.AfterFirstScene += &CheckVersionModule::StaticAwake;
    registry.AfterFirstScene += &Localization::InitLocalization::Init;
    registry.AfterFirstScene += &AnalyticsLog::AnalyticsServiceLog::Subscribe;
    registry.AfterFirstScene += &SceneLoaderBase::StaticAwake;
    // Called last, so a hook that it adds to either list runs after the ones above.
    RegisterPanels(registry);
}
