#pragma once

#include "dayflow/day_cycle/calendar_ui.h"

/// The calendar on the office wall.
class Calendar final : public CalendarUI {};
