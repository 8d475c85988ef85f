/*
 * Draws repeating patterns over a box and a few single motifs. The patterns share one lattice
 * walker, which calls back for each point; waves paint at once, while leaves and rings collect one
 * path and stroke it at the end. That path should be empty when they are called, or its contents
 * are stroked as well.
 */
#include "cabinet/patterns.h"

#include "kit/shapes.h"

namespace art::cabinet {
namespace {

// Visits a brick-laid lattice that covers the box, top row first, symmetric about the box's middle.
void forEachStaggered(Rect box, double stepX, double stepY, auto visit) {
    // For a width of 100 and a step of 30 this is 2, giving columns -3 to 2. The extra column on
    // the left balances the odd rows, which are shifted right by half a step and so run from -2.5
    // to 2.5.
    const int reach = static_cast<int>(box.w / stepX / 2) + 1;
    // Goes on past the bottom edge, so shapes centred below the box still reach into it.
    for (int row = 0; (row - 2) * stepY < box.h; ++row) {
        for (int column = -reach - 1; column <= reach; ++column) {
            visit(Point{box.centre().x + (column + row % 2 * 0.5) * stepX, box.y + row * stepY});
        }
    }
}

}  // namespace

void drawWaves(cairo_t* cr, Rect box, double radius, const Paint& ground, Color line) {
    // Depends on the top row coming first: each row covers the lower part of the circles above and
    // leaves only their fans. For the same reason the rings are upper halves.
    forEachStaggered(box.moved({0, radius}), 2 * radius, radius / 2, [&](Point centre) {
        circle(cr, centre, radius);
        fill(cr, ground);
        for (double ring : {0.97, 0.73, 0.49, 0.25}) arc(cr, centre, radius * ring, 180, 360);
        stroke(cr, line, radius * 0.06);
    });
}

void drawHempLeaves(cairo_t* cr, Rect box, double side, Color line) {
    const double height = side * std::sqrt(3) / 2;
    forEachStaggered(box, side, height, [&](Point node) {
        // Three of the six edges are enough, since the neighbours draw the others. The spokes
        // below end at the centres of the triangles, two thirds of their height away.
        for (int angle = 0; angle < 180; angle += 60) art::line(cr, node, polar(node, side, angle));
        for (int angle = 30; angle < 360; angle += 60) art::line(cr, node, polar(node, height * 2 / 3, angle));
    });
    stroke(cr, line, side / 36);
}

void drawLinkedRings(cairo_t* cr, Rect box, double radius, Color line) {
    forEachStaggered(box, 2 * radius, radius, [&](Point centre) { circle(cr, centre, radius); });
    stroke(cr, line, radius / 14);
}

void drawRays(cairo_t* cr, Point centre, double radius, int count, Color color) {
    const double step = 360.0 / count;
    // Each wedge fills half its step: 18 rays are 10 degrees wide with gaps of 10.
    for (int i = 0; i < count; ++i) sector(cr, centre, 0, radius, i * step, (i + 0.5) * step);
    fill(cr, radial(centre, radius, {{0.2, color}, {1, color.alpha(0)}}));
}

void drawBlossom(cairo_t* cr, Point centre, double radius, Color color, double degrees) {
    const Saved saved(cr, centre, radius / 50, degrees);
    for (int petal = 0; petal < 5; ++petal) {
        // Restored after each petal, so the turns do not add up.
        const Saved turned(cr, {}, 1, petal * 72);
        path(cr, "M0 0 C-24 -14 -24 -40 -8 -50 L0 -42 L8 -50 C24 -40 24 -14 0 0 Z");
        fillAndStroke(cr, radial({}, 50, {{0.1, color.darker(0.1)}, {1, color.lighter(0.55)}}), color.darker(0.35),
                      1.6);
    }
    for (int stamen = 0; stamen < 5; ++stamen) {
        const Point tip = polar({}, 17, stamen * 72 - 90);
        line(cr, {}, tip);
        circle(cr, tip, 1.6);
    }
    stroke(cr, color.darker(0.45), 2.2);
}

void drawMist(cairo_t* cr, Rect box, const Paint& paint) {
    const double bar = box.h * 0.25;
    const auto band = [&](double from, double to, double level) {
        roundedRect(cr, {box.x + box.w * from, box.y + (box.h - bar) * level, box.w * (to - from), bar}, bar);
    };
    band(0.3, 0.9, 0);
    band(0, 0.68, 0.5);
    band(0.2, 1, 1);
    rectangle(cr, {box.x + box.w * 0.5, box.y + 1, bar, box.h / 2});
    rectangle(cr, {box.x + box.w * 0.32, box.centre().y, bar, box.h / 2 - 1});
    // One fill for all the parts, so translucent paint does not double where they overlap.
    fill(cr, paint);
}

}  // namespace art::cabinet
