/*
 * Runs the application under commands read from standard input. UseDriveSession() first sets the
 * real output aside, then installs a loop that wraps the application in an AppHost and lets a
 * DriveChannel serve requests until it ends. The order matters: whatever is printed to standard
 * output after the switch goes to standard error.
 */
#include "drive/AppDrive.h"

#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/DriveChannel.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"

namespace Mirvane::drive {
namespace {

class AppHost final : public DriveHost {
public:
    explicit AppHost(sw::Application& app) : app_(app) {}

    bool Frame() override {
        // Once RunFrame() reports the end, the flag stays set and no further frame is run.
        if (!stopped_ && !app_.RunFrame(kFrame))
            stopped_ = true;
        return !stopped_;
    }
    void AdvanceWallClock(double seconds) override {
        // Without a virtual wall clock the request has no effect.
        if (sw::VirtualWallClock* wall = app_.virtualWallClock())
            wall->Advance(seconds);
    }
    std::string Screenshot(const std::string& file) override { return app_.WriteScreenshot(file); }
    nlohmann::json Summary() override { return app_.Summary(); }
    bool stopped() const override { return stopped_; }

private:
    sw::Application& app_;
    bool stopped_ = false;
};

// Standard output as it was, moved aside; fd 1 then points at standard error.
std::shared_ptr<std::ostream> TakeStandardOutput() {
    // Flushed first, so text already buffered still goes to the original output.
    std::fflush(stdout);
    const int answers = ::dup(STDOUT_FILENO);
    if (answers < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        sw::log::Warning("cannot keep standard output for the answers alone");
        // The fallback answers on std::cout, whose deleter does nothing because the stream is not
        // owned here.
        return std::shared_ptr<std::ostream>(&std::cout, [](std::ostream*) {});
    }
    // The buffer is declared before the stream because members are built in that order and the
    // stream takes the buffer's address.
    struct Answers {
        __gnu_cxx::stdio_filebuf<char> buffer;
        std::ostream stream;
        explicit Answers(int fd) : buffer(fd, std::ios::out), stream(&buffer) {}
    };
    auto owner = std::make_shared<Answers>(answers);
    // The pointer aims at the stream but shares ownership of the whole Answers, keeping the buffer
    // alive with it.
    return std::shared_ptr<std::ostream>(owner, &owner->stream);
}

}  // namespace

void UseDriveSession(sw::Application& app) {
    std::shared_ptr<std::ostream> answers = TakeStandardOutput();
    app.SetLoop([answers](sw::Application& a) {
        AppHost host(a);
        DriveChannel channel(host);
        sw::log::Info("driven session: commands on standard input (docs/drive.md)");
        channel.Serve(std::cin, *answers);
        return 0;
    });
}

}  // namespace Mirvane::drive
