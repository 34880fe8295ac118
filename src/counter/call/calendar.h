#pragma once

#include "engine/script.h"

/// A wall calendar that follows the stored day. Its children "Page1" and "Page2" each have a text below them.
class Calendar final : public Component {
public:
    int DayPage1 = -1;
    int DayPage2 = -1;

    void SetPage1Day(int newDay);
    void SetPage2Day(int newDay);
    void ChangeDay(int newDay);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Write(std::string_view page, int day) const;
};
