#include <gmock/gmock.h>

#include <ctime>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/platform/local_java_bridge.h"
#include "services/platform/native_notifications.h"
#include "support/game.h"

namespace {

using namespace KUZ;
using testing::ElementsAre;
using testing::HasSubstr;

/// Local time in January 2024, which began on a Monday.
std::int64_t January(int day, int hour, int minute) {
    // Years count from 1900, so 124 is 2024, and the month left at zero is January. A daylight
    // saving flag of -1 lets mktime work it out, which keeps the tests independent of the
    // machine's time zone.
    std::tm local{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_year = 124, .tm_isdst = -1};
    return std::int64_t{std::mktime(&local)} * 1000;
}

class NotificationsTest : public testing::Test {
protected:
    // A Wednesday afternoon, so that 10:00 has already passed today and Monday lies in the next
    // week.
    void SetUp() override { Time::SetUnixMilliseconds(January(3, 15, 0)); }

    Ref<NotificationBuilder> AddReminder(std::string_view fields) {
        // The fields go between the braces of the component's description; doubled braces in the
        // format string stand for single ones.
        return game.Build(fmt::format("- {{name: reminder, NotificationBuilder: {{{}}}}}", fields))
            ->Get<NotificationBuilder>();
    }

    support::Game game{{.settings = "platform: android"}};
    // Members are initialised in the order they are declared, so the bridge is fetched once the
    // game with its Android setting exists.
    LocalJavaBridge& phone = LocalJavaBridge::Current();
};

TEST_F(NotificationsTest, ThePluginGetsTheWholeRecordAfterOneCleanUp) {
    NativeNotifications::Builder builder(7, "T", "M");
    // Without a target time nothing is sent: the failed attempt leaves no trace in the plugin
    // calls checked below.
    EXPECT_FALSE(builder.Build());
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("without target time")));

    // A weekday equal to today's means today, the 3rd, and Monday becomes the 8th. Both times come
    // out one minute after the given one.
    EXPECT_EQ(builder.TargetTime(std::chrono::Wednesday, 10, 0).targetTime, January(3, 10, 1));
    EXPECT_EQ(builder.TargetTime(std::chrono::Monday, 10, 0).targetTime, January(8, 10, 1));
    // The delay replaces the target times set before, giving 15:01. Thirty days are 2,592,000,000
    // ms, more than a signed 32-bit number can hold, so the repeat rate has to be kept in a wider
    // type.
    builder.DelaySeconds(60).RepeatDays(30).Sound(false).Build();
    EXPECT_THAT(phone.notificationCalls, ElementsAre("cancelObsoleteNotifications", "initNotification"));
    EXPECT_EQ(NativeNotifications::GetAllNotifications(),
              fmt::format(R"({{"id":7,"title":"T","message":"M","targetTime":{},"repeatRate":2592000000,)"
                          R"("intentInfo":"","sound":0,"visibleIcon":1,"url":"","backgroundName":"kuz_style_1",)"
                          R"("smallIconName":"ic_notify_small_gamepad","styleName":"kuz_notification_default"}})"
                          "\n",
                          January(3, 15, 1)));
}

