/*
 * Paints polished surfaces and raised lettering by laying gradients and translucent shapes over
 * one another with cairo. Some functions only build paints, gradient stops or text styles, which
 * the drawing functions then use. Later layers cover earlier ones, so their order makes the look.
 * Painting or clipping uses up the current path, which is why a shape is often added again before
 * the next step.
 */
#include "cabinet/finish.h"

#include <algorithm>

#include "cabinet/patterns.h"

namespace art::cabinet {

Stops rainbowStops() {
    Stops stops;
    // The size is read before the push, so it is the index of the new stop: the seven colours land
    // at 0, 1/6, 2/6 and so on up to 1. Subtracting 1.0 keeps the division in floating point.
    for (Color color : kRainbow) stops.push_back({stops.size() / (kRainbow.size() - 1.0), color});
    return stops;
}

void inside(cairo_t* cr, const Draw& drawing) {
    // Undoes the clip on return, but not the loss of the path: a caller who needs the outline
    // again must add it again.
    const Saved saved(cr);
    cairo_clip(cr);
    drawing(cr);
}

Paint lacquer(Rect box, Color color) {
    return vertical(box.y, box.bottom(),
                    {{0, color.lighter(0.14)}, {0.45, color}, {0.8, color.darker(0.3)}, {1, color.darker(0.12)}});
}

void drawGloss(cairo_t* cr, Rect box, double radius, double strength) {
    const Rect upper{box.x, box.y, box.w, box.h * 0.46};
    roundedRect(cr, upper, radius);
    fill(cr,
         vertical(upper.y, upper.bottom(), {{0, kWhite.alpha(0.45 * strength)}, {1, kWhite.alpha(0.07 * strength)}}));
}

void drawRail(cairo_t* cr, Rect box, const Stops& metal) {
    rectangle(cr, box.inset(0, -1));
    fill(cr, kBlack.alpha(0.55));
    rectangle(cr, box);
    fill(cr, vertical(box.y, box.bottom(), metal));
}

void drawRing(cairo_t* cr, Point centre, double inner, double outer, const Stops& metal) {
    // Opposite points of the rim. Both bevels run along this axis with reversed shades, so the
    // inner edge is dark where the outer one is bright.
    const Point light = polar(centre, outer, -110), shade = polar(centre, outer, 70);
    const double width = outer - inner;
    // A stroke spreads evenly to both sides of its circle. For radii 76 and 87 the middle is 81.5,
    // and the dark stroke of 13 reaches from 75 to 88, one unit past the metal on each side.
    circle(cr, centre, inner + width / 2);
    stroke(cr, kBlack.alpha(0.6), width + 2);
    circle(cr, centre, inner + width / 2);
    stroke(cr, linear(light, shade, metal), width);
    circle(cr, centre, inner + width * 0.17);
    stroke(cr, linear(light, shade, {{0, kBlack.alpha(0.45)}, {0.5, kBlack.alpha(0.05)}, {1, kWhite.alpha(0.7)}}),
           width * 0.34);
    circle(cr, centre, outer - width * 0.1);
    stroke(cr, linear(light, shade, {{0, kWhite.alpha(0.8)}, {0.5, kWhite.alpha(0.25)}, {1, kBlack.alpha(0.35)}}),
           width * 0.2);
}

void drawBallShine(cairo_t* cr, Point centre, double radius, double strength) {
    const Saved saved(cr, centre, radius / 100);
    ellipse(cr, {-8, -54}, 60, 37, -10);
    fill(cr, vertical(-92, -16, {{0, kWhite.alpha(0.7 * strength)}, {1, kWhite.alpha(0.02)}}));
    ellipse(cr, {-42, -58}, 15, 8, -38);
    fill(cr, kWhite.alpha(0.9 * strength));
    path(cr, "M-50 74 C-10 100 60 88 85 28 C54 72 0 88 -50 74 Z");
    fill(cr, kWhite.alpha(0.35 * strength));
}

void drawDome(cairo_t* cr, Point centre, double radius, Color color) {
    circle(cr, centre, radius);
    fill(cr, radial(centre, radius, centre + Point{0.08, 0.35} * radius,
                    {{0, color.lighter(0.25)}, {0.55, color}, {0.88, color.darker(0.3)}, {1, color.darker(0.55)}}));
    drawBallShine(cr, centre, radius, 0.8);
}

// `outline` runs once for the whole box and twice for the face, so it must only add a path and
// must follow the rectangle it is given.
void drawPlate(cairo_t* cr, Rect box, Color color, const PlateOutline& outline) {
    constexpr double kEdge = 5;
    const Rect face = box.inset(kEdge);
    withShadow(cr, {.radius = 4, .offset = {0, 3}}, [&](cairo_t* plate) {
        outline(plate, box);
        fillAndStroke(plate, vertical(box.y, box.bottom(), goldStops()), kDeepBrown, 1.5);
    });
    outline(cr, face);
    inside(cr, [&](cairo_t* plate) {
        cover(plate, lacquer(face, color));
        drawLinkedRings(plate, face, 15, kPaleGold.alpha(0.11));
        drawGloss(plate, face.inset(3), 12, 0.7);
        // The clip hides the outer half of this stroke, so 1.5 of its 3 units show.
        outline(plate, face);
        stroke(plate, color.darker(0.65), 3);
    });
}

void drawPlate(cairo_t* cr, Rect box, Color color, double radius) {
    // Shrinks the radius with the inset to keep the corners concentric: 20 on the box becomes 15
    // on the face, which starts 5 further in.
    drawPlate(cr, box, color, [&](cairo_t* plate, Rect part) { roundedRect(plate, part, radius - (part.x - box.x)); });
}

TextStyle labelStyle(Color ground, double size) {
    return {.fill = {{0.3, kWhite}, {1, rgb(0xffefc4)}},
            .outlines = {{ground.darker(0.72), 3.2}},
            .size = size,
            .bold = 0.3,
            .squeeze = 0.8};
}

TextStyle goldStyle(double size) {
    return {.fill = {{0, rgb(0xfffbe0)}, {0.5, rgb(0xffdc6a)}, {1, rgb(0xeaa52a)}},
            .outlines = {{kDeepBrown, 3.5}},
            .size = size,
            .bold = 0.5,
            .squeeze = 0.8};
}

Stops enamel(Color color) {
    return {{0, color.lighter(0.5)},
            {0.42, color.lighter(0.1)},
            {0.5, color.darker(0.1)},
            {0.8, color},
            {1, color.lighter(0.2)}};
}

void drawShowpiece(cairo_t* cr, std::string_view text, Font font, Rect box, const Stops& face, double edge) {
    // Thickening would close the gaps between the strokes of kanji.
    const bool ascii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
    const double bold = edge * (ascii ? 0.3 : 0.03);
    // Every coat is the same letters, only thicker, so each gets a box wider by its own thickness.
    const auto coat = [&](cairo_t* target, const Stops& paint, double thickness) {
        // For an edge of 9, the outermost coat fills the box, the gold one is 6.84 thick and inset
        // by 2.16, and the face is inset by the full 9.
        drawText(target, text, box.inset(edge - thickness),
                 {.font = font, .fill = paint, .bold = bold + thickness, .squeeze = 0.8});
    };
    withShadow(cr, {.radius = edge * 0.5, .offset = {0, edge * 0.3}}, [&](cairo_t* layer) {
        coat(layer, {{0, kDeepBrown}}, edge);
    });
    embossed(cr, edge * 0.2, 0.8, [&](cairo_t* layer) { coat(layer, goldStops(), edge * 0.76); });
    // Leaves a thin dark line between the gold and the face.
    coat(cr, {{0, kDeepBrown}}, edge * 0.22);
    embossed(cr, edge * 0.3, 0.9, [&](cairo_t* layer) { coat(layer, face, 0); });
}

}  // namespace art::cabinet
