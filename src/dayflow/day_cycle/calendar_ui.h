#pragma once

#include "engine/script.h"

/// A tear-off calendar. Its children "Page1" and "Page2" follow the stored day count.
class CalendarUI : public Component {
public:
    int DayPage1 = -1;
    int DayPage2 = -1;

    void ChangeDay(int newDay);
    void SetPage1Day(int day);
    void SetPage2Day(int day);

private:
    void OnCreate() override;
    void Print(std::string_view page, int day);
};
