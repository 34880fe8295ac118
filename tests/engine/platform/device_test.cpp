/*
 * Drives the platform layer without a phone or a browser: it listens to Device::UrlOpened to see
 * which links pass, sets locale variables and asks for the detected language, and calls Java
 * methods that LocalJavaBridge answers by recording what they did. Device and the bridge are
 * reached through static calls, so tests share their state, and the fixture ends the run after
 * each test.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/platform/local_java_bridge.h"
#include "engine/platform/system_language.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Key;

class DeviceTest : public testing::Test {
protected:
    ~DeviceTest() override { EndRun(); }
};

TEST_F(DeviceTest, OpensOnlyHttpsLinksAndOnAndroidTheStore) {
    std::vector<std::string> opened;
    Device::UrlOpened += Unowned([&](const std::string& url) { opened.push_back(url); });
    // Of these nine only the first may pass: the others lack a scheme or a host, use another
    // scheme, or carry a space and more after the address. The market link fails here because the
    // platform is not yet Android.
    for (const char* url : {"https://example.org/a?b=1", "", "http://example.org", "https:///privacy", "https://",
                            "file:///etc/passwd", "--help", "https://example.org/ ; reboot", "market://details?id=a"}) {
        Device::OpenUrl(url);
    }
    Device::Facts().platform = RuntimePlatform::Android;
    Device::OpenUrl("market://details?id=b");
    EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=1", "market://details?id=b"));
}

TEST_F(DeviceTest, ReadsTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
    EXPECT_EQ(LanguageOfLocale("uk:en"), SystemLanguage::Ukrainian);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("ber_MA"), SystemLanguage::Unknown);
}

TEST_F(DeviceTest, TakesTheSystemLanguageFromTheFirstLocaleVariableThatIsSet) {
    constexpr std::array Variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional tells an unset variable from one set to nothing, so that the environment can be
    // put back exactly.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : Variables) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    using Locale = std::map<std::string, std::string>;
    // The variables count in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. An empty LANGUAGE is
    // passed over, so the second case gives German from LC_ALL, and no variable at all gives
    // English.
    for (const auto& [locale, language] : {
             std::pair{Locale{{"LANGUAGE", "uk:en"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ru_RU"}},
                       SystemLanguage::Ukrainian},
             std::pair{Locale{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ru_RU"}}, SystemLanguage::German},
             std::pair{Locale{{"LC_MESSAGES", "fr_FR"}, {"LANG", "ru_RU"}}, SystemLanguage::French},
             std::pair{Locale{{"LANG", "ru_RU.UTF-8"}}, SystemLanguage::Russian},
             std::pair{Locale{{"LANG", "ber_MA"}}, SystemLanguage::Unknown},
             std::pair{Locale{}, SystemLanguage::English},
         }) {
        for (const char* name : Variables) {
            const auto found = locale.find(name);
            // A variable missing from the case is removed, or one from the machine running the
            // test could decide the result.
            found == locale.end() ? unsetenv(name) : setenv(name, found->second.c_str(), 1);
        }
        EXPECT_EQ(DetectSystemLanguage(), language) << testing::PrintToString(locale);
    }
    for (const auto& [name, value] : saved) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

TEST_F(DeviceTest, TheJavaStandInKeepsNotificationsByIdAndChecksSignatures) {
    const auto notify = [](std::string_view method, const std::vector<JavaValue>& arguments) {
        return Device::Java().CallStatic(LocalJavaBridge::NotificationClass, method, arguments);
    };
    const auto schedule = [&](int id, const std::string& repeatRate) {
        notify("initNotification", {JavaActivity{}, R"({"title":"T","message":"M","targetTime":-1,"repeatRate":)" +
                                                        repeatRate + R"(,"id":)" + std::to_string(id) + "}"});
    };
    // Scheduling 51 again replaces its first entry, now with a rate of 1000. 52 goes by its id and
    // 50 as obsolete, being past its time of -1 with no repeat, which leaves 51.
    schedule(50, "0");
    schedule(51, "0");
    schedule(51, "1000");
    schedule(52, "1000");
    notify("cancelNotificationById", {JavaActivity{}, 52});
    notify("cancelObsoleteNotifications", {JavaActivity{}});
    EXPECT_THAT(LocalJavaBridge::Current().notifications, ElementsAre(Key(51)));

    EXPECT_THROW(notify("cancelAllNotification", {}), JavaError);
    EXPECT_THROW(notify("initNotification", {JavaActivity{}, "{}"}), JavaError);
    // A plain 20 is an int, but Vibrate takes a 64-bit integer: the argument's type must match,
    // not just its value.
    EXPECT_THROW(Device::Java().CallStatic(LocalJavaBridge::VibrationClass, "Vibrate", {20}), JavaError);
    Device::Java().CallStatic(LocalJavaBridge::VibrationClass, "Vibrate", {std::int64_t{20}});
    EXPECT_THAT(LocalJavaBridge::Current().vibrations, ElementsAre(20));
}

}  // namespace
}  // namespace engine
