/*
 * Walks the cells of a reel's strip and changes either whole cells or one part of each. Everything
 * goes through `forEach`, which skips empty slots, and the part functions also pass over a cell
 * that lacks the part, so visitors receive only sprites that exist.
 */
#include "play/reels/cell.h"

namespace plovik::cell {
namespace {

constexpr std::array kParts{picture, frame, number};

}  // namespace

void forEach(const Reel& reel, const Visitor& visit, const Filter& isWanted) {
    for (int index = 0; index < kStripCells; ++index) {
        // The filter is tested before it is called, since calling an empty std::function throws.
        if (reel.cells[index] && (!isWanted || isWanted(symbolOfCell(index)))) visit(*reel.cells[index]);
    }
}

void forEachPart(const Reel& reel, Sprite* (*part)(Node&), const Visitor& visit, const Filter& isWanted) {
    const auto visitPart = [&](Sprite& cell) {
        if (Sprite* found = part(cell)) visit(*found);
    };
    forEach(reel, visitPart, isWanted);
}

void setOpacity(const Reel& reel, int opacity, const Filter& isWanted) {
    const auto set = [opacity](Sprite& sprite) { sprite.setOpacity(opacity); };
    for (const auto part : kParts) forEachPart(reel, part, set, isWanted);
}

void fade(const Reel& reel, float seconds, int opacity) {
    const Action fading = fadeTo(seconds, opacity);
    for (const auto part : kParts) forEachPart(reel, part, [&](Sprite& sprite) { sprite.run(fading); });
}

}  // namespace plovik::cell
