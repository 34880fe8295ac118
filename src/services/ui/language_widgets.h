// Interface components that show texts in the player's language, and let the player choose it.
#pragma once

#include <map>

#include "engine/ui/containers.h"
#include "services/audio/audio_toggle.h"
#include "services/localization/languages.h"

namespace KUZ {

/// Refreshed when it is enabled, and on every change of language while it is.
class LanguageFollower : public Component {
public:
    using Language = Languages::Language;

    virtual void Refresh(Language lang = Language::None) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fills the label of its object from the text table.
class LanguageTextKey final : public LanguageFollower {
public:
    static void Describe(Schema& schema);

    std::string text_key;
    /// For a key that has no text; by default what the scene wrote.
    std::string defaultValue;

    void Refresh(Language any_lang = Language::None) override;
};

class LanguageText final : public LanguageFollower {
public:
    /// The names are the keys.
    enum class AliasNames { play_btn };

    static void Describe(Schema& schema) { schema.Field("alias", &LanguageText::alias); }

    AliasNames alias = AliasNames::play_btn;

    void Refresh(Language any_lang = Language::None) override;
};

/// Shows the current language: its icon in the image of its object, and its name in a label.
class LangButton final : public LanguageFollower {
public:
    static void Describe(Schema& schema);

    /// Each named after its language, in any letter case.
    std::vector<Picture> lang_array;
    /// Hidden when the game offers no choice of language.
    Ref<SceneObject> parentSettings;
    Ref<SceneObject> toggles_parrent;
    Ref<SceneObject> toggle_template;
    Ref<Label> language_text;

    void Refresh(Language lang = Language::None) override { SetSprite(lang); }
    void SetSprite(Language lang);
    Picture GetLangSprite(Language lang);
    static std::string GetLangText(Language lang);
    Ref<Image> GetButtonImage() const { return Get<Image>(); }

    void ParseIcons();
    /// Replaces the children of `toggles_parrent` with one toggle for each icon.
    void SpawnToggles();

private:
    void OnCreate() override;

    std::map<Language, Picture> lang_icons;
};

/// Hidden when its language is not offered.
class LangToggle final : public ToggleButton {
public:
    static void Describe(Schema& schema);

    Languages::Language lang = Languages::Language::None;

    void OnValueChanged(bool on) override;

private:
    void OnCreate() override;
    void OnEnable() override { initialized = true; }
    void OnStart() override;

    bool initialized = false;
};

/// A drawer of language toggles, which opens scrolled to the current language. Shut, it stands at its parent's pivot.
class SlidingPanel : public Component {
public:
    static void Describe(Schema& schema);

    bool default_hidden = true;
    /// Makes a half turn as the drawer opens.
    Ref<SceneObject> Rotator;
    /// By default the first one below.
    Ref<ScrollView> scroller;
    /// How far it slides out, in its own widths and heights.
    Vec2 slide_direction;
    float sliderDeuration = 0.5f;

    virtual void Init();
    /// Opens or shuts it, from wherever it is.
    void ShowMenu();
    bool IsShown() const { return sliderShown; }
    bool IsMoving() const { return isMoving; }

    Vec2 GetSlidingTarget(bool show, const Element& rectangle) const;
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }

private:
    void Turn(float degrees) { Rotator->SetLocalRotation(Quat::AboutZ(degrees)); }
    void OnStopMove() { isMoving = false; }

    Ref<Element> Slider;
    std::vector<Ref<LangToggle>> children;
    bool sliderShown = false;
    bool isMoving = false;
};

}  // namespace KUZ
