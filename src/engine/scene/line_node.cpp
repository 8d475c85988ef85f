#include "engine/scene/line_node.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {
namespace {

// A segment is a disc cut in two, with the cut stretched from end to end. The disc fills only the middle of its
// picture, so that its edge has room to fade however thin the line is drawn.
constexpr int kPictureSide = 64;
constexpr float kDiscRadius = 16;
constexpr float kPictureReach = kPictureSide / (2 * kDiscRadius);  // in radii
constexpr Bounds kLeftHalf{0, 0, 0.5f, 1};
constexpr Bounds kRightHalf{0.5f, 0, 1, 1};
constexpr Bounds kCut{0.5f - 0.5f / kPictureSide, 0, 0.5f + 0.5f / kPictureSide, 1};

Bitmap discPicture() {
    constexpr float kMiddle = (kPictureSide - 1) / 2.0f;
    Bitmap bitmap(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const float depth = kDiscRadius - std::hypot(x - kMiddle, y - kMiddle);
            const auto cover = static_cast<std::uint8_t>(std::clamp(depth + 0.5f, 0.0f, 1.0f) * kOpaque);
            bitmap.row(y)[x] = {cover, cover, cover, cover};
        }
    }
    return bitmap;
}

}  // namespace

void LineNode::paint(Painter& painter, const Transform& toWindow) {
    Texture& disc = *textures().getOrMake("line disc", discPicture);
    for (const Segment& segment : segments_) {
        const Vec2 span = segment.to - segment.from;
        const float length = std::hypot(span.x, span.y);
        const Vec2 along = length > 0 ? span * (1 / length) : Vec2{1, 0};
        const Transform placed = toWindow * Transform{along, {-along.y, along.x}, segment.from};
        const float reach = segment.radius * kPictureReach;
        ColorF tint = segment.color;
        tint.a *= static_cast<float>(opacity()) / kOpaque;

        painter.drawPicture(disc, placed, {-reach, -reach, 0, reach}, tint, kLeftHalf);
        painter.drawPicture(disc, placed, {0, -reach, length, reach}, tint, kCut);
        painter.drawPicture(disc, placed, {length, -reach, length + reach, reach}, tint, kRightHalf);
    }
}

}  // namespace engine
