/*
 * Runs the settings panel, the language widgets and the quality menu as a player would, by taps on
 * built scenes, and checks what is shown and what is stored. A language change goes through the
 * global Languages state, which toggles, labels and flag pictures then follow. Device facts and
 * stored preferences are set before the scene is built, since the widgets read them as they start.
 */
#include "engine/application.h"
#include "engine/platform/device.h"
#include "services/ui/dialogue_panel.h"
#include "services/ui/language_widgets.h"
#include "services/ui/menus.h"
#include "support/game.h"

namespace KUZ {
namespace {

using playtest::Tap;
using Language = Languages::Language;

// Builds the panel from its template and returns it fully open. The second wait covers the
// opening, during which taps may have no effect.
Ref<SettingsPanel> OpenSettings(support::Game& game) {
    const auto canvas = game.Build("- {name: Canvas, Canvas: {}, children: [{template: Prefabs/SettingsPanel}]}");
    const auto panel = canvas->GetInChildren<SettingsPanel>();
    game.RunFor(1);  // the fade swallows taps
    panel->OpenSettingsPannel();
    game.RunFor(0.3);
    return panel;
}

TEST(SettingsPanel, AFlagChangesTheLanguageAndTheCrossCloses) {
    for (const int width : {960, 1280, 1600}) {
        support::Game game({.width = width});
        const bool isPhone = width != 1280;
        // Has to come before the panel is built, because the vibration switch is present on a
        // phone and missing elsewhere.
        if (isPhone) Device::Facts().platform = RuntimePlatform::Android;
        const auto panel = OpenSettings(game);
        EXPECT_EQ(bool(Find("vibration")), isPhone);
        EXPECT_TRUE(Find("English")->Get<Toggle>()->IsOn());
        game.Snap(fmt::format("settings_English_{}", width));

        // Inactive until now, and switched on so that the next picture shows it with the rest.
        panel->Owner().FindInSubtree("payment")->SetActive(true);
        game.Step();
        game.Play(Tap(Find("music")));
        game.Play(Tap(Find("Russian")));
        game.RunFor(0.4);
        game.Snap(fmt::format("settings_Russian_{}", width));
        EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
        // Choosing one language must switch the other one's toggle off.
        EXPECT_FALSE(Find("English")->Get<Toggle>()->IsOn());
        EXPECT_EQ(Find("title")->Get<Label>()->text, "Настройки");
        EXPECT_EQ(Find("language_text")->Get<Label>()->text, "Язык: Русский");

        game.Play(Tap(Find("close")));
        game.RunFor(0.3);
        EXPECT_FALSE(panel->blocker->IsActive());
    }
}

TEST(SettingsPanel, OneLanguageLeavesNothingToChoose) {
    support::Game game({.settings = "available_languages: [English]"});
    OpenSettings(game);
    EXPECT_TRUE(Find("sound"));
    // With a single language there is no choice to offer, so that part of the panel is gone while
    // the sound switch remains.
    EXPECT_FALSE(Find("language"));
}

TEST(LanguageWidgets, AHiddenTextCatchesUpAndAnUnknownKeyKeepsTheScenesText) {
    support::Game game;
    const auto play = game.Build("- {name: Play, Label: {}, LanguageText: {}}");
    const auto unknown = game.Build("- {name: Other, Label: {text: Written}, LanguageTextKey: {text_key: unknown}}");
    // Hidden before the change, so the label keeps the old word until it is shown again and
    // catches up. The other label has a key without a translation and keeps the text from its
    // scene.
    play->SetActive(false);
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(play->Get<Label>()->text, "Play");
    play->SetActive(true);
    EXPECT_EQ(play->Get<Label>()->text, "Играть");
    EXPECT_EQ(unknown->Get<Label>()->text, "Written");
}

TEST(LanguageWidgets, TheDrawerOpensAtTheCurrentLanguageAndTurnsBackHalfWay) {
    support::Game game;
    game.Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Chooser
      Image: {picture: ui/button_language}
      Button: {onClick: {target: Drawer, call: SlidingPanel.ShowMenu}}
      LangButton:
        lang_array: [ui/russian, ui/tick, ui/english]
        toggles_parrent: List
        toggle_template: {template: Prefabs/LanguageSwitch}
    - {name: Arrow, position: [-160, 0], Image: {picture: ui/button_up}}
    - name: Drawer
      active: false
      Element: {size: [200, 240]}
      Image: {picture: ui/plate}
      Clip: {}
      ScrollView: {}
      SlidingPanel: {Rotator: Arrow, slide_direction: [0, 1]}
      children: [{name: List, Element: {}, LayoutGroup: {flow: Column, fitContent: true}, ToggleGroup: {}}])");
    // The drawer starts inactive, so the search has to include inactive objects.
    const auto drawer = FindComponent<SlidingPanel>(true);
    Languages::SetLanguage(Language::Russian);
    EXPECT_EQ(Find("Chooser")->Get<Image>()->picture->group, "russian");
    drawer->Owner().SetActive(true);
    FindComponent<LangButton>()->SpawnToggles();
    game.RunFor(0.1);
    // Three pictures are listed but two toggles appear: ui/tick yields none.
    EXPECT_EQ(Find("List")->ChildCount(), 2);
    EXPECT_EQ(Find("Russian/flag")->Get<Image>()->picture->group, "russian");

