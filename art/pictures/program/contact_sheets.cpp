/*
 * Shrinks rendered pictures to thumbnails and lays them out in rows, on a new page when a sheet is
 * full or the family changes. writeContactSheets only gathers cells, which point into the caller's
 * spans; writeSheet paints them once the page's height is known.
 */
#include "program/contact_sheets.h"

#include <algorithm>

#include "kit/kit.h"
#include "program/png_file.h"

namespace art {
namespace {

constexpr int kSheetWidth = 1920;
constexpr int kSheetHeight = 1400;
constexpr int kGap = 6;
constexpr int kLabelHeight = 16;
constexpr int kNarrowestCell = 110;
constexpr Color kBackground = rgb(0x5d6670);

struct Cell {
    const Picture* picture;
    const Bitmap* thumbnail;
    Rect box;
};

void writeSheet(const std::vector<Cell>& cells, int height, const std::filesystem::path& file) {
    const Bitmap sheet({kSheetWidth, height});
    sheet.draw([&](cairo_t* cr) {
        cover(cr, kBackground);
        for (const auto& [picture, thumbnail, box] : cells) {
            rectangle(cr, box);
            fill(cr, kBackground.lighter(0.14));
            drawBitmap(cr, *thumbnail, box);
            drawText(cr, picture->name, {box.x, box.bottom(), std::max<double>(box.w, kNarrowestCell), kLabelHeight},
                     {.size = 12, .align = Align::Left, .squeeze = 0.7});
        }
    });
    writePng(sheet, file);
}

}  // namespace

Bitmap thumbnail(const Bitmap& rendered, const Picture& picture, int cell) {
    // Long strips are judged by their area, or nothing of them would be seen.
    const auto [width, height] = picture.size;
    // With a cell of 310, a 1240 by 310 strip has a root area of 620, so it is halved to 620 by
    // 155. Nothing is enlarged or made wider than the sheet.
    const double scale = std::min({1.0, cell / std::sqrt(width * height), 1.0 * (kSheetWidth - 2 * kGap) / width});
    const Rect box{0, 0, std::ceil(width * scale), std::ceil(height * scale)};
    Bitmap small({static_cast<int>(box.w), static_cast<int>(box.h)});
    small.draw([&](cairo_t* cr) { drawBitmap(cr, rendered, box); });
    return small;
}

void writeContactSheets(std::span<const Picture> pictures, std::span<const Bitmap> thumbnails,
                        const std::filesystem::path& folder) {
    int page = 0;
    for (std::size_t i = 0; i < pictures.size();) {
        const std::string& family = pictures[i].family;
        // Picture i - 1 ended the previous sheet, so its family tells whether the numbering goes
        // on.
        page = i > 0 && pictures[i - 1].family == family ? page + 1 : 1;
        std::vector<Cell> cells;
        int x = kGap, y = kGap, bottom = 0;
        for (; i < pictures.size() && pictures[i].family == family; ++i) {
            const auto [width, height] = thumbnails[i].size();
            if (x + width > kSheetWidth) x = kGap, y = bottom;
            // The first picture is accepted however tall it is; otherwise `i` would stay put and
            // the outer loop would not end.
            if (y + height > kSheetHeight && !cells.empty()) break;
            cells.push_back({&pictures[i], &thumbnails[i], {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}});
            // A narrow picture still takes up the width that its label is given.
            x += std::max(width, kNarrowestCell) + kGap;
            // The lowest edge so far, label included, is where the next row starts and where the
            // sheet ends.
            bottom = std::max(bottom, y + height + kLabelHeight + kGap);
        }
        writeSheet(cells, bottom, folder / (family + '_' + padded(page, 2) + ".png"));
    }
}

}  // namespace art
