/*
 * Draws button signs from a table of path strings. drawIcon looks up the entry, scales the context
 * and hands a layer to `cut`, which builds the sign in white by adding and removing shapes. That
 * white form is then tinted with a cream gradient and given its rim. Removal works on whatever has
 * already been painted on the target, so the signs have to be cut on a layer of their own, and the
 * order of the steps matters.
 */
#include "cabinet/icons.h"

#include <algorithm>

#include "kit/kit.h"

namespace art::cabinet {
namespace {

// A sign is cut from one colour in a square from -50 to 50: solid shapes, lines cut out of them, then lines added.
struct Sign {
    Icon icon;
    const char* solid = "";
    // Centre lines that are stroked away at `holeWidth`, not areas to fill.
    const char* holes = "";
    double holeWidth = 0;
    // Stroked after the holes, so these are never cut by them.
    const char* lines = "";
    double lineWidth = 0;
    // Runs last, for shapes that are easier to draw by code, such as circles. It is a plain
    // function pointer, so a lambda here cannot capture anything.
    void (*finish)(cairo_t*) = nullptr;
};

void disc(cairo_t* cr, Point centre, double radius) {
    circle(cr, centre, radius);
    fill(cr, kWhite);
}

void hole(cairo_t* cr, Point centre, double radius) {
    circle(cr, centre, radius);
    erase(cr);
}

void gear(cairo_t* cr) {
    // Eight teeth, 45 degrees apart. Each adds a root, two tip corners and a root; the line from
    // 15 degrees to the next tooth's 30 forms the valley. The path starts empty, where cairo takes
    // the first line as a move.
    for (int tooth = 0; tooth < 360; tooth += 45) {
        for (auto [radius, turn] : {std::pair{35, -15}, {47, -9}, {47, 9}, {35, 15}})
            lineTo(cr, polar({}, radius, tooth + turn));
    }
    cairo_close_path(cr);
    fillAndStroke(cr, kWhite, kWhite, 3);
    hole(cr, {}, 16);
}

void notes(cairo_t* cr) {
    path(cr, "M-19 -34 L39 -46 L39 24 L31 24 L31 -24 L-11 -15 L-11 34 L-19 34 Z");
    ellipse(cr, {-27, 35}, 16.5, 12, -18);
    ellipse(cr, {23, 25}, 16.5, 12, -18);
    fill(cr, kWhite);
}

void cutNotes(cairo_t* cr, Point centre, double scale) {
    const Saved saved(cr, centre, scale);
    // With this operator the white fill in `notes` removes what it covers instead of painting.
    // `saved` puts the old operator back.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    notes(cr);
}

void coins(cairo_t* cr) {
    for (Point centre : {Point{18, -16}, Point{-14, 14}}) {
        // Clears a disc 5 units wider than the coin first, so the second coin is parted from the
        // one behind it by a gap.
        hole(cr, centre, 37);
        disc(cr, centre, 32);
        rectangle(cr, boxAround(centre, 20, 20));
        erase(cr);
    }
}

// The centres repeat the corners of the Share line in kSigns; change both together.
void shareNodes(cairo_t* cr) {
    for (Point node : {Point{-31, 0}, Point{24, -30}, Point{24, 30}}) disc(cr, node, 17);
}

void lens(cairo_t* cr) {
    // Leaves a clear ring 9 units wide between the camera body and the lens.
    hole(cr, {0, 6}, 24);
    disc(cr, {0, 6}, 15);
}

// Entries are found by their `icon`, so their order is free, but each Icon needs one. The fields
// of an entry must keep the order in which Sign declares them.
const Sign kSigns[] = {
    {.icon = Icon::Info,
     .solid = "M-19 -14 L11 -14 L11 35 L21 35 L21 46 L-21 46 L-21 35 L-10 35 L-10 -3 L-19 -3 Z",
     .finish =
         [](cairo_t* cr) {
             disc(cr, {0, -36}, 13);
         }},
    {.icon = Icon::Scroll,
     .solid = "M-28 -30 L28 -30 L28 30 L-28 30 Z M-48 -36 L-35 -36 L-35 36 L-48 36 Z M35 -36 L48 -36 L48 36 L35 36 Z",
     .lines = "M-41.5 -44 L-41.5 44 M41.5 -44 L41.5 44",
     .lineWidth = 7,
     .finish = [](cairo_t* cr) { cutNotes(cr, {}, 0.48); }},
    {.icon = Icon::Heart, .solid = "M0 44 C-70 -2 -44 -62 0 -24 C44 -62 70 -2 0 44 Z"},
    {.icon = Icon::Gear, .finish = gear},
    {.icon = Icon::Help,
     .solid = "M-28 -46 L36 -46 L36 30 L-26 30 Q-32 35 -26 41 L36 41 L36 46 L-28 46 Q-38 45 -38 35 L-38 -36 Q-38 -46 "
              "-28 -46 Z",
     .holes = "M-13 -22 C-12 -39 16 -39 15 -21 C14 -11 1 -12 1 0 M1 15 L1 16",
     .holeWidth = 10},
    {.icon = Icon::Chart,
     .solid = "M-40 16 L-22 16 L-22 40 L-40 40 Z M-9 2 L9 2 L9 40 L-9 40 Z M22 -12 L40 -12 L40 40 L22 40 Z M16 -46 L40 "
              "-46 L32 -26 Z",
     .lines = "M-40 -4 L-16 -26 L-2 -17 L26 -38",
     .lineWidth = 8},
    {.icon = Icon::Share, .lines = "M24 -30 L-31 0 L24 30", .lineWidth = 9, .finish = shareNodes},
    {.icon = Icon::Home,
     .solid = "M0 -46 L48 -2 L33 -2 L33 38 L11 38 L11 10 L-11 10 L-11 38 L-33 38 L-33 -2 L-48 -2 Z"},
    {.icon = Icon::Previous, .solid = "M-8 -32 L-8 32 L-48 0 Z M36 -32 L36 32 L-4 0 Z"},
    {.icon = Icon::Next, .solid = "M8 -32 L8 32 L48 0 Z M-36 -32 L-36 32 L4 0 Z"},
    {.icon = Icon::Loop,
     .solid = "M44 -38 L44 -6 L12 -8 Z M-44 38 L-44 6 L-12 8 Z",
     .lines = "M-37 -10 C-28 -42 14 -48 31 -20 M37 10 C28 42 -14 48 -31 20",
     .lineWidth = 12},
    {.icon = Icon::Note, .finish = notes},
    {.icon = Icon::NoteAndCard,
     .solid = "M-14 -42 L42 -34 L32 44 L-24 36 Z M-46 -26 L-23 -33 L-32 30 Z",
     .finish =
         [](cairo_t* cr) {
             // (9, 1) is the middle of the front card.
             cutNotes(cr, {9, 1}, 0.5);
         }},
    {.icon = Icon::Menu, .lines = "M-35 -28 L35 -28 M-35 0 L35 0 M-35 28 L35 28", .lineWidth = 15},
    {.icon = Icon::Camera,
     .solid = "M-46 -24 L-24 -24 L-16 -38 L16 -38 L24 -24 L46 -24 L46 36 L-46 36 Z",
     .finish = lens},
    {.icon = Icon::Cross, .lines = "M-32 -32 L32 32 M32 -32 L-32 32", .lineWidth = 22},
    {.icon = Icon::Lock,
     .solid = "M-34 -6 L34 -6 L34 44 L-34 44 Z",
     .holes = "M0 12 L0 27",
     .holeWidth = 12,
     .lines = "M-21 -8 L-21 -20 C-21 -50 21 -50 21 -20 L21 -8",
     .lineWidth = 11},
    {.icon = Icon::Pause, .solid = "M-30 -36 L-10 -36 L-10 36 L-30 36 Z M10 -36 L30 -36 L30 36 L10 36 Z"},
    {.icon = Icon::Coins, .finish = coins},
    {.icon = Icon::Speaker,
     .solid = "M-44 -14 L-24 -14 L2 -36 L2 36 L-24 14 L-44 14 Z",
     .lines = "M18 -15 Q28 0 18 15 M31 -30 Q52 0 31 30",
     .lineWidth = 8},
};

void cut(cairo_t* cr, const Sign& sign) {
    // The outline is stroked in the fill's colour, which widens the solid by 2 units all round: a
    // point at 48 reaches the edge of the square at 50.
    constexpr double kCornerRounding = 4;
    path(cr, sign.solid);
    fillAndStroke(cr, kWhite, kWhite, kCornerRounding);
    {
        // The block ends the erasing operator before the lines are stroked; otherwise they would
        // be cut out too.
        const Saved saved(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        path(cr, sign.holes);
        stroke(cr, kWhite, sign.holeWidth);
    }
    path(cr, sign.lines);
    stroke(cr, kWhite, sign.lineWidth);
    if (sign.finish) sign.finish(cr);
}

}  // namespace

void drawIcon(cairo_t* cr, Icon icon, Point centre, double size, Color rim) {
    // The result is used without a check, so a new Icon must be entered in kSigns before it is
    // drawn.
    const Sign& sign = *std::ranges::find(kSigns, icon, &Sign::icon);
    const Saved saved(cr, centre, size / 100);
    withRim(cr, rim, 4.5, [&](cairo_t* rimmed) {
        // Runs in the sign's own units: white down to y = -27, then towards cream at 45.
        tinted(rimmed, vertical(-45, 45, {{0.2, kWhite}, {1, rgb(0xffe19a)}}),
               [&](cairo_t* layer) { cut(layer, sign); });
    });
}

}  // namespace art::cabinet
