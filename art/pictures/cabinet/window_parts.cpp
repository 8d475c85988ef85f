/*
 * Combines the finishes and patterns into ready parts for windows: headings, paper sheets, text
 * and mascots. Calls run downwards, from drawHeading to drawPlaque to drawPlate, with the box and
 * the words passed along. The parts draw straight to the given context and keep nothing between
 * calls.
 */
#include "cabinet/window_parts.h"

#include "cabinet/patterns.h"

namespace art::cabinet {

void addInEachLanguage(Pictures& pictures, const std::string& stem, Size size,
                       const std::function<void(cairo_t*, Language)>& draw, int digits) {
    for (Language language : kLanguages) {
        // Captures by value, so the stored function keeps its own copy of `draw` and of the
        // language after this loop has ended.
        pictures.add(stem + '_' + padded(code(language), digits), size, [=](cairo_t* cr) { draw(cr, language); });
    }
}

void drawPlaque(cairo_t* cr, Rect box, const Phrase& words, Language language) {
    drawPlate(cr, box, rgb(0x40141a), [](cairo_t* plate, Rect part) {
        // Taken from the height of the given part, since drawPlate asks for both box and face:
        // heights of 68 and 58 give points of 20.4 and 17.4.
        const double point = part.h * 0.3;
        polygon(plate, {part.at(0, 0.5),
                        {part.x + point, part.y},
                        {part.right() - point, part.y},
                        part.at(1, 0.5),
                        {part.right() - point, part.bottom()},
                        {part.x + point, part.bottom()}});
    });
    for (double side : {-1, 1})
        drawBlossom(cr, box.centre() + Point{side * (box.w / 2 - box.h * 0.5), 0}, box.h * 0.2, kBlossom, side * 18);
    // The side inset keeps the words off the blossoms, which end 0.7 of the height from the edge.
    drawText(cr, words, language, box.inset(box.h * 0.8, box.h * 0.15), goldStyle(box.h * 0.56));
}

void drawHeading(cairo_t* cr, const Phrase& words, Language language) {
    drawPlaque(cr, {70, 22, 500, 68}, words, language);
}

void drawSheet(cairo_t* cr, Rect box) {
    withShadow(cr, {}, [&](cairo_t* layer) {
        roundedRect(layer, box, 14);
        fillAndStroke(layer, radial(box.centre(), box.w * 0.75, {{0.3, kPaper.lighter(0.55)}, {1, kPaper}}), kGold, 3);
        paperGrain(layer, box, 1);
    });
}

void drawProse(cairo_t* cr, const Phrase& words, Language language, Rect box, double size, Align align) {
    drawText(cr, words, language, box, {.fill = {{0, kInk}}, .size = size, .align = align, .wrap = true});
}

void drawMoon(cairo_t* cr, Point centre, double radius) {
    withShadow(cr, {}, [&](cairo_t* layer) {
        circle(layer, centre, radius);
        inside(layer, [&](cairo_t* disc) {
            cover(disc, radial(centre, radius, {{0, kPaleGold}, {0.6, kGold.lighter(0.3)}, {1, kGoldLacquer}}));
            drawHempLeaves(disc, boxAround(centre, 2 * radius, 2 * radius), 48, kWhite.alpha(0.4));
        });
        // Outside the clip, because the ring reaches 6 units past the disc; its inner 2 units hide
        // the disc's edge.
        drawRing(layer, centre, radius - 2, radius + 6, goldStops());
    });
}

void drawMascot(cairo_t* cr, Figure figure, const std::function<void(const Anchors&)>& held) {
    ellipse(cr, figure.at, figure.height * 0.26, figure.height * 0.04);
    fill(cr, kBlack.alpha(0.25));
    // `figure` is a copy, so the caller's is untouched, but a rim set by the caller is replaced. A
    // height of 140 gives a rim of 2.
    figure.rim = {figure.height / 70, kPaper.lighter(0.6)};
    drawFigure(cr, figure, held);
}

}  // namespace art::cabinet
