/*
 * Keeps both pages of a calendar on the current day count, writing it once on creation and again
 * at each change until it is destroyed.
 */
#include "counter/call/calendar.h"

#include "engine/ui/world_text.h"
#include "framework/state/game_settings.h"

void Calendar::OnCreate() {
    ChangeDay(GameSettings::DayCount().Value());
    GameSettings::DayCount().OnValueChanged += {this, &Calendar::ChangeDay};
}

void Calendar::OnDestroy() {
    GameSettings::DayCount().OnValueChanged -= {this, &Calendar::ChangeDay};
}

void Calendar::SetPage1Day(int newDay) {
    DayPage1 = newDay;
    Write("Page1", newDay);
}

void Calendar::SetPage2Day(int newDay) {
    DayPage2 = newDay;
    Write("Page2", newDay);
}

void Calendar::ChangeDay(int newDay) {
    SetPage1Day(newDay);
    SetPage2Day(newDay);
}

void Calendar::Write(std::string_view page, int day) const {
    // The owner needs children named Page1 and Page2, each with a WorldText in it.
    Owner().ChildAt(page)->GetInChildren<WorldText>()->text = std::to_string(day);
}
