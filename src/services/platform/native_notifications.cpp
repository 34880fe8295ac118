#include "services/platform/native_notifications.h"

#include <charconv>
#include <ctime>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "engine/platform/json.h"
#include "services/core/coroutine_handler.h"

template <>
struct engine::Codec<std::int64_t> {
    static void Read(const Data& data, std::int64_t& value, SceneObject*) {
        const std::string& text = data.Text();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) data.Fail("expected a whole number");
    }
};

namespace KUZ {
namespace {

using Builder = NativeNotifications::Builder;
using LocalizedNotify = NotificationBuilder::LocalizedNotify;

constexpr std::string_view ObsoleteCancelledKey = "ObsoleteNotifications";
constexpr float ReminderBuildDelay = 3;

RunState<bool> pluginFailed;

std::tm LocalNow() {
    const std::time_t now = Time::UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::chrono::system_clock::time_point LocalTime(int daysFromToday, int minutesAfterMidnight) {
    const std::tm now = LocalNow();
    std::tm then{.tm_min = minutesAfterMidnight,
                 .tm_mday = now.tm_mday + daysFromToday,
                 .tm_mon = now.tm_mon,
                 .tm_year = now.tm_year,
                 .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&then));
}

void ScheduleForTomorrow(Builder reminder, const std::optional<LocalizedNotify>& text) {
    if (reminder.id == Builder::NoId) reminder.id = Builder::DrawId();
    const bool recurs = reminder.repeatRate != 0;
    const std::string builtKey = fmt::format("BuildNotify_{}", reminder.id);
    if (recurs && Prefs().HasKey(builtKey)) return;
    if (!text) return Log::Error("NotificationBuilder: localized text for not found.");

    reminder.title = text->title;
    reminder.message = text->message;
    reminder.TargetTime(LocalTime(1, static_cast<int>(reminder.targetTime)));
    if (reminder.Build() && recurs) Prefs().SetString(builtKey, "1");
}

}  // namespace

void Builder::Describe(Schema& schema) {
    schema.Field("id", &Builder::id);
    schema.Field("title", &Builder::title);
    schema.Field("message", &Builder::message);
    schema.Field("targetTime", &Builder::targetTime);
    schema.Field("repeatRate", &Builder::repeatRate);
    schema.Field("intentInfo", &Builder::intentInfo);
    schema.Field("sound", &Builder::sound);
    schema.Field("visibleIcon", &Builder::visibleIcon);
    schema.Field("url", &Builder::url);
    schema.Field("backgroundName", &Builder::backgroundName);
    schema.Field("smallIconName", &Builder::smallIconName);
    schema.Field("styleName", &Builder::styleName);
}

std::string Builder::ToJson() const {
    return Json()
        .Set("id", id)
        .Set("title", title)
        .Set("message", message)
        .Set("targetTime", targetTime)
        .Set("repeatRate", repeatRate)
        .Set("intentInfo", intentInfo)
        .Set("sound", sound)
        .Set("visibleIcon", visibleIcon)
        .Set("url", url)
        .Set("backgroundName", backgroundName)
        .Set("smallIconName", smallIconName)
        .Set("styleName", styleName)
        .Dump();
}

Builder& Builder::TargetTime(std::chrono::system_clock::time_point time) {
    return Set(targetTime, std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

Builder& Builder::TargetTime(std::chrono::weekday day, int hours, int minutes) {
    const auto daysAhead = day - std::chrono::weekday(LocalNow().tm_wday);
    return TargetTime(LocalTime(static_cast<int>(daysAhead.count()), hours * 60 + minutes + 1));
}

bool Builder::Build() {
    if (Prefs().GetInt(ObsoleteCancelledKey) != 1) {
        Prefs().SetInt(ObsoleteCancelledKey, 1);
        CancelObsoleteNotifications();
    }
    if (targetTime == 0) {
        Log::Error("NativeNotifications: Unable to build a notification without target time.");
        return false;
    }
    if (id == NoId) id = DrawId();
    const bool taken = CallNative("initNotification", {GetActivity(), ToJson()}).has_value();
    if (Application::IsDeveloper()) {
        Log::Info(
            "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
            "Small Icon: {}\nIcon: {}\nTarget URL: {}",
            id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
    }
    return taken;
}

void NativeNotifications::Notify(std::string title, std::string message, std::int64_t delay, std::int64_t repeatRate,
                                 std::string intentInfo, bool sound, bool /*vibrate*/, std::string url,
                                 std::string backgroundName) {
    Builder(std::move(title), std::move(message))
        .DelayMillis(delay)
        .OpenUrl(std::move(url))
        .Background(std::move(backgroundName))
        .RepeatMillis(repeatRate)
        .OpenIntent(std::move(intentInfo))
        .Sound(sound)
        .Build();
}

std::optional<JavaValue> NativeNotifications::CallNative(std::string_view nameMethod,
                                                         const std::vector<JavaValue>& args) {
    if (*pluginFailed || Device::Platform() != RuntimePlatform::Android) return std::nullopt;
    try {
        if (Device::Java().HasClass(native_android_class_name)) {
            return Device::Java().CallStatic(native_android_class_name, nameMethod, args);
        }
        Log::Error("NativeNotifications: {} class not found", native_android_class_name);
    } catch (const JavaError& error) {
        Log::Error("NativeNotifications: Exeption in method {} with {} args\n", nameMethod, args.size());
        Log::Exception(error);
    }
    *pluginFailed = true;
    return std::nullopt;
}

std::string NativeNotifications::AskText(std::string_view nameMethod) {
    const JavaValue answer = CallNative(nameMethod, {GetActivity()}).value_or(JavaValue());
    const auto* text = std::get_if<std::string>(&answer);
    return text ? *text : "";
}

void LocalizedNotify::Describe(Schema& schema) {
    schema.Field("lang", &LocalizedNotify::lang);
    schema.Field("title", &LocalizedNotify::title);
    schema.Field("message", &LocalizedNotify::message);
}

void NotificationBuilder::Describe(Schema& schema) {
    schema.Field("awakeBuild", &NotificationBuilder::awakeBuild);
    schema.Field("info", &NotificationBuilder::info);
    schema.Field("localizedText", &NotificationBuilder::localizedText);
    schema.Method("Build", &NotificationBuilder::Build);
}

void NotificationBuilder::OnCreate() {
    if (!awakeBuild || Device::Platform() != RuntimePlatform::Android) return;
    // The child may well have left the scene by then, so the call carries its own copy of the reminder.
    const auto build = [self = Ref(this), reminder = info, text = SelectText(Device::Language())] {
        self ? self->Build() : ScheduleForTomorrow(reminder, text);
    };
    DelayedCallHandler::DelayedCallScaled(Unowned(build), ReminderBuildDelay);
}

void NotificationBuilder::Build() {
    if (info.id == Builder::NoId) info.id = Builder::DrawId();
    ScheduleForTomorrow(info, SelectText(Device::Language()));
}

std::optional<LocalizedNotify> NotificationBuilder::SelectText(SystemLanguage lang) const {
    for (const SystemLanguage wanted : {lang, SystemLanguage::English}) {
        const auto found = std::ranges::find(localizedText, wanted, &LocalizedNotify::lang);
        if (found != localizedText.end()) return *found;
    }
    if (localizedText.empty()) return std::nullopt;
    return localizedText.front();
}

}  // namespace KUZ
