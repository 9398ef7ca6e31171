#pragma once

#include <string>
#include <vector>

namespace setting::config {

// One cell object of a multiplier scheme, read once from the file: {} leaves every field empty.
struct MultiplierSchemeEntry {
    std::string type;       // "t" when it is a string
    std::string valueText;  // "v" as written; empty when absent
    int value = 0;          // "v" read as a whole number
    double rotation = 0;    // "r", decoration only
};

// Rows of cells, top row first: scheme[row][column].
using MultiplierScheme = std::vector<std::vector<MultiplierSchemeEntry>>;

}  // namespace setting::config
