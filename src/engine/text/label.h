#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/text/font.h"

namespace engine {

class TextBlock;

// Text of one or more lines in the node's colour, anchored at its centre. It is laid out only when its size is
// needed, and rasterised only when it is drawn, at the resolution at which it is shown.
class Label : public Node {
public:
    Label(std::string text, Font font);
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    // Left at first.
    void setAlignment(TextAlignment alignment);
    // The offset and the blur radius are in the label's own points. The node's colour does not tint the shadow.
    void setShadow(ColorF color, Vec2 offset, float blur);

    Size size() const override;

protected:
    void paint(Painter& painter, const Transform& toWindow) override;

private:
    struct Shadow {
        ColorF color;
        Vec2 offset;
        float blur = 0;
    };
    struct Raster;

    const TextBlock& block() const;
    void invalidate();
    void rasterizeFor(float pixelsPerUnit);

    std::string text_;
    Font font_;
    TextAlignment alignment_ = TextAlignment::Left;
    std::optional<Shadow> shadow_;

    mutable std::unique_ptr<TextBlock> block_;
    std::unique_ptr<Raster> raster_;
    float lastPixelsPerUnit_ = 0;
};

}  // namespace engine
