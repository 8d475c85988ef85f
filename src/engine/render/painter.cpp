/*
 * Records a frame as a list of stamps and draws nothing itself. Each fill, picture or speck
 * becomes a transform from picture shares to the window, a texture level and a premultiplied tint,
 * and add() decides whether it is kept. drawWarped() sets the warp that new stamps carry and
 * restores the outer one afterwards.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Blending between four texels stays smooth until nearly two of them fall on one pixel.
constexpr float kMostTexelsPerPixel = 1.8f;

float lengthOf(Vec2 offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }

// A premultiplied colour that hides nothing is added to what lies below, so both blends share one draw call.
Pixel tintOf(ColorF color, Blend blend) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float share) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.0f, 1.0f) * alpha * kOpaque));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Normal ? 1 : 0)};
}

Bitmap whitePixel() { return {1, 1, {255, 255, 255, kOpaque}}; }

}  // namespace

Painter::Painter(Size windowSize, float pixelsPerPoint)
    : windowSize_(windowSize), pixelsPerPoint_(pixelsPerPoint), white_(textures().getOrMake("white", whitePixel)) {}

void Painter::fillRect(const Transform& toWindow, Size size, ColorF color) {
    drawPicture(*white_, toWindow, boundsOf(size), color);
}

void Painter::drawPicture(Texture& texture, const Transform& toWindow, const Bounds& target, ColorF tint,
                          const Bounds& part) {
    if (target.isEmpty()) return;
    // A stamp starts from shares of the whole picture, so `part` is first mapped onto `target`.
    const Transform placed = toWindow * mapping(part, target);
    add({&texture, levelFor(texture, placed), placed, part, tintOf(tint, Blend::Normal), warp_});
}

void Painter::drawSpecks(Texture& texture, const Transform& toWindow, std::span<const Speck> specks, Blend blend) {
    if (specks.empty()) return;
    float totalSize = 0;
    for (const Speck& speck : specks) totalSize += speck.size;
    const float meanSize = totalSize / static_cast<float>(specks.size());
    // One level for all keeps the specks on one texture; sizes 10 and 30 take the level that suits
    // 20.
    const int level = levelFor(texture, toWindow * Transform::placing({}, meanSize, 0, {}));

    for (const Speck& speck : specks) {
        const Transform placed = Transform::placing(anchor::kCenter, speck.size, speck.rotation, speck.center);
        add({&texture, level, toWindow * placed, kWholePicture, tintOf(speck.color, blend), warp_});
    }
}

void Painter::drawDeferred() {
    // The list is emptied first, so a callback that defers more does not disturb this loop; its
    // addition waits for the next call.
    for (const Callback& draw : std::exchange(deferred_, {})) draw();
}

void Painter::drawWarped(Warp warp, const Callback& draw) {
    // Stamps keep this pointer, which a deque leaves valid as it grows at the end.
    const Warp* outer = std::exchange(warp_, &warps_.emplace_back(std::move(warp)));
    draw();
    warp_ = outer;
}

float Painter::pixelsPerUnit(const Transform& toWindow) const {
    return std::max(lengthOf(toWindow.axisX), lengthOf(toWindow.axisY)) * pixelsPerPoint_;
}

int Painter::levelFor(const Texture& texture, const Transform& pictureToWindow) const {
    const Size texels = texture.pixelSize();
    const float texelsPerPoint =
        std::max(texels.width / lengthOf(pictureToWindow.axisX), texels.height / lengthOf(pictureToWindow.axisY));
    int level = 0;
    // 512 texels over 100 points, at one pixel per point, are 5.12: above 1.8 and 3.6 but not 7.2,
    // so level 2 if there are that many. An axis of length zero gives infinity and ends at the
    // last level.
    for (float limit = kMostTexelsPerPixel * pixelsPerPoint_; texelsPerPoint > limit; limit *= 2) {
        if (++level == Texture::kLevels - 1) break;
    }
    return level;
}

void Painter::add(const Stamp& stamp) {
    if (stamp.tint == Pixel{}) return;
    // A warp may pull a stamp into the window, so its bounds grow by the reach before the test.
    const Bounds covered = boundsOf(corners(stamp.toWindow, stamp.part)).grown(warp_ ? warp_->reach() : 0);
    if (!(covered & boundsOf(windowSize_)).isEmpty()) stamps_.push_back(stamp);
}

}  // namespace engine
