/*
 * Answers calls to the vibration and notification plug-ins in memory. CallStatic checks the class,
 * then the simulated failure, then the method with its argument types, and throws JavaError where
 * one does not hold. Accepted calls change public members, which other code can set up beforehand
 * and inspect afterwards.
 */
#include "engine/platform/local_java_bridge.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

RunState<LocalJavaBridge> current;

template <typename... Types>
bool Are(const std::vector<JavaValue>& arguments) {
    std::size_t index = 0;
    // The size is compared first, so the index stays in range. The fold runs from left to right,
    // pairing the first type with argument 0, the second with argument 1, and so on.
    return arguments.size() == sizeof...(Types) && (std::holds_alternative<Types>(arguments[index++]) && ...);
}

[[noreturn]] void NoSuchMethod(std::string_view method) {
    throw JavaError(fmt::format("no static method '{}' takes these arguments", method));
}

}  // namespace

LocalJavaBridge& LocalJavaBridge::Current() {
    return *current;
}

bool LocalJavaBridge::HasClass(std::string_view className) const {
    return (className == VibrationClass || className == NotificationClass) && !missingClasses.contains(className);
}

JavaValue LocalJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                      const std::vector<JavaValue>& arguments) {
    if (!HasClass(className)) {
        throw JavaError(fmt::format("class {} not found", className));
    }
    if (callsThrow) {
        throw JavaError(fmt::format("{}.{} failed", className, method));
    }
    if (className == NotificationClass) {
        // Recorded before the method is looked up, so a call with an unknown name or wrong
        // arguments is listed too. One stopped by callsThrow is not.
        notificationCalls.emplace_back(method);
        return CallNotificationPlugin(method, arguments);
    }
    // A duration passed as int32 is refused, as the signature takes a long.
    if (method != "Vibrate" || !Are<std::int64_t>(arguments)) {
        NoSuchMethod(method);
    }
    vibrations.push_back(std::get<std::int64_t>(arguments[0]));
    return {};
}

JavaValue LocalJavaBridge::CallNotificationPlugin(std::string_view method, const std::vector<JavaValue>& arguments) {
    const auto isPlain = [&](std::string_view name) { return method == name && Are<JavaActivity>(arguments); };
    if (method == "initNotification" && Are<JavaActivity, std::string>(arguments)) {
        Schedule(std::get<std::string>(arguments[1]));
    } else if (method == "cancelNotificationById" && Are<JavaActivity, std::int32_t>(arguments)) {
        notifications.erase(std::get<std::int32_t>(arguments[1]));
    } else if (isPlain("cancelAllNotification")) {
        notifications.clear();
    } else if (isPlain("cancelObsoleteNotifications")) {
        std::erase_if(notifications, [](const auto& entry) {
            // Drops one-time notifications whose time has passed; repeating ones stay however old
            // their target time is.
            return entry.second.repeatRate == 0 && entry.second.targetTime < Time::UnixMilliseconds();
        });
    } else if (isPlain("getLastIntentContent")) {
        return launchIntent;
    } else if (isPlain("getAllSavedNotificationsString")) {
        std::string all;
        for (const auto& [id, notification] : notifications) {
            // Gives the records as they were passed in, one after another in order of id, each
            // ended by a line break.
            all += notification.json + "\n";
        }
        return all;
    } else if (!isPlain("restoreNotifications")) {  // Nothing ever pauses them here.
        NoSuchMethod(method);
    }
    return {};
}

void LocalJavaBridge::Schedule(const std::string& json) {
    try {
        const auto record = nlohmann::json::parse(json);
        // All fields are read before the map is touched, so a record with a missing or mistyped
        // field changes nothing. A known id replaces its earlier notification.
        Notification notification{record.at("title"), record.at("message"), record.at("targetTime"),
                                  record.at("repeatRate"), json};
        notifications[record.at("id").get<int>()] = std::move(notification);
    } catch (const nlohmann::json::exception& error) {
        throw JavaError(error.what());
    }
}

}  // namespace engine
