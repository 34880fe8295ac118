/*
 * Gathers the game's events, turns their text into typed fields and raises `OnLogEvent` for the
 * sinks. The overloads of `Log` and `LogEvent` all end in the one that takes a name and fields,
 * which starts the hub if need be, checks the name's length and then calls the sinks. Scene
 * changes enter by the same path as screen events, once a callback has had its say on the name.
 */
#include "services/analytics/analytics_manager.h"

#include "services/core/next_frame_call.h"
#include "services/core/utils.h"

namespace KUZ {
namespace {

RunState<bool> started;

std::vector<std::string> Pieces(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    // Empty pieces are dropped, so a closing ';' adds no field.
    std::erase(pieces, "");
    return pieces;
}

AnalyticsManager::Value ParseValue(std::string_view text) {
    // Only digits and dots can make a number, so "-5" and "1e3" stay text. A fraction needs
    // exactly one dot.
    if (text.find_first_not_of("0123456789.") == std::string_view::npos) {
        if (const auto whole = ParseInt(text)) return *whole;
        if (const auto number = ParseFloat(text); number && std::ranges::count(text, '.') == 1) return *number;
    }
    return std::string(text);
}

}  // namespace

void AnalyticsManager::Start() {
    // The flag is set before anything else. `Log` calls this method for each event, the start
    // event included, and would otherwise subscribe and report again.
    if (std::exchange(*started, true)) return;
    Stage::ActiveSceneChanged += &OnActiveSceneChanged;
    NextFrameCall::Add([] { LogEvent(AnalyticsEvents::StartApplication); });
}

void AnalyticsManager::LogEvent(AnalyticsEvents event, std::string_view message) {
    Log(EnumName(event), ConvertStringToFieldss(message));
}

void AnalyticsManager::Log(AnalyticsEvents event, const std::string& value) {
    Log(EnumName(event), value.empty() ? Fields{} : Fields{{"message", value}});
}

void AnalyticsManager::Log(const std::string& event_name, const Fields& fields) {
    Start();
    if (event_name.empty() || event_name.size() > NameLengthLimit) {
        engine::Log::Error("{}Invalid parameter name: Param names can be 1..{} characters long!", log_tag,
                           NameLengthLimit);
    } else if (Device::IsMobile()) {
        Utils::Try(log_tag, [&] { OnLogEvent(event_name, fields); });
    }
}

AnalyticsManager::Fields AnalyticsManager::ConvertStringToFieldss(std::string_view message) {
    Fields fields;
    const auto set = [&](const std::string& key, Value value) {
        // The old field is removed and the new one goes to the end: "a:1;b:2;a:3" gives b = 2,
        // then a = 3.
        std::erase_if(fields, [&](const auto& field) { return field.first == key; });
        fields.emplace_back(key, std::move(value));
    };
    for (const std::string& part : Pieces(message, ';')) {
        const auto pieces = Pieces(part, ':');
        // Text without a key, such as "hello", goes under "message", just as in the `Log` overload
        // that takes a value.
        if (pieces.size() == 1) set("message", pieces[0]);
        if (pieces.size() > 1) set(pieces[0], ParseValue(Trim(pieces[1])));
    }
    return fields;
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) text += fmt::format("{}{}:{}", text.empty() ? "" : ";", key, ToText(value));
    return text;
}

std::string AnalyticsManager::ToText(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>) {
                return {};
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

bool AnalyticsManager::validateParam(std::string_view param) {
    if (param.find_first_of(" :.") == std::string_view::npos) return true;
    engine::Log::Error(
        "{}Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and "
        "must start with an alphabetic character.\nName: {}",
        log_tag, param);
    return false;
}

void AnalyticsManager::OnActiveSceneChanged(Ref<Scene> /*current*/, Ref<Scene> next) {
    std::string name = next->Name();
    if (name == "None") return;
    // Added before the callback runs, so the callback sees the name complete: "Map" in mode 2
    // arrives as "Map_2".
    if (*game_mode > 0) name += fmt::format("_{}", *game_mode);
    Utils::Try("AnalyticsManager OnScreenViewLog", [&] { (*OnScreenViewLog)(name, next); });
    // A callback can keep a screen from being reported by emptying its name.
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

}  // namespace KUZ