    drawer->ShowMenu();
    game.RunFor(0.6);
    game.Snap("language_drawer");
    // The drawer slides by its own height along slide_direction: 240 * (0, 1). The arrow turns
    // half a circle with it.
    EXPECT_EQ(drawer->Owner().LocalPosition(), Vec3(0, 240));
    EXPECT_EQ(Find("Arrow")->LocalRotation(), Quat::AboutZ(180));
    EXPECT_NEAR(drawer->scroller->NormalizedPosition().y, 0, 1e-3);

    drawer->ShowMenu();
    game.RunFor(0.25);
    // Called in the middle of closing, this turns the drawer round from where it is, near 120 of
    // 240, without a jump to either end. The tolerance of 20 allows for the length of a frame.
    drawer->ShowMenu();
    EXPECT_NEAR(drawer->Owner().LocalPosition().y, 120, 20);
    game.RunFor(0.6);
    EXPECT_EQ(drawer->Owner().LocalPosition(), Vec3(0, 240));
    EXPECT_FALSE(drawer->IsMoving());
}

TEST(QualitySettingsMenu, StepsAreStoredAtOnceAndAppliedOnClosing) {
    // The stored level is far above the highest one and must be brought down to it. Otherwise one
    // step down would give 998 and not highest - 1.
    support::Game game({.stored = {{"QualitySettingsLevel", "999"}}});
    const auto menu = game.Build(R"(
- name: Canvas
  Canvas: {}
  QualitySettingsMenu: {levelName: name, fillProgress: fill, increaseLevel: more, decreaseLevel: less}
  children:
    - {name: name, position: [0, 90], Label: {}}
    - name: bar
      Element: {size: [500, 56]}
      Image: {picture: ui/bar_track}
      children: [{name: fill, Element: {anchor: Fill, size: [-16, -16]}, Image: {picture: ui/bar_fill}}]
    - {name: less, position: [-350, 0], Image: {picture: ui/button_left}, PointerClickHandler: {}}
    - {name: more, position: [350, 0], Image: {picture: ui/button_right}, PointerClickHandler: {}})");
    const int highest = static_cast<int>(Device::QualityNames().size()) - 1;
    game.RunFor(1);  // the fade swallows taps
    // Already at the highest level, so this tap changes nothing and the next one goes down by one.
    game.Play(Tap(Find("more")));
    game.Play(Tap(Find("less")));
    game.Snap("quality_menu");
    EXPECT_EQ(Prefs().GetInt("QualitySettingsLevel"), highest - 1);
    // The new level is stored but not yet in force. Closing the menu below applies it.
    EXPECT_EQ(Device::QualityLevel(), highest);
    menu->SetActive(false);
    EXPECT_EQ(Device::QualityLevel(), highest - 1);
}

TEST(QualitySettingsMenu, ASingleLevelFillsTheBar) {
    struct SingleLevelMenu final : QualitySettingsMenu {
        // Replaces the base class's setup to imitate a device with one level. Level 0 of 0 has no
        // meaningful fraction, and the bar is expected to be full.
        void OnCreate() override { levelCount = 0; }
    };
    support::Game game;
    Device::SetQualityLevel(0);
    // Built inactive so that the label and bar can be assigned before SetActive(true) starts the
    // menu, which needs them.
    const auto object = game.Build("- {name: Menu, active: false, Element: {}, Label: {}}");
    const auto menu = object->Add<SingleLevelMenu>();
    menu->levelName = object->Get<Label>();
    menu->fillProgress = object->Get<Element>();
    object->SetActive(true);
    EXPECT_EQ(menu->fillProgress->anchorMax, Vec2(1, 1));
}

}  // namespace
}  // namespace KUZ
