/*
 * Chooses the products for the icon row and lays out their buttons. A column holds one field of
 * the whole product table; a pick of rows then reduces it to the slots, so that names, icons and
 * other fields taken with the same pick stay in step.
 */
#include "common/products.h"

#include <algorithm>

#include "common/window_frame.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr Size kIconSize{200, 200};
constexpr Size kBand{0.9f * kPanelSize.width, 0.18f * kPanelSize.height};

}  // namespace

ProductColumn productColumn(const char* about::Product::*field) {
    ProductColumn column{};
    std::ranges::transform(about::kProducts, column.begin(), field);
    return column;
}

// The two draws come from ranges that neither overlap nor contain 0, 1, 2 or 11, so no product
// appears twice. Row 11 needs a table of at least twelve.
ProductPick pickProducts() {
    const int last = randomBetween(3, 6);
    const int fifth = randomBetween(7, 9);
    return {0, 1, 2, 11, fifth, last};
}

ProductSlots inSlots(const ProductColumn& column, const ProductPick& pick) {
    ProductSlots slots{};
    std::ranges::transform(pick, slots.begin(), [&](int row) { return column[row]; });
    return slots;
}

void addProductIcons(Node& panel, std::span<const char* const> icons, ProductRow row, const Button::Handler& touched) {
    const int count = static_cast<int>(icons.size());
    const float side = row.iconShare * kBand.height;
    // Equal gaps lie between the icons and at both ends of the band: six icons leave seven gaps.
    const float gap = (kBand.width - count * side) / (count + 1);
    const float firstX = (kPanelSize.width - kBand.width) / 2 + gap + side / 2;

    for (int slot = 0; slot < count; ++slot) {
        auto& icon = panel.add<Button>({.tag = kFirstProductTag + slot,
                                        .at = {firstX + slot * (gap + side), row.y * kPanelSize.height},
                                        .scale = side / kIconSize.width,
                                        .opacity = row.fadeSeconds ? kTransparent : kOpaque},
                                       icons[slot], kIconSize);
        icon.setZoomOnTouch(true);
        icon.onTouchDown = touched;
        // Tests whether a time is given, not its value, so a fade of 0 seconds still starts
        // transparent and runs.
        if (row.fadeSeconds) icon.run(fadeOnArrival(*row.fadeSeconds));
    }
}

}  // namespace plovik
