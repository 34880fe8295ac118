#pragma once

#include "engine/platform/java_bridge.h"

#include <functional>
#include <map>
#include <set>

namespace engine {

/// Stands in for a phone's vibration and notification plug-ins. It is as strict about signatures as Java is, and
/// remembers for the run what a phone would have done.
class LocalJavaBridge final : public JavaBridge {
public:
    static constexpr std::string_view VibrationClass = "com.zurovovuvi.nativevibration.Vibration";
    static constexpr std::string_view NotificationClass = "com.zurovovuvi.notification.Notification";

    /// The bridge behind `Device::Java()`.
    static LocalJavaBridge& Current();

    struct Notification {
        std::string title;
        std::string message;
        std::int64_t targetTime = 0;  ///< Milliseconds since 1970, UTC.
        std::int64_t repeatRate = 0;
        std::string json;
    };

    bool HasClass(std::string_view className) const override;
    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const std::vector<JavaValue>& arguments) override;

    std::vector<std::int64_t> vibrations;  ///< Their lengths in milliseconds.
    std::map<int, Notification> notifications;
    std::vector<std::string> notificationCalls;  ///< The method of each call to the notification plug-in.
    std::string launchIntent;

    /// To try a device whose plug-ins are missing or broken.
    std::set<std::string, std::less<>> missingClasses;
    bool callsThrow = false;

private:
    JavaValue CallNotificationPlugin(std::string_view method, const std::vector<JavaValue>& arguments);
    void Schedule(const std::string& json);
};

}  // namespace engine
