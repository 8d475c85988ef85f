/*
 * Draws a text from two caches: its layout in lines, and textures of its letters and shadow made
 * for one resolution. A change of text, alignment or shadow drops both, and the next size query or
 * paint makes again what it needs. Painting derives the resolution from the transform, keeps the
 * present textures if they are near enough to it, and draws the shadow before the letters.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

// While a label is being zoomed, its pixels are stretched or shrunk by up to this factor before they are made anew.
constexpr float kMostStretch = 1.5f;
constexpr float kLongestSidePixels = 2048;

bool isNear(float a, float b, float factor) { return a <= b * factor && b <= a * factor; }
bool isSame(float a, float b) { return isNear(a, b, 1.001f); }

// Upright text is sharpest when its pixels fall on the screen's.
Transform snappedToPixels(Transform toWindow, float pixelsPerPoint) {
    // At 2 pixels per point, 10.3 becomes round(20.6) / 2 = 10.5.
    const auto snap = [&](float points) { return std::round(points * pixelsPerPoint) / pixelsPerPoint; };
    if (toWindow.axisX.y == 0) toWindow.origin = {snap(toWindow.origin.x), snap(toWindow.origin.y)};
    return toWindow;
}

}  // namespace

struct Label::Raster {
    float pixelsPerUnit = 0;
    Bounds bounds;
    TexturePtr letters;
    TexturePtr shadow;
};

Label::Label(std::string text, Font font) : text_(std::move(text)), font_(std::move(font)) {
    setAnchor(anchor::kCenter);
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    invalidate();
}

void Label::setShadow(ColorF color, Vec2 offset, float blur) {
    shadow_ = {color, offset, blur};
    invalidate();
}

Size Label::size() const { return block().size(); }

const TextBlock& Label::block() const {
    if (!block_) block_ = std::make_unique<TextBlock>(text_, font_, alignment_);
    return *block_;
}

void Label::invalidate() {
    block_ = nullptr;
    raster_ = nullptr;
}

void Label::rasterizeFor(float pixelsPerUnit) {
    const bool isAtRest = isSame(pixelsPerUnit, lastPixelsPerUnit_);
    lastPixelsPerUnit_ = pixelsPerUnit;
    if (raster_ && isSame(raster_->pixelsPerUnit, pixelsPerUnit)) return;
    if (raster_ && !isAtRest && isNear(raster_->pixelsPerUnit, pixelsPerUnit, kMostStretch)) return;

    const int blurPixels = shadow_ ? static_cast<int>(std::lround(shadow_->blur * pixelsPerUnit / 2)) : 0;
    auto [bitmap, bounds] = block().rasterize(pixelsPerUnit, blurPixels);
    // The letters' texture comes before the blur, which works on the same bitmap.
    raster_ = std::make_unique<Raster>(Raster{pixelsPerUnit, bounds, makeTexture(bitmap)});
    if (!shadow_) return;
    blur(bitmap, blurPixels);
    raster_->shadow = makeTexture(std::move(bitmap));
}

void Label::paint(Painter& painter, const Transform& toWindow) {
    const Bounds ink = block().inkBounds();
    if (ink.isEmpty() || (boundsOf(corners(toWindow, ink)) & boundsOf(painter.windowSize())).isEmpty()) return;

    // Caps the ink's longer side: at 1024 units it gets at most 2 pixels per unit.
    rasterizeFor(std::min(painter.pixelsPerUnit(toWindow), kLongestSidePixels / std::max(ink.width(), ink.height())));
    const auto draw = [&](Texture& texture, Vec2 offset, ColorF tint) {
        tint.a *= static_cast<float>(opacity()) / kOpaque;
        const Transform placed = snappedToPixels(toWindow * Transform{.origin = offset}, painter.pixelsPerPoint());
        painter.drawPicture(texture, placed, raster_->bounds, tint);
    };
    if (shadow_) draw(*raster_->shadow, shadow_->offset, shadow_->color);
    // Full opacity here, since draw multiplies the node's own opacity in.
    draw(*raster_->letters, {}, withOpacity(color(), kOpaque));
}

}  // namespace engine
