/*
 * Shows texts and icons in the current language and lets the player switch it. The followers
 * refresh when enabled and then on each OnLanguageLoaded. LangButton turns its pictures into a
 * table of icons by language and can spawn one toggle per entry; a LangToggle that is switched on
 * sets its language in Languages. SlidingPanel holds such toggles: Init gathers them, and ShowMenu
 * slides the drawer and scrolls to the current one.
 */
#include "services/ui/language_widgets.h"

#include "services/core/next_frame_call.h"
#include "services/localization/localization_manager.h"
#include "services/ui/smooth_motion.h"

namespace KUZ {

void LanguageFollower::OnEnable() {
    // Catches up with a change that came while it was disabled and unsubscribed.
    Refresh(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded += {this, &LanguageFollower::Refresh};
}

void LanguageFollower::OnDisable() {
    LocalizationManager::OnLanguageLoaded -= {this, &LanguageFollower::Refresh};
}

void LanguageTextKey::Describe(Schema& schema) {
    schema.Field("text_key", &LanguageTextKey::text_key);
    schema.Field("defaultValue", &LanguageTextKey::defaultValue);
}

void LanguageTextKey::Refresh(Language /*any_lang*/) {
    const auto label = Get<Label>();
    // Taken before the label is first overwritten; afterwards the label holds a translation, not
    // the scene's text.
    if (defaultValue.empty()) defaultValue = label->text;
    label->text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Refresh(Language /*any_lang*/) {
    Get<Label>()->text = LocalizationManager::GetString(EnumName(alias));
}

void LangButton::Describe(Schema& schema) {
    schema.Field("lang_array", &LangButton::lang_array);
    schema.Field("parentSettings", &LangButton::parentSettings);
    schema.Field("toggles_parrent", &LangButton::toggles_parrent);
    schema.Field("toggle_template", &LangButton::toggle_template);
    schema.Field("language_text", &LangButton::language_text);
    schema.Method("SpawnToggles", &LangButton::SpawnToggles);
}

void LangButton::OnCreate() {
    // The icons have to be in place before the first Refresh, which looks them up.
    ParseIcons();
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
}

void LangButton::SetSprite(Language lang) {
    if (const auto image = GetButtonImage()) {
        // A language without an icon keeps the picture shown before, while the text still changes.
        if (const Picture icon = GetLangSprite(lang)) image->picture = icon;
    }
    if (language_text) language_text->text = GetLangText(lang);
}

Picture LangButton::GetLangSprite(Language lang) {
    if (const auto found = lang_icons.find(lang); found != lang_icons.end()) return found->second;
    Log::Error("No language icon for {}", EnumName(lang));
    return {};
}

std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
        case Language::Belarusian: return "Мова: Беларуская";
        case Language::Catalan: return "Idioma: català";
        case Language::Chinese: return "语言中文";
        case Language::Czech: return "Jazyk: čeština";
        case Language::Danish: return "Sprog: dansk";
        case Language::Dutch: return "Taal: Nederlands";
        case Language::Finnish: return "Suomalainen";
        case Language::French: return "Langue: Française";
        case Language::German: return "Sprache: Deutsche";
        case Language::Greek: return "ελληνική γλώσσα";
        case Language::Indonesian: return "Bahasa: Indonesia";
        case Language::Italian: return "lingua italiana";
        case Language::Japanese: return "日本語";
        case Language::Korean: return "언어 한국어";
        case Language::Norwegian: return "Norsk språk";
        case Language::Polish: return "Język: Polski";
        case Language::Portuguese: return "Idioma: Portugues";
        case Language::Romanian: return "limba română";
        case Language::Russian: return "Язык: Русский";
        case Language::Spanish: return "Lengua: Española";
        case Language::Turkish: return "Dil Türkçe";
        case Language::Ukrainian: return "Мова: Українська";
        case Language::Vietnamese: return "Tiếng việt";
        case Language::Hindi: return "भाषा हिंदी";
        default: return "Language: " + EnumName(lang);
    }
}

// Rebuilds the table from lang_array. A picture's group is read as a language name; empty pictures
// and unknown names are passed over, and of two pictures for one language the later wins. The map
// sorts by enum value, so that, not the array, sets the order in which toggles are spawned.
void LangButton::ParseIcons() {
    lang_icons.clear();
    for (const Picture& icon : lang_array) {
        if (!icon) continue;
        if (const Language lang = Utils::ToEnum(icon->group, Language::None); lang != Language::None) {
            lang_icons[lang] = icon;
        } else {
            Log::Info("LangButton: Key are not language {}", icon->group);
        }
    }
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // The method is also offered through the schema, so it does not count on OnCreate having
    // parsed the icons.
    if (lang_icons.empty()) ParseIcons();
    for (const auto& old : toggles_parrent->Children()) old->Destroy();

    // A toggle that woke before it knew its language would hide itself, so the copies are made asleep.
    const auto nursery = CreateObject("Toggles");
    nursery->SetActive(false);
    for (const auto& [lang, icon] : lang_icons) {
        const auto copy = Instantiate(toggle_template, nursery);
        copy->name = EnumName(lang);
        copy->SetLocalScale(Vec3::All(1));
        if (const auto toggle = copy->Get<Toggle>()) {
            const auto image = toggle->targetGraphic ? toggle->targetGraphic.As<Image>() : copy->Get<Image>();
            if (image) image->picture = icon;
            if (const auto chooser = copy->Get<LangToggle>()) chooser->lang = lang;
            if (const auto group = toggles_parrent->Get<ToggleGroup>()) toggle->group = group;
        }
        // Leaving the sleeping nursery lets the copy wake, so its language, icon and group have to
        // be set before this.
        copy->SetParent(toggles_parrent, false);
    }
    nursery->Destroy();
}

void LangToggle::Describe(Schema& schema) {
    ToggleButton::Describe(schema);
    schema.Field("lang", &LangToggle::lang);
}

void LangToggle::OnCreate() {
    if (Languages::IsAvailable(lang)) {
        ToggleButton::OnCreate();
    } else {
        Owner().SetActive(false);
    }
}

void LangToggle::OnStart() {
    if (Languages::GetLanguage() == lang) SetToggle(true);
}

void LangToggle::OnValueChanged(bool on) {
    // Changes before the first enabling are ignored, and so is switching off, since the toggle
    // that goes on brings the new language.
    if (initialized && on) Languages::SetLanguage(lang);
}

void SlidingPanel::Describe(Schema& schema) {
    schema.Field("default_hidden", &SlidingPanel::default_hidden);
    schema.Field("Rotator", &SlidingPanel::Rotator);
    schema.Field("scroller", &SlidingPanel::scroller);
    schema.Field("slide_direction", &SlidingPanel::slide_direction);
    schema.Field("sliderDeuration", &SlidingPanel::sliderDeuration);
    schema.Method("ShowMenu", &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnCreate() {
    Slider = Owner().GetOrAdd<Element>();
    if (!scroller) scroller = Owner().GetInChildren<ScrollView>();
}

// The index of a toggle in children later decides how far ShowMenu scrolls. A drawer that starts
// open stays where the scene put it; a hidden one is moved to the shut position.
void SlidingPanel::Init() {
    if (scroller) {
        children = scroller->content->Owner().GetAllInChildren<LangToggle>();
    } else {
        Log::Info("Scroller is null, not language panel");
    }
    if (Rotator) Turn(0);
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden) Owner().SetLocalPosition(GetSlidingTarget(false, *Slider));
}

void SlidingPanel::ShowMenu() {
    // Cancels a slide still under way. Both animations below start from the current angle and
    // position, so a drawer can turn back halfway without a jump.
    StopAllRoutines();
    sliderShown = !sliderShown;
    isMoving = true;

    const auto current =
        std::ranges::find(children, Languages::GetLanguage(), [](auto toggle) { return toggle->lang; });
    // Without a scroller children is empty, so ScrollToActive is scheduled only when there is one.
    if (sliderShown && current != children.end()) {
        const float pos = GetScrollPos(static_cast<int>(current - children.begin()));
        NextFrameCall::Add({this, [this, pos] { ScrollToActive(pos); }});
    }

    if (Rotator) {
        // Read as a signed angle, as one a hair below 0 comes back as nearly 360.
        const float angle = std::abs(DeltaAngle(0, Rotator->LocalEulerAngles().z));
        Start(DoSmoothInstruction(angle, sliderShown ? 180 : 0, sliderDeuration, {this, &SlidingPanel::Turn})
                  .OnComplete({this, &SlidingPanel::OnStopMove}));
    }
    Start(DoSmoothInstruction(Owner().LocalPosition(), GetSlidingTarget(sliderShown, *Slider), sliderDeuration,
                              {&Owner(), &SceneObject::SetLocalPosition})
              .OnComplete({this, &SlidingPanel::OnStopMove}));
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const Element& rectangle) const {
    // A drawer 300 by 200 with slide_direction (1, 0) opens to (300, 0); shut is (0, 0).
    return show ? rectangle.FullSize() * slide_direction : Vec2();
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // The third of five toggles has index 2 and gives 2 / 4 = 0.5. Fewer than two give 1, which
    // avoids dividing by zero.
    return children.size() < 2 ? 1 : static_cast<float>(active_item) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    // The vertical value runs the other way: the first of several toggles gives {0, 1}, the last
    // {1, 0}.
    scroller->SetNormalizedPosition({pos, 1 - pos});
}

}  // namespace KUZ
