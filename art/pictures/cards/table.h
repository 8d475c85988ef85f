// The cards' text tables. A row is a line of cells parted by '|'; an indented line continues the row above.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/color.h"
#include "kit/geometry.h"

namespace art::cards {

using Cell = std::vector<std::string>;  // its words
using Row = std::vector<Cell>;

// Reads a file of this folder, leaving out blank lines and lines that begin with '#'.
std::vector<Row> readTable(const std::string& file);

std::optional<double> toNumber(std::string_view word);
// "x,y"
std::optional<Point> toPoint(std::string_view word);
// A name from the cards' palette, or "#rrggbb"; either may end in "/percent" of opacity.
std::optional<Color> toColor(std::string_view word);

// The enumerator at the word's position in `names`.
template <typename Enum>
std::optional<Enum> toEnum(std::string_view word, const auto& names) {
    int index = 0;
    for (std::string_view name : names) {
        if (name == word) return static_cast<Enum>(index);
        ++index;
    }
    return {};
}

inline std::runtime_error unreadable(const std::string& word) { return std::runtime_error("cannot read " + word); }

template <typename T>
T required(const std::optional<T>& value, const std::string& word) {
    if (!value) throw unreadable(word);
    return *value;
}

}  // namespace art::cards
