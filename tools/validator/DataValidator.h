#pragma once
// Checks the shipped data before the game ever starts: every table has exactly the rows its
// identifier enumeration defines, every reference resolves, the balance rules hold, and every
// text key a table uses has English and Chinese text. Each problem names the file, the row
// and the field.
#include <string>
#include <vector>

namespace Mirvane {

struct DataProblem {
    std::string file;   // "JsonData/Counter.json"
    std::string row;    // the row's ID, or "[3]" when it has none
    std::string field;  // "ResearchId"
    std::string message;
    std::string ToString() const;
};

struct ValidationReport {
    std::vector<DataProblem> problems;
    std::vector<std::string> notes;  // checks that could not run (a missing scene, say)
    bool ok() const { return problems.empty(); }
};

// Loads every table through the game's own loader from the current data folder and checks it.
ValidationReport ValidateShippedData();

}  // namespace Mirvane
