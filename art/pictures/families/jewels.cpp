// The comma-shaped jewels that stand for held spins.
#include "cabinet/finish.h"

namespace art::cabinet {
namespace {

// Builds each jewel from two things: a stone, which is a Draw that paints freely over the whole
// picture, and a halo colour. jewel cuts the stone to the comma outline, pierces it, adds relief,
// rim and glow, and lays highlights on top. The outline, hole, stones and highlights share one
// coordinate system, which jewel mirrors as a whole.
constexpr const char* kOutline =
    "M104 30 C144 30 166 60 164 96 C161 144 118 174 66 168 C48 165 46 148 60 143 C76 138 84 132 82 122 C62 114 52 98 "
    "52 80 C52 52 74 30 104 30 Z";
constexpr Point kHole{96, 70};

void drawStripes(cairo_t* cr, bool fromAlternateSides) {
    for (int stripe = 0; stripe < 8; ++stripe) {
        // The stripes run from y 26 to 166, past both ends of the outline, and tilt from -8 to 27
        // degrees on the way down. Saved also confines the flip below to its own stripe.
        const Saved saved(cr, {100, 26 + stripe * 20.0}, 1, stripe * 5 - 8);
        // The wedge is thick at x 70 and pointed at -26, so flipping odd ones makes the points
        // interlock past the middle.
        if (fromAlternateSides && stripe % 2) cairo_scale(cr, -1, 1);
        path(cr, fromAlternateSides ? "M70 -9 Q20 -14 -26 2 Q20 -1 70 11 Z"
                                    : "M70 -4 Q30 -14 0 -5 Q-30 2 -70 -8 L-70 0 Q-30 13 0 5 Q30 -2 70 7 Z");
        fill(cr, kInk);
    }
}

// `stone` paints the whole picture; the jewel is cut from it.
Draw jewel(Draw stone, Color halo) {
    return [=](cairo_t* cr) {
        // Unmirrored, the jewel would read as the numeral 9.
        const Saved mirrored(cr, {100, 100}, 1, 8);
        cairo_scale(cr, -1, 1);
        // Outline point (106, 100) becomes the pivot and lands on the picture's centre. The hole
        // at (96, 70) therefore ends up 10 to the right and 30 above it, before the 8 degree turn.
        cairo_translate(cr, -106, -100);
        const Draw cutStone = [&](cairo_t* layer) {
            path(layer, kOutline);
            inside(layer, stone);
            circle(layer, kHole, 10);
            erase(layer);
        };
        withGlow(cr, halo, 14, [&](cairo_t* glowing) {
            withRim(glowing, kInk, 4, [&](cairo_t* rimmed) { embossed(rimmed, 13, 0.9, cutStone); });
        });
        path(cr,
             "M100 38 C130 36 152 56 156 86 C144 62 128 46 100 38 Z M128 146 C112 160 90 164 68 160 C90 158 110 154 "
             "128 146 Z");
        // A halo without opacity marks an unlit jewel, so its highlights drop to a faint 0.25.
        fill(cr, kWhite.alpha(halo.a > 0 ? 0.85 : 0.25));
    };
}

Draw plainStone(Color color) {
    return [=](cairo_t* cr) {
        cover(cr, radial({120, 105}, 85, {{0, color.lighter(0.45)}, {0.45, color}, {1, color.darker(0.25)}}));
    };
}

Draw stripedStone(Color color, bool fromAlternateSides) {
    return [=](cairo_t* cr) {
        cover(cr, color);
        drawStripes(cr, fromAlternateSides);
    };
}

void addJewels(Pictures& pictures) {
    const auto add = [&](const std::string& name, Draw stone, Color halo) {
        pictures.add("LAMP_MAGA_" + name, {200, 200}, jewel(std::move(stone), halo));
    };
    const std::pair<const char*, Color> plain[] = {{"BLUE", rgb(0x1e84ff)},
                                                   {"GREEN", rgb(0x1cc648)},
                                                   {"RED", rgb(0xf81c24)},
                                                   {"PURPLE", rgb(0xa834f0)},
                                                   {"WHITE", rgb(0xeceff6)}};
    for (const auto& [name, color] : plain) add(name, plainStone(color), color.lighter(0.7));
    add("OFF", plainStone(rgb(0x3c4048)), kClear);
    add(
        "GOLD",
        [](cairo_t* cr) {
            // These points are in the outline's coordinates; on the finished, mirrored picture the
            // gold runs from upper right to lower left.
            cover(cr, linear({70, 20}, {130, 175}, goldStops()));
        },
        rgb(0xffe45c));
    add(
        "RAINBOW",
        [](cairo_t* cr) {
            cover(cr, linear({85, 34}, {120, 158}, rainbowStops()));
        },
        kWhite);
    add("ZEBRA", stripedStone(kWhite, false), kWhite);
    add("TIGER", stripedStone(rgb(0xffa814), true), rgb(0xffe45c));
}

const Family kJewels("jewels", addJewels);

}  // namespace
}  // namespace art::cabinet
