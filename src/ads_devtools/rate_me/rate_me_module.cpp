/*
 * Runs the rating dialogue: whether it may open, what it says and what each answer leads to. The
 * one shared State subscribes to the widgets on first use, and star, rate and close events come
 * back to RateMeModule's handlers. These count the answer in the saved preferences, hide the
 * dialogue and announce its closing, which completes the offer that opened it. The dialogue is
 * either a scene of its own or a panel laid over the current one, and ShowDialogue keeps track of
 * which.
 */
#include "ads_devtools/rate_me/rate_me_module.h"

#include "ads_devtools/ads/ads_manager.h"
#include "ads_devtools/rate_me/rate_me_widgets.h"
#include "engine/application.h"
#include "engine/core/resources.h"
#include "framework/state/game_settings.h"
#include "services/audio/audio_controller.h"
#include "services/core/coroutine_handler.h"
#include "services/core/next_frame_call.h"
#include "services/platform/const_settings.h"

using namespace KUZ;

namespace RateMePlugin {
namespace {

using Language = Languages::Language;

/// Lets the lit stars be seen, and a slip be corrected.
constexpr float SecondsBeforeRating = 1;

// ShowOnScene leaves the drawing to a loaded scene; ShowTemplate uses the panel that ActivatePanel
// makes, so only the latter has a panel to hide.
enum class DialogState { Hided, ShowOnScene, ShowTemplate };

struct State {
    State() {
        // The member initialisers have parsed the texts by now, so a clip joins its language's
        // entry, or makes one without text. Clip names read prefix, underscore, language; further
        // parts are ignored.
        for (const auto& clip : AudioClip::LoadAll("RateMeModuleRes")) {
            const auto parts = Split(clip->Name(), '_');
            if (parts.size() < 2 || parts[0] != RateMeModule::clip_prefix) continue;
            if (const auto language = ParseEnum<Language>(parts[1])) localised_data[*language].audio = clip;
        }
        RateButtonScript::OnRateClicked += &RateMeModule::OnRateClicked;
        CloseButton::OnClose += &RateMeModule::OnClosed;
        StarScript::OnStarClicked += &RateMeModule::OnStarClicked;
    }

    LocalisedData DataFor(Language language) const {
        const auto found = localised_data.find(language);
        return found != localised_data.end() ? found->second : LocalisedData{};
    }

    int closed_val = Prefs().GetInt(RateMeModule::closed_var);
    int negative_val = Prefs().GetInt(RateMeModule::negative_var);
    int positive_val = Prefs().GetInt(RateMeModule::positive_var);
    float time_interval = 60;
    // The time after which the dialogue may open unforced, not the time it last did: ShowDialogue
    // adds the interval. With 60 s, a dialogue closed at 500 may return after 560.
    double last_time = 0;
    DialogState is_shown = DialogState::Hided;
    bool positive = false;
    PlayingSound playing_sound;
    std::map<Language, LocalisedData> localised_data =
        RateMeModule::ParseTexts(Resources::LoadText("RateMeModuleRes/RateMeText").value_or(""));
    Ref<SceneObject> rate_me_panel;
    RoutineHandle d_rate;
};
RunState<State> state;

bool HasStore() {
    return Device::IsMobile() || Utils::isEditor;
}

void AnnounceClosing() {
    RateMeModule::OnCloseDialogue(state->positive);
    // Opened from the command line, the scene has no offer to lead on from it.
    if (SceneLoader::GetCurrentScene() == Scenes::RateMeScene && !SceneLoader::IsLoadingLevel()) {
        SceneLoader::SwitchToScene(Scenes::MainMenu);
    }
}

}  // namespace

std::string LocalisedData::ToString() const {
    return fmt::format("[audio = {}], [txt = {}]", audio ? audio->Name() : "null", txt);
}

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    if (!HasStore() || (show && !forse && !CanShow(Time::Now()))) return false;
    // This still sees the old state, so closing starts the pause and a first opening does not.
    if (IsVisible()) state->last_time = Time::Now() + state->time_interval;
    if (show) {
        state->positive = false;
        state->is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
        if (!load_scene) ActivatePanel(true);
        return true;
    }
    const DialogState old = std::exchange(state->is_shown, DialogState::Hided);
    // A dialogue in its own scene has no panel to hide. With nothing open, only a call without
    // load_scene reaches the panel.
    if (old == DialogState::ShowTemplate || (old == DialogState::Hided && !load_scene)) ActivatePanel(false);
    PlaySound(false);
    return true;
}

void RateMeModule::ActivatePanel(bool show) {
    if (show) AdsManager::ResetLastInterstitialTime();
    if (!state->rate_me_panel) {
        const auto original = LoadTemplate("RateMeModuleRes/RateMeCanvas");
        if (!original) return;
        state->rate_me_panel = Instantiate(original);
        state->rate_me_panel->KeepAcrossScenes();
    }
    state->rate_me_panel->SetActive(show);
}

bool RateMeModule::IsVisible() {
    return state->is_shown != DialogState::Hided;
}

