/*
 * Checks that the names used in code, scenes and templates lead to content that exists: sounds,
 * texts, templates and pictures. Names come from two sides: regular expressions run over the
 * source text, and the descriptions of components read from loaded objects. Both are gathered into
 * maps from a name to the places that use it, so that a failure can say where to look. The scene
 * checks are repeated for each folder under `scenes`; other tests try out the dress-up items, the
 * pipe pieces, the rating dialogue and the sound lengths.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "ads_devtools/rate_me/rate_me_module.h"
#include "counter/shared/keypad.h"
#include "delivery/helpers/interface_helpers.h"
#include "engine/animation/ease.h"
#include "engine/animation/player.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_event.h"
#include "framework/characters/voice.h"
#include "framework/hints/hints.h"
#include "framework/scene/relays.h"
#include "services/localization/localization_text.h"
#include "services/platform/settings.h"
#include "services/ui/language_widgets.h"
#include "services/ui/menus.h"
#include "space/dress_up/entity_player.h"
#include "space/flight/rocket.h"
#include "space/levels/jigsaw_picture.h"
#include "space/levels/tube_puzzle_controller.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
    // The path is made canonical so that `parent_path()` gives the folder that also holds `src`. A
    // folder that does not exist throws here.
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
            // The iterator points into `text`, which therefore has to stay alive for the whole
            // loop.
            for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
                // The pattern needs a capture group: `template: ([\w/]+)` turns `template:
                // Space/Door` into `Space/Door`.
                names.insert(match->str(1));
            }
        }
    }
    // A pattern that finds nothing would leave the caller's loop empty and its test passing, so
    // that counts as a failure unless the caller allows it.
    if (!mayBeNone) EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

/// A field of a component as its description gives it.
template <class T>
T FieldOf(const Component& component, std::string_view name) {
    const auto* field = component.Type().schema.FindField(name);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", component.Type().name, name));
    // The cast needs the exact type of the field; any other `T` throws `std::bad_any_cast`.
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
        // Only these three kinds of component are asked. Another kind that holds a text key needs
        // a loop of its own here, or its keys go unchecked.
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
        // The entry is made before the text is tested, so an unreadable table stays in the map
        // with no keys and is then reported for each key as well.
        auto& keys = tables[entry.path().filename()];
        if (text) {
            for (const auto& line : text->data) keys.insert(line.key);
        }
    }
    // With no tables at all, the loops in `ExpectEveryTableHas` would check nothing.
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
    // A directory iterator promises no order; sorting keeps the order of the scene tests the same
    // from run to run.
    std::ranges::sort(names);
    return names;
}

bool HasSound(const std::string& folder, const std::string& name) {
    return Resources::FindFile(fmt::format("Sounds/{}/{}", folder, name), ".ogg").has_value();
}

/// A voice line is in every language; any other sound is shared by all.
bool SoundExists(const std::string& name) {
    return HasSound("NonLanguage", name) ||
           (HasSound("MultiLanguage/English", name) && HasSound("MultiLanguage/Russian", name));
}

/// Sound names, each with the places that name it.
using SoundNames = std::map<std::string, std::set<std::string>>;

void ExpectEverySoundExists(const SoundNames& sounds) {
    for (const auto& [sound, places] : sounds) {
        EXPECT_TRUE(SoundExists(sound)) << "there is no sound \"" << sound << "\"; it is named by "
                                        << testing::PrintToString(places);
    }
}

/// The text of the first argument of the call whose opening parenthesis is at `open`.
std::string_view FirstArgument(std::string_view text, std::size_t open) {
    // The parenthesis at `open` brings the depth to 1, and only a comma at that depth or the
    // bracket that returns it to 0 ends the argument. In `PlaySound(Pick({"a", "b"}), 1)` the
    // comma after "a" is at depth 3 and is passed over, so the result is `Pick({"a", "b"})`.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. Brackets and commas inside quotes are not counted.
            i += c == '\\' ? 1 : 0;
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ',' && depth == 1) || ((c == ')' || c == '}') && --depth == 0)) {
            // The view points into `text` and must not outlive it.
            return text.substr(open + 1, i - open - 1);
        }
    }
    // A call that is never closed gives an empty argument, in which no name is found.
    return {};
}

// The code's calls that take a sound's name first: the audio facade's and the few helpers that wrap it. The name
// may be written out, be one of a list or a choice of written names, or be a constant of the same file. Names made
// at run time are checked through the tables that they come from.
SoundNames SoundsNamedInTheCode() {
    const std::regex call(
        R"(\b(?:PlaySound|PlayMusic|StopSound|IsSoundPlaying|Player::Play|AudioController::Play|PlayEffect|PlayLooping|GoOutdoors)\()");
    // A written name stands alone: one that is joined to more is not the name, nor is a pause of a sequence.
    const std::regex literal(R"re("([^"{}|]+)"\s*(?:[,}:]|$))re");
    const std::regex identifier(R"(^\s*(\w+)\s*$)");
    SoundNames sounds;
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder().parent_path() / "src")) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string text = ReadWholeFile(entry.path()).value();
        const std::string where = fs::relative(entry.path(), ContentFolder().parent_path());
        for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
            // The pattern of the call ends with its parenthesis, so the last character of the
            // match is where the argument opens.
            std::string argument(FirstArgument(text, match->position() + match->length() - 1));
            if (std::smatch name; std::regex_match(argument, name, identifier)) {
                const std::regex constant("constexpr [^;=]*\\b" + name.str(1) + R"re(\s*=\s*("[^"]*"))re");
                // The captured value keeps its quotes, because the search for literals below looks
                // for them. For `PlaySound(Click)` and `constexpr const char* Click = "tap"` the
                // argument becomes `"tap"`. An identifier with no such constant stays as it is and
                // yields no name.
                if (std::smatch value; std::regex_search(text, value, constant)) argument = value.str(1);
            }
            // One argument may give several names: `loud ? "bang" : "tap"` gives both, while
            // `"step_" + number` gives none, as a plus follows the quote.
            for (std::sregex_iterator name(argument.begin(), argument.end(), literal); name != end; ++name) {
                sounds[name->str(1)].insert(where);
            }
        }
    }
    return sounds;
}

// Every binding of these objects' events, read through the components' descriptions.
template <class... Events>
std::vector<Binding> BindingsOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Binding> bindings;
    for (const auto& object : objects) {
        for (const auto& component : object->GetAll()) {
            for (const auto& field : component->Type().schema.Fields()) {
                const std::any value = field->Get(component.Get());
                // The pointer form of `any_cast` gives null for another type instead of throwing,
                // so each field is tried against every type in `Events` and adds bindings only
                // where one fits. An event type that the caller leaves out is passed over
                // silently.
                const auto add = [&]<class Event>(const Event* event) {
                    if (event) std::ranges::copy(event->bindings, std::back_inserter(bindings));
                };
                (add(std::any_cast<Events>(&value)), ...);
            }
        }
    }
    return bindings;
}

/// The sounds that the components on these objects play: authored calls, animation events, hints' phrases and
/// puzzles' own names.
void AddSounds(const std::vector<Ref<SceneObject>>& objects, const std::string& where, SoundNames& sounds) {
    const auto* playSound = TypeOf<PlaySoundAnim>().schema.FindMethod("PlaySound");
    for (const Binding& binding : BindingsOf<SceneEvent<>, SceneEvent<bool>, SceneEvent<float>, SceneEvent<std::string>,
                                             SceneEvent<Ref<SceneObject>>, SceneEvent<Ref<Collider>>>(objects)) {
        // Methods are compared by the address of their description, so a method of the same name
        // on another component does not count.
        if (binding.method == playSound) sounds[binding.argument.Text()].insert(where + " " + binding.argument.Where());
    }
    for (const auto& object : objects) {
        const auto at = fmt::format("{} \"{}\"", where, object->Path());
        for (const auto& player : object->GetAll<ClipDriver>()) {
            for (const AnimationClip& clip : player->Clips().clips) {
                for (const ClipEvent& event : clip.events) {
                    // Animation events may name the method alone or with its component in front;
                    // both forms play a sound.
                    if (event.name != "PlaySound" && event.name != "PlaySoundAnim.PlaySound") continue;
                    // An event without an argument is entered under an empty name instead of being
                    // skipped, so that the check still sees it.
                    sounds[event.argument ? event.argument.Text() : ""].insert(where + " " + event.place.Where());
                }
            }
        }
        for (const auto& hint : object->GetAll<Torvane::TalkPhraseHelp>()) {
            for (const auto& line : FieldOf<std::vector<std::string>>(*hint, "PhrasesToTalk")) sounds[line].insert(at);
        }
        // A puzzle takes its sound from the name of its object, so renaming the object calls for a
        // sound of the new name.
        if (object->Get<PuzzleController>()) sounds[object->name].insert(at + ", the puzzle's own name");
    }
}

// A template that other content builds on may need its surroundings, and is loaded with them, here or in a scene.
void LoadEveryTemplate() {
    auto others = NamedInSources(R"(template: ([\w/]+))");
    // These two are left out along with the templates that others build on.
    others.insert({"ProjectSettings", "Space/Levels"});
    for (const std::string& path : Resources::List("", ".yaml")) {
        // The resource list also includes templates of the tests themselves, which are told apart
        // by their path.
        const bool isShipped = Resources::FindFile(path, ".yaml")->find("tests/content") == std::string::npos;
        // A template that throws is reported with its path, and the loop goes on to the rest.
        if (isShipped && !others.contains(path)) EXPECT_NO_THROW(LoadTemplate(path)) << path;
    }
}

TEST(Content, EveryTemplateLoads) {
    support::Game game;
    LoadEveryTemplate();
}

TEST(Content, EveryVoiceLineThatIsNamedExistsInBothLanguages) {
    support::Game game;
    // Matches do not overlap and are taken from the left, so `uv-zq-3` is found whole and does not
    // also count as `zq-3`.
    for (const std::string& line : NamedInSources(R"(\b((?:uv-zq|zq|po|pm|n)-\d+)\b)")) {
        // `SoundExists` would be too lenient here, as it also accepts a file shared by all
        // languages.
        EXPECT_TRUE(HasSound("MultiLanguage/English", line) && HasSound("MultiLanguage/Russian", line)) << line;
    }
}

TEST(Content, EverySoundAndTemplateThatTheCodeNamesExists) {
    support::Game game;
    SoundNames sounds = SoundsNamedInTheCode();
    // These names reach the player through arrays, tables and settings, where the search for calls
    // does not see them, so they are added by hand.
    for (const std::string sound : PuzzleController::ConstructionSounds) sounds[sound].insert("a jigsaw's pieces");
    for (const std::string sound : RocketController::HitSounds) sounds[sound].insert("the rocket's knocks");
    for (const auto& [number, line] : Torvane::Common::ParcelNumber()) {
        sounds[line].insert(fmt::format("the parcel number {}", number));
    }
    sounds[KUZ::KUZSettings::settings().click_btn_sound].insert("the settings' button click");
    // A much smaller number would mean that the patterns no longer fit the way the code is
    // written.
    EXPECT_GT(sounds.size(), 50);
    ExpectEverySoundExists(sounds);
    EXPECT_FALSE(Keypad::LoadDialSounds().empty()) << "the keypads have no dial sounds";

    for (const std::string& path : NamedInSources(R"re("(Prefabs/[\w/]+\w)")re")) {
        // A path may name one template or a folder that holds some, and either will do.
        EXPECT_TRUE(TryLoadTemplate(path) || !Resources::List(path, ".yaml").empty()) << path;
    }
}

// The keys that the code gives the table itself; those that scenes and templates give are checked where they load.
TEST(Content, EveryTextThatTheCodeNamesIsInEveryTable) {
    support::Game game;
    TextKeys keys;
    for (const auto& alias : EnumEntries<KUZ::LanguageText::AliasNames>()) {
        // The name of the enum entry is itself the key in the table, so renaming an entry means
        // renaming the key in each language.
        keys[std::string(alias.name)].insert("an alias of LanguageText");
    }
    // Only a literal that is followed by a comma or the closing parenthesis counts; a key joined
    // from parts does not. It is no failure if there is none.
    for (const std::string& key : NamedInSources(R"re(GetString\("([^"]+)"[,)])re", true)) {
        keys[key].insert("the code");
    }
    ExpectEveryTableHas(keys);
}

TEST(Content, EveryTextThatATemplateNamesIsInEveryTable) {
    support::Game game;
    // The templates are loaded before their objects are asked for, since the keys are read from
    // the loaded components.
    LoadEveryTemplate();
    TextKeys keys;
    AddTextKeys(AllTemplateObjects(), "a template's", keys);
    ExpectEveryTableHas(keys);
}

TEST(Content, EverySoundThatATemplatePlaysExists) {
    support::Game game;
    LoadEveryTemplate();
    SoundNames sounds;
    AddSounds(AllTemplateObjects(), "a template's", sounds);
    ExpectEverySoundExists(sounds);
}

/// Each check below runs in every shipped scene.
class ShippedScene : public testing::TestWithParam<std::string> {
protected:
    /// Opens the scene. The start-up scene cannot be the first scene, so it is laid over an empty one.
    class Opened : public support::Game {
    public:
        // `IsStartUp` is static because it is called here before the object exists.
        explicit Opened(const std::string& scene) : Game({.scene = IsStartUp(scene) ? "Blank" : scene}) {
            if (!IsStartUp(scene)) return;
            Stage::Load(scene, LoadMode::Additive);
            // One frame passes before the scene that was added is looked up.
            Step();
            EXPECT_TRUE(Stage::FindScene(scene));
        }

    private:
        static bool IsStartUp(const std::string& scene) { return scene == "InitScene"; }
    };
};

TEST_P(ShippedScene, NamesOnlyTextsThatEveryTableHas) {
    Opened game(GetParam());
    TextKeys keys;
    AddTextKeys(AllObjects(true), "the scene " + GetParam() + ", at", keys);
    ExpectEveryTableHas(keys);
}

TEST_P(ShippedScene, PlaysOnlySoundsThatExist) {
    Opened game(GetParam());
    SoundNames sounds;
    AddSounds(AllObjects(true), "the scene " + GetParam() + ", at", sounds);
    // The templates that came in with the scene are checked in its surroundings, which covers
    // those that `LoadEveryTemplate` leaves out.
    AddSounds(AllTemplateObjects(), "a template of the scene " + GetParam() + ", at", sounds);
    ExpectEverySoundExists(sounds);
}

// A loop that ends elsewhere than it began jumps at every lap; only a steady roll, two keys joined linearly, may wrap.
TEST_P(ShippedScene, LoopsEndWhereTheyBegin) {
    Opened game(GetParam());
    for (const auto& player : FindComponents<ClipDriver>(true)) {
        const ClipSet& clips = player->Clips();
        for (const AnimationClip& clip : clips.clips) {
            if (!clip.loop) continue;
            for (const Curve& curve : clip.curves) {
                // A turn from 0 to 360 degrees with two keys and a linear end passes as a roll;
                // with a third key, its start and end have to agree.
                const bool rolls = curve.keys.size() == 2 && curve.keys.back().ease == Ease::Linear;
                if (curve.stepped || rolls) continue;
                // The end is taken at the length of the clip, where the lap starts again, and not
                // at the curve's own last key.
                const CurveValue start = curve.At(0), end = curve.At(clip.length);
                for (std::size_t i = 0; i < start.size(); ++i) {
                    // A start of 1 and an end of 1.005 pass; an end of 1.02 is reported with the
                    // object, the clip and the channel.
                    EXPECT_NEAR(start[i], end[i], 0.01f)
                        << player->Owner().Path() << ": " << clip.name << " " << clips.channels[curve.channel].name;
                }
            }
        }
    }
}

// The scene's name becomes part of the test's name, for which GoogleTest accepts only letters,
// digits and underscores, so the folders of scenes must keep to these.
INSTANTIATE_TEST_SUITE_P(Content, ShippedScene, testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

// Each item is worn in pictures of its own set, drawn for each character that it fits.
TEST(Content, EveryItemOfTheDressUpHasItsPicturesForEveryoneThatItFits) {
    support::Game game({.scene = "DressUp"});
    const auto items = FindComponents<Entity>(true);
    // Without any items the loops below would pass having checked nothing.
    ASSERT_FALSE(items.empty());
    for (const auto& player : FindComponents<EntityPlayer>(true)) {
        for (const auto& item : items) {
            if (!item->Fits(player->playerType)) continue;
            // A new copy is put on for each player and item, so the items being looped over stay
            // as they are. The errors are read after each one, so the message can name the pair at
            // fault.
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
    // The two end pieces are not in the lists of pictures; theirs come from the sprites of their
    // prefabs.
    for (const char* end : {"exitTtubePrefab", "exitElectricPrefab"}) {
        pieces.push_back(FieldOf<Ref<SceneObject>>(*puzzle, end)->Get<Sprite>()->picture);
    }
    for (const Picture& piece : pieces) {
        // The returned picture is not needed: a missing twin shows in the errors that the call
        // leaves.
        TubePuzzleController::LitPicture(piece);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "the lit twin of " << piece->name;
    }
}

TEST(Content, TheRatingDialogueHasATextAndAVoiceInEveryOfferedLanguage) {
    using KUZ::Localization::Languages;
    support::Game game;
    for (const auto lang : Languages::available_languages()) {
        // The language is switched first, because the module's functions take no language and
        // answer for the current one.
        Languages::SetLanguage(lang);
        const std::string name = EnumName(lang);
        // Getting the same language back shows that the dialogue did not fall back to another one.
        EXPECT_EQ(RateMePlugin::RateMeModule::GetLang(), lang) << "the rating dialogue knows nothing in " << name;
        EXPECT_FALSE(RateMePlugin::RateMeModule::GetLocalisedText().empty()) << "no rating text in " << name;
        const auto voice = RateMePlugin::RateMeModule::GetLocalisedAudio();
        // The voice's name has to end with the language as its enum entry is written, such as
        // `_English`, so that a recording in another language does not pass.
        EXPECT_TRUE(voice && voice->Name().ends_with("_" + name)) << "no rating voice in " << name;
    }
}

TEST(Content, EveryClipIsAsLongAsItsDecoderSays) {
    support::Game game;
    for (const std::string& path : Resources::List("Sounds", ".ogg")) {
        // The format that the loaded clip states is compared with the one from opening the file
        // with `SoundFile`. The length follows from two of the numbers: 44100 frames at a rate of
        // 22050 last 2 seconds, so a wrong value in either gives a wrong length.
        const SoundFormat peeked = AudioClip::Load(path)->Format();
        const SoundFormat decoded = SoundFile(*Resources::FindFile(path, ".ogg")).Format();
        EXPECT_EQ(std::tie(peeked.channels, peeked.sampleRate, peeked.frames),
                  std::tie(decoded.channels, decoded.sampleRate, decoded.frames))
            << path;
    }
}

}  // namespace
