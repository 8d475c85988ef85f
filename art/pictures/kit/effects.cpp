/*
 * Renders a drawing on an off-screen layer in device pixels, works on its alpha or colour planes,
 * and composites the result back. Layer draws once with the caller's matrix and crops to what was
 * covered; blurred alpha then serves as a mask for shadows, halos and rims, or as a height map for
 * relief. Masks are painted before the layer is laid down, so they end up beneath the drawing.
 * Fading and tinting use Cairo groups instead, and the paper grain goes straight onto the caller's
 * context. Pixels stay premultiplied, so no colour byte may exceed its alpha.
 */
#include "kit/effects.h"

#include <algorithm>
#include <array>

#include "kit/random.h"
#include "kit/shapes.h"

namespace art {
namespace {

constexpr int kAlphaShift = 24;
constexpr std::array kColorShifts{0, 8, 16};

// One channel of a layer, from 0 to 255.
struct Plane {
    int width = 0, height = 0;
    std::vector<float> values;

    float at(int x, int y) const { return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }
};

// Averages each column over `reach` rows either way, and returns the plane transposed for the next pass.
Plane boxPass(const Plane& in, double reach) {
    const int whole = static_cast<int>(reach);
    // A fractional reach weighs the outermost row on each side by its fraction: 1.5 takes three
    // whole rows and half of one either side, divided by 4. The blur thus changes smoothly with
    // scale.
    const float part = static_cast<float>(reach - whole), norm = static_cast<float>(1 / (2 * reach + 1));
    const auto row = [&](int y) { return &in.values[std::clamp(y, 0, in.height - 1) * in.width]; };
    Plane out{in.height, in.width, std::vector<float>(in.values.size())};
    std::vector<float> sums(in.width);
    for (int y = -whole; y <= whole; ++y) std::transform(sums.begin(), sums.end(), row(y), sums.begin(), std::plus{});
    for (int y = 0; y < in.height; ++y) {
        const float *before = row(y - whole - 1), *first = row(y - whole), *after = row(y + whole + 1);
        for (int x = 0; x < in.width; ++x) {
            out.values[x * in.height + y] = (sums[x] + part * (before[x] + after[x])) * norm;
            sums[x] += after[x] - first[x];
        }
    }
    return out;
}

// Three box passes each way come close to a Gaussian.
Plane blur(Plane plane, double radius) {
    // Each pass transposes, so six passes blur each direction three times and return the plane to
    // its own orientation; an odd count would leave it on its side.
    for (int pass = 0; pass < 6; ++pass) plane = boxPass(plane, radius / 2.5);
    return plane;
}

std::uint32_t toByte(float value, std::uint32_t limit = 255) {
    // Rounds to nearest. Negative values are raised to 0 first, since casting them to unsigned can
    // be undefined; `limit` lets callers cap a colour at its alpha.
    return std::min(static_cast<std::uint32_t>(std::max(value + 0.5f, 0.0f)), limit);
}

// A drawing on pixels of its own, cropped to what it covers plus a margin, that knows where it belongs.
class Layer {
public:
    // The first reset draws everything visible plus a border, so that what lies just outside the
    // clip can still blur into view. The second keeps only the covered part, which spares the
    // blurs empty pixels.
    Layer(cairo_t* cr, double margin, const Draw& drawing) : cr_(cr), bitmap_(Size{}) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        scale_ = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
        const int border = static_cast<int>(margin * scale_) + 2;
        reset(visibleBox().inset(-border), [&](cairo_t* layer) {
            cairo_transform(layer, &matrix);
            drawing(layer);
        });
        // reset replaces bitmap_ and origin_ before it calls the drawing, so the old ones are
        // captured by value; the Bitmap copy shares the pixels and keeps them alive.
        reset(coveredBox(border), [whole = bitmap_, from = origin_](cairo_t* layer) {
            cairo_set_source_surface(layer, whole.surface(), from.x, from.y);
            cairo_paint(layer);
        });
    }

    // Pixels to one of the caller's units.
    double scale() const { return scale_; }
    std::span<std::uint32_t> pixels() const { return bitmap_.pixels(); }

    Plane plane(int shift) const {
        Plane plane{bitmap_.size().width, bitmap_.size().height, std::vector<float>(pixels().size())};
        std::ranges::transform(pixels(), plane.values.begin(), [=](std::uint32_t p) { return p >> shift & 0xff; });
        return plane;
    }

