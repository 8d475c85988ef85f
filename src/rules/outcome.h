#pragma once

#include <array>
#include <optional>

// What the reels stop on. Rows and reels are named as in the reel window's own frame, where the reels are columns.
namespace plovik {

enum class Side { Left, Center, Right };
enum class Row { Top, Middle, Bottom };

// The line of a spin: one of the five that pay, or why there is none.
enum class Line {
    Revival = -2,  // a hit whose first stop misses
    Miss = -1,
    Upper = 0,
    Middle,
    Lower,
    Rising,   // from the lower left to the upper right
    Falling,  // from the upper left to the lower right
};

inline constexpr std::array kSides{Side::Left, Side::Center, Side::Right};
inline constexpr std::array kPayLines{Line::Upper, Line::Middle, Line::Lower, Line::Rising, Line::Falling};
inline constexpr int kSymbolCount = 9;
inline constexpr int kNoHitNumber = -1;
inline constexpr int kLuckySeven = 7;

constexpr bool isSymbol(int number) { return number >= 1 && number <= kSymbolCount; }
// A normal hit shows an even number, a probability-up hit an odd one.
constexpr bool isNormalHitNumber(int number) { return isSymbol(number) && number % 2 == 0; }

// Three consecutive symbols: they count up from the top on the left reel, and down on the other two.
struct Column {
    int top = 0, middle = 0, bottom = 0;

    int operator[](Row row) const { return row == Row::Top ? top : row == Row::Middle ? middle : bottom; }
    bool holds(int symbol) const { return top == symbol || middle == symbol || bottom == symbol; }
    friend bool operator==(const Column&, const Column&) = default;
};

struct Grid {
    Column left, center, right;

    const Column& operator[](Side side) const {
        return side == Side::Left ? left : side == Side::Center ? center : right;
    }
    // The symbol at which a pay line crosses a reel.
    int at(Side side, Line line) const;
    friend bool operator==(const Grid&, const Grid&) = default;
};

// Brings any number into 1 .. 9.
int wrapSymbol(int number);
// The column of that reel which has the symbol in that row.
Column columnWith(Side side, Row row, int symbol);
// That column, turned until its top symbol is `steps` higher.
Column raised(Side side, const Column& column, int steps);
// The grid with `number` all along a pay line.
Grid lineGrid(Line line, int number);

bool isPayLine(Line line);
// Whether the side reels agree on the line: a reach.
bool isReach(const Grid& grid, Line line);
// Whether some line holds three equal symbols.
bool hasHit(const Grid& grid);
// Whether some line is a reach.
bool hasReach(const Grid& grid);
// Whether some line is a reach of this symbol.
bool isReachSymbol(const Grid& grid, int symbol);
// The first reach line that crosses the centre reel at this symbol.
std::optional<Line> reachThroughCenter(const Grid& grid, int symbol);

Line drawLine();
int drawSymbol();
int drawHitNumber(bool isProbabilityUp);
// The odd number that a re-spin turns a hit number into.
int promotedNumber(int number);

}  // namespace plovik
