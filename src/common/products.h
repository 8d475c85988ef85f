#pragma once

#include <array>
#include <span>

#include "common/about.h"
#include "common/engine.h"

// The row of product icons that several windows show.
namespace plovik {

inline constexpr int kProductSlots = 6;
inline constexpr int kFirstProductTag = 70040;  // the slot's number is added

using ProductColumn = std::array<const char*, about::kProducts.size()>;  // by row of the table
using ProductPick = std::array<int, kProductSlots>;                      // the row in each slot
using ProductSlots = std::array<const char*, kProductSlots>;

// One field of every product.
ProductColumn productColumn(const char* about::Product::*field);
// Four slots always hold the same products; the last two are drawn.
ProductPick pickProducts();
ProductSlots inSlots(const ProductColumn& column, const ProductPick& pick);

// In shares of the panel: the row's height above its lower edge, and an icon's size within the row's band.
struct ProductRow {
    float y = 0.19f;
    float iconShare = 0.65f;
    std::optional<float> fadeSeconds;  // none: the icons arrive with the panel
};

// Spreads the icons evenly across the panel. They answer as soon as they are touched.
void addProductIcons(Node& panel, std::span<const char* const> icons, ProductRow row, const Button::Handler& touched);

}  // namespace plovik
