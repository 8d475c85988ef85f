#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_loader.h"

namespace engine {
namespace {

// Below this area, in square points, more triangles or another draw call cost more than the pixels that they save.
constexpr float kSmallArea = 128 * 128;
// And so they do when the tiles fill more of the box than this.
constexpr float kNearlyFull = 0.85f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool isSmall(const Stamp& stamp, const Outline& outline) {
    return std::abs(cross(stamp.toWindow.axisX, stamp.toWindow.axisY)) * (outline.box & stamp.part).area() < kSmallArea;
}

bool isOpaque(const Stamp& stamp, const Outline& outline) { return outline.isOpaque && stamp.tint.a == kOpaque; }

// Tiles share their corners, so they can be turned and bent without cracks; strips can only stand upright.
std::span<const Bounds> piecesOf(const Stamp& stamp, const Outline& outline) {
    if (stamp.warp) return outline.tiles;
    if (outline.tileShare > kNearlyFull || isSmall(stamp, outline)) return {&outline.box, 1};
    return stamp.toWindow.axisX.y == 0 ? outline.strips : outline.tiles;
}

// For the statistics: the area inside the quad's edges, once these are pushed back into the window.
float areaWithin(const Quad& quad, const Bounds& window) {
    const auto clamped = [&](Vec2 point) {
        return Vec2{std::clamp(point.x, window.left, window.right), std::clamp(point.y, window.bottom, window.top)};
    };
    // An edge that leaves the window is followed in short steps along the border.
    const int steps = window.contains(boundsOf(quad)) ? 1 : 16;
    float twiceArea = 0;
    Vec2 last = clamped(quad.back());
    for (Vec2 from = quad.back(); const Vec2 to : quad) {
        for (int step = 1; step <= steps; ++step) {
            const Vec2 next = clamped(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            twiceArea += cross(last, next);
            last = next;
        }
        from = to;
    }
    return std::abs(twiceArea) / 2;
}

}  // namespace

void Mesh::build(std::span<const Stamp> stamps, Size windowSize) {
    window_ = boundsOf(windowSize);
    vertices_.clear();
    batches_.clear();
    area_ = 0;

    const auto cover = std::find_if(stamps.rbegin(), stamps.rend(), [&](const Stamp& it) { return hidesWindow(it); });
    const auto firstSeen = cover == stamps.rend() ? stamps.begin() : cover.base() - 1;
    for (const Stamp& stamp : std::span(firstSeen, stamps.end())) addStamp(stamp);
}

bool Mesh::hidesWindow(const Stamp& stamp) const {
    if (stamp.warp || !isOpaque(stamp, TextureLoader::levelOf(stamp).outline)) return false;
    constexpr float kSlack = 0.25f;  // points; less than any pixel's centre is from the edge
    const Transform toPicture = stamp.toWindow.inverse();
    return stamp.part.contains(boundsOf(corners(toPicture, window_.grown(-kSlack))));
}

void Mesh::addStamp(const Stamp& stamp) {
    const TextureLevel& level = TextureLoader::levelOf(stamp);
    if (!level.sheet) return;

    const std::size_t before = vertices_.size();
    for (const Bounds& piece : piecesOf(stamp, level.outline)) addPiece(stamp, level, piece & stamp.part);
    if (vertices_.size() == before) return;

    const Batch batch{level.sheet->glName(), !isOpaque(stamp, level.outline) || isSmall(stamp, level.outline)};
    if (batches_.empty() || batches_.back().texture != batch.texture || batches_.back().blends != batch.blends) {
        batches_.push_back(batch);
    }
    batches_.back().vertexCount += static_cast<int>(vertices_.size() - before);
}

void Mesh::addPiece(const Stamp& stamp, const TextureLevel& level, const Bounds& piece) {
    if (piece.isEmpty()) return;
    Quad quad = corners(stamp.toWindow, piece);
    if (stamp.warp) {
        for (Vec2& corner : quad) corner = (*stamp.warp)(corner);
    }
    if ((boundsOf(quad) & window_).isEmpty()) return;

    const Quad texels = corners(level.toSheet, piece);
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back({quad[corner], texels[corner], stamp.tint});
    area_ += areaWithin(quad, window_);
}

}  // namespace engine
