#pragma once
// Time stamps in the player's local time, as the save keys store them.
#include "platform/base/Time.h"

namespace Mirvane::TimeTool {

// Seconds from local 1970-01-01 00:00:00 to now (local), with fractions.
double NowTime2Double(const sw::Time& time);
// The age in seconds of a stamp taken with NowTime2Double; negative when the clock went back.
double Sub2DateTime(const sw::Time& time, double stamp);
// Local seconds since 1970 as an OLE Automation date (days since 1899-12-30).
double LocalSecondsToOleDate(double localSeconds);
// Local wall-clock seconds since 1970 of a given instant (what NowTime2Double reads).
double LocalSeconds(sw::WallClock::TimePoint instant);

}  // namespace Mirvane::TimeTool
