#include "engine/scene/sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr std::array<float, 4> kThirds{0, 1.0f / 3, 2.0f / 3, 1};

// The edges of the three slices along one axis. The outer two shrink only when there is no room for them.
std::array<float, 4> sliceEdges(float pictureLength, float length) {
    const float outer = std::min(pictureLength / 3, length / 2);
    return {0, outer, length - outer, length};
}

}  // namespace

Sprite::Sprite(Size size) {
    setAnchor(anchor::kCenter);
    setSize(size);
}

Sprite::Sprite(std::string_view picture) : Sprite(Size{}) { setPicture(picture); }

Sprite::Sprite(TexturePtr texture) : Sprite(texture ? texture->size() : Size{}) { setTexture(std::move(texture)); }

void Sprite::setPicture(std::string_view picture) {
    texture_ = textures().get(picture);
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

NineSliceSprite::NineSliceSprite(std::string_view picture, Size size) : Sprite(picture) { setSize(size); }

void NineSliceSprite::paint(Painter& painter, const Transform& toWindow) {
    if (!texture() || texture()->size() == size()) return Sprite::paint(painter, toWindow);

    const auto xs = sliceEdges(texture()->size().width, size().width);
    const auto ys = sliceEdges(texture()->size().height, size().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawPicture(*texture(), toWindow, {xs[column], ys[row], xs[column + 1], ys[row + 1]},
                                withOpacity(color(), opacity()),
                                {kThirds[column], kThirds[row], kThirds[column + 1], kThirds[row + 1]});
        }
    }
}

}  // namespace engine
