/*
 * Gives each preference test an empty save folder and ways to reach the file without going through
 * the store. PrefsTest owns the folder, and its Open and file() both work from that path, so
 * opening again after a store is destroyed reads the same data. ReadRaw and ExecRaw use SQLite
 * connections of their own and see only what has reached the disk, so a test should flush or
 * destroy its store before calling them. The byte helpers read, replace and generate whole file
 * contents.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"

namespace sw::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode and stream buffer iterators keep every byte, whitespace included. A file that
    // cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream replaces any old content and closes at the end of the statement, so the
    // bytes are in the file on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

// `size` bytes of noise, the same for the same seed.
inline std::string RandomBytes(size_t size, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes with any
    // library.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// A save folder of its own per test (tests run in parallel processes), removed afterwards.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests have slashes in their names, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir = std::filesystem::temp_directory_path() /
              ("sw-prefs-" + std::to_string(::getpid()) + "-" + name);
        // Process ids are reused, so an earlier run that was cut short may have left a folder of
        // the same name.
        std::filesystem::remove_all(dir);
    }
    ~PrefsTest() override { std::filesystem::remove_all(dir); }

    std::unique_ptr<PrefStore> Open(PrefStoreOptions options = {}) {
        return PrefStore::Open(dir, options);
    }
    std::filesystem::path file() const { return dir / PrefStore::kFileName; }

    std::filesystem::path dir;
};

// Rows of a save file read with SQLite itself, as a tool would.
struct RawRow {
    std::string key;
    int kind;
    std::string type;  // SQLite's typeof(value)
    std::string text;  // the value as text
    bool operator==(const RawRow&) const = default;
};

// `where` goes into the statement as it is and must be a valid SQL condition; the default takes
// every row. If opening or preparing fails, the test is marked failed and the result is empty.
inline std::vector<RawRow> ReadRaw(const std::filesystem::path& file, const char* where = "1 = 1") {
    std::vector<RawRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed; closing null does nothing.
        sqlite3_close(db);
        return rows;
    }
    std::string sql =
        std::string("SELECT key, kind, typeof(value), CAST(value AS TEXT) FROM prefs WHERE ") +
        where + " ORDER BY key";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(s) == SQLITE_ROW) {
            auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(s, i);
                // A NULL column gives a null pointer, from which a string must not be built.
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            rows.push_back({text(0), sqlite3_column_int(s, 1), text(2), text(3)});
        }
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// Returns nothing because ASSERT_EQ leaves the function with a plain return; the caller carries on
// after such a failure.
inline void ExecRaw(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace sw::test
