#include <filesystem>
#include <regex>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "support/game.h"

namespace {

namespace fs = std::filesystem;

/// The first group of every match in the game's sources, scenes and templates.
std::set<std::string> NamedInSources(const std::string& pattern) {
    const std::regex expression(pattern);
    const fs::path content = fs::canonical(FindAssetFolder({}) + "/content");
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
    EXPECT_FALSE(names.empty()) << pattern;
    return names;
}

bool HasSound(const std::string& folder, const std::string& name) {
    return Resources::FindFile(fmt::format("Sounds/{}/{}", folder, name), ".ogg").has_value();
}

// A template that other content builds on may need its surroundings, and is loaded with them, here or in a scene.
TEST(Content, EveryTemplateLoads) {
    support::Game game;
    auto others = NamedInSources(R"(template: ([\w/]+))");
    others.insert({"ProjectSettings", "Space/Levels"});
    for (const std::string& path : Resources::List("", ".yaml")) {
        const bool isShipped = Resources::FindFile(path, ".yaml")->find("tests/content") == std::string::npos;
        if (isShipped && !others.contains(path)) EXPECT_NO_THROW(LoadTemplate(path)) << path;
    }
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
