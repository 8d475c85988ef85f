#include "engine/render/sheet_store.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 2047;
constexpr int kLargestSharedArea = 180 * 180;
constexpr int kLargestSharedSide = kPageSide / 2;
constexpr int kShelfStep = 16;
// Room on a page is never given back. Instead the older page goes as a whole, and what is still needed of it
// moves to the newer one.
constexpr std::size_t kMostPages = 2;

bool sharesPage(const Bitmap& bitmap) {
    return bitmap.width * bitmap.height <= kLargestSharedArea &&
           std::max(bitmap.width, bitmap.height) <= kLargestSharedSide;
}

SheetPlace write(std::shared_ptr<Sheet> sheet, int left, int top, const Bitmap& bitmap) {
    sheet->write(left, top, bitmap);
    const Size size = sheet->size();
    return {std::move(sheet), Transform::placing({-left, -top}, {1 / size.width, 1 / size.height}, 0, {})};
}

}  // namespace

// A texture may outlive the renderer, but its pixels must go while the context is there.
SheetStore::~SheetStore() {
    for (const auto& entry : sheets_) {
        if (const auto sheet = entry.lock()) sheet->release();
    }
}

SheetPlace SheetStore::put(const Bitmap& bitmap) {
    if (!sharesPage(bitmap)) return write(makeSheet(bitmap.width, bitmap.height), 0, 0, bitmap);

    Shelf& shelf = shelfFor(bitmap);
    shelf.used += bitmap.width;
    return write(pages_.back(), shelf.used - bitmap.width, shelf.top, bitmap);
}

// Sides are made odd: for a power of two, software OpenGL would stop to compile one more shader.
std::shared_ptr<Sheet> SheetStore::makeSheet(int width, int height) {
    auto sheet = std::make_shared<Sheet>(width | 1, height | 1);
    sheets_.push_back(sheet);
    return sheet;
}

SheetStore::Shelf& SheetStore::shelfFor(const Bitmap& bitmap) {
    if (pages_.empty() || !pages_.back()->isLoaded()) openPage();

    const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + bitmap.width <= kPageSide) return shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height <= kPageSide) return shelves_.emplace_back(Shelf{top, height});
    openPage();
    return shelves_.emplace_back(Shelf{0, height});
}

void SheetStore::openPage() {
    pages_.push_back(makeSheet(kPageSide, kPageSide));
    shelves_.clear();
}

void SheetStore::trim(std::size_t budgetBytes, std::uint64_t frame) {
    for (; pages_.size() > kMostPages; pages_.pop_front()) pages_.front()->release();
    std::erase_if(sheets_, [](const auto& entry) { return entry.expired() || !entry.lock()->isLoaded(); });

    std::size_t used = bytes();
    if (used <= budgetBytes) return;
    std::ranges::sort(sheets_, {}, [](const auto& entry) { return entry.lock()->lastDrawnFrame; });
    for (const auto& entry : sheets_) {
        const auto sheet = entry.lock();
        if (used <= budgetBytes || sheet->lastDrawnFrame == frame) break;
        used -= sheet->bytes();
        sheet->release();
    }
}

std::size_t SheetStore::bytes() const {
    std::size_t total = 0;
    for (const auto& entry : sheets_) {
        if (const auto sheet = entry.lock()) total += sheet->bytes();
    }
    return total;
}

}  // namespace engine
