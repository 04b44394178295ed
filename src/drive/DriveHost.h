#pragma once
// What a driven session needs from the program that runs the game: frames on demand, the
// player's clock, a picture and the run's summary. The executable serves it over its
// application (AppDrive.h); a test serves it over the in-process game.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Mirvane::drive {

class DriveHost {
public:
    // The fixed frame a session advances by.
    static constexpr double kFrame = 1.0 / 60.0;

    virtual ~DriveHost() = default;
    // One frame of kFrame, the real and wall clocks moving with it; false once the game can
    // run no more (its window was closed, a quit signal came).
    virtual bool Frame() = 0;
    // The player's clock alone moves on (a night away); no frame runs.
    virtual void AdvanceWallClock(double seconds) = 0;
    // Writes the current picture as PNG; answers what went wrong, or empty.
    virtual std::string Screenshot(const std::string& file) = 0;
    // The same object as --summary prints.
    virtual nlohmann::json Summary() = 0;
    // True once a frame could not run: the session ends.
    virtual bool stopped() const { return false; }
};

}  // namespace Mirvane::drive
