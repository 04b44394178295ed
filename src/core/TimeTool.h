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

// The clock rule every wall-clock timer follows (research, the lotto draw, offline income,
// boosts), in whatever unit it keeps its stamps: an elapsed time is never negative, and a start
// later than now (the player's clock was set back) is moved to now, so the timer runs on from
// here instead of stalling for as long as the clock went back. A start that is no number at
// all counts as one in the future. Answers now - start (>= 0) and leaves the start to keep in
// `start`; the caller stores it when it changed.
double WallElapsed(double now, double& start);

}  // namespace Mirvane::TimeTool
