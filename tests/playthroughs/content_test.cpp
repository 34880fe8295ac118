#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "ads_devtools/rate_me/rate_me_module.h"
#include "delivery/helpers/interface_helpers.h"
#include "engine/animation/ease.h"
#include "engine/animation/player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "services/localization/localization_text.h"
#include "services/platform/settings.h"
#include "services/ui/language_widgets.h"
#include "services/ui/menus.h"
#include "space/dress_up/entity_player.h"
#include "space/levels/tube_puzzle_controller.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    return fs::canonical(FindAssetFolder({}) + "/content");
}

/// The first group of every match in the game's sources, scenes and templates.
std::set<std::string> NamedInSources(const std::string& pattern, bool mayBeNone = false) {
    const std::regex expression(pattern);
    const fs::path content = ContentFolder();
    std::set<std::string> names;
    for (const fs::path& folder : {content.parent_path() / "src", content / "scenes", content / "resources"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h" && extension != ".yaml" && extension != ".anim") continue;
            const std::string text = ReadWholeFile(entry.path()).value();
            for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
                names.insert(match->str(1));
            }
        }
    }
    if (!mayBeNone) EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

/// A field of a component as its description gives it.
template <class T>
T FieldOf(const Component& component, std::string_view name) {
    const auto* field = component.Type().schema.FindField(name);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", component.Type().name, name));
    return std::any_cast<T>(field->Get(&component));
}

/// Text keys, each with the places that name it.
using TextKeys = std::map<std::string, std::set<std::string>>;

/// The keys that the components on these objects hand to the text table.
void AddTextKeys(const std::vector<Ref<SceneObject>>& objects, const std::string& where, TextKeys& keys) {
    const auto add = [&](const std::string& key, const SceneObject& object) {
        keys[key].insert(fmt::format("{} \"{}\"", where, object.Path()));
    };
    for (const auto& object : objects) {
        for (const auto& label : object->GetAll<KUZ::LanguageTextKey>()) add(label->text_key, *object);
        for (const auto& menu : object->GetAll<KUZ::QuitMenu>()) add(menu->localizationKey, *object);
        for (const auto& phrase : object->GetAll<GameHelpers::TextTranslator>()) add(phrase->phraseKey, *object);
    }
}

/// Every key of every table under LanguageText, by the table's file name.
std::map<std::string, std::set<std::string>> TextTables() {
    std::map<std::string, std::set<std::string>> tables;
    for (const auto& entry : fs::directory_iterator(ContentFolder() / "resources/LanguageText")) {
        const auto text = KUZ::Localization::LocalizationText::TryParse(
            ReadWholeFile(entry.path()).value(), KUZ::KUZSettings::settings().locale_text_format);
        EXPECT_TRUE(text) << entry.path().filename() << " cannot be read as the settings' text format";
        auto& keys = tables[entry.path().filename()];
        if (text) {
            for (const auto& line : text->data) keys.insert(line.key);
        }
    }
    EXPECT_FALSE(tables.empty());
    return tables;
}

void ExpectEveryTableHas(const TextKeys& keys) {
    for (const auto& [table, present] : TextTables()) {
        for (const auto& [key, places] : keys) {
            EXPECT_TRUE(present.contains(key)) << "the text \"" << key << "\" is missing from " << table
                                               << "; it is named by " << testing::PrintToString(places);
        }
    }
}

std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ContentFolder() / "scenes")) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool HasSound(const std::string& folder, const std::string& name) {
    return Resources::FindFile(fmt::format("Sounds/{}/{}", folder, name), ".ogg").has_value();
}

// A template that other content builds on may need its surroundings, and is loaded with them, here or in a scene.
void LoadEveryTemplate() {
    auto others = NamedInSources(R"(template: ([\w/]+))");
    others.insert({"ProjectSettings", "Space/Levels"});
    for (const std::string& path : Resources::List("", ".yaml")) {
        const bool isShipped = Resources::FindFile(path, ".yaml")->find("tests/content") == std::string::npos;
        if (isShipped && !others.contains(path)) EXPECT_NO_THROW(LoadTemplate(path)) << path;
    }
}

TEST(Content, EveryTemplateLoads) {
    support::Game game;
    LoadEveryTemplate();
}

TEST(Content, EveryVoiceLineThatIsNamedExistsInBothLanguages) {
    support::Game game;
    for (const std::string& line : NamedInSources(R"(\b((?:uv-zq|zq|po|pm|n)-\d+)\b)")) {
        EXPECT_TRUE(HasSound("MultiLanguage/English", line) && HasSound("MultiLanguage/Russian", line)) << line;
    }
}

