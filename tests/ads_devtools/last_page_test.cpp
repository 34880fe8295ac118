/*
 * Builds the last-page ad from a store page served by a local HTTP server, and checks its loading,
 * its caching, the ids it accepts and the shortening of its text. The fixture writes the game's
 * own store ids to the cache folder and serves a listing that leads to one app's page. Init
 * follows that chain and fills the manager's card, which the tests read and clear through Card.
 * Other tests skip the network and hand an ApplicationInfo straight to LastPageAd.
 */
#include <thread>

#include "ads_devtools/ads/last_page_ad.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "phone.h"
#include "support/http_server.h"

namespace {

using namespace KUZ;

constexpr std::int64_t Day = 24 * 3600 * 1000;

class LastPage : public testing::Test {
protected:
    LastPage() {
        // The artistId becomes the path of the listing served below, and the trackId matches the
        // utm_campaign=11 expected in links.
        WriteFile(Device::CacheFolder() / "AppStoreInfo.json", R"({"artistId":"dev?id=7","trackId":"11"})");
        ListFirst("com.maker.bakery");
        const std::string picture = Device::CacheFolder() / "picture.png";
        Bitmap(160, 90, Color::Hex(0xF2A65A)).SavePng(picture);
        store.Serve("/picture.png", {.body = ReadFile(picture)});
        // The first image leads to an address that is not served, so a picture 160 wide can come
        // only from the screenshot's srcset.
        store.Serve("/store/apps/details?id=com.maker.bakery&hl=en",
                    {.body = fmt::format(R"( <img src="{}"><h1 itemprop="name"><span>Bakery</span>)"
                                         R"(<i data-screenshot-item-index="0" srcset="{} 2x">)"
                                         R"(<meta itemprop="description" content="Bake cakes for all the town">)",
                                         store.Url("/missing.png"), store.Url("/picture.png"))});
    }

    void ListFirst(const std::string& id) {
        // Puts the link 200,000 characters into the page with as many after it, so a search of the
        // beginning alone would miss it.
        const std::string filler(200'000, ' ');
        store.Serve("/dev?id=7&hl=en", {.body = filler + R"(<a href="/store/apps/details?id=)" + id + "\">" + filler});
    }

    /// The transfers take real time, which the game's frames do not.
    bool Await(const std::function<bool()>& condition) {
        const auto slowly = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return condition();
        };
        return game.RunUntil(slowly, 30);
    }

    static LastPageContent& Card() { return AdsManager::current()->lastPage; }
    bool AwaitCard(const std::string& headline) {
        return Await([&] { return Card().headline == headline; });
    }

    // Declared before the game, whose settings need the server's address; it is also destroyed
    // after the game.
    support::HttpServer store;
    // Doubled braces come out of fmt::format as single ones, so {alias} survives as a placeholder
    // and is filled in later, as in go42.test. The empty supply leaves the last page to be shown
    // when an interstitial is asked for.
    support::Phone game{{.settings = fmt::format("store_hosts: {{android_store: '{}', ios_store: 'https://ios.test', "
                                                 "link_service: 'https://go{{alias}}.test'}}",
                                                 store.Url())},
                        "interstitial_interval: 0, local_supply: Empty"};
};

TEST_F(LastPage, ComesFromTheStoreAndThenFromTheCache) {
    LastPageAd::Init();
    ASSERT_TRUE(AwaitCard("Bakery"));
    // Empties the card as it is copied, so the next check proves that Init filled it again.
    const LastPageContent fresh = std::exchange(Card(), {});
    EXPECT_TRUE(fresh.destinationURL.starts_with(store.Url("/store/apps/details?id=com.maker.bakery&referrer=")));

    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + Day);
    LastPageAd::Init();
    // There is no waiting here: a day later the card must be complete as soon as Init returns.
    EXPECT_EQ(Card(), fresh);

    ASSERT_TRUE(AdsManager::ShowInterstitial(false));
    EXPECT_EQ(Find("Text")->Get<Label>()->text, "Bake cakes for all the town");
    EXPECT_TRUE(Await([] { return Find("Picture")->Get<Image>()->picture->texture->Width() == 160; }));
    game.RunFor(2);
    game.Snap("last_page");

    // A refresh is due, but the page names an id that would steer the next request.
    Time::SetUnixMilliseconds(Time::UnixMilliseconds() + 2 * Day);
    ListFirst("x&evil=1");
    LastPageAd::Init();
    // The general text stands in until the listed id has been refused; then the earlier app's card
    // returns.
    EXPECT_EQ(Card().adText, "Educational and entertaining games for Kids");
    EXPECT_TRUE(AwaitCard("Bakery"));
    for (const std::string& request : store.Requests()) EXPECT_EQ(request.find("evil"), std::string::npos);
}

TEST_F(LastPage, OnlySoundIdsReachALink) {
    Device::Facts().platform = RuntimePlatform::Ios;
    const auto linkFor = [](std::string track, std::string bundle) {
        Card() = {};
        LastPageAd::OnApplicationInfoLoaded(ApplicationInfo{.trackId = track, .bundleId = bundle});
        return Card().destinationURL;
    };
    // The track id becomes part of a host name, so one with dots and a slash could lead to another
    // site. It yields no link at all, while a bad bundle id still leaves the plain store link.
    EXPECT_EQ(linkFor("1.evil.test/", "a.b"), "");
    EXPECT_EQ(linkFor("42", "a&link=evil"), "https://ios.test/us/app/id42");
    EXPECT_EQ(linkFor("42", "a.b"),
              "https://go42.test/?link=https://ios.test/us/app/id42&ibi=a.b&isi=42"
              "&utm_source=KUZTargetAd&utm_medium=kuz_lastpage&utm_campaign=11&efr=1");
}

TEST_F(LastPage, CutsLongTextsByCharacters) {
    const auto letters = [](int count) {
        std::string text;
        while (count-- > 0) text += "ж";
        return text;
    };
    // Each letter takes two bytes in UTF-8, so a count of bytes would cut far too soon. 100
    // letters stay whole; 101 become 95 and three dots, 98 characters in all.
    for (const auto& [length, expected] : {std::pair(100, letters(100)), std::pair(101, letters(95) + "...")}) {
        LastPageAd::OnApplicationInfoLoaded(ApplicationInfo{.description = letters(length), .bundleId = "a.b"});
        EXPECT_EQ(Card().adText, expected);
    }
}

}  // namespace
