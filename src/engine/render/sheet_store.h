#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/sheet.h"

namespace engine {

// Where a bitmap has been put.
struct SheetPlace {
    std::shared_ptr<Sheet> sheet;
    Transform toSheet;  // from the bitmap's pixels to texture coordinates
};

// Finds room for pixels. Small bitmaps share pages, so that they can be drawn together in any order.
class SheetStore {
public:
    SheetStore() = default;
    SheetStore(const SheetStore&) = delete;
    SheetStore& operator=(const SheetStore&) = delete;
    ~SheetStore();

    SheetPlace put(const Bitmap& bitmap);
    // Between frames: releases the sheets drawn longest ago until the budget is kept, but none of that frame.
    void trim(std::size_t budgetBytes, std::uint64_t frame);
    std::size_t bytes() const;

private:
    // A row of the newest page, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::shared_ptr<Sheet> makeSheet(int width, int height);
    Shelf& shelfFor(const Bitmap& bitmap);
    void openPage();

    std::vector<std::weak_ptr<Sheet>> sheets_;
    std::deque<std::shared_ptr<Sheet>> pages_;  // the oldest first
    std::vector<Shelf> shelves_;
};

}  // namespace engine
