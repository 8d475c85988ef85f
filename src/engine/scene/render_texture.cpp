/*
 * Collects drawings of nodes in a bitmap and shows it as a texture. Each draw() builds a new
 * bitmap from the old picture plus the node, then a new texture from that; pixels_ is kept for
 * savePng(). A null texture_ means the picture is clear.
 */
#include "engine/scene/render_texture.h"

#include <cmath>

#include "engine/platform/files.h"
#include "engine/render/painter.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) {
    setAnchor(anchor::kCenter);
    // A width of 100.7 becomes 100.
    setSize({std::trunc(size.width), std::trunc(size.height)});
}

void RenderTexture::clear() {
    pixels_ = {};
    texture_ = nullptr;
}

void RenderTexture::draw(Node& node) {
    pixels_ = renderer().drawToBitmap(size(), {}, [&](Painter& painter) {
        // The old texture goes in first, so that drawings add up.
        if (texture_) painter.drawPicture(*texture_, {}, boundsOf(size()), {});
        node.paintTree(painter, {});
    });
    texture_ = makeTexture(pixels_);
}

bool RenderTexture::savePng(std::string_view fileName) const {
    // A cleared picture has no pixels, so a new bitmap of the full size is written instead.
    return writePng(files().writablePath(fileName),
                    texture_ ? pixels_ : Bitmap(static_cast<int>(size().width), static_cast<int>(size().height)));
}

void RenderTexture::paint(Painter& painter, const Transform& toWindow) {
    if (texture_) painter.drawPicture(*texture_, toWindow, boundsOf(size()), withOpacity(color(), opacity()));
}

}  // namespace engine
