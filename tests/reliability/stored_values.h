#pragma once

#include <string>

#include "engine/storage/store_file.h"

// The store of a data folder that no game is running on.
namespace plovik {

using StoredValues = engine::StoreFile::Values;

inline StoredValues valuesIn(const std::string& folder) { return engine::StoreFile(folder).load(); }

// The ranking's dates come from the wall clock, so no two runs share them.
inline StoredValues withoutDates(StoredValues values) {
    std::erase_if(values, [](const auto& entry) { return entry.first.starts_with("RANK_LIST_DATE_"); });
    return values;
}

// A line for each key on which the two disagree.
inline std::string differences(const StoredValues& first, const StoredValues& second) {
    const auto shown = [](const StoredValues& values, const std::string& key) {
        return values.contains(key) ? std::to_string(values.at(key)) : "absent";
    };
    StoredValues both = first;
    both.insert(second.begin(), second.end());
    std::string lines;
    for (const auto& [key, value] : both) {
        if (first.contains(key) && second.contains(key) && second.at(key) == value) continue;
        lines += key + ": " + shown(first, key) + ", " + shown(second, key) + "\n";
    }
    return lines;
}

}  // namespace plovik
