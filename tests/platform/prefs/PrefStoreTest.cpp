/*
 * Checks a key-value store backed by SQLite from two sides: through its own getters and setters,
 * and through the rows and log file on disk. Several tests change keys in an inner scope, let the
 * store's destructor write what is still queued, then open the same folder again and compare.
 * Commit hands the queued changes over as one numbered batch, and once Flush has returned true
 * committedBatch has caught up with it. The last tests attach the store to a World, whose frames
 * then do the committing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "PrefsFixture.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneFixture.h"

namespace sw::test {
namespace {

using Status = PrefStore::OpenStatus;

TEST_F(PrefsTest, ANewFolderAndFileAreCreated) {
    auto store = PrefStore::Open(dir / "nested" / "save");
    EXPECT_EQ(store->openReport().status, Status::Created);
    EXPECT_FALSE(store->WasRecovered());
    EXPECT_TRUE(std::filesystem::exists(dir / "nested" / "save" / "prefs.db"));
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(store->GetInt("Missing", 9), 9);
    EXPECT_EQ(store->GetString("Missing", "fallback"), "fallback");
    EXPECT_FALSE(store->HasKey("Missing"));
}

// Reads come from the mirror and see every change at once, before any commit.
TEST_F(PrefsTest, ReadsSeeChangesBeforeTheyAreCommitted) {
    auto store = Open();
    store->SetInt("Money", 5);
    store->SetString("Name", "shop");
    EXPECT_EQ(store->GetInt("Money"), 5);
    EXPECT_EQ(store->GetString("Name"), "shop");
    // Nothing has been handed over yet, so the count is still 0. The two sets then go out
    // together, which is why the flush leaves it at 1 and not 2.
    EXPECT_EQ(store->committedBatch(), 0u);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->committedBatch(), 1u);
    EXPECT_TRUE(store->Flush());  // nothing new: no new batch
    EXPECT_EQ(store->committedBatch(), 1u);
}

TEST_F(PrefsTest, AKeyReadAsAnotherKindAnswersTheDefault) {
    // Runs twice, on the live store and on one reopened from the file, so the kind of each key has
    // to survive in its row as well as in memory.
    auto check = [](const PrefStore& s) {
        EXPECT_EQ(s.GetInt("i", -1), 7);
        // Kinds are not converted: the integer 7 read as a float gives the default -1, not 7.0.
        EXPECT_EQ(s.GetFloat("i", -1), -1);
        EXPECT_EQ(s.GetString("i", "d"), "d");
        EXPECT_EQ(s.GetInt("f", -1), -1);
        EXPECT_EQ(s.GetFloat("f", -1), 2.5f);
        EXPECT_EQ(s.GetString("f", "d"), "d");
        EXPECT_EQ(s.GetInt("s", -1), -1);  // even text that looks like a number
        EXPECT_EQ(s.GetFloat("s", -1), -1);
        EXPECT_EQ(s.GetString("s", "d"), "12");
        for (const char* key : {"i", "f", "s"})
            EXPECT_TRUE(s.HasKey(key)) << key;
        // A set replaces the kind.
        EXPECT_EQ(s.GetInt("was_text", -1), 3);
        EXPECT_EQ(s.GetString("was_text", "d"), "d");
        EXPECT_EQ(s.KindOf("was_text"), PrefKind::Int);
    };
    {
        auto store = Open();
        store->SetInt("i", 7);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "12");
        store->SetString("was_text", "x");
        // Splits the two sets of "was_text" into separate batches, so the later one must replace
        // both the value and the kind of a row already handed over.
        store->Commit();
        store->SetInt("was_text", 3);
        check(*store);
    }
    // The temporary store lives until the end of this statement, so it stays open for the whole
    // check.
    check(*Open());
}

TEST_F(PrefsTest, ValuesRoundTripThroughTheFileExactly) {
    // This key and the value below hold quotes and SQL. Pasted into a statement they would end the
    // literal early, so they only come back intact if they are handled as data.
    const std::string sqlKey = "Robert'); DROP TABLE prefs;--";
    const std::string quoted = "say \"hi\" and 'bye'; DELETE FROM prefs WHERE 1=1; --";
    // The explicit length of 3 keeps the nul and the "b"; built from the literal alone the string
    // would end after "a".
    const std::string withNul("a\0b", 3);
    const std::string big(200000, 'x');
    {
        auto store = Open();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("negzero", -0.0f);
        store->SetFloat("inf", std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetString("empty", "");
        store->SetString(sqlKey, quoted);
        store->SetString("nul", withNul);
        store->SetString(withNul, "key with a nul");
        store->SetString("刮刮乐🎟", "彩票 ✓");
        store->SetString("big", big);
        // No Flush: the destructor writes what is queued.
    }
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Opened);
    // Thirteen sets with thirteen different keys. A key cut at its nul or mangled by its quotes
    // would also fail its own lookup below.
    EXPECT_EQ(store->size(), 13u);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    // -0.0f compares equal to 0.0f, so only the bit pattern, with just the sign bit set, shows
    // that the sign was kept.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("negzero")), 0x80000000u);
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal even to itself, so equality cannot be used here. SQLite also turns a NaN
    // bound as a double into NULL, which makes this value a special case for the file.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // A stored empty string must stay different from a missing key: HasKey is true, and the
    // default "d" is not used.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "d"), "");
    EXPECT_EQ(store->GetString(sqlKey), quoted);
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetString(withNul), "key with a nul");
    EXPECT_EQ(store->GetString("刮刮乐🎟"), "彩票 ✓");
    EXPECT_EQ(store->GetString("big"), big);
}

TEST_F(PrefsTest, DeleteKeyRemovesOnlyAKeyThatExists) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->Commit();
        EXPECT_FALSE(store->DeleteKey("missing"));
        // "a" has already been committed, so this delete has to reach the file as a change of its
        // own; the destructor sends it at the end of the scope.
        EXPECT_TRUE(store->DeleteKey("a"));
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->DeleteKey("a"));
        EXPECT_EQ(store->GetInt("a", -1), -1);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_F(PrefsTest, DeleteAllClearsEarlierFramesButKeepsLaterChanges) {
    {
        auto store = Open();
        store->SetInt("old", 1);
        store->SetString("older", "x");
        store->Commit();
        // Still queued when DeleteAll runs, so it must vanish along with the committed keys. The
        // set after DeleteAll belongs to the same batch and must survive, so the order of changes
        // within a batch has to be kept.
        store->SetInt("same_frame_before", 2);
        store->DeleteAll();
        EXPECT_EQ(store->size(), 0u);
        EXPECT_FALSE(store->HasKey("old"));
        store->SetInt("same_frame_after", 3);
        store->Commit();
        store->SetInt("next_frame", 4);
    }
    auto store = Open();
    EXPECT_EQ(store->size(), 2u);
    EXPECT_EQ(store->GetInt("same_frame_after"), 3);
    EXPECT_EQ(store->GetInt("next_frame"), 4);
}

TEST_F(PrefsTest, TheFileIsTheDocumentedTable) {
    {
        auto store = Open();
        store->SetInt("i", -4);
        store->SetFloat("f", 0.5f);
        store->SetString("s", "text");
        store->SetString("gone", "x");
        store->Commit();
        store->DeleteKey("gone");
    }
    // The store is closed by now, so its queue has reached the file. Rows come sorted by key, and
    // kinds 0, 1 and 2 go with SQLite's integer, real and text.
    EXPECT_EQ(ReadRaw(file()),
              (std::vector<RawRow>{
                  {"f", 1, "real", "0.5"}, {"i", 0, "integer", "-4"}, {"s", 2, "text", "text"}}));

    // Rows a tool writes are read; a row of an unknown kind is skipped with a warning.
    ExecRaw(file(),
            "INSERT INTO prefs VALUES('tool', 0, 42), ('odd', 7, 'x'), ('big', 0, 99999999999)");
    // Must exist before Open, because the warnings are logged while the rows are being loaded.
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("tool"), 42);
    EXPECT_FALSE(store->HasKey("odd"));
    // 99999999999 is beyond the int32 maximum of 2147483647, so the row is skipped instead of
    // being cut to fit.
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'odd'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'big'"));
}

// Without the writer's own checkpoints the log would grow with every commit (the automatic
// checkpoint is off); with them it stays near the threshold.
TEST_F(PrefsTest, TheWritersCheckpointsKeepTheLogSmall) {
    constexpr int kPages = 16;
    auto store = Open({.checkpointPages = kPages});
    // Each frame rewrites the same 50 keys with a little over 300 bytes each, about 15 KB. The
    // table stays the same size while the log receives new pages.
    const std::string filler(300, 'v');
    uintmax_t largestLog = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (int k = 0; k < 50; ++k)
            store->SetString("key" + std::to_string(k), filler + std::to_string(frame));
        // Flushing in every frame gives each one a transaction of its own, which the exact counts
        // after the loop depend on.
        ASSERT_TRUE(store->Flush());
        std::error_code ec;
        // On an error file_size returns the largest uintmax_t, so a missing log fails the size
        // limit below instead of counting as zero.
        largestLog = std::max(largestLog, std::filesystem::file_size(dir / "prefs.db-wal", ec));
    }
    PrefWriterStats stats = store->writerStats();
    EXPECT_EQ(stats.transactions, 300u);
    EXPECT_EQ(stats.changesWritten, 300u * 50u);
    EXPECT_GT(stats.checkpoints, 10u);
    // The threshold plus one frame's pages, with room to spare; unchecked it passes 1,500.
    EXPECT_LT(largestLog, 4u * kPages * 4096u);
}

// Adds a save folder, named by process and test, to the scene fixture that supplies the world and
// Step. Stores are locals of the tests, so they are closed before the destructor removes the
// folder.
class PrefsWorldTest : public SceneTest {
protected:
    PrefsWorldTest()
        : dir(std::filesystem::temp_directory_path() /
              ("sw-prefs-world-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    ~PrefsWorldTest() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(PrefsWorldTest, TheWorldCommitsOneBatchAtTheEndOfEachFrameThatChangedSomething) {
    auto store = PrefStore::Open(dir);
    store->AttachTo(world);
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    Step();
    EXPECT_EQ(store->Commit(), 1u);  // the frame already handed both over as one batch
    Step();
    // With nothing queued, Commit returns the number of the last batch; an empty batch would have
    // raised it to 2.
    EXPECT_EQ(store->Commit(), 1u);  // a frame without changes sends nothing
    store->SetInt("a", 2);
    Step();
    EXPECT_EQ(store->Commit(), 2u);

    store->Detach();
    store->SetInt("a", 3);
    Step();
    EXPECT_EQ(store->Commit(), 3u);  // no longer committed by the frame
}

TEST_F(PrefsWorldTest, EitherTheStoreOrTheWorldMayGoFirst) {
    {
        auto store = PrefStore::Open(dir);
        store->AttachTo(world);
        store->SetInt("a", 1);
    }
    Step(2);  // the store's system is gone with it
    {
        // A world of its own on the heap can be destroyed while the store is still attached; the
        // fixture's world outlives the test body.
        auto other = std::make_unique<World>();
        auto store = PrefStore::Open(dir);
        store->AttachTo(*other);
        other->Frame();
        other.reset();
        // No world is left to commit this, so only the store's destructor can bring the 2 into the
        // file.
        store->SetInt("a", 2);
    }  // the store must not reach into the dead world
    EXPECT_EQ(PrefStore::Open(dir)->GetInt("a"), 2);
}

}  // namespace
}  // namespace sw::test
