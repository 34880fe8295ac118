/*
 * Checks when the rating question is asked, how a series of taps is counted, and how its panel
 * gets along with the banner. Answers are kept as three counts in the preferences, and these both
 * record the outcome and decide whether the question may come again. The tests store counts
 * beforehand or tap through the scene, then read the counts back.
 */
#include "ads_devtools/rate_me/rate_me_module.h"
#include "engine/application.h"
#include "engine/ui/graphic.h"
#include "framework/state/game_settings.h"
#include "phone.h"

namespace {

using namespace KUZ;
using namespace RateMePlugin;
using playtest::Tap;

// The names are taken by value so that the coroutine owns them while it is suspended. Each control
// is looked up when its turn comes, not in advance.
Routine TapInTurn(std::vector<std::string> names) {
    for (const std::string& name : names) co_await Tap(Find(name));
}

/// The good, bad and closed counts in the store.
std::array<int, 3> Answers() {
    return {Prefs().GetInt(RateMeModule::positive_var), Prefs().GetInt(RateMeModule::negative_var),
            Prefs().GetInt(RateMeModule::closed_var)};
}

TEST(RateMe, AsksOnTwoMorningsWhileTheQuestionIsOpen) {
    struct Case {
        int day;
        std::pair<std::string, std::string> stored;
        bool asks;
    };
    // Days 2 and 5 ask, day 3 does not. Two closings or one bad answer still leave the question
    // open; a third closing, a second bad answer or a single good one ends it.
    const Case cases[] = {
        {2, {"RateMeModule:closed", "2"}, true},    {5, {"RateMeModule:negative", "1"}, true},
        {3, {"RateMeModule:closed", "0"}, false},   {2, {"AllowPurchaseAndRateMe", "0"}, false},
        {5, {"RateMeModule:negative", "2"}, false}, {5, {"RateMeModule:closed", "3"}, false},
        {5, {"RateMeModule:positive", "1"}, false},
    };
    for (const auto& [day, stored, asks] : cases) {
        support::Game game({.settings = "platform: android", .stored = {{"AllowPurchaseAndRateMe", "1"}, stored}});
        GameSettings::DayCount().SetValue(day);
        EXPECT_EQ(RateMeOffer().CanBeShown("CutScene3_TimeOfDay"), asks) << day << " " << stored.first;
    }
}

TEST(RateMe, CountsOneAnswerAndGoesOnToTheMorning) {
    struct Case {
        std::vector<std::string> taps;
        std::array<int, 3> answers;
    };
    // The last star chosen counts, and only once. Closing after Star5 keeps the good answer, but
    // closing after Star1 counts as closed. RateButton does nothing until a star is chosen.
    const Case cases[] = {
        {{"Star4"}, {1, 0, 0}},
        {{"Star5", "CloseButton"}, {1, 0, 0}},
        {{"RateButton", "Star2", "RateButton"}, {0, 1, 0}},
        {{"Star5", "Star1"}, {0, 1, 0}},
        {{"Star5", "Star1", "CloseButton"}, {0, 0, 1}},
        {{"CloseButton", "CloseButton"}, {0, 0, 1}},
    };
    for (const auto& [taps, answers] : cases) {
        SCOPED_TRACE(testing::PrintToString(taps));
        support::Phone game({.stored = {{"AllowPurchaseAndRateMe", "1"}}}, "interstitial_interval: 1000");
        int storeVisits = 0;
        Device::UrlOpened += Unowned([&] { ++storeVisits; });
        GameSettings::DayCount().SetValue(1);
        // The last time of day on day 1, so the cut scene leads into the morning of day 2, when
        // the question is due.
        GameSettings::CurTime().SetValue(EnumEntries<TimeOfDay>().back().value);
        game.Visit("CutScene3_TimeOfDay");
        ASSERT_TRUE(game.RunUntilScene("RateMeScene", 30));
        game.RunFor(1);
        game.Snap("rate_me");

        game.Play(TapInTurn(taps));
        game.Snap("rate_me_" + taps.back());
        EXPECT_TRUE(game.RunUntilScene("CutScene1_MorningAwake", 3));
        game.RunFor(2);
        EXPECT_EQ(Answers(), answers);
        // A good answer opens the store once and the others never do, so the visits equal the
        // first count.
        EXPECT_EQ(storeVisits, answers[0]);
    }
}

TEST(RateMe, ThePanelCoversTheBannerAndKeepsItsDistance) {
    support::Phone game;
    Languages::SetLanguage(Languages::Language::Russian);
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, false));
    game.RunFor(1);
    game.Snap("rate_me_panel");
    EXPECT_FALSE(Find("Banner"));
    EXPECT_TRUE(Find("Question")->Get<Label>()->text.starts_with("Нравится"));
    EXPECT_EQ(game.Traced("sound").back(), "rateme_Russian");

    game.Play(Tap(Find("CloseButton")));
    EXPECT_TRUE(Find("Banner"));
    // Refused right after closing, but allowed again a minute later.
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, false));
    EXPECT_TRUE(RateMeModule::CanShow(Time::Now() + 60));
}

TEST(RateMe, ReadsOneTextForEachLanguage) {
    // Any of the three line endings separates entries. The empty language, the unknown one and the
    // line without a colon are dropped. The split is at the first colon, so the German text keeps
    // its space and its second colon, and the later English line replaces the earlier.
    auto texts = RateMeModule::ParseTexts("English:old\r\n:none\rElvish:no\nGerman: Frage: gut?\nRussian\nEnglish:new");
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[Languages::Language::English].txt, "new");
    EXPECT_EQ(texts[Languages::Language::German].txt, " Frage: gut?");
}

}  // namespace
