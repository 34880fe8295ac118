/*
 * Retells caught exceptions for the log, keeps timestamps in the preferences and asks whether
 * enough time has gone by since, and offers small arithmetic and text helpers. The class holds no
 * data of its own: a time written under a key by one method is read back as text by another.
 */
#include "services/core/utils.h"

#include <charconv>

#include "engine/application.h"
#include "services/core/next_frame_call.h"

namespace KUZ {

CatchedException::CatchedException(const std::exception& e, std::string_view prefix)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, ShortTypeName(typeid(e)), e.what())) {}

void Utils::LogException(const std::exception& exception, std::string_view prefix) {
    Log::Write(
        {LogLevel::Exception, CatchedException(exception, prefix).what(), std::string(CatchedException::StackTrace)});
}

void Utils::SetCurrentTimeToPref(std::string_view key) {
    Prefs().SetString(key, std::to_string(Time::UnixMilliseconds()));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view key, std::chrono::milliseconds delay, bool fallback) {
    const std::string text = Prefs().GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t stored = 0;
    const auto parsed = std::from_chars(text.data(), end, stored);
    // Both tests are needed: the first turns away empty or non-numeric text, the second a number
    // with anything after it, such as "12x".
    if (parsed.ec != std::errc() || parsed.ptr != end) return fallback;
    // The delay must be exceeded, not just reached: with 5000 stored and a delay of 1000, the
    // answer turns true at 6001.
    return Time::UnixMilliseconds() - delay.count() > stored;
}

bool Utils::HasTimePassed(std::string_view key, int days, bool fallback) {
    return HasTimePassed(key, std::chrono::days(days), fallback);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return CalcMultiplier(0, Distance(current, target), duration);
}

std::string Utils::UnencodeHtml(std::string text) {
    // The search resumes at `start` because erasing moves the rest down to it: "a&#39;b" becomes
    // "ab".
    for (auto start = text.find("&#"); start != std::string::npos; start = text.find("&#", start)) {
        const auto end = text.find(';', start);
        if (end == std::string::npos) break;
        text.erase(start, end - start + 1);
    }
    return text;
}

}  // namespace KUZ
