// The note of data that passed its checks vouches for exactly those files read by exactly that
// game: any change to either makes the next start check again.
#include "boot/CheckedDataNote.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

class CheckedDataNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("sw-checked-" + std::to_string(::getpid()));
        // Clearing first matters because one test calls SetUp again for each of its cases: files
        // changed by the previous case, and its note, must be gone.
        fs::remove_all(root_);
        Write(data() / "JsonData/Counter.json", R"([{"ID": "Counter_1"}])");
        Write(data() / "Scenes/Main.json", R"({"name": "Shop"})");
        Write(generated() / "Atlases/IconAtlas.png", "picture bytes");
        Write(game(), "the game's machine code");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path data() const { return root_ / "assets"; }
    fs::path generated() const { return root_ / "generated"; }
    fs::path game() const { return root_ / "bin" / "scratchworks"; }
    // The note lies outside both data folders, so writing it cannot alter the fingerprint it
    // stores, and it has a folder to itself, which lets a test count what NoteChecked leaves
    // there.
    fs::path note() const { return root_ / "cache" / "scratchworks" / "checked-data"; }
    // The folders go in as a list in fixed order, data first, and the game file separately.
    std::string Fingerprint() const { return DataFingerprint({data(), generated()}, game()); }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // the file closed before a fingerprint is taken.
        std::ofstream(file, std::ios::trunc) << text;
    }

    fs::path root_;
};

TEST_F(CheckedDataNoteTest, TheSameFilesReadByTheSameGameAreVouchedForOnceNoted) {
    const std::string fingerprint = Fingerprint();
    ASSERT_FALSE(fingerprint.empty());
    EXPECT_EQ(Fingerprint(), fingerprint) << "nothing changed, nothing differs";
    EXPECT_FALSE(NoteSaysChecked(note(), fingerprint)) << "no note yet";
    ASSERT_TRUE(NoteChecked(note(), fingerprint));
    EXPECT_TRUE(NoteSaysChecked(note(), fingerprint));
    EXPECT_EQ(std::distance(fs::directory_iterator(note().parent_path()), {}), 1)
        << "only the note is left in its folder, no temporary file";
    // The same data copied elsewhere is the same data.
    fs::copy(root_ / "assets", root_ / "copy", fs::copy_options::recursive);
    // Only the first folder's own path differs here, so the fingerprint may depend on names below
    // a listed folder but not on where that folder stands.
    EXPECT_EQ(DataFingerprint({root_ / "copy", generated()}, game()), fingerprint);
}

