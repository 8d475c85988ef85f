#include "cards/cutout.h"

#include <algorithm>
#include <array>
#include <map>

#include "cards/table.h"
#include "kit/kit.h"

namespace art::cards {
namespace {

constexpr int kSide = 400;  // of an enlarged emoji, in pixels
constexpr int kMargin = 8;
constexpr int kFaint = 40;  // of 255
constexpr double kMelt = 2.2;
constexpr double kInkWidth = 3.2;

// How an emoji is mirrored and turned to face right, and where it is then held.
struct Handling {
    bool mirrored = false;
    double degrees = 0;
    std::optional<Point> grip;
};

Handling readHandling(const Cell& cell) {
    Handling handling;
    for (const std::string& word : cell) {
        if (word == "flip") {
            handling.mirrored = true;
        } else if (const auto percent = toPoint(word)) {
            handling.grip = *percent * 0.01;
        } else {
            handling.degrees = required(toNumber(word.substr(1)), word);
        }
    }
    return handling;
}

Handling handlingOf(const std::string& emoji) {
    static const auto table = [] {
        std::map<std::string, Handling> all;
        for (const Row& row : readTable("emoji.txt")) {
            for (const std::string& name : row.at(1)) all[name] = readHandling(row.front());
        }
        return all;
    }();
    const auto found = table.find(emoji);
    return found == table.end() ? Handling{} : found->second;
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); }
constexpr std::array kShifts{24, 16, 8, 0};
int alphaOf(std::uint32_t pixel) { return channel(pixel, kShifts.front()); }

// Enlarging leaves soft edges. Moving each channel towards the nearer of its neighbours' extremes steepens them
// again, and leaves flat colour and gentle gradients as they are.
Bitmap sharpened(const Bitmap& soft) {
    constexpr int kReach = 2;
    constexpr std::array kNeighbours{-kReach, kReach, -kReach * kSide, kReach * kSide};
    Bitmap sharp(soft.size());
    const auto in = soft.pixels(), out = sharp.pixels();
    for (int i = kReach * kSide; i < (kSide - kReach) * kSide; ++i) {
        if (alphaOf(in[i]) < kFaint) continue;
        int ceiling = 255;
        for (int shift : kShifts) {
            const int value = channel(in[i], shift);
            int low = value, high = value;
            for (int step : kNeighbours) {
                low = std::min(low, channel(in[i + step], shift));
                high = std::max(high, channel(in[i + step], shift));
            }
            const int steeper = std::min(std::clamp(2 * value - (low + high) / 2, low, high), ceiling);
            if (shift == kShifts.front()) ceiling = steeper;  // colours are premultiplied
            out[i] |= static_cast<std::uint32_t>(steeper) << shift;
        }
    }
    return sharp;
}

Bitmap enlarged(const std::string& emoji) {
    const Handling handling = handlingOf(emoji);
    const Bitmap bitmap({kSide, kSide});
    bitmap.draw([&](cairo_t* cr) {
        const Saved turned(cr, {kSide / 2.0, kSide / 2.0}, 1, handling.degrees);
        if (handling.mirrored) cairo_scale(cr, -1, 1);
        // A slight blur melts the steps of the glyph's pixels, which sharpening would bring out.
        blurred(cr, kMelt,
                [&](cairo_t* layer) { drawEmoji(layer, emoji, boxAround({}, kSide, kSide).inset(kMargin)); });
    });
    return sharpened(sharpened(bitmap));
}

}  // namespace

std::optional<Point> gripOf(const std::string& emoji) { return handlingOf(emoji).grip; }

void drawCutout(cairo_t* cr, const std::string& emoji, double size, Point pivot) {
    const Bitmap bitmap = enlarged(emoji);
    const Rect ink = coveredBox(bitmap);
    const double scale = size / std::max(ink.w, ink.h);
    const Saved scaled(cr, ink.at(pivot.x, pivot.y) * -scale, scale);
    // The clip keeps the outline's work to the prop's own corner of the card.
    rectangle(cr, ink.inset(-3 * kInkWidth / scale));
    cairo_clip(cr);
    withRim(cr, kInk, std::min(kInkWidth, size / 24) / scale, [&](cairo_t* layer) {
        drawBitmap(layer, bitmap, {0, 0, kSide, kSide});
    });
}

Rect coveredBox(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size();
    const auto pixels = bitmap.pixels();
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaOf(pixels[y * width + x]) < kFaint) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    return {1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top};
}

}  // namespace art::cards
