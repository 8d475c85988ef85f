/*
 * Paints a card in layers: sky and background props, then the scenery, then the animals with their
 * props, and last the scenery's front. The cast is drawn twice, first into a small sketch that
 * serves to measure it and then on the card at the zoom found from that. Within a group the
 * animal's anchors place the props, and depthOf decides whether a prop goes behind the animal,
 * into its hold or in front. Background props are left to drawBackground, so they neither follow
 * the zoom nor count in the measuring.
 */
#include <algorithm>

#include "cards/cutout.h"
#include "cards/drawings.h"
#include "cards/scene.h"
#include "kit/kit.h"

namespace art::cards {
namespace {

// The game writes the title above this box.
constexpr Rect kPictureArea{34, 146, 572, 474};
constexpr double kLargestZoom = 1.22;

constexpr Point kMiddle{0.5, 0.5}, kBase{0.5, 1};
constexpr double kHatWidth = 100;  // hats and masks are drawn for a head this wide

// When a prop is drawn, as against its animal.
enum class Depth { Background, Behind, Held, InFront };

// drawGroup makes one pass for each depth except Background. A Ground prop falls to the default
// and lands in front of its animal.
Depth depthOf(Place place) {
    using enum Place;
    switch (place) {
        case Scatter:
        case Behind: return Depth::Background;
        case Back: return Depth::Behind;
        case Hand:
        case Near:
        case Hands:
        case Mouth:
        case Belly: return Depth::Held;
        default: return Depth::InFront;
    }
}

bool isWorn(Place place) { return place == Place::Hat || place == Place::Eyes || place == Place::Face; }

double usualEmojiSize(Place place) {
    using enum Place;
    switch (place) {
        case Ground:
        case Behind:
        case Back: return 170;
        case Hat: return 72;
        case Eyes:
        case Face: return 90;
        case Hands: return 110;
        case Dream: return 85;
        case Around:
        case Scatter: return 40;
        default: return 125;
    }
}

// The point of an emoji's box, in fractions, that goes to the anchor. Drawings do not use it, as
// they are drawn about their own origin.
Point pivotOf(const Prop& prop) {
    using enum Place;
    switch (prop.place) {
        case Ground:
        case Behind: return kBase;
        case Hat: return {0.5, 0.8};
        case Hand: return gripOf(prop.name).value_or(Point{0.3, 0.78});  // held clear of the face
        case Near:
        case Hands:
        case Mouth: return gripOf(prop.name).value_or(kMiddle);
        default: return kMiddle;
    }
}

void drawLettering(cairo_t* cr, const Prop& prop) {
    const std::string text = prop.name.substr(1, prop.name.size() - 2);
    const double size = prop.size.value_or(60);
    drawText(cr, text, boxAround({}, 6 * size, size), {.fill = {{0, prop.tint}}, .outlines = {{kWhite, 3}}});
}

// `mirrored` is set when the animal faces left. The prop's own angle then changes sign too, so
// that a turn written for a right-facing animal comes out as its mirror image.
void drawPropAt(cairo_t* cr, const Prop& prop, Point at, double scale = 1, double degrees = 0, bool mirrored = false) {
    const Saved placed(cr, at, scale, degrees + (mirrored ? -prop.degrees : prop.degrees));
    // Returns before the flip, so that letters are not written backwards.
    if (prop.name.starts_with('"')) return drawLettering(cr, prop);
    // A flip written in the row and one from the animal's facing cancel out.
    if (mirrored != prop.mirrored) cairo_scale(cr, -1, 1);
    // In UTF-8 a first byte from 0x80 up is outside ASCII, so the name of a drawing has to begin
    // with an ASCII character.
    const bool isEmoji = static_cast<unsigned char>(prop.name.front()) >= 0x80;
    if (isEmoji) {
        // Scaling the size and not the context keeps the ink equally wide on every prop.
        cairo_scale(cr, 1 / scale, 1 / scale);
        // A hat of 72 on a head 150 wide has scale 1.5: the context goes back to 1 and the emoji
        // is drawn at 108.
        return drawCutout(cr, prop.name, scale * prop.size.value_or(usualEmojiSize(prop.place)), pivotOf(prop));
    }
    const Saved sized(cr, {}, prop.size.value_or(100) / 100);
    drawDrawing(cr, prop.name, prop.tint);
}

Point anchorOf(Place place, const Anchors& on) {
    using enum Place;
    switch (place) {
        case Hand: return on.farHand;
        case Near: return on.nearHand;
        case Hands: return on.hands;
        case Mouth: return on.mouth;
        case Belly: return on.belly;
        case Foot: return on.farFoot;
        case Hat: return on.headTop;
        case Eyes: return on.eyes;
        case Back: return on.back;
        default: return on.head;
    }
}

void drawString(cairo_t* cr, Point from, Point to) {
    brushStroke(cr, openCurve({from, lerp(from, to, 0.5) + Point{0, 10}, to}), 3.5, kInk, {0.8, 0.8});
}

void drawPropOn(cairo_t* cr, const Prop& prop, const Anchors& on, bool facesLeft) {
    const double forward = facesLeft ? -1 : 1;
    // Offsets are written for an animal facing right, so facing left reverses x alone.
    const Point offset{prop.offset.x * forward, prop.offset.y};
    const Point at = anchorOf(prop.place, on) + offset;
    if (isWorn(prop.place)) {
        drawPropAt(cr, prop, at, on.headWidth / kHatWidth, on.headDegrees, facesLeft);
    } else if (prop.place == Place::Dream) {
        // Ahead of the face and above it: for a head 160 wide, 180 across and 75 up from the
        // anchor.
        const Point bubble = at + Point{forward * (on.headWidth / 2 + 100), -75};
        drawPropAt(cr, {.name = "thought"}, bubble, 1, 0, facesLeft);
        drawPropAt(cr, prop, bubble);
    } else if (prop.place == Place::Around) {
        // Two copies go ahead of the head and one behind it. Each leans outward by a quarter of
        // its angle from the vertical: 18 degrees for -18, and -15.5 for -152.
        for (double degrees : {-18, -48, -152}) {
            const Point spoke = polar({}, on.headWidth / 2 + (degrees == -18 ? 62 : 52), degrees);
            drawPropAt(cr, prop, at + Point{spoke.x * forward, spoke.y}, degrees == -48 ? 1.15 : 0.9,
                       (degrees + 90) * forward / 4);
        }
    } else {
        if (prop.tied) drawString(cr, anchorOf(prop.place, on), at);
        drawPropAt(cr, prop, at, 1, 0, facesLeft);
    }
}

void drawGroup(cairo_t* cr, const Group& group) {
    const Anchors on = group.animal ? anchorsOf(*group.animal) : Anchors{};
    const Saved turned(cr, on.belly, 1, group.degrees);
    // With the line above, this turns the group about the belly: move there, rotate, move back.
    cairo_translate(cr, -on.belly.x, -on.belly.y);
    const auto drawProps = [&](Depth depth) {
        for (const Prop& prop : group.props) {
            if (depthOf(prop.place) != depth) continue;
            if (prop.place != Place::Ground) {
                // A prop placed on an animal needs one: value() throws if the group has none.
                drawPropOn(cr, prop, on, group.animal.value().facesLeft);
                continue;
            }
            // The prop stands on its point, so an emoji of size 100 has the string end 50 above
            // it, at mid-height. Without a size the string ends at the point itself.
            if (prop.tied) drawString(cr, on.farHand, prop.at - Point{0, prop.size.value_or(0) / 2});
            drawPropAt(cr, prop, prop.at);
        }
    };
    drawProps(Depth::Behind);
    // The anchors passed to the callback can be ignored, because `on` comes from the same figure.
    if (group.animal) drawFigure(cr, *group.animal, [&](const Anchors&) { drawProps(Depth::Held); });
    drawProps(Depth::InFront);
}

// One copy to each cell of a loose grid, so that they neither clump nor line up.
void scatter(cairo_t* cr, const Prop& prop, Random& random) {
    constexpr int kColumns = 5, kRows = 3;
    constexpr Rect kSky{40, 165, 560, 345};
    constexpr double kWidth = kSky.w / kColumns, kHeight = kSky.h / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Rect cell{kSky.x + column * kWidth, kSky.y + row * kHeight, kWidth, kHeight};
            const Point at = random.within(cell.inset(18));
            const double scale = random.range(0.65, 1.05), degrees = random.range(-25, 25);
            const bool inTopCorner = row == 0 && (column == 0 || column == kColumns - 1);
            // The random values are drawn before this test, so that skipping a corner does not
            // change the copies after it. 13 of the 15 cells get a copy.
            if (!inTopCorner) drawPropAt(cr, prop, at, scale, degrees);
        }
    }
}

