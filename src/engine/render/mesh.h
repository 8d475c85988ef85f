#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct TextureLevel;

struct Vertex {
    Vec2 position;  // window points
    Vec2 texel;     // texture coordinates
    Pixel tint;
};

// A run of triangles that is one draw call.
struct Batch {
    unsigned texture = 0;
    bool blends = true;
    int vertexCount = 0;
};

// The triangles of one frame.
class Mesh {
public:
    // Starts afresh from stamps whose textures have been loaded.
    void build(std::span<const Stamp> stamps, Size windowSize);

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }
    float screensDrawn() const { return area_ / window_.area(); }

private:
    bool hidesWindow(const Stamp& stamp) const;
    void addStamp(const Stamp& stamp);
    void addPiece(const Stamp& stamp, const TextureLevel& level, const Bounds& piece);

    Bounds window_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    float area_ = 0;
};

}  // namespace engine