TEST(Content, EverySoundAndTemplateThatTheCodeNamesExists) {
    support::Game game;
    for (const std::string& sound :
         NamedInSources(R"re((?:PlaySound|PlayMusic|StopSound|Player::Play)\("([^"]+)"[,)])re")) {
        EXPECT_TRUE(HasSound("NonLanguage", sound) || HasSound("MultiLanguage/English", sound)) << sound;
    }
    for (const std::string& path : NamedInSources(R"re("(Prefabs/[\w/]+\w)")re")) {
        EXPECT_TRUE(TryLoadTemplate(path) || !Resources::List(path, ".yaml").empty()) << path;
    }
}

// The keys that the code gives the table itself; those that scenes and templates give are checked where they load.
TEST(Content, EveryTextThatTheCodeNamesIsInEveryTable) {
    support::Game game;
    TextKeys keys;
    for (const auto& alias : EnumEntries<KUZ::LanguageText::AliasNames>()) {
        keys[std::string(alias.name)].insert("an alias of LanguageText");
    }
    for (const std::string& key : NamedInSources(R"re(GetString\("([^"]+)"[,)])re", true)) {
        keys[key].insert("the code");
    }
    ExpectEveryTableHas(keys);
}

TEST(Content, EveryTextThatATemplateNamesIsInEveryTable) {
    support::Game game;
    LoadEveryTemplate();
    TextKeys keys;
    AddTextKeys(AllTemplateObjects(), "a template's", keys);
    ExpectEveryTableHas(keys);
}

class SceneTexts : public testing::TestWithParam<std::string> {};

TEST_P(SceneTexts, NamesOnlyTextsThatEveryTableHas) {
    support::Game game({.scene = GetParam()});
    TextKeys keys;
    AddTextKeys(AllObjects(true), "the scene " + GetParam() + ", at", keys);
    ExpectEveryTableHas(keys);
}

INSTANTIATE_TEST_SUITE_P(Content, SceneTexts, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

// A loop that ends elsewhere than it began jumps at every lap; only a steady roll, two keys joined linearly, may wrap.
class SceneLoops : public testing::TestWithParam<std::string> {};

TEST_P(SceneLoops, EndWhereTheyBegin) {
    support::Game game({.scene = GetParam()});
    for (const auto& player : FindComponents<ClipDriver>(true)) {
        const ClipSet& clips = player->Clips();
        for (const AnimationClip& clip : clips.clips) {
            if (!clip.loop) continue;
            for (const Curve& curve : clip.curves) {
                const bool rolls = curve.keys.size() == 2 && curve.keys.back().ease == Ease::Linear;
                if (curve.stepped || rolls) continue;
                const CurveValue start = curve.At(0), end = curve.At(clip.length);
                for (std::size_t i = 0; i < start.size(); ++i) {
                    EXPECT_NEAR(start[i], end[i], 0.01f)
                        << player->Owner().Path() << ": " << clip.name << " " << clips.channels[curve.channel].name;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, SceneLoops, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

// Each item is worn in pictures of its own set, drawn for each character that it fits.
TEST(Content, EveryItemOfTheDressUpHasItsPicturesForEveryoneThatItFits) {
    support::Game game({.scene = "DressUp"});
    const auto items = FindComponents<Entity>(true);
    ASSERT_FALSE(items.empty());
    for (const auto& player : FindComponents<EntityPlayer>(true)) {
        for (const auto& item : items) {
            if (!item->Fits(player->playerType)) continue;
            player->PlaceCorrectEntityWithoutSave(Instantiate(item->Owner())->Get<Entity>());
            EXPECT_THAT(game.TakeErrors(), testing::IsEmpty())
                << item->Owner().name << " (set " << item->set << ") on " << EnumName(player->playerType);
        }
    }
}

TEST(Content, EveryPieceOfThePipePuzzleHasALitTwin) {
    support::Game game({.scene = "PipePuzzle"});
    const auto puzzle = FindComponent<TubePuzzleController>(true);
    ASSERT_TRUE(puzzle);
    std::vector<Picture> pieces = FieldOf<std::vector<Picture>>(*puzzle, "tubesSprites");
    std::ranges::copy(FieldOf<std::vector<Picture>>(*puzzle, "electricCabelSprites"), std::back_inserter(pieces));
    for (const char* end : {"exitTtubePrefab", "exitElectricPrefab"}) {
        pieces.push_back(FieldOf<Ref<SceneObject>>(*puzzle, end)->Get<Sprite>()->picture);
    }
    for (const Picture& piece : pieces) {
        TubePuzzleController::LitPicture(piece);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "the lit twin of " << piece->name;
    }
}

TEST(Content, TheRatingDialogueHasATextAndAVoiceInEveryOfferedLanguage) {
    using KUZ::Localization::Languages;
    support::Game game;
    for (const auto lang : Languages::available_languages()) {
        Languages::SetLanguage(lang);
        const std::string name = EnumName(lang);
        EXPECT_EQ(RateMePlugin::RateMeModule::GetLang(), lang) << "the rating dialogue knows nothing in " << name;
        EXPECT_FALSE(RateMePlugin::RateMeModule::GetLocalisedText().empty()) << "no rating text in " << name;
        const auto voice = RateMePlugin::RateMeModule::GetLocalisedAudio();
        EXPECT_TRUE(voice && voice->Name().ends_with("_" + name)) << "no rating voice in " << name;
    }
}

TEST(Content, EveryClipIsAsLongAsItsDecoderSays) {
    support::Game game;
    for (const std::string& path : Resources::List("Sounds", ".ogg")) {
        const SoundFormat peeked = AudioClip::Load(path)->Format();
        const SoundFormat decoded = SoundFile(*Resources::FindFile(path, ".ogg")).Format();
        EXPECT_EQ(std::tie(peeked.channels, peeked.sampleRate, peeked.frames),
                  std::tie(decoded.channels, decoded.sampleRate, decoded.frames))
            << path;
    }
}

}  // namespace
