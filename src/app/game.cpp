#include "app/game.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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

std::string UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return data + std::string("/bluvo-post");
    }
    const auto usable = [](const char* home) { return home && home[0] == '/' && home[1] != '\0'; };
    const char* home = std::getenv("HOME");
    if (!usable(home)) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (usable(home)) return home + std::string("/.local/share/bluvo-post");
    throw std::runtime_error("there is no home folder to keep progress in; give --data-dir");
}

namespace {

void CheckSettingKeys() {
    // The engine's own, and those of the services' settings record and of the ads and tools.
    constexpr std::string_view Others[] = {"platform", "developer", "store_hosts",      "encryption_key",
                                           "ads",      "maker",     "hidden_panel_code"};
    const Schema& services = TypeOf<KUZ::KUZSettingsData>().schema;
    for (const auto& [key, value] : Application::Settings().Entries()) {
        if (!services.FindField(key) && std::ranges::find(Others, key) == std::end(Others))
            value.Fail("no such setting");
    }
}

}  // namespace

void SetFirstScene(EngineOptions& options, const std::string& scene) {
    // A scene that the game does not have is blamed on the option.
    options.settings.push_back(Data::Map({{"first_scene_name", Data::Scalar(scene, Data::Parse("~", "--scene"))}}));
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
    CheckSettingKeys();
    KUZ::KUZSettings::Init();
    CheckAdsSettings();
    Resources::LoadScene(KUZ::KUZSettings::settings().first_scene_name);
    return KUZ::SceneLoaderBase::zero_scene;
}

}  // namespace app
