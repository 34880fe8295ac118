// Reminders in the device's notification area. Only Android shows them.
#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/java_bridge.h"
#include "engine/platform/system_language.h"
#include "engine/script.h"

namespace KUZ {

/// A missing or failing plug-in is logged once, and then left alone for the rest of the run.
class NativeNotifications {
public:
    static constexpr const char* defaultBackgroundName = "kuz_style_1";
    static constexpr const char* defaultSmallIconName = "ic_notify_small_gamepad";
    static constexpr const char* defaultStyleName = "kuz_notification_default";
    static constexpr const char* native_android_class_name = "com.zurovovuvi.notification.Notification";

    /// One notification. Times are in milliseconds, `targetTime` since 1970 UTC.
    struct Builder {
        static constexpr int NoId = -1;

        static void Describe(Schema& schema);
        static int DrawId() { return Random::Range(50, 1500); }

        Builder() = default;
        Builder(std::string heading, std::string text) : Builder(DrawId(), std::move(heading), std::move(text)) {}
        Builder(int number, std::string heading, std::string text)
            : id(number), title(std::move(heading)), message(std::move(text)) {}

        Builder& DelayMillis(std::int64_t delay) { return Set(targetTime, Time::UnixMilliseconds() + delay); }
        Builder& DelaySeconds(std::int64_t delay) { return DelayMillis(delay * 1000); }
        Builder& TargetTime(std::chrono::system_clock::time_point time);
        /// A minute after that local time on the next such day. Today counts, even if the hour has passed.
        Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
        Builder& RepeatMillis(std::int64_t rate) { return Set(repeatRate, rate); }
        Builder& RepeatSeconds(std::int64_t rate) { return RepeatMillis(rate * 1000); }
        Builder& RepeatDays(std::int64_t days) { return RepeatSeconds(days * 86'400); }
        Builder& OpenIntent(std::string text) { return Set(intentInfo, std::move(text)); }
        Builder& Sound(bool on) { return Set(sound, on ? 1 : 0); }
        Builder& OpenUrl(std::string address) { return Set(url, std::move(address)); }
        Builder& Background(std::string name) { return Set(backgroundName, std::move(name)); }
        Builder& VisibleIcon(bool on) { return Set(visibleIcon, on ? 1 : 0); }
        Builder& SmallIcon(std::string name) { return Set(smallIconName, std::move(name)); }
        Builder& StyleType(std::string name) { return Set(styleName, std::move(name)); }
        /// The plug-in knows its styles by name only.
        Builder& StyleType(int /*type*/) { return *this; }

        /// True when the plug-in has taken it.
        bool Build();

        int id = NoId;
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;
        std::int64_t repeatRate = 0;
        /// Handed back by `GetLaunchIntent` when the notification opens the game.
        std::string intentInfo;
        int sound = 1;
        int visibleIcon = 1;
        std::string url;
        std::string backgroundName = defaultBackgroundName;
        std::string smallIconName = defaultSmallIconName;
        std::string styleName = defaultStyleName;

    private:
        template <class T>
        Builder& Set(T& field, std::type_identity_t<T> value) {
            field = std::move(value);
            return *this;
        }
        std::string ToJson() const;
    };

    static void Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate = 0,
                       std::string intentInfo = {}, bool sound = true, bool vibrate = true, std::string url = {},
                       std::string backgroundName = {});
    static void CancelById(int id) { CallNative("cancelNotificationById", {GetActivity(), id}); }
    static void CancelAllNotifications() { CallNative("cancelAllNotification", {GetActivity()}); }
    static void CancelObsoleteNotifications() { CallNative("cancelObsoleteNotifications", {GetActivity()}); }
    static void RestorePausedNotifications() { CallNative("restoreNotifications", {GetActivity()}); }
    static std::string GetLaunchIntent() { return AskText("getLastIntentContent"); }
    static std::string GetAllNotifications() { return AskText("getAllSavedNotificationsString"); }

    static JavaActivity GetActivity() { return {}; }
    /// The method's result; nothing when the call was not made or failed.
    static std::optional<JavaValue> CallNative(std::string_view nameMethod, const std::vector<JavaValue>& args);

private:
    static std::string AskText(std::string_view nameMethod);
};

/// Schedules a reminder for tomorrow in the device's language. A recurring one is scheduled once an installation.
class NotificationBuilder final : public Component {
public:
    struct LocalizedNotify {
        static void Describe(Schema& schema);

        SystemLanguage lang = SystemLanguage::English;
        std::string title;
        std::string message;
    };

    static void Describe(Schema& schema);

    void Build();
    /// Falls back on English, then on the first entry.
    std::optional<LocalizedNotify> SelectText(SystemLanguage lang) const;

    bool awakeBuild = true;
    /// Here `targetTime` is the time of day, in minutes after midnight.
    NativeNotifications::Builder info;
    std::vector<LocalizedNotify> localizedText;

private:
    void OnCreate() override;
};

}  // namespace KUZ
