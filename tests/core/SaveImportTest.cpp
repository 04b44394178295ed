// An exported save brought back with --import: every row must be a declared key holding what
// its read accepts, or the whole file is refused and the current save stays as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/IncomeRecord.h"
#include "core/SaveImport.h"
#include "platform/prefs/PrefStore.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;
// Handed to CheckStoredValue so that the century test does not depend on the day it runs:
// 1750000100 is 100 seconds later and passes, while 9e12 is some 285,000 years off and is refused.
constexpr double kNow = 1'750'000'000;  // local seconds: June 2025

TEST(SaveImportChecks, AValueIsAcceptedOnlyWhenItsReadWouldKeepIt) {
    using sw::PrefValue;
    // The stored kind counts as well as the number: the int 5 is refused for Money, and the text 3
    // for TaskStateID. MakeScratchcardCount takes two IDs after its name, so the bare name is
    // refused as an unknown key.
    struct Case {
        const char* key;
        PrefValue value;
        const char* refusal;  // empty: accepted
    } cases[] = {
        {"Money", PrefValue(std::string("1234.5")), ""},
        {"Money", PrefValue(std::string("-20")), ""},  // spending may dip below zero
        {"Money", PrefValue(std::string("NaN")), "not a finite number"},
        {"Money", PrefValue(std::string("lots")), "not a finite number"},
        {"Money", PrefValue(int32_t{5}), "not a finite number"},
        {"Prestige", PrefValue(std::string("-1")), "below 0"},
        {"Vibrate", PrefValue(int32_t{1}), ""},
        {"Vibrate", PrefValue(int32_t{2}), "not a flag"},
        {"AudioMusicVolume", PrefValue(0.5f), ""},
        {"AudioMusicVolume", PrefValue(1.5f), "above 1"},
        {"TaskStateID", PrefValue(int32_t{0}), "below 1"},
        {"TaskStateID", PrefValue(std::string("3")), "not a whole number"},
        {"GetOfflineTime", PrefValue(std::string("1750000100")), ""},
        {"GetOfflineTime", PrefValue(std::string("9e12")), "more than a century"},
        {"MakeScratchcardCountPipeline_1Scratchcard_3", PrefValue(int32_t{50}), ""},
        {"MakeScratchcardCountPipeline_1Scratchcard_3", PrefValue(int32_t{-1}), "below 0"},
        {"MakeScratchcardCount", PrefValue(int32_t{50}), "not one this game keeps"},  // no IDs
        {"Language", PrefValue(std::string("English")), ""},
        {"Sound", PrefValue(int32_t{7}), ""},  // a reserved name older saves hold
        {"CheatMoney", PrefValue(int32_t{1}), "not one this game keeps"},
    };
    for (const Case& c : cases) {
        std::string refusal = CheckStoredValue(c.key, c.value, kNow);
        // Acceptance is an empty string and needs its own comparison: searching for an empty
        // fragment succeeds at position 0 in any text, so the find below would let every refusal
        // through.
        if (std::string(c.refusal).empty())
            EXPECT_EQ(refusal, "") << c.key;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos)
                << c.key << ": '" << refusal << "'";
    }
}

TEST(SaveImportChecks, AMinuteRecordReadsBackAsWrittenAndNothingElseIsOne) {
    MinuteRecord record;
    record.played = 42.5;
    record.Income(IncomeSource::Cards) = 120;
    record.Income(IncomeSource::Lotto) = 3000.25;
    record.counters[2] = {4, 9};
    std::string error;
    EXPECT_EQ(RecordFromText(ToText(record), error), record);
    // A played of 61 is refused here, while the export test further down imports a record of 60.
    // The empty object shows that the fields can't all be left out.
    for (const char* bad :
         {"", "[]", "{}", R"({"played":61})", R"({"played":5,"income":{"x":1}})",
          R"({"played":5,"income":{"food":-1}})", R"({"played":5,"counters":{"0":{"visits":1}}})",
          R"({"played":5,"counters":{"2":{"visits":1.5}}})"})
        EXPECT_FALSE(RecordFromText(bad, error)) << bad;
}

