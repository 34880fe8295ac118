#include "app/game.h"

#include "ads_devtools/register.h"
#include "counter/register.h"
#include "dayflow/register.h"
#include "delivery/register.h"
#include "engine/application.h"
#include "engine/core/resources.h"
#include "extenders/register.h"
#include "framework/register.h"
#include "services/platform/settings.h"
#include "services/register.h"
#include "services/scenes/scene_loader_base.h"
#include "space/register.h"

namespace app {

using namespace engine;

EngineOptions DefaultOptions() {
    // Every scene is laid out for shapes from 4:3 to 20:9.
    return {.assetFolder = FindAssetFolder("bluvo-post"),
            .version = BLUVO_VERSION,
            .narrowestAspect = 4.0f / 3,
            .widestAspect = 20.0f / 9};
}

void SetFirstScene(EngineOptions& options, const std::string& scene) {
    options.settings.push_back(Data::Map({{"first_scene_name", Data::Scalar(scene)}}));
}

std::string RegisterGame() {
    Registry& registry = Registry::Current();
    RegisterServices(registry);
    RegisterExtenders(registry);
    RegisterFramework(registry);
    RegisterDayFlow(registry);
    RegisterCounter(registry);
    RegisterDelivery(registry);
    RegisterSpace(registry);
    RegisterAdsAndDevTools(registry);

    // Faulty settings and a first scene that does not exist are reported at once, rather than from behind a dark
    // screen.
    KUZ::KUZSettings::Init();
    CheckAdsSettings();
    Resources::LoadScene(Application::Settings().Required("first_scene_name").Text());
    return KUZ::SceneLoaderBase::zero_scene;
}

}  // namespace app