    // Paints through `mask`, a plane of this layer's size, moved by `offset`.
    void paintThrough(const Plane& mask, const Paint& paint, Point offset = {}) const {
        const Bitmap stencil(bitmap_.size());
        std::ranges::transform(mask.values, stencil.pixels().begin(), [](float v) { return toByte(v) << kAlphaShift; });
        const Saved saved(cr_);
        // Cairo ties a source to the matrix in force when it is set. Setting it first keeps a
        // gradient in the caller's units, while the mask goes down pixel for pixel.
        cairo_set_source(cr_, paint.pattern());
        cairo_identity_matrix(cr_);
        // The offset is scaled but not rotated, so a shadow falls the same way under a turned
        // drawing; whole pixels avoid resampling the mask.
        cairo_mask_surface(cr_, stencil.surface(), origin_.x + std::round(offset.x * scale_),
                           origin_.y + std::round(offset.y * scale_));
    }

    void layDown() const {
        const Saved saved(cr_);
        cairo_identity_matrix(cr_);
        cairo_set_source_surface(cr_, bitmap_.surface(), origin_.x, origin_.y);
        cairo_paint(cr_);
    }

private:
    void reset(Rect box, const Draw& drawing) {
        origin_ = {box.x, box.y};
        bitmap_ = Bitmap({static_cast<int>(box.w), static_cast<int>(box.h)});
        bitmap_.draw([&](cairo_t* layer) {
            cairo_translate(layer, -box.x, -box.y);
            drawing(layer);
        });
    }

    Rect visibleBox() const {
        const Saved saved(cr_);
        cairo_identity_matrix(cr_);
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(cr_, &left, &top, &right, &bottom);
        return {std::floor(left), std::floor(top), std::ceil(right - left), std::ceil(bottom - top)};
    }

    Rect coveredBox(int border) const {
        const auto [width, height] = bitmap_.size();
        const auto all = pixels();
        int left = width, right = 0, top = height, bottom = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!all[y * width + x]) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = y + 1;
            }
        }
        // An empty drawing leaves left at width and right at 0. One transparent pixel then stands
        // in, because the clamping in Plane needs at least one row and column.
        if (left >= right) return {origin_.x, origin_.y, 1, 1};
        left = std::max(left - border, 0), right = std::min(right + border, width);
        top = std::max(top - border, 0), bottom = std::min(bottom + border, height);
        return {origin_.x + left, origin_.y + top, 1.0 * right - left, 1.0 * bottom - top};
    }

    cairo_t* cr_;
    Bitmap bitmap_;
    Point origin_;
    double scale_ = 1;
};

constexpr double kBlurReach = 1.3;  // how far a blur spreads, in radii

Plane amplified(Plane plane, float gain, float floor = 0) {
    for (float& value : plane.values) value = (value - floor) * gain;
    return plane;
}

// Moves a premultiplied pixel towards white (light above 0) or black (below 0).
std::uint32_t lit(std::uint32_t pixel, float light) {
    const std::uint32_t alpha = pixel >> kAlphaShift;
    // In premultiplied form white equals the pixel's alpha. With alpha 200, a channel of 100 goes
    // to 150 at light 0.5 and to 50 at -0.5.
    const float target = light > 0 ? static_cast<float>(alpha) : 0, amount = std::min(std::abs(light), 0.9f);
    std::uint32_t result = alpha << kAlphaShift;
    for (int shift : kColorShifts) {
        result |= toByte(std::lerp(static_cast<float>(pixel >> shift & 0xff), target, amount), alpha) << shift;
    }
    return result;
}

}  // namespace

void faded(cairo_t* cr, double opacity, const Draw& drawing) {
    // The group merges overlapping shapes before the opacity applies, so they do not show through
    // one another.
    cairo_push_group(cr);
    drawing(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
}

void tinted(cairo_t* cr, const Paint& tint, const Draw& drawing) {
    faded(cr, 1, [&](cairo_t* layer) {
        drawing(layer);
        // ATOP leaves alpha as drawn, so the tint stays inside the shapes. Popping the group
        // restores the operator.
        cairo_set_operator(layer, CAIRO_OPERATOR_ATOP);
        cover(layer, tint);
    });
}

void blurred(cairo_t* cr, double radius, const Draw& drawing) {
    const Layer layer(cr, radius * kBlurReach, drawing);
    const auto pixels = layer.pixels();
    const Plane alpha = blur(layer.plane(kAlphaShift), radius * layer.scale());
    std::vector<std::uint32_t> result(pixels.size());
    for (int shift : kColorShifts) {
        const Plane channel = blur(layer.plane(shift), radius * layer.scale());
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::uint32_t opacity = toByte(alpha.values[i]);
            result[i] |= opacity << kAlphaShift | toByte(channel.values[i], opacity) << shift;
        }
    }
    std::ranges::copy(result, pixels.begin());
    layer.layDown();
}

