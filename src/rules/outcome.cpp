/*
 * Works out what the reels show and what the pay lines hold. One symbol in a known row fixes a
 * whole column, which is how columnWith serves both lineGrid and raised. The tests for reach and
 * hit read the grid through Grid::at, which asks rowOf where a line crosses each reel.
 */
#include "rules/outcome.h"

#include <algorithm>

#include "rules/chance.h"

namespace plovik {
namespace {

Row rowOf(Line line, Side side) {
    using enum Row;
    switch (line) {
        case Line::Upper: return Top;
        case Line::Lower: return Bottom;
        case Line::Rising: return side == Side::Left ? Bottom : side == Side::Right ? Top : Middle;
        case Line::Falling: return side == Side::Left ? Top : side == Side::Right ? Bottom : Middle;
        // Revival and Miss end up here too, so isPayLine has to tell them apart from the middle
        // line.
        default: return Middle;
    }
}

// The first reach line that crosses the reel at this symbol.
std::optional<Line> reachThrough(const Grid& grid, Side side, int symbol) {
    // If several lines fit, the order of kPayLines decides.
    for (const Line line : kPayLines) {
        if (isReach(grid, line) && grid.at(side, line) == symbol) return line;
    }
    return std::nullopt;
}

}  // namespace

int Grid::at(Side side, Line line) const { return (*this)[side][rowOf(line, side)]; }

// Adding the count before the second remainder handles 0 and negative numbers: 0 becomes 9, -1
// becomes 8, and 10 becomes 1.
int wrapSymbol(int number) { return (number % kSymbolCount + kSymbolCount - 1) % kSymbolCount + 1; }

Column columnWith(Side side, Row row, int symbol) {
    const int downwards = side == Side::Left ? 1 : -1;
    // Steps back from the given row to the top. Symbol 1 at the bottom gives 8, 9, 1 on the left
    // reel and 3, 2, 1 on the others.
    const int top = symbol - downwards * static_cast<int>(row);
    return {wrapSymbol(top), wrapSymbol(top + downwards), wrapSymbol(top + 2 * downwards)};
}

Column raised(Side side, const Column& column, int steps) { return columnWith(side, Row::Top, column.top + steps); }

Grid lineGrid(Line line, int number) {
    const auto column = [&](Side side) { return columnWith(side, rowOf(line, side), number); };
    return {column(Side::Left), column(Side::Center), column(Side::Right)};
}

bool isPayLine(Line line) { return std::ranges::find(kPayLines, line) != kPayLines.end(); }

bool isReach(const Grid& grid, Line line) { return grid.at(Side::Left, line) == grid.at(Side::Right, line); }

bool hasHit(const Grid& grid) {
    return std::ranges::any_of(kPayLines, [&](Line line) {
        return isReach(grid, line) && grid.at(Side::Center, line) == grid.at(Side::Left, line);
    });
}

bool hasReach(const Grid& grid) {
    return std::ranges::any_of(kPayLines, [&](Line line) { return isReach(grid, line); });
}

bool isReachSymbol(const Grid& grid, int symbol) { return reachThrough(grid, Side::Left, symbol).has_value(); }

std::optional<Line> reachThroughCenter(const Grid& grid, int symbol) {
    return reachThrough(grid, Side::Center, symbol);
}

Line drawLine() { return kPayLines[randomBelow(kPayLines.size())]; }

int drawSymbol() { return randomBetween(1, kSymbolCount); }

int drawHitNumber(bool isProbabilityUp) {
    constexpr std::array kNormal{2, 4, 4, 4, 6, 4, 8, 4, 2};
    constexpr std::array kProbabilityUp{7, 3, 7, 5, 7, 7, 7, 9, 7};
    // One index serves both tables, so they must stay equally long. Repeats are weights: 4 fills
    // five of nine places, 7 six of nine.
    return (isProbabilityUp ? kProbabilityUp : kNormal)[randomBelow(kNormal.size())];
}

int promotedNumber(int number) { return isNormalHitNumber(number) ? number + 1 : kLuckySeven; }

}  // namespace plovik
