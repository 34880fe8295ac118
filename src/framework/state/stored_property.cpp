/*
 * Splits a date and time into seven stored ints and joins them again. One table gives the key
 * suffix and limits of each part, and the reading, writing, presence check and deletion all walk
 * it. Reading trusts nothing in the store: a part out of range or an impossible day yields the
 * start of 1970.
 */
#include "framework/state/stored_property.h"

#include <array>

namespace Torvane {
namespace {

namespace chrono = std::chrono;

struct DateField {
    const char* suffix;
    int lowest;
    int highest;
};
// The order must match the list that NumbersOf returns and the bindings in Read and ToString. The
// suffixes are part of the stored keys, so renaming one cuts off existing entries.
constexpr std::array<DateField, 7> DateFields = {{{"_year", 1, 9999},
                                                  {"_month", 1, 12},
                                                  {"_day", 1, 31},
                                                  {"_hour", 0, 23},
                                                  {"_minutes", 0, 59},
                                                  {"_seconds", 0, 59},
                                                  {"_milliSeconds", 0, 999}}};
using DateNumbers = std::array<int, DateFields.size()>;

DateNumbers NumbersOf(StoredTime time) {
    // Rounding down keeps the time of day positive before 1970: one millisecond before the epoch
    // becomes 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

}  // namespace

PlayerPrefsDateTime::PlayerPrefsDateTime(std::string key, StoredTime defaultValue)
    : APlayerPrefProperty(std::move(key)) {
    // One missing part is enough for the default to replace all seven.
    if (!HasValue()) Write(defaultValue);
}

bool PlayerPrefsDateTime::HasValue() const {
    return std::ranges::all_of(DateFields,
                               [this](const auto& field) { return Prefs().HasKey(PrefsKey + field.suffix); });
}

void PlayerPrefsDateTime::Delete() {
    for (const DateField& field : DateFields) Prefs().DeleteKey(PrefsKey + field.suffix);
}

std::string PlayerPrefsDateTime::ToString() const {
    const auto [year, month, day, hour, minute, second, millisecond] = NumbersOf(Read());
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year, month, day, hour, minute, second,
                       millisecond);
}

StoredTime PlayerPrefsDateTime::Read() const {
    DateNumbers numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = Prefs().GetInt(PrefsKey + DateFields[i].suffix);
        // A deleted part reads as 0, which the lowest year, 1, already rejects.
        if (numbers[i] < DateFields[i].lowest || numbers[i] > DateFields[i].highest) return {};
    }
    const auto [year, month, day, hour, minute, second, millisecond] = numbers;
    const auto date = chrono::year(year) / month / day;
    // The 30th of February passes the limits above but is no date; without this check the
    // conversion would carry it into March.
    if (!date.ok()) return {};
    return chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) +
           chrono::milliseconds(millisecond);
}

void PlayerPrefsDateTime::Write(const StoredTime& value) {
    const DateNumbers numbers = NumbersOf(value);
    for (std::size_t i = 0; i < numbers.size(); ++i) Prefs().SetInt(PrefsKey + DateFields[i].suffix, numbers[i]);
}

}  // namespace Torvane
