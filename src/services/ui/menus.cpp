/*
 * Runs the quit question and the quality selector. QuitMenu listens for Escape while it is enabled
 * and shows or hides a WarningPanel, where accepting quits the application. QualitySettingsMenu
 * restores the stored level on creation; after that its buttons move _targetLevel, and SetLevel
 * mirrors it in the bar, the label and the preferences.
 */
#include "services/ui/menus.h"

#include "engine/application.h"
#include "services/localization/localization_manager.h"
#include "services/ui/key_listener.h"
#include "services/ui/warning_panel.h"

namespace KUZ {

void QuitMenu::Describe(Schema& schema) {
    schema.Field("localizationKey", &QuitMenu::localizationKey);
    schema.Field("defaultMessage", &QuitMenu::defaultMessage);
    schema.Method("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue);
    schema.Method("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::ShowQuitDialogue() {
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false)
                ->OnAccept(&Application::Quit, false)
                ->OnCancel(nullptr)
                ->OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
    if (panel) std::exchange(panel, {})->HideMessage();
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKeyPressed});
}

void QuitMenu::OnDisable() {
    // Only the listener goes: RemoveKey would silence Escape for every other listener too.
    KeyListener::OnKeyPressed -= {this, &QuitMenu::OnKeyPressed};
}

void QuitMenu::OnKeyPressed(Key key) {
    if (key == Key::Escape) ShowQuitDialogue();
}

void QualitySettingsMenu::Describe(Schema& schema) {
    schema.Field("levelName", &QualitySettingsMenu::levelName);
    schema.Field("fillProgress", &QualitySettingsMenu::fillProgress);
    schema.Field("increaseLevel", &QualitySettingsMenu::increaseLevel);
    schema.Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel);
}

void QualitySettingsMenu::OnCreate() {
    levelCount = static_cast<int>(Device::QualityNames().size()) - 1;
    // The stored level may lie outside the range of this device's levels. Six names make
    // levelCount 5, so a stored 7 becomes 5.
    Device::SetQualityLevel(std::clamp(Prefs().GetInt(settingLevelPref, Device::QualityLevel()), 0, levelCount));
    increaseLevel->click += {this, &QualitySettingsMenu::IncreaseLevel};
    decreaseLevel->click += {this, &QualitySettingsMenu::DecreseLevel};
}

void QualitySettingsMenu::OnEnable() {
    // Sets _targetLevel before OnDisable hands it to the device; otherwise closing the menu would
    // apply level 0.
    SetLevel(Device::QualityLevel());
}

void QualitySettingsMenu::OnDisable() {
    Device::SetQualityLevel(_targetLevel);
}

void QualitySettingsMenu::SetLevel(int level) {
    _targetLevel = level;
    // With levelCount 5, level 2 fills 0.4 of the width; a single level fills it all.
    fillProgress->anchorMax = {levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1, 1};
    levelName->text = GetLevelName(level);
    Prefs().SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel() {
    if (_targetLevel < levelCount) SetLevel(_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
    if (_targetLevel > 0) SetLevel(_targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    return Device::QualityNames().at(level);
}

}  // namespace KUZ
