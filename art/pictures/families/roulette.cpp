// The wheel that announces the odds after a bonus, and its lettering.
#include "cabinet/finish.h"
#include "cabinet/patterns.h"

namespace art::cabinet {
namespace {

// Draws the wheel as layers of one size: the unlit wheel, lit bulbs, twelve lit segments, two
// hubs, and titles and results by language. Lit layers come from the same functions as the unlit
// wheel, with a flag, so they cover it exactly. The add helper in addRoulette shrinks each layer
// about the hub by the same share, so a new layer has to go through it to stay in line.
constexpr Size kWheelSize{640, 640};
constexpr Point kHub{320, 320};
// How much of its picture the wheel fills. Any larger, it would cover the push button in a short window.
constexpr double kWheelShare = 0.85;
// Three results take turns, four times round. Keep this a multiple of their number, or two equal
// segments meet where the circle closes.
constexpr int kSegments = 12;
constexpr double kSegmentDegrees = 360.0 / kSegments;
constexpr double kFaceRadius = 272;

struct Result {
    std::string name;
    std::string denominator;
    Color color;
    Phrase words;
};

// The order here is the order around the wheel, starting at the top.
const Result kResults[] = {
    {"KAKUHEN", "33", rgb(0xf42420), {"確変突入!", "ODDS UP!", "確變突入!", "确变突入!"}},
    {"TUJO_A", "222", rgb(0x1cb04c), {"通常A", "NORMAL A", "通常A", "通常A"}},
    {"TUJO_B", "333", rgb(0x2470f4), {"通常B", "NORMAL B", "通常B", "通常B"}},
};

void drawSegment(cairo_t* cr, int segment, bool lit) {
    const Result& result = kResults[segment % std::size(kResults)];
    const Color color = lit ? result.color.lighter(0.08) : result.color.darker(0.48);
    // Turning the canvas lets a segment be drawn as if it stood at the top, so its lettering
    // always points outwards. Segment 3 is turned by 90 degrees.
    const Saved saved(cr, kHub, 1, segment * kSegmentDegrees);
    // Kept as a function because the path is needed twice, for the clip and for the border.
    const auto outline = [](cairo_t* target) {
        sector(target, {}, 100, kFaceRadius, -90 - kSegmentDegrees / 2, -90 + kSegmentDegrees / 2);
    };
    outline(cr);
    inside(cr, [&](cairo_t* glass) {
        cover(glass, radial({0, -205}, 130,
                            {{0, color.lighter(lit ? 0.7 : 0.1)}, {0.5, color}, {1, color.darker(lit ? 0.05 : 0.45)}}));
        drawHempLeaves(glass, {-80, -280, 160, 190}, 34, kWhite.alpha(lit ? 0.3 : 0.09));
    });
    outline(cr);
    // Stroked outside the clip, so the border keeps its full width of 4.
    stroke(cr, lit ? kWhite : kGold, 4);
    TextStyle style = labelStyle(result.color);
    if (!lit) style.fill = {{0, result.color.lighter(0.72).darker(0.12)}};
    drawText(cr, "1/", boxAround({0, -245}, 60, 34), style);
    drawText(cr, result.denominator, boxAround({0, -203}, 96, 50), style);
    drawBlossom(cr, {0, -150}, 17, lit ? kPaleGold : color.lighter(0.25));
}

void drawBulbs(cairo_t* cr, bool lit) {
    for (int bulb = 0; bulb < 2 * kSegments; ++bulb) {
        // Bulbs are 15 degrees apart, which puts them in turn at the middle of a segment and on a
        // border. The radius 293 is halfway between the two gold rings, at 281 and 305.
        const Point at = polar(kHub, 293, bulb * kSegmentDegrees / 2);
        // The glow goes under the bulb and the sparkle over it.
        if (lit) glowSpot(cr, at, 27, rgb(0xffe66c));
        drawDome(cr, at, 9, lit ? rgb(0xfff4b0) : rgb(0x9c7434));
        if (!lit) continue;
        sparkle(cr, at, 17);
        fill(cr, kWhite);
    }
}

void drawWheel(cairo_t* cr) {
    circle(cr, kHub, 310);
    // The first stop, 0.88 * 310 = 273, is just outside the face, so the shading to red falls on
    // the rim that stays visible.
    fill(cr,
         radial(kHub, 310, {{0.88, kBlackLacquer}, {0.94, kRedLacquer.darker(0.1)}, {1, kRedLacquer.darker(0.65)}}));
    for (int segment = 0; segment < kSegments; ++segment) drawSegment(cr, segment, false);
    // Drawn after the segments, since this ring covers the outer half of their borders.
    drawRing(cr, kHub, kFaceRadius, 281, goldStops());
    drawRing(cr, kHub, 305, 317, goldStops());
    drawBulbs(cr, false);
}

void drawHub(cairo_t* cr, std::string_view upper, std::string_view lower) {
    withShadow(cr, {}, [](cairo_t* layer) {
        drawDome(layer, kHub, 88, rgb(0x40205c));
        drawRays(layer, kHub, 88, 16, kGold.alpha(0.35));
        drawRing(layer, kHub, 86, 100, goldStops());
    });
    // The lettering stays out of the group above, so it casts no shadow of its own there.
    drawText(cr, upper, boxAround(kHub - Point{0, 22}, 136, 52), goldStyle());
    drawText(cr, lower, boxAround(kHub + Point{0, 26}, 140, 36), labelStyle(kPurpleLacquer));
}

void drawTitle(cairo_t* cr, Language language) {
    constexpr Phrase kTitle{"チャンスルーレット", "CHANCE ROULETTE", "機會輪盤", "机会轮盘"};
    drawPlate(cr, boxAround(kHub, 624, 132), kPurpleLacquer.darker(0.35), 66);
    drawShowpiece(cr, kTitle.in(language), fontFor(language), boxAround(kHub, 570, 104), enamel(rgb(0xffdc50)), 7);
}

// The result is read against the wheel, so a dark cloud sets it off.
Draw announcement(std::string text, Font font, Rect box, Color color) {
    // Captured by value: the text is built for the call and must last until the picture is drawn.
    return [=](cairo_t* cr) {
        withGlow(cr, kBlackLacquer.alpha(0.9), 26,
                 [&](cairo_t* layer) { drawShowpiece(layer, text, font, box, enamel(color), 13); });
    };
}

void addRoulette(Pictures& pictures) {
    const auto add = [&](const std::string& name, Draw draw) {
        pictures.add("ROULETTE_" + name, kWheelSize, [draw = std::move(draw)](cairo_t* cr) {
            // Scales about the hub: a point p goes to 48 + 0.85 * p, so 320 stays at 320 and the
            // outer ring's 317 shrinks to 269.
            const Saved saved(cr, kHub * (1 - kWheelShare), kWheelShare);
            draw(cr);
        });
    };
    add("UNDER2", drawWheel);
    add("PIKA_FRAME2", [](cairo_t* cr) { drawBulbs(cr, true); });
    for (int segment = 0; segment < kSegments; ++segment) {
        // Numbers run from 1, clockwise from the top.
        add(padded(segment + 1, 2), [=](cairo_t* cr) {
            withGlow(cr, kPaleGold, 12, [&](cairo_t* layer) { drawSegment(layer, segment, true); });
        });
    }
    add("CENTER_1", [](cairo_t* cr) { drawHub(cr, "確変", "チャンス"); });
    add("CENTER_2", [](cairo_t* cr) { drawHub(cr, "ODDS UP", "CHANCE"); });
    for (Language language : kLanguages) {
        const std::string suffix = '_' + padded(code(language));
        add("TITLE" + suffix, [=](cairo_t* cr) { drawTitle(cr, language); });
        for (const Result& result : kResults) {
            const std::string name = "BIG_TXT_MOJI_" + result.name;
            // The words end at y = 320, where the box of the odds begins, so the two pictures can
            // be shown together without overlapping boxes.
            add(name + suffix, announcement(std::string(result.words.in(language)), fontFor(language),
                                            {36, 164, 568, 156}, result.color));
            // The digits use one font throughout but are still added for each language, so both
            // names take the same suffix.
            add(name + "_SUJI" + suffix,
                announcement("1/" + result.denominator, Font::Round, {70, 320, 500, 160}, result.color));
        }
    }
}

const Family kRoulette("roulette", addRoulette);

}  // namespace
}  // namespace art::cabinet