void withShadow(cairo_t* cr, const Shadow& shadow, const Draw& drawing) {
    // The offset adds to the margin, because a shape that far outside the view may still cast a
    // shadow into it.
    const Layer layer(cr, shadow.radius * kBlurReach + length(shadow.offset), drawing);
    layer.paintThrough(blur(layer.plane(kAlphaShift), shadow.radius * layer.scale()), shadow.color, shadow.offset);
    layer.layDown();
}

void withGlow(cairo_t* cr, Color color, double radius, const Draw& drawing) {
    const Layer layer(cr, radius * kBlurReach, drawing);
    // The blur is near 127 along a long straight edge; times 1.8 that is about 229, so the halo
    // starts almost opaque there, and toByte cuts off what exceeds 255.
    layer.paintThrough(amplified(blur(layer.plane(kAlphaShift), radius * layer.scale()), 1.8f), color);
    layer.layDown();
}

void withRim(cairo_t* cr, const Paint& paint, double width, const Draw& drawing) {
    // The rim ends where a blur of the outline has all but died away, sharpened there to a slope of one pixel.
    constexpr double kRadiusToWidth = 1.45;
    constexpr float kEdgeLevel = 14;
    const Layer layer(cr, width * kRadiusToWidth * kBlurReach, drawing);
    const double pixels = width * layer.scale();
    const Plane spread = blur(layer.plane(kAlphaShift), pixels * kRadiusToWidth);
    // For a rim of 4 pixels the gain is 16: a blurred level of 14 or less gives nothing, and about
    // 30 is already solid.
    layer.paintThrough(amplified(spread, static_cast<float>(3.5 * pixels + 2), kEdgeLevel), paint);
    layer.layDown();
}

void embossed(cairo_t* cr, double depth, double strength, const Draw& drawing) {
    const Layer layer(cr, depth * kBlurReach, drawing);
    const Plane relief = blur(layer.plane(kAlphaShift), depth * layer.scale());
    // A wider blur has gentler slopes, so the gain grows with the depth in pixels to keep the
    // relief about equally strong at other scales.
    const float gain = static_cast<float>(strength * (depth * layer.scale() + 1) / 400);
    const auto pixels = layer.pixels();
    for (int y = 0; y < relief.height; ++y) {
        for (int x = 0; x < relief.width; ++x) {
            std::uint32_t& pixel = pixels[y * relief.width + x];
            if (!pixel) continue;
            const float slopeX = relief.at(x + 1, y) - relief.at(x - 1, y),
                        slopeY = relief.at(x, y + 1) - relief.at(x, y - 1);
            // Slopes are positive where alpha rises rightwards or downwards, at left and top
            // edges, so those lighten when strength is positive. Flat interiors stay unchanged.
            pixel = lit(pixel, gain * (0.5f * slopeX + 0.87f * slopeY));
        }
    }
    layer.layDown();
}

void paperGrain(cairo_t* cr, Rect box, std::uint64_t seed, double strength) {
    constexpr double kAreaPerMark = 260;
    constexpr Color kFibre = rgb(0x7a5a2c);
    const Saved saved(cr);
    rectangle(cr, box);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Random random(seed);
    // The count follows the area: a box of 260 by 100 gets 100 marks, alternately white and
    // fibre-coloured.
    for (int mark = 0; mark < box.w * box.h / kAreaPerMark; ++mark) {
        const Point start = random.within(box);
        const double reach = random.chance(0.3) ? random.range(4, 14) : 0.6, heading = random.range(0, 360);
        const Point bend = polar(start, reach / 2, heading + random.range(-40, 40));
        moveTo(cr, start);
        curveTo(cr, bend, bend, polar(start, reach, heading));
        stroke(cr, mark % 2 ? kFibre.alpha(0.09 * strength) : kWhite.alpha(0.2 * strength), reach > 1 ? 0.6 : 1.2);
    }
}

}  // namespace art
