#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/scene/sprite.h"

namespace engine {

// A picture that nodes can be drawn into, one pixel to the point. It has no pixels, and costs nothing, while it is
// clear.
class RenderTexture : public Node {
public:
    // The size is cut to whole pixels.
    explicit RenderTexture(Size size);

    // Makes it transparent.
    void clear();
    // Draws the node and its children over what is there, as if the picture were the node's parent.
    void draw(Node& node);
    // Writes a PNG of that name, with alpha, into the writable folder.
    bool savePng(std::string_view fileName) const;

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    Bitmap pixels_;
    TexturePtr texture_;
};

}  // namespace engine
