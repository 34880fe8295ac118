// The sounds and texts of the current language.
#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/script.h"
#include "services/core/safe_event.h"
#include "services/localization/languages.h"
#include "services/localization/localization_text.h"

namespace KUZ::Localization {

/// Clips by name, in any letter case: those of one language, and those that all languages share.
class LocalizationStorage {
public:
    using SoundTable = std::map<std::string, Ref<AudioClip>>;

    static inline StaticSafeEvent<Language> OnLanguageLoaded;

    virtual ~LocalizationStorage() = default;

    /// Makes the detected language ready.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }
    virtual bool TryGetSoundLang(std::string_view name, Ref<AudioClip>& clip) const;
    /// A game with no shared sounds at all is silent by design, so an empty table answers true with no clip.
    virtual bool TryGetSoundNonLang(std::string_view name, Ref<AudioClip>& clip) const;

    static void AddSound(Ref<AudioClip> clip, SoundTable& table);

    SoundTable language_sounds;
    SoundTable nonlanguage_sounds;

protected:
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

/// The sounds that come with the game.
class LocalizationResources final : public LocalizationStorage {
public:
    static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

    LocalizationResources();

    /// Whether a sound of that name comes with the game, shared or in every one of `languages`; a game with no shared
    /// sounds at all has every one, as the tables answer.
    static bool HasSound(std::string_view name, const std::vector<Language>& languages);

    void InitLanguage() override { InitLanguageSounds(Languages::DetectLanguage()); }
    void InitLanguage(Language required_lang) override;
    void InitLanguageSounds(Language required_lang);
};

class LocalizationManager {
public:
    static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target = Language::None);
    static void SetLanguage(Language lang);
    static Language GetLanguage();
    /// Raised when a language's sounds are ready. Texts that are downloaded arrive later.
    static inline auto& OnLanguageLoaded = LocalizationStorage::OnLanguageLoaded;

    /// The language's own sound wins over a shared one. A name that neither has is logged as an error.
    static Ref<AudioClip> GetSound(std::string_view name);
    static void AddSound(Ref<AudioClip> clip, bool multilanguage);

    static std::string GetString(std::string_view key, std::string_view defValue = LocalizationText::empty);
    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(const std::optional<LocalizationText>& result, bool successfully, Language lang);
    static std::string FileExtension(TextFormat format);

    static const std::optional<LocalizationText>& localization_text();
    static Language loaded_text_lang();
    /// Null until initialised.
    static LocalizationStorage* storage();
};

struct InitLocalization {
    /// Runs after the first scene has loaded.
    static void Init();
};

}  // namespace KUZ::Localization

using KUZ::Localization::LocalizationManager;