TEST_F(NotificationsTest, EverySetterAndTheShortFormReachThePluginAndItsCallsGoThrough) {
    // The numeric style given after the named one leaves the name in place, as the expected record
    // shows.
    NativeNotifications::Builder(3, "A", "B")
        .DelayMillis(1000)
        .OpenIntent("open:3")
        .OpenUrl("https://example.org")
        .Background("kuz_style_2")
        .VisibleIcon(false)
        .SmallIcon("ic_small")
        .StyleType("kuz_style_other")
        .StyleType(4)
        .Build();
    // Seeding the generator the same way twice makes the random id predictable: the id drawn here
    // is the one Notify must use, provided that it draws the id first.
    Random::Global() = Generator(5);
    const int drawn = NativeNotifications::Builder::DrawId();
    Random::Global() = Generator(5);
    // The short form without sound and background still leaves the icon visible.
    NativeNotifications::Notify("C", "D", 2000, 60000, "open:short", false, false, "https://example.com");
    EXPECT_EQ(NativeNotifications::GetAllNotifications(),
              fmt::format(R"({{"id":3,"title":"A","message":"B","targetTime":{},"repeatRate":0,"intentInfo":"open:3",)"
                          R"("sound":1,"visibleIcon":0,"url":"https://example.org","backgroundName":"kuz_style_2",)"
                          R"("smallIconName":"ic_small","styleName":"kuz_style_other"}})"
                          "\n"
                          R"({{"id":{},"title":"C","message":"D","targetTime":{},"repeatRate":60000,)"
                          R"("intentInfo":"open:short","sound":0,"visibleIcon":1,"url":"https://example.com",)"
                          R"("backgroundName":"","smallIconName":"ic_notify_small_gamepad",)"
                          R"("styleName":"kuz_notification_default"}})"
                          "\n",
                          January(3, 15, 0) + 1000, drawn, January(3, 15, 0) + 2000));

    phone.launchIntent = "open:3";
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "open:3");
    // Only the record with this id goes. The titles are searched together with their field name,
    // so a single letter elsewhere cannot match.
    NativeNotifications::CancelById(3);
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), HasSubstr(R"("title":"C")"));
    EXPECT_THAT(NativeNotifications::GetAllNotifications(), testing::Not(HasSubstr(R"("title":"A")")));
    NativeNotifications::RestorePausedNotifications();
    NativeNotifications::CancelAllNotifications();
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "");
    EXPECT_THAT(phone.notificationCalls,
                testing::IsSupersetOf({"cancelNotificationById", "restoreNotifications", "cancelAllNotification"}));
}

TEST_F(NotificationsTest, AReminderOutlivesItsSceneAndKeepsItsTimeOfDay) {
    Device::Facts().language = SystemLanguage::Thai;
    // Destroys the object at once, yet the notification still arrives within the next seconds, so
    // building it does not depend on the object staying alive. Thai has no text of its own here
    // and gets the English one.
    Instantiate(LoadTemplate("DailyReminder"))->Destroy();
    game.RunFor(3.1);
    EXPECT_EQ(phone.notifications.at(1).title, "The mail has arrived!");

    Device::Facts().language = SystemLanguage::Russian;
    const auto reminder = Instantiate(LoadTemplate("DailyReminder"))->Get<NotificationBuilder>();
    reminder->Build();
    reminder->Build();
    EXPECT_EQ(phone.notifications.at(1).title, "Почта пришла!");
    // At 15:00 today's 10:00 is over, so the target is the next day. Building twice does not move
    // it any further.
    EXPECT_EQ(phone.notifications.at(1).targetTime, January(4, 10, 0));
}

TEST_F(NotificationsTest, ARecurringReminderCountsAsBuiltOnlyOnceThePluginHasIt) {
    const auto reminder = AddReminder("info: {id: 5, targetTime: 600, repeatRate: 86400000}");
    reminder->Build();
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("localized text for not found")));
    // A single default entry is enough as a text. The build that failed for lack of one was not
    // remembered, so the next goes through, and the one after that is skipped as already built.
    reminder->localizedText = {{}};
    reminder->Build();
    reminder->Build();
    EXPECT_EQ(std::ranges::count(phone.notificationCalls, "initNotification"), 1);

    phone.callsThrow = true;
    // A new id makes the reminder count as not yet built, so the plugin is really called and its
    // failure can be seen. The preference key ends in the id and must stay absent, which leaves a
    // later attempt possible.
    reminder->info.id = 6;
    reminder->Build();
    reminder->Build();
    EXPECT_FALSE(Prefs().HasKey("BuildNotify_6"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("initNotification with 2 args"), HasSubstr("failed")));
}

}  // namespace
