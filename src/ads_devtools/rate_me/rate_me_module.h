// Asks for a rating until it has one good answer, two bad ones or three refusals, and remembers them.
#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "services/localization/languages.h"
#include "services/scenes/scene_offer.h"

namespace RateMePlugin {

struct LocalisedData {
    std::string ToString() const;

    Ref<AudioClip> audio;
    std::string txt;
};

class RateMeModule {
public:
    static constexpr std::string_view closed_var = "RateMeModule:closed";
    static constexpr std::string_view negative_var = "RateMeModule:negative";
    static constexpr std::string_view positive_var = "RateMeModule:positive";
    static constexpr int negative_limit = 2;
    static constexpr int closed_limit = 3;
    static constexpr std::string_view clip_prefix = "rateme";

    /// With `load_scene` the dialogue's own scene shows it; otherwise a panel over the current one does.
    /// `forse` shows it whatever `CanShow` says.
    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    static void ActivatePanel(bool show);
    static bool IsVisible();
    /// Whether the question is still open.
    static bool IsValidEvaluation();
    static bool CanShow(double time);
    static bool IsOnline();
    /// The pause after the dialogue, for shows that are not forced.
    static void SetInterval(float seconds);
    static void SetIntervalNotScene(float seconds) { SetInterval(seconds); }

    /// The answer so far in the open dialogue.
    static bool& positive();
    /// Tells whether the answer was a good one.
    static inline StaticEvent<bool> OnCloseDialogue;

    /// The nearest language that the dialogue has.
    static Languages::Language GetLang();
    static std::string GetLocalisedText();
    static Ref<AudioClip> GetLocalisedAudio();
    /// Reads lines such as "English:Do you like it?".
    static std::map<Languages::Language, LocalisedData> ParseTexts(std::string lines);
    static void PlaySound(bool play);
    static void InitializeAudio() {}

    /// What the module hears of the dialogue's components, from its first use until `Unsubscribe`.
    static void OnStarClicked(bool isPositive, float x);
    static void OnRateClicked();
    static void OnClosed();
    static void Unsubscribe();

    static void RateApplication();
    static void SetVal(std::string_view key, int value);
};

/// Takes the player to the dialogue's scene between two others.
class RataMeBaseOffer : public KUZ::SceneOfferBase, public Object {
public:
    int priority() const override { return 50; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    KUZ::OfferReply OnShow(const std::string& current_scene) override;

    virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

private:
    void OnCloseDialog();
};

/// Asks on the mornings of the second and the fifth day.
class RateMeOffer final : public RataMeBaseOffer {
public:
    KUZ::SceneNames ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override { return "RateMeScene"; }
    bool CanBeShown(const std::string& current_scene) override;

private:
    KUZ::SceneNames rate_me_after_end = {"CutScene3_TimeOfDay"};
};

}  // namespace RateMePlugin
