/*
 * Draws pictures and plain rectangles in the node's colour and opacity. Sprite keeps a texture
 * together with its name, and paint() uses both to choose between picture, rectangle and nothing.
 * NineSliceSprite takes over the painting to stretch the picture in nine parts, and falls back on
 * Sprite when no stretching is needed.
 */
#include "engine/scene/sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr std::array<float, 4> kThirds{0, 1.0f / 3, 2.0f / 3, 1};

// The edges of the three slices along one axis.
std::array<float, 4> sliceEdges(float length, float outerSlice) { return {0, outerSlice, length - outerSlice, length}; }

}  // namespace

Sprite::Sprite(Size size) {
    setAnchor(anchor::kCenter);
    setSize(size);
}

Sprite::Sprite(std::string_view picture) : Sprite(Size{}) { setPicture(picture); }

// The size is read before the body moves the texture away.
Sprite::Sprite(TexturePtr texture) : Sprite(texture ? texture->size() : Size{}) { setTexture(std::move(texture)); }

void Sprite::setPicture(std::string_view picture) {
    texture_ = textures().get(picture);
    // The name is kept even if no texture was found, which lets paint() tell a missing picture
    // from a plain rectangle.
    picture_ = picture;
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setTexture(TexturePtr texture) {
    if (!texture) return;
    texture_ = std::move(texture);
    picture_ = texture_->name();
}

void Sprite::paint(Painter& painter, const Transform& toWindow) {
    const ColorF tint = withOpacity(color(), opacity());
    if (texture_) {
        painter.drawPicture(*texture_, toWindow, boundsOf(size()), tint);
    } else if (picture_.empty()) {
        painter.fillRect(toWindow, size(), tint);
    }
}

SpriteBatch::SpriteBatch(std::string_view picture) : texture_(textures().get(picture)) {}

// The base constructor has already taken the picture's own size, so the wanted size must be set
// after it.
NineSliceSprite::NineSliceSprite(std::string_view picture, Size size) : Sprite(picture) { setSize(size); }

void NineSliceSprite::paint(Painter& painter, const Transform& toWindow) {
    if (!texture()) return;
    const Size natural = texture()->size();
    // Never above 1, so a small picture is not enlarged. A 90 by 90 picture in 300 by 45 gives 0.5
    // and is fitted to 45 by 45.
    const float shrink = std::min({1.0f, size().width / natural.width, size().height / natural.height});
    const Size fitted{natural.width * shrink, natural.height * shrink};
    // A difference of up to one point does not count as stretching, and the picture is drawn in
    // one piece.
    const bool isStretched = size().width - fitted.width > 1 || size().height - fitted.height > 1;
    if (!isStretched) return Sprite::paint(painter, toWindow);

    // In that example the outer slices are 15 wide, with edges at 0, 15, 285 and 300; only the
    // middle one stretches.
    const auto xs = sliceEdges(size().width, fitted.width / 3);
    const auto ys = sliceEdges(size().height, fitted.height / 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawPicture(*texture(), toWindow, {xs[column], ys[row], xs[column + 1], ys[row + 1]},
                                withOpacity(color(), opacity()),
                                {kThirds[column], kThirds[row], kThirds[column + 1], kThirds[row + 1]});
        }
    }
}

}  // namespace engine
