#pragma once
// Checks the shipped data before play (the game runs it at start and refuses bad data; the
// validate_data tool runs the same for a designer): every table has exactly the rows its
// identifier enumeration defines, every reference resolves, the balance rules hold, times,
// prices and colours make sense, every text key a table uses has English and Chinese text and
// is defined once; every tree file builds; every object template, panel template and the scene
// build as the game builds them, and the scene has a camera. Each problem names the file, the
// row (or the node, or the line) and the field.
#include <string>
#include <vector>

namespace Mirvane {

struct DataProblem {
    std::string file;   // "JsonData/Counter.json"
    std::string row;    // the row's ID, or "[3]" when it has none
    std::string field;  // "ResearchId"
    std::string message;
    std::string rowKind = "row";  // "node" in a template, "line" in a tree file
    std::string ToString() const;
};

struct ValidationReport {
    std::vector<DataProblem> problems;
    std::vector<std::string> notes;  // checks that could not run (a missing scene, say)
    bool ok() const { return problems.empty(); }
};

// Loads every table and asset through the game's own loaders from the current data folder and
// checks them. Builds objects in the current world and takes them down again: run it in a world
// of its own.
ValidationReport ValidateShippedData();

}  // namespace Mirvane
