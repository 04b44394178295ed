#pragma once
// The executable's driven session (--drive): the channel on standard input and output over the
// running application. Standard output carries the answers alone: whatever else writes to it
// (a library's stray print) goes to standard error, with the logs.
namespace sw {
class Application;
}

namespace Mirvane::drive {

// Called before the application runs: keeps standard output for the answers and makes the
// session the application's loop. The loop's end (quit, end of input) exits 0, and the save is
// written as at any exit.
void UseDriveSession(sw::Application& app);

}  // namespace Mirvane::drive
