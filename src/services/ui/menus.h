// Two pieces of menu furniture: the quit question and the quality selector.
#pragma once

#include "engine/input/input.h"
#include "services/ui/click_handlers.h"

namespace KUZ {

class WarningPanel;

/// Escape asks whether to quit, and Escape again takes the question back.
class QuitMenu final : public Component {
public:
    static void Describe(Schema& schema);

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";

    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnKeyPressed(Key key);

    Ref<WarningPanel> panel;
};

/// Every step is stored at once; the device takes the level when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    static void Describe(Schema& schema);

    Ref<Label> levelName;
    /// Stretched from its parent's left edge to the level.
    Ref<Element> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;

    int targetLevel() const { return _targetLevel; }
    void SetLevel(int level);
    void IncreaseLevel();
    void DecreseLevel();
    virtual std::string GetLevelName(int level) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The highest level, not their number.
    int levelCount = 0;

private:
    int _targetLevel = 0;
};

}  // namespace KUZ
