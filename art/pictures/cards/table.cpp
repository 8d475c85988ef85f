/*
 * Splits a text file into rows of cells of words, and turns single words into numbers, points and
 * colours. A line that is not indented starts a row, indented lines continue it, and a lone bar
 * begins a new cell. The converters return an empty optional for a word of another kind, so
 * callers can try one after another on the same word.
 */
#include "cards/table.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace art::cards {
namespace {

// A new name must not equal an outfit or a place, which the scene reader tries first, nor begin
// with `tint`, which the drawings reserve.
const std::map<std::string_view, Color> kPalette{{"ink", kInk},
                                                 {"white", rgb(0xfffdf6)},
                                                 {"cream", kPaper},
                                                 {"grey", rgb(0x9a9ca3)},
                                                 {"steel", rgb(0xcdd6de)},
                                                 {"black", rgb(0x3a3740)},
                                                 {"red", kVermilion},
                                                 {"orange", rgb(0xf08a2b)},
                                                 {"gold", kGold},
                                                 {"yellow", rgb(0xfadb4e)},
                                                 {"straw", rgb(0xe6c87c)},
                                                 {"wood", rgb(0xc9925a)},
                                                 {"brown", rgb(0x84552f)},
                                                 {"lime", rgb(0xa9cf6b)},
                                                 {"moss", kMoss},
                                                 {"green", rgb(0x2f8552)},
                                                 {"teal", rgb(0x2aa198)},
                                                 {"ice", rgb(0xd3eefa)},
                                                 {"sky", rgb(0x7cc4ee)},
                                                 {"blue", rgb(0x3577cc)},
                                                 {"navy", kIndigo},
                                                 {"purple", rgb(0x7b4aa8)},
                                                 {"pink", kBlossom},
                                                 {"rose", rgb(0xe4558a)}};

// Goes on in the row's last cell, so a continuation line adds to the cell where the line before it
// stopped, unless it begins with a bar. The row must already have a cell.
void appendCells(Row& row, const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // A bar counts only when it stands alone; `a|b` stays one word.
        if (word == "|") {
            row.emplace_back();
        } else {
            row.back().push_back(word);
        }
    }
}

}  // namespace

std::vector<Row> readTable(const std::string& file) {
    std::ifstream lines(PLOVIK_CARDS_DIR "/" + file);
    if (!lines) throw std::runtime_error("cannot open " + file);
    std::vector<Row> rows;
    for (std::string line; std::getline(lines, line);) {
        // A # marks a comment only in the first column, so an indented line may begin with a
        // colour such as `#ff8800`.
        if (line.empty() || line.front() == '#') continue;
        // The new row gets one empty cell for appendCells to fill. An indented line with no row
        // before it starts one too.
        if (line.front() != ' ' || rows.empty()) rows.emplace_back(1);
        appendCells(rows.back(), line);
    }
    return rows;
}

std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so `12px` and `3,4` are not numbers.
    if (error != std::errc{} || end != word.data() + word.size()) return {};
    return value;
}

std::optional<Point> toPoint(std::string_view word) {
    const auto comma = word.find(',');
    if (comma == word.npos) return {};
    // `1,2,3` fails here, because `2,3` is not a number.
    const auto x = toNumber(word.substr(0, comma)), y = toNumber(word.substr(comma + 1));
    if (!x || !y) return {};
    return Point{*x, *y};
}

std::optional<Color> toColor(std::string_view word) {
    // `red/40` is red at 40 percent. The slash comes before the # test because stoul stops at the
    // first character that is not a hex digit, and would drop the opacity of `#ff0000/50`.
    if (const auto slash = word.find('/'); slash != word.npos) {
        const auto color = toColor(word.substr(0, slash));
        const auto percent = toNumber(word.substr(slash + 1));
        if (!color || !percent) return {};
        return color->alpha(*percent / 100);
    }
    if (word.starts_with('#')) return rgb(std::stoul(std::string(word.substr(1)), nullptr, 16));
    if (const auto named = kPalette.find(word); named != kPalette.end()) return named->second;
    return {};
}

}  // namespace art::cards
