/*
 * Registers the component types of the interface and subscribes the two start-up hooks of the
 * pause to the event after the first scene.
 */
#include "services/ui/register_panels.h"

#include "engine/scene/registry.h"
#include "services/ui/dialogue_panel.h"
#include "services/ui/language_widgets.h"
#include "services/ui/menus.h"
#include "services/ui/pause_manager.h"
#include "services/ui/service_message.h"
#include "services/ui/smooth_motion.h"
#include "services/ui/update_app_button.h"
#include "services/ui/warning_panel.h"

namespace KUZ {

void RegisterPanels(Registry& registry) {
    registry.Add<OrderedSceneObject, WarningPanel, ServiceMessage>();
    registry.Add<DialoguePanel, PausePanel, SettingsPanel, CanvasBlocker, QuitMenu, QualitySettingsMenu>();
    registry.Add<PointerClickHandler, PauseButton, PauseToggleButton, UpdateAppButton, EndlessRotation>();
    // LanguageFollower is left out, as it is abstract and cannot be created.
    registry.Add<LanguageTextKey, LanguageText, LangButton, LangToggle, SlidingPanel>();

    registry.AfterFirstScene += &PauseManager::StaticAwake;
    // Until this hook has run, a pause does not hold the tweens.
    registry.AfterFirstScene += &TweenDefaults::InitDefault;
}

}  // namespace KUZ
