/*
 * Checks the links to the game's own store page and the reading of store pages for other
 * applications. The fixture runs a local HTTP server, names it as the store host in the game's
 * settings, and serves one canned reply per load. Each load then has to give exactly one answer,
 * either a filled record or nothing. Page texts are padded with spaces where the place of a match
 * in a long page matters.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "services/platform/const_settings.h"
#include "services/platform/store_pages.h"
#include "support/game.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace {

using namespace KUZ;
using enum RuntimePlatform;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ConstSettings, LinksFollowThePlatform) {
    support::Game game(
        {.settings = "store_hosts: {ios_store: 'https://ios.test', link_service: 'https://a{alias}.test'}"});
    Device::Facts().applicationId = "our.game";
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");

    Device::Facts().platform = Android;
    // The referrer is a single query value, so its own = and & are written as %3D and %26.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=our.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dkuz_referral");

    Device::Facts().platform = Ios;
    WriteFile(Device::CacheFolder() / "AppStoreInfo.json", "{broken");
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Read AppStore Info from Cache"), HasSubstr("is empty")));

    WriteFile(Device::CacheFolder() / "AppStoreInfo.json",
              ApplicationInfo{.trackId = "42", .bundleId = "our.game"}.ToJson().Dump());
    // The track id 42 from the cached record replaces {alias} in the configured host and also ends
    // the store path.
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "https://a42.test/?link=https://ios.test/app/apple-store/id42&ibi=42&isi=42&utm_source=OpenSelf"
              "&utm_medium=kuz_referral&efr=1");
}

TEST(ConstSettings, AVersionIsItsDigitsOrElseOne) {
    // The last text has the digits 4294967296, one more than a 32-bit unsigned number holds, so it
    // falls back to 1 as the empty text does. The first pair is spelt out to give the list its
    // type.
    for (const auto& [text, number] : {std::pair{"1.0.3", 103u}, {"v2.10", 210u}, {"", 1u}, {"4.294967296", 1u}}) {
        EXPECT_EQ(ConstSettings::GetVersionNumber(text), number) << text;
    }
}

class StorePagesTest : public testing::Test {
protected:
    // Resets the count, so it has to be called anew for each load. The callback keeps a reference
    // to the result, which must outlive the load.
    template <class T>
    Callback<const std::optional<T>&> Into(std::optional<T>& result) {
        answers = 0;
        return Unowned([&](const std::optional<T>& given) {
            result = given;
            ++answers;
        });
    }
    // Runs on a little after the first answer, so that a second one would be counted too.
    void AwaitOneAnswer() {
        game.RunUntil([&] { return answers > 0; }, 3600);
        game.RunFor(0.1);
        EXPECT_EQ(answers, 1);
    }

    std::optional<ApplicationInfo> LoadApplication(RuntimePlatform platform, support::HttpReply reply) {
        const bool ios = platform == Ios;
        server.Serve(ios ? "/se/lookup?id=7" : "/store/apps/details?id=7&hl=sv", std::move(reply));
        std::optional<ApplicationInfo> result;
        ApplicationInfoLoader loader(platform, Into(result));
        // Shows what becomes of a record filled in beforehand: an Android page leaves the bundle
        // id standing, while a lookup result replaces the whole record.
        loader.info = ApplicationInfo{.bundleId = "preset"};
        loader.LoadAppInfo(ios ? ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("7", SystemLanguage::Swedish)
                               : ApplicationInfoLoader::GetAndroidAppInfoURL("7", SystemLanguage::Swedish));
        AwaitOneAnswer();
        return result;
    }
    std::optional<std::string> LoadAccount(RuntimePlatform platform, std::string page) {
        server.Serve(platform == Ios ? "/us/developer/id7" : "/dev?id=7&hl=en", {.body = std::move(page)});
        std::optional<std::string> result;
        // The AccountInfo is a temporary that is gone before the wait begins, so the load has to
        // carry on without it.
        AccountInfo(platform, Into(result)).LoadMostImportantApp(platform == Ios ? "7" : "dev?id=7");
        AwaitOneAnswer();
        return result;
    }

    int answers = 0;
    // Declared before the game, whose settings need the server's address.
    support::HttpServer server;
    support::Game game{
        {.settings =
             fmt::format("store_hosts: {{android_store: '{0}', ios_store: '{0}', ios_lookup: '{0}'}}", server.Url())}};
};

std::string Repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST_F(StorePagesTest, AnAndroidPageFillsThePresetRecord) {
    const std::string page = R"(<p><img src="icon.png"><h1 itemprop="name"><b>Tavi&#39;s day</b>
        <a href="/store/apps/dev?id=5"><i data-screenshot-item-index="0" srcset="shot.png 2x">
        <meta itemprop="description" content=")" +
                             Repeated("я", 150) + R"("><p>Current Version</p><b>1.2.3</b>)";
    // The encoded apostrophe is dropped, "2x" is cut from the image address and the leading slash
    // from the link. The 150 two-byte letters come back as 95 and three dots, so the cut must not
    // split a letter.
    const ApplicationInfo expected{"icon.png", {"shot.png"},          "Tavis day", Repeated("я", 95) + "...",
                                   "",         "store/apps/dev?id=5", "1.2.3",     "preset"};
    EXPECT_EQ(LoadApplication(Android, {.body = page}), expected);
    const std::string padding(220'000, ' ');
    // In a page this long the start is left out of the search, so the decoy does not win over the
    // icon in the middle.
    EXPECT_EQ(LoadApplication(Android, {.body = R"(<p><img src="decoy">)" + padding + page + padding}), expected);
    EXPECT_EQ(LoadApplication(Android, {.body = R"(<p><img src="i"><p>Current Version<)"}),
              (ApplicationInfo{.artworkUrl100 = "i", .bundleId = "preset"}));
    EXPECT_THAT(server.Requests().at(0), HasSubstr("User-Agent: Mozilla/5.0"));
}

TEST_F(StorePagesTest, TheLookupGivesItsFirstResult) {
    EXPECT_EQ(LoadApplication(Ios, {.body = R"({"results":[{"trackId":7,"trackName":"A"},{"trackName":"B"}]})"}),
              (ApplicationInfo{.trackName = "A", .trackId = "7"}));
}

TEST_F(StorePagesTest, EveryFailureGivesOneEmptyAnswer) {
    EXPECT_FALSE(LoadApplication(Android, {.status = 500}));
    for (const char* body : {"", R"({"results":[]})", "<html>"}) EXPECT_FALSE(LoadApplication(Ios, {.body = body}));
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("empty data"), HasSubstr("AppiOSLookup is empty"), HasSubstr("JsonError")));

    const support::TempFolder folder;
    const auto workingFolder = std::filesystem::current_path();
    // An unreadable page is written to the working folder, so that is moved to a temporary one for
    // this load and put back before the folder is removed.
    std::filesystem::current_path(folder.Path());
    EXPECT_FALSE(LoadApplication(Android, {.body = "<html>"}));
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(ReadFile(folder / "LastPageAdContent.data"), "<html>");
}

TEST_F(StorePagesTest, APublishersFirstApplicationIsSoughtInTheMiddleOfThePage) {
    const auto link = [](const std::string& id) { return R"(<a href="/store/apps/details?id=)" + id + "\">"; };
    const std::string padding(195'000, ' ');
    // The decoy lies at the very start, before 195,000 spaces, and is passed over. On the short
    // page even a good link gives no answer.
    EXPECT_EQ(LoadAccount(Android, link("decoy") + padding + link("first") + link("second") + padding), "first");
    EXPECT_EQ(LoadAccount(Android, " " + link("short")), std::nullopt);
    EXPECT_EQ(LoadAccount(Ios, padding + "/us/app/ &quot;targetId&quot;:&quot;42&quot;" + padding), "42");
}

}  // namespace