// Each case notes the fingerprint of a fresh tree, makes one change and expects a different
// fingerprint that the old note does not cover.
TEST_F(CheckedDataNoteTest, AnyChangeToTheDataOrTheGameAsksForTheChecksAgain) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a table's content, same size and time",
         [&] {
             // Counter_1 and Counter_2 have equal length and the write time is put back
             // afterwards, so a comparison of sizes and times alone would miss this edit; the
             // content has to count.
             fs::path table = data() / "JsonData/Counter.json";
             const auto time = fs::last_write_time(table);
             Write(table, R"([{"ID": "Counter_2"}])");
             fs::last_write_time(table, time);
         }},
        {"a generated picture", [&] { Write(generated() / "Atlases/IconAtlas.png", "other"); }},
        {"a file added", [&] { Write(data() / "Panels/UIMain.json", "{}"); }},
        {"a file removed", [&] { fs::remove(data() / "Scenes/Main.json"); }},
        {"a file renamed",
         [&] { fs::rename(data() / "Scenes/Main.json", data() / "Scenes/Other.json"); }},
        {"a file moved between the folders",
         [&] {
             // The file keeps its bytes and its relative name Scenes/Main.json, so the change
             // shows only if the fingerprint records which listed folder holds it. The target
             // folder is made first because rename does not create parents.
             fs::create_directories(generated() / "Scenes");
             fs::rename(data() / "Scenes/Main.json", generated() / "Scenes/Main.json");
         }},
        {"the game rebuilt",
         [&] {
             // The bytes and size stay as they were; the write time alone, moved on by five
             // seconds, has to change the result.
             fs::last_write_time(game(), fs::last_write_time(game()) + std::chrono::seconds(5));
         }},
        {"the game replaced by a larger one",
         [&] { Write(game(), "a longer run of machine code"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::string before = Fingerprint();
        // The note must exist before the change, otherwise the last check would pass merely
        // because there is no note.
        ASSERT_TRUE(NoteChecked(note(), before));
        c.make();
        const std::string after = Fingerprint();
        EXPECT_NE(after, before);
        EXPECT_FALSE(NoteSaysChecked(note(), after));
    }
}

TEST_F(CheckedDataNoteTest, NothingIsVouchedForWithoutAFingerprintOrAGoodNote) {
    const std::string fingerprint = Fingerprint();
    EXPECT_TRUE(DataFingerprint({data()}, root_ / "bin" / "missing").empty())
        << "a game that cannot be looked at vouches for nothing";
    // An empty fingerprint is refused both when writing and when asking, so a failed look at the
    // game cannot match anything.
    EXPECT_FALSE(NoteChecked(note(), ""));
    EXPECT_FALSE(NoteSaysChecked(note(), ""));
    EXPECT_FALSE(NoteChecked({}, fingerprint)) << "no cache folder (neither XDG nor HOME)";
    EXPECT_FALSE(NoteSaysChecked({}, fingerprint));

    for (const char* text : {"", "scratchworks checked data", "garbage\n", "3-abc\n"}) {
        SCOPED_TRACE(text);
        Write(note(), text);
        EXPECT_FALSE(NoteSaysChecked(note(), fingerprint));
    }
    // The good fingerprint is here a mere prefix of what the note holds, so the text must be
    // compared to its end.
    Write(note(), "scratchworks checked data " + fingerprint + "-and-more\n");
    EXPECT_FALSE(NoteSaysChecked(note(), fingerprint)) << "a longer fingerprint is another";

    if (::geteuid() != 0) {  // root writes anywhere
        // The folder is recreated empty, so that writing the note needs a new entry in it, which
        // mode 0500 forbids. The mode is widened again afterwards so that the tree can be removed.
        fs::remove_all(note().parent_path());
        fs::create_directories(note().parent_path());
        ::chmod(note().parent_path().c_str(), 0500);
        EXPECT_FALSE(NoteChecked(note(), fingerprint)) << "a folder it cannot write to";
        ::chmod(note().parent_path().c_str(), 0700);
    }
    // A note standing where its folder should be cannot be written either.
    fs::remove_all(root_ / "cache");
    // The note's parent path is now a regular file, so creating the folder fails, for root as
    // well.
    Write(root_ / "cache" / "scratchworks", "a file, not a folder");
    EXPECT_FALSE(NoteChecked(note(), fingerprint));
}

TEST_F(CheckedDataNoteTest, TheNoteLivesInTheUsersCacheFolder) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copies are taken because setenv and unsetenv may invalidate what getenv returned. Later the
    // old pointers are tested for null only, to tell a variable that was unset from one that was
    // empty.
    const std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
    struct Case {
        const char* xdg;
        const char* home;
        const char* note;
    };
    // A null means the variable is unset. An absolute XDG_CACHE_HOME wins, a relative one is
    // passed over in favour of .cache below HOME, and with neither variable the path is empty,
    // which NoteChecked refuses.
    const Case cases[] = {
        {"/var/cache/me", "/home/me", "/var/cache/me/scratchworks/checked-data"},
        {"relative/cache", "/home/me", "/home/me/.cache/scratchworks/checked-data"},
        {nullptr, "/home/me", "/home/me/.cache/scratchworks/checked-data"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        c.xdg ? ::setenv("XDG_CACHE_HOME", c.xdg, 1) : ::unsetenv("XDG_CACHE_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(DefaultCheckedDataNote(), fs::path(c.note));
    }
    xdg ? ::setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
    home ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace Mirvane
