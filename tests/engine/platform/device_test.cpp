#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "engine/platform/local_java_bridge.h"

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

TEST_F(DeviceTest, TheJavaStandInKeepsNotificationsByIdAndChecksSignatures) {
    const auto notify = [](std::string_view method, const std::vector<JavaValue>& arguments) {
        return Device::Java().CallStatic(LocalJavaBridge::NotificationClass, method, arguments);
    };
    const auto schedule = [&](int id, const std::string& repeatRate) {
        notify("initNotification", {JavaActivity{}, R"({"title":"T","message":"M","targetTime":-1,"repeatRate":)" +
                                                        repeatRate + R"(,"id":)" + std::to_string(id) + "}"});
    };
    schedule(50, "0");
    schedule(51, "0");
    schedule(51, "1000");
    schedule(52, "1000");
    notify("cancelNotificationById", {JavaActivity{}, 52});
    notify("cancelObsoleteNotifications", {JavaActivity{}});
    EXPECT_THAT(LocalJavaBridge::Current().notifications, ElementsAre(Key(51)));

    EXPECT_THROW(notify("cancelAllNotification", {}), JavaError);
    EXPECT_THROW(notify("initNotification", {JavaActivity{}, "{}"}), JavaError);
    EXPECT_THROW(Device::Java().CallStatic(LocalJavaBridge::VibrationClass, "Vibrate", {20}), JavaError);
    Device::Java().CallStatic(LocalJavaBridge::VibrationClass, "Vibrate", {std::int64_t{20}});
    EXPECT_THAT(LocalJavaBridge::Current().vibrations, ElementsAre(20));
}

}  // namespace
}  // namespace engine
