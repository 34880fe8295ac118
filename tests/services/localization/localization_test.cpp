#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "services/localization/loadable_lang_text.h"
#include "services/localization/localization_manager.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace {

using namespace KUZ::Localization;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes the language from the name of the folder that holds the sound file, so it tells which
// recording was really chosen, not which language is set.
std::string LanguageOfVoice() {
    return LocalizationManager::GetSound("po-1")->File().parent_path().filename();
}

TEST(Localization, SwitchingChangesTextsAndVoiceAndIsRemembered) {
    const support::TempFolder folder;
    {
        // The first game lives in its own block so that it is gone before the second opens the
        // same data folder, which is what makes this a test of a restart.
        support::Game game({.dataFolder = folder.Path()});
        EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
        EXPECT_EQ(LanguageOfVoice(), "English");

        std::vector<std::string> shown;
        // Reads the text inside the callback to prove that the new table is already in place when
        // listeners are told.
        Languages::OnLangChange += Unowned([&] { shown.push_back(LocalizationManager::GetString("play_btn")); });
        // Neither setting the current language nor asking for one the project lacks notifies
        // anybody; the latter logs an error. Only the third call adds to the list.
        Languages::SetLanguage(Language::English);
        Languages::SetLanguage(Language::Thai);
        Languages::SetLanguage(Languages::GetNextLanguage());
        EXPECT_THAT(shown, ElementsAre("Играть"));
        EXPECT_EQ(LanguageOfVoice(), "Russian");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("not available for project Thai")));
    }
    support::Game game({.dataFolder = folder.Path()});
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
    EXPECT_EQ(LanguageOfVoice(), "Russian");

    EXPECT_EQ(LocalizationManager::GetString("absent"), "####");
    // A missing key gives the same mark even when an empty fallback is passed, and the two lookups
    // leave a single error.
    EXPECT_EQ(LocalizationManager::GetString("absent", ""), "####");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Text with key 'absent'")));
}

TEST(Languages, KnowTheBuiltInFilesAndTheDeviceLanguageAndDropAListenerThatLeft) {
    support::Game game({.settings = "localized_local_storage: [Russian, English]"});
    // The index is the position in the configured list, counted from 0, so English comes out as 1.
    EXPECT_EQ(Languages::IndexOfLocalStorage(Language::English), 1);
    EXPECT_TRUE(Languages::IsLocalStorage(Language::Russian));
    EXPECT_FALSE(Languages::IsLocalStorage(Language::German));
    EXPECT_FALSE(Languages::IsLocalStorage(Language::None));

    for (const auto& [device, muslim] :
         {std::pair(SystemLanguage::Turkish, true), std::pair(SystemLanguage::Arabic, true),
          std::pair(SystemLanguage::Indonesian, true), std::pair(SystemLanguage::Hebrew, false),
          std::pair(SystemLanguage::Russian, false)}) {
        Device::Facts().language = device;
        EXPECT_EQ(Languages::IsMuslim(), muslim) << EnumName(device);
    }

    std::vector<Language> heard;
    const Callback<Language> listener = Unowned([&](Language lang) { heard.push_back(lang); });
    Languages::OnLangChange += listener;
    Languages::SetLanguage(Language::Russian);
    // The callback is kept in a variable because removal must present the same one that was added.
    // The next switch does change the language, but it is no longer heard.
    Languages::OnLangChange -= listener;
    Languages::SetLanguage(Language::English);
    EXPECT_THAT(heard, ElementsAre(Language::Russian));
    EXPECT_EQ(Languages::GetLanguageName(), "English");
}

TEST(Localization, EveryOfferedLanguageHasTheSameTexts) {
    support::Game game;
    // Collects the keys of the table loaded at the moment of the call. A set ignores order and
    // repeats, so only a missing or extra key makes two languages differ, not the wording.
    const auto keys = [] {
        std::set<std::string> all;
        for (const auto& entry : LocalizationManager::localization_text().value().data) all.insert(entry.key);
        return all;
    };
    const auto english = keys();
    for (const Language lang : Languages::available_languages()) {
        Languages::SetLanguage(lang);
        // Makes sure the keys compared next belong to the requested language and not to a table
        // left from another one.
        EXPECT_EQ(LocalizationManager::loaded_text_lang(), lang);
        EXPECT_EQ(keys(), english);
    }
}

TEST(Localization, DetectionPrefersTheStoredChoiceThenTheNearestOfferedLanguage) {
    support::Bench bench;
    // Works within a single bench only because detection does not store its result: a stored
    // Russian would otherwise also be returned for Catalan.
    for (const auto& [system, detected] : {std::pair{SystemLanguage::Russian, Language::Russian},
                                           {SystemLanguage::Ukrainian, Language::Russian},
                                           {SystemLanguage::Catalan, Language::English},
                                           {SystemLanguage::Unknown, Language::English}}) {
        Device::Facts().language = system;
        EXPECT_EQ(Languages::DetectLanguage(), detected) << EnumName(system);
    }
    // The stored number 14 reads as French and wins, although the device language is still
    // Unknown, which by itself gives English.
    Prefs().SetInt("CurrentLanguage", 14);
    EXPECT_EQ(Languages::DetectLanguage(), Language::French);
}

