// A game killed mid-write must reopen with every frame its writer committed, and never with
// part of a frame.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "PrefsFixture.h"

namespace sw::test {
namespace {

constexpr int kKeys = 50;
constexpr int kSlots = 40;       // "slot<n>" keys: frame f writes slot f % kSlots
constexpr int kWipeEvery = 97;   // frames that start with DeleteAll
constexpr int kGuardMs = 60000;  // fails the test instead of hanging on a broken child

std::string Key(int i) {
    return "k" + std::to_string(i);
}
std::string Slot(int i) {
    return "slot" + std::to_string(i);
}
std::string Text(int frame) {
    return "frame " + std::to_string(frame) + std::string(120, '.');
}

// Everything frame f writes, in one batch. Frames that are multiples of kWipeEvery wipe the
// store first, so a torn one would show keys from before the wipe.
void WriteFrame(PrefStore& store, int f) {
    if (f % kWipeEvery == 0)
        store.DeleteAll();
    for (int i = 0; i < kKeys; ++i)
        store.SetInt(Key(i), f * kKeys + i);
    store.SetFloat("half", static_cast<float>(f) * 0.5f);
    store.SetString("text", Text(f));
    store.SetInt(Slot(f % kSlots), f);
    if (f % 2)
        store.SetInt("odd", f);
    else
        store.DeleteKey("odd");
    store.SetInt("frame", f);
}

// The state after frames 1..f exactly.
void ExpectFrame(const PrefStore& store, int f) {
    for (int i = 0; i < kKeys; ++i)
        ASSERT_EQ(store.GetInt(Key(i), -1), f * kKeys + i) << "frame " << f << " key " << i;
    EXPECT_EQ(store.GetFloat("half", -1), static_cast<float>(f) * 0.5f);
    EXPECT_EQ(store.GetString("text"), Text(f));
    EXPECT_EQ(store.HasKey("odd"), f % 2 == 1);
    int wiped = f - f % kWipeEvery;  // the last frame that began with a wipe (0: none)
    size_t slots = 0;
    for (int s = 0; s < kSlots; ++s) {
        int last =
            f - ((f - s) % kSlots + kSlots) % kSlots;  // newest frame g <= f, g % kSlots == s
        bool present = last >= 1 && last >= wiped;
        EXPECT_EQ(store.HasKey(Slot(s)), present) << "frame " << f << " slot " << s;
        if (present) {
            EXPECT_EQ(store.GetInt(Slot(s)), last);
            ++slots;
        }
    }
    EXPECT_EQ(store.size(), kKeys + 4 + slots - (f % 2 ? 0 : 1));
}

// The child: writes frames as fast as it can and reports each frame once the writer has it in
// the file. A checkpoint comes every few dozen transactions, so most kills land inside a
// transaction and some inside a checkpoint.
[[noreturn]] void RunChild(const std::filesystem::path& dir, int reportFd) {
    auto store = PrefStore::Open(dir, {.checkpointPages = 256});
    if (store->openReport().status != PrefStore::OpenStatus::Opened &&
        store->openReport().status != PrefStore::OpenStatus::Created)
        _exit(3);
    const int start = store->GetInt("frame", 0);
    uint64_t reported = 0;
    for (int batch = 1; batch < 100000000; ++batch) {
        WriteFrame(*store, start + batch);
        store->Commit();
        for (uint64_t done = store->committedBatch(); reported < done;) {
            int32_t frame = start + static_cast<int32_t>(++reported);
            if (write(reportFd, &frame, sizeof frame) != sizeof frame)
                _exit(4);
        }
    }
    _exit(5);
}

// Reads reported frames until `wanted` arrived (or the pipe ended); answers the newest.
int ReadReports(int fd, int wanted, int newest) {
    for (int got = 0; wanted < 0 || got < wanted; ++got) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kGuardMs) != 1) {
            ADD_FAILURE() << "the child stopped reporting";
            return newest;
        }
        int32_t frame = 0;
        ssize_t n = read(fd, &frame, sizeof frame);
        if (n == 0)
            return newest;
        if (n != sizeof frame) {
            ADD_FAILURE() << "short read from the child";
            return newest;
        }
        EXPECT_EQ(frame, newest + 1) << "frames are reported in order";
        newest = frame;
    }
    return newest;
}

TEST_F(PrefsTest, AKilledGameReopensWithEveryCommittedFrameAndNoTornOne) {
    int newest = 0;
    // Kill at a different depth each round: early, mid-way, late.
    for (int wanted : {20, 80, 250, 700, 2000}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunChild(dir, fds[1]);
        }
        close(fds[1]);
        newest = ReadReports(fds[0], wanted, newest);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early";
        newest = ReadReports(fds[0], -1, newest);  // reports written before the kill
        close(fds[0]);

        auto store = Open();
        ASSERT_EQ(store->openReport().status, PrefStore::OpenStatus::Opened)
            << store->openReport().error;
        int frame = store->GetInt("frame", 0);
        EXPECT_GE(frame, newest) << "a committed frame was lost";
        ExpectFrame(*store, frame);
        if (HasFatalFailure() || HasFailure())
            return;
        newest = frame;  // the next child carries on from here
    }
}

}  // namespace
}  // namespace sw::test