// A save folder and a documents folder of the test's own.
class SaveRoundTrip : public ::testing::Test {
protected:
    // The process ID and the test's name keep simultaneous runs out of each other's folders;
    // clearing first removes what an earlier run with the same ID left. Neither folder is made
    // here: PrefStore::Open is handed a saveDir() that does not exist yet, and tests make
    // exports() themselves.
    SaveRoundTrip() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("sw-import-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(root_);
    }
    ~SaveRoundTrip() override { fs::remove_all(root_); }
    fs::path saveDir() const { return root_ / "save"; }
    fs::path exports() const { return root_ / "Documents"; }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Runs a script of one or more statements. sqlite3_open makes a missing file but not its
    // folder, so that has to exist first. A failed ASSERT_EQ leaves only this function, not the
    // test that called it.
    static void Exec(const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    fs::path root_;
};

TEST_F(SaveRoundTrip, AnExportImportedOverLaterPlayRestoresTheSameValues) {
    fs::path exported = exports() / "copy.db";
    MinuteRecord minute;
    minute.played = 60;
    minute.Income(IncomeSource::Food) = 25;
    {
        // Lives in a block so that the store is gone before ImportSaveFile works on the same
        // folder.
        auto store = sw::PrefStore::Open(saveDir());
        store->SetString("Money", "1500");
        store->SetInt("MakeScratchcardCountPipeline_1Scratchcard_3", 12);
        store->SetFloat("AudioMusicVolume", 0.25f);
        store->SetHistoryRow(7, ToText(minute));
        store->Commit();  // exported while the game runs: the copy waits for what is queued
        fs::create_directories(exports());
        std::string error;
        ASSERT_TRUE(store->ExportTo(exported, error)) << error;
        EXPECT_FALSE(store->ExportTo(exported, error)) << "an export never overwrites a file";
        // Each change undoes one exported value in its own way: Money is overwritten, the volume
        // is deleted, and trimming before minute 100 drops the row at minute 7. The import has to
        // bring all three back.
        store->SetString("Money", "3");  // play goes on after the export
        store->DeleteKey("AudioMusicVolume");
        store->TrimHistoryBefore(100);
    }
    sw::PrefImportOutcome outcome = ImportSaveFile(saveDir(), exported);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    // Opened afresh, so the values checked are those the import left on disk.
    auto store = sw::PrefStore::Open(saveDir());
    EXPECT_EQ(store->GetString("Money"), "1500");
    EXPECT_EQ(store->GetInt("MakeScratchcardCountPipeline_1Scratchcard_3"), 12);
    EXPECT_EQ(store->GetFloat("AudioMusicVolume"), 0.25f);
    EXPECT_EQ(store->history(), (sw::PrefStore::History{{7, ToText(minute)}}));
    // The save from before the import is kept beside the launch backups.
    ASSERT_TRUE(fs::exists(outcome.backup));
}

TEST_F(SaveRoundTrip, AFileWithAKeyOrValueTheGameRefusesLeavesTheSaveUntouched) {
    {
        auto store = sw::PrefStore::Open(saveDir());
        store->SetString("Money", "1500");
    }
    fs::create_directories(exports());
    // A save's table written by hand; in the rows below, kind 0 goes with an integer and 2 with
    // text. Three of the files have no history table, and the refusal expected from them is still
    // the one about their prefs row.
    const std::string table =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
        "value);";
    struct Case {
        const char* what;
        std::string sql;
        const char* says;
    } cases[] = {
        {"an unknown key", table + "INSERT INTO prefs VALUES('CheatMoney', 0, 1);",
         "not one this game keeps"},
        {"money that is no number", table + "INSERT INTO prefs VALUES('Money', 2, 'NaN');",
         "not a finite number"},
        {"a flag of 5", table + "INSERT INTO prefs VALUES('Vibrate', 0, 5);", "not a flag"},
        {"a history row that is no record",
         table + "CREATE TABLE history(minute INTEGER PRIMARY KEY, record TEXT NOT NULL);"
                 "INSERT INTO history VALUES(3, '{\"played\":900}');",
         "no record"},
    };
    const fs::path save = saveDir() / sw::PrefStore::kFileName;
    // Read after the store above has closed, so its write is already in the file. Comparing bytes
    // is stricter than comparing values: a rewrite that kept the same contents could show up too.
    const std::string before = Bytes(save);
    int n = 0;
    for (const Case& c : cases) {
        // A new file for each row, since CREATE TABLE prefs would fail in one that already has the
        // table.
        fs::path bad = exports() / ("bad" + std::to_string(n++) + ".db");
        Exec(bad, c.sql.c_str());
        sw::PrefImportOutcome outcome = ImportSaveFile(saveDir(), bad);
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_NE(outcome.error.find(c.says), std::string::npos) << c.what << ": " << outcome.error;
        EXPECT_EQ(Bytes(save), before) << c.what;
    }
    EXPECT_EQ(sw::PrefStore::Open(saveDir())->GetString("Money"), "1500");
}

}  // namespace
}  // namespace Mirvane