TEST(LocalizationText, ReadsEachFormat) {
    struct Case {
        TextFormat format;
        const char* content;
        const char* text;
    };
    // With a repeated JSON key the first text wins, and XML entities are decoded. In the
    // comma-separated format the column is found by the language name in the header, a row with an
    // empty key is skipped, quotes protect a comma, a trailing backslash is removed, and 007 comes
    // out as the number 7. A row without a cell for the language, or a header without rows, yields
    // no table.
    for (const auto& [format, content, text] : std::vector<Case>{
             {TextFormat::JsonSingleRoot, R"({"data":[{"key":"k","text":"one"},{"key":"k","text":"two"}]})", "one"},
             {TextFormat::XmlSeveralRoot,
              "<LocalizationText><data><LocalTextData><key>k</key><text>a &amp; b</text></LocalTextData></data>"
              "</LocalizationText>",
              "a & b"},
             {TextFormat::XmlSingleRoot, "<Other/>", "rejected"},
             {TextFormat::Obsolete, "Keys,Russian,English\r\n,skipped\nk,x,\"a, b\\\"", "a, b"},
             {TextFormat::Obsolete, "Keys,English\nk,007\n", "7"},
             {TextFormat::Obsolete, "Keys,English\nk", "rejected"},
             {TextFormat::Obsolete, "Keys,English", "rejected"},
         }) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        EXPECT_EQ(table ? (*table)["k"] : "rejected", text) << content;
    }
}

TEST(LoadableLangText, DownloadsOnceAndTakesNoBrokenTable) {
    support::Game game;
    const std::string good = R"({"data":[{"key":"k","text":"fetched"}]})";
    HttpResponse answer;
    std::vector<std::string> asked;
    Http::UseStandIn([&](const HttpRequest& request) {
        asked.push_back(request.url);
        return answer;
    });
    // Sets the next answer, runs one load and returns what the callback reported. Results are
    // appended, so a callback that came twice would show as doubled text. They are captured by
    // reference, hence the load has to finish within the 0.2 s before this returns.
    const auto load = [&](HttpResponse next) {
        answer = std::move(next);
        std::string results;
        const auto onDone = [&](const auto& table, bool, Language) { results += table ? table->Get("k") : "failed"; };
        std::make_shared<LoadableLangText>(KUZ::PathInfo("https://texts.test/Text", ""), TextFormat::JsonSingleRoot,
                                           Unowned(onDone), Language::Russian)
            ->LoadAsync();
        game.RunFor(0.2);
        return results;
    };

    EXPECT_EQ(load({.status = 404, .error = "not found"}), "failed");
    EXPECT_EQ(load({200, "{broken"}), "failed");
    EXPECT_EQ(load({200, good}), "fetched");
    // Served from the cache: the offline answer is never requested, which is why only three
    // requests are counted after four loads. The broken second download was not cached, since the
    // third load had to ask again.
    EXPECT_EQ(load({.error = "offline"}), "fetched");
    EXPECT_EQ(asked, std::vector<std::string>(3, "https://texts.test/Textrussian.json"));

    // Spoils the cached copy to show that an unreadable cache leads to a new download instead of a
    // failure.
    WriteFile(LoadableLangText::GetCachePath("https://texts.test/Textrussian"), "{broken");
    EXPECT_EQ(load({200, good}), "fetched");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not read download"), HasSubstr("Read cache error")));
}

TEST(LoadableLangText, ALanguageWithoutTextsFallsBackOnTheMainOneAndSaysSo) {
    // French is both offered and stored, so it stays the current language even though the texts
    // shown come from the English table.
    support::Game game({.settings = "available_languages: [French, English]", .stored = {{"CurrentLanguage", "14"}}});
    EXPECT_EQ(Languages::GetLanguage(), Language::French);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    EXPECT_THAT(game.Told(), ElementsAre(HasSubstr("no text table LanguageText/Textfrench.json")));
}

// A table that is no table names itself, rather than leaving the first missing text to be blamed.
TEST(LoadableLangText, ATableThatIsNoTableSaysWhichItIs) {
    support::Game game;
    const auto onDone = [](const auto&, bool, Language) {};
    // Three ways to be wrong: invalid JSON, data that is not a list, and a root that is not an
    // object.
    for (const char* content : {"{broken", R"({"data": 7})", "[]"}) {
        SCOPED_TRACE(content);
        WriteFile(LoadableLangText::GetCachePath("https://texts.test/Textrussian"), content);
        std::make_shared<LoadableLangText>(KUZ::PathInfo("https://texts.test/Text", ""), TextFormat::JsonSingleRoot,
                                           Unowned(onDone), Language::Russian)
            ->LoadAsync();
        game.RunFor(0.2);
        // TakeErrors empties the list, so every content has to produce its own message. Contains
        // leaves room for further errors from the same load.
        EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Read cache error")));
    }
}

}  // namespace
