#include "core/TimeTool.h"

#include <ctime>

namespace Mirvane::TimeTool {

double LocalSeconds(sw::WallClock::TimePoint instant) {
    using namespace std::chrono;
    double utc = duration<double>(instant.time_since_epoch()).count();
    std::time_t whole = system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&whole, &local);
    // Local time reads as if it were UTC: add the zone's offset (and daylight saving) at that
    // instant.
    return utc + static_cast<double>(local.tm_gmtoff);
}

double LocalSecondsToOleDate(double localSeconds) {
    constexpr double kSecondsPerDay = 86400;
    constexpr double kUnixEpochOleDate = 25569;  // 1970-01-01
    return localSeconds / kSecondsPerDay + kUnixEpochOleDate;
}

double NowTime2Double(const sw::Time& time) {
    return LocalSeconds(time.WallNow());
}

double WallElapsed(double now, double& start) {
    if (!(start <= now))
        start = now;
    return now - start;
}

double Sub2DateTime(const sw::Time& time, double stamp) {
    return NowTime2Double(time) - stamp;
}

}  // namespace Mirvane::TimeTool