void drawBackground(cairo_t* cr, const Scene& scene) {
    // Seeded by the picture's number, so that a card's scatter can be repeated.
    Random random(scene.pictureNumber);
    const auto drawAll = [&](const auto& draw) {
        for (const Group& group : scene.groups) std::ranges::for_each(group.props, draw);
    };
    if (hasDrawing(scene.scenery + ".sky")) drawDrawing(cr, scene.scenery + ".sky");
    drawAll([&](const Prop& prop) {
        if (prop.place == Place::Behind) drawPropAt(cr, prop, prop.at);
        if (prop.place == Place::Scatter) scatter(cr, prop, random);
    });
    // Not optional, unlike the sky and the front: an unknown scenery throws.
    drawDrawing(cr, scene.scenery);
}

void drawCast(cairo_t* cr, const Scene& scene) {
    for (const Group& group : scene.groups) drawGroup(cr, group);
}

// What the animals and their props cover, found from a small sketch with room on every side.
Rect extentOfCast(const Scene& scene) {
    // The sketch is 280 pixels square: 640 plus 240 on each side, at a quarter of the size. What
    // reaches further out is cut off and not measured.
    constexpr int kShrink = 4, kRoom = 240, kSketchSide = (kCardSide + 2 * kRoom) / kShrink;
    const Bitmap sketch({kSketchSide, kSketchSide});
    sketch.draw([&](cairo_t* cr) {
        constexpr int kShrunkRoom = kRoom / kShrink;
        const Saved shrunk(cr, {kShrunkRoom, kShrunkRoom}, 1.0 / kShrink);
        drawCast(cr, scene);
    });
    const Rect box = coveredBox(sketch);
    // Back to card units: pixel 85 of the sketch is 85 * 4 - 240 = 100.
    return {box.x * kShrink - kRoom, box.y * kShrink - kRoom, box.w * kShrink, box.h * kShrink};
}

// Centres the cast and makes it as large as the picture area allows, with its feet staying on the floor.
void drawCastFitted(cairo_t* cr, const Scene& scene) {
    const Rect extent = extentOfCast(scene);
    // For a cast 300 wide with its top at 180, the width allows 572 / 300 = 1.91 and the height
    // 434 / 400 = 1.085, so the zoom is 1.085. A cast too large for the area gets a zoom below 1.
    const double zoom =
        std::min({kLargestZoom, kPictureArea.w / extent.w, (kStage.y - kPictureArea.y) / (kStage.y - extent.y)});
    // Sends the floor point under the cast's centre to kStage, which is midway across the card.
    const Saved zoomed(cr, kStage - Point{extent.centre().x, kStage.y} * zoom, zoom);
    drawCast(cr, scene);
}

}  // namespace

void drawScene(cairo_t* cr, const Scene& scene) {
    rectangle(cr, {0, kPictureArea.y - 6, kCardSide, kCardSide});
    cairo_clip(cr);
    drawBackground(cr, scene);
    drawCastFitted(cr, scene);
    if (hasDrawing(scene.scenery + ".front")) drawDrawing(cr, scene.scenery + ".front");
}

}  // namespace art::cards
