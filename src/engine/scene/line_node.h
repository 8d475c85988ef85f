#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Thick, smooth line segments with round ends.
class LineNode : public Node {
public:
    struct Segment {
        Vec2 from;
        Vec2 to;
        float radius = 0;  // half the thickness
        ColorF color;
    };

    void addSegment(Vec2 from, Vec2 to, float radius, ColorF color) { segments_.push_back({from, to, radius, color}); }
    const std::vector<Segment>& segments() const { return segments_; }

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    std::vector<Segment> segments_;
};

}  // namespace engine
