#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture, tinted by the node's colour and anchored at its centre.
class Sprite : public Node {
public:
    // A missing picture gives an empty sprite.
    explicit Sprite(std::string_view picture);
    explicit Sprite(TexturePtr texture);
    // A plain rectangle in the node's colour.
    explicit Sprite(Size size);

    // Shows another picture, and takes its size.
    void setPicture(std::string_view picture);
    // Shows another picture in the sprite's rectangle. Null changes nothing.
    void setTexture(TexturePtr texture);

    // The name of the picture; empty for a plain rectangle.
    const std::string& picture() const { return picture_; }
    const TexturePtr& texture() const { return texture_; }

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    std::string picture_;
    TexturePtr texture_;
};

// Holds a picture for the sprites that are made from it. The renderer batches them wherever they stand in the tree.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view picture);

    // Null if the picture is missing.
    const TexturePtr& texture() const { return texture_; }

private:
    TexturePtr texture_;
};

// A picture fitted to a size by stretching its middle thirds, so that its corners keep their shape.
// One that is too large is first shrunk as a whole, which keeps its lettering in shape too.
class NineSliceSprite : public Sprite {
public:
    NineSliceSprite(std::string_view picture, Size size);

protected:
    void paint(Painter& painter, const Transform& toWindow) override;
};

}  // namespace engine
