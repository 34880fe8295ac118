/*
 * Writes the day onto both pages at creation and again whenever the stored count changes, while
 * the public page setters let a caller show different days on the two, as when one page is about
 * to be torn off.
 */
#include "dayflow/day_cycle/calendar_ui.h"

#include "engine/ui/world_text.h"
#include "extenders/extenders.h"
#include "framework/state/game_settings.h"

void CalendarUI::OnCreate() {
    ChangeDay(GameSettings::DayCount());
    GameSettings::DayCount().OnValueChanged += {this, &CalendarUI::ChangeDay};
}

void CalendarUI::ChangeDay(int newDay) {
    SetPage1Day(newDay);
    SetPage2Day(newDay);
}

void CalendarUI::SetPage1Day(int day) {
    DayPage1 = day;
    Print("Page1", day);
}

void CalendarUI::SetPage2Day(int day) {
    DayPage2 = day;
    Print("Page2", day);
}

void CalendarUI::Print(std::string_view page, int day) {
    FindChild(Owner(), page)->GetInChildren<WorldText>(true)->text = std::to_string(day);
}
