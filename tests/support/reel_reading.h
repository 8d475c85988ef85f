#pragma once

#include <cmath>
#include <functional>

#include "play/plovik_play.h"
#include "play/reels/cell.h"

// The reels as a player sees them: from where their sprites stand and which pictures those show.
namespace plovik {

// The cell in the middle of that row of the window; null while the strip is between two positions.
inline Sprite* cellInRow(PlovikPlay& play, Side side, Row row) {
    const Reel reel = play.reel(side);
    const float rowY = reel.strip->parent()->size().height * (2.5f - static_cast<float>(row)) / 3;
    for (const Ref<Sprite>& base : reel.cells) {
        if (std::abs((reel.strip->toParent() * base->position()).y - rowY) < 0.1f) return base.get();
    }
    return nullptr;
}

// A picture's name ends in its symbol's number.
inline int symbolShown(Sprite* base) {
    if (!base) return 0;
    const std::string& name = cell::number(*base)->picture();
    return name[name.rfind('.') - 1] - '0';
}

inline Grid gridShown(PlovikPlay& play) {
    const auto column = [&](Side side) {
        const auto symbol = [&](Row row) { return symbolShown(cellInRow(play, side, row)); };
        return Column{symbol(Row::Top), symbol(Row::Middle), symbol(Row::Bottom)};
    };
    return {column(Side::Left), column(Side::Center), column(Side::Right)};
}

// The five lines, spelled out so that they do not depend on the rules under test.
inline std::array<std::array<int, 3>, 5> linesOf(const Grid& grid) {
    const auto& [left, center, right] = grid;
    return {{{left.top, center.top, right.top},
             {left.middle, center.middle, right.middle},
             {left.bottom, center.bottom, right.bottom},
             {left.bottom, center.middle, right.top},
             {left.top, center.middle, right.bottom}}};
}

// The number that completes a line; 0 for none.
inline int completedNumber(const Grid& grid) {
    for (const auto& [left, center, right] : linesOf(grid)) {
        if (left == center && center == right) return left;
    }
    return 0;
}

inline bool showsReach(const Grid& grid) {
    return std::ranges::any_of(linesOf(grid), [](const auto& line) { return line[0] == line[2]; });
}

// The symbols of a reel whose cells pass the test, in the order of the cells.
inline std::vector<int> symbolsWhere(PlovikPlay& play, Side side, const std::function<bool(Sprite&)>& passes) {
    std::vector<int> symbols;
    for (const Ref<Sprite>& base : play.reel(side).cells) {
        if (passes(*base)) symbols.push_back(symbolShown(base.get()));
    }
    return symbols;
}

inline bool isOpaque(Sprite& base) { return cell::picture(base)->opacity() == kOpaque; }
inline bool isPulsing(Sprite& base) { return cell::picture(base)->isRunning(cell::kBeatAction); }
inline bool isBurning(Sprite& base) { return base.child(cell::kFireHolderTag) != nullptr; }

inline std::ostream& operator<<(std::ostream& out, const Grid& grid) {
    for (const Side side : kSides) out << '[' << grid[side].top << grid[side].middle << grid[side].bottom << ']';
    return out;
}

}  // namespace plovik
