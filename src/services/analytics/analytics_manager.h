// The hub that the game reports to. It knows no analytics service: sinks subscribe and forward.
#pragma once

#include <variant>

#include "engine/script.h"

namespace KUZ {

enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12,
};

class AnalyticsManager {
public:
    using Value = std::variant<std::monostate, int, std::int64_t, float, double, std::string>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    static constexpr std::string_view log_tag = "Analytics ► ";
    static constexpr std::size_t NameLengthLimit = 40;

    /// Reports the application's start in the next frame, and every scene from now on. Only the first call counts.
    static void Start();

    /// `message` is a list such as "Day:3;Mode:easy".
    static void LogEvent(AnalyticsEvents event, std::string_view message = {});
    /// Sends `value` as it is, in the field "message".
    static void Log(AnalyticsEvents event, const std::string& value);
    /// Sinks hear of events on phones and tablets only.
    static void Log(const std::string& event_name, const Fields& fields = {});

    /// Of two fields with one key, the later holds.
    static Fields ConvertStringToFieldss(std::string_view message);
    static std::string ConvertFieldsToString(const Fields& fields);
    static std::string ToText(const Value& value);
    static bool validateParam(std::string_view param);

    static inline StaticEvent<const std::string&, const Fields&> OnLogEvent;
    /// May rewrite a screen's name before it is sent.
    static inline RunState<Callback<std::string&, Ref<Scene>>> OnScreenViewLog;
    /// Appended to screen names when above 0.
    static inline RunState<int> game_mode;

private:
    static void OnActiveSceneChanged(Ref<Scene> current, Ref<Scene> next);
};

}  // namespace KUZ