bool RateMeModule::IsValidEvaluation() {
    // A single good rating ends the offers; bad ratings and closings each have a limit. Were a
    // limit 3, counts of 0 to 2 would pass.
    return state->positive_val <= 0 && state->negative_val < negative_limit && state->closed_val < closed_limit;
}

bool RateMeModule::CanShow(double time) {
    return IsOnline() && time > state->last_time && IsValidEvaluation();
}

bool RateMeModule::IsOnline() {
    return Device::InternetReachability() != Reachability::NotReachable;
}

void RateMeModule::SetInterval(float seconds) {
    state->time_interval = seconds;
}

bool& RateMeModule::positive() {
    return state->positive;
}

Language RateMeModule::GetLang() {
    const auto& known = state->localised_data;
    Language language = Languages::GetLanguage();
    if (!known.contains(language) && (language == Language::Ukrainian || language == Language::Belarusian)) {
        language = Language::Russian;
    }
    // Ukrainian and Belarusian try Russian first; a language still unknown falls to English, which
    // may itself have no entry, and DataFor then gives empty data.
    return known.contains(language) ? language : Language::English;
}

std::string RateMeModule::GetLocalisedText() {
    return state->DataFor(GetLang()).txt;
}

Ref<AudioClip> RateMeModule::GetLocalisedAudio() {
    const auto clip = state->DataFor(GetLang()).audio;
    // A language may have a text but no clip, so the sound falls back to English on its own.
    return clip ? clip : state->DataFor(Language::English).audio;
}

std::map<Language, LocalisedData> RateMeModule::ParseTexts(std::string lines) {
    std::ranges::replace(lines, '\r', '\n');
    std::map<Language, LocalisedData> texts;
    for (const std::string& line : Split(lines, '\n')) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (const auto language = ParseEnum<Language>(line.substr(0, colon))) {
            // Only the first colon divides, so "English:Rate: now" gives "Rate: now". A later line
            // for the same language replaces the text.
            texts[*language].txt = line.substr(colon + 1);
        }
    }
    return texts;
}

void RateMeModule::PlaySound(bool play) {
    if (!play) {
        state->playing_sound.Stop();
    } else if (const auto clip = GetLocalisedAudio()) {
        state->playing_sound = AudioControllerBase::Play(clip).LikeVoice().Start();
    }
}

void RateMeModule::OnStarClicked(bool isPositive, float /*x*/) {
    state->positive = isPositive;
    if (!isPositive) return;
    // Another good star starts the wait afresh. OnRateClicked reads `positive` when it runs, so
    // the last star decides.
    state->d_rate.Stop();
    state->d_rate = DelayedCallHandler::DelayedCallScaled(&OnRateClicked, SecondsBeforeRating);
}

void RateMeModule::OnRateClicked() {
    // The button may be pressed while a star's delay still runs; without this the answer would
    // count twice.
    state->d_rate.Stop();
    if (state->positive) {
        SetVal(positive_var, ++state->positive_val);
        RateApplication();
    } else {
        // Pressing rate with no star chosen also lands here, as ShowDialogue cleared `positive` on
        // opening.
        SetVal(negative_var, ++state->negative_val);
    }
    ShowDialogue(false, false, true);
    AnnounceClosing();
}

void RateMeModule::OnClosed() {
    // A good star that a bad one has since replaced would otherwise still answer, on top of the closing.
    state->d_rate.Stop();
    if (state->positive) {
        OnRateClicked();
    } else {
        SetVal(closed_var, ++state->closed_val);
        ShowDialogue(false, false, true);
    }
    AnnounceClosing();
}

void RateMeModule::Unsubscribe() {
    static_cast<void>(*state);  // a later first use would subscribe again
    RateButtonScript::OnRateClicked -= &OnRateClicked;
    CloseButton::OnClose -= &OnClosed;
    StarScript::OnStarClicked -= &OnStarClicked;
}

void RateMeModule::RateApplication() {
    if (!HasStore()) return;
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (link.size() < 2) return Log::Error("RateMeDialogue: package_name is empty");
    Log::Info("RateMeDialogue: open URL={}", link);
    Device::OpenUrl(link);
}

void RateMeModule::SetVal(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    NextFrameCall::SavePrefs();
}

bool RataMeBaseOffer::IsEmpty() {
    return !HasStore() || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    // CanShow is not asked here, and OnShow forces the dialogue, so ShowDialogue's own test of
    // connection and pause does not apply to offers.
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    RateMeModule::OnCloseDialogue += {this, &RataMeBaseOffer::OnCloseDialog};
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog() {
    // Removed first, so a repeated announcement cannot complete the offer twice.
    RateMeModule::OnCloseDialogue -= {this, &RataMeBaseOffer::OnCloseDialog};
    OnComplete();
}

bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    const int day = GameSettings::DayCount().Value();
    // The saved limits still apply through the base class, so a good rating on day 2 rules out day
    // 5.
    return (day == 2 || day == 5) && Prefs().GetInt("AllowPurchaseAndRateMe") == 1 &&
           RataMeBaseOffer::CanBeShown(current_scene);
}

}  // namespace RateMePlugin
