// The title screen's scroll and lettering, and the two splashes.
#include "figures/figure.h"
#include "scenery/plants.h"
#include "scenery/scroll_mount.h"
#include "scenery/title_lettering.h"

namespace art {
namespace {

// Draws a scroll that unrolls over 25 frames, the game's name that fits on it, two square splashes
// and a fade to black. drawUnrolling uncovers a part of the finished sheet from drawSheet, which
// in turn places its trees through drawPlant. addTitle registers the frames and, for each
// language, a splash and two layers of lettering. The scroll and the lettering share one picture
// size, so their coordinates can be compared directly.
constexpr Size kScrollSize{640, 360};
constexpr Size kSplashSize{640, 640};
constexpr int kLastFrame = 24;
constexpr Rect kSheet{32, 88, 576, 200};
// Centred on (320, 188), the middle of kSheet.
constexpr Rect kNameBox{116, 123, 408, 130};
const Stops kBurnish{{0, rgb(0xfff2a8)}, {0.4, rgb(0xffd23a)}, {0.7, rgb(0xff7a1e)}, {1, rgb(0xf01e14)}};

void drawPlant(cairo_t* cr, void (*plant)(cairo_t*, Light, Random&), Point at, double scale) {
    const Saved placed(cr, at, scale);
    // A fixed seed gives the same tree at each call; otherwise the branches would change from one
    // frame of the scroll to the next.
    Random random(3);
    plant(cr, {}, random);
}

void drawSheet(cairo_t* cr) {
    constexpr double kBorder = 15;
    drawMountedPaper(cr, kSheet, kBorder);
    // Saved before the clip, because a clip can only shrink and is undone by restoring the state.
    const Saved clipped(cr);
    // The clip spares the border above and below, leaving y from 103 to 273. The trees are rooted
    // at y = 284, so their feet are cut off by the paper's edge.
    rectangle(cr, kSheet.inset(0, kBorder));
    cairo_clip(cr);
    drawMistBand(cr, {150, 110, 220, 30}, kGold.alpha(0.45));
    drawMistBand(cr, {300, 236, 230, 30}, kGold.alpha(0.45));
    drawPlant(cr, drawCherry, {56, 284}, 1.45);
    drawPlant(cr, drawPine, {588, 284}, 1.45);
}

// The roll travels to the left and grows thinner as the sheet comes off it.
void drawUnrolling(cairo_t* cr, int frame) {
    // The sine starts fast and slows to a stop: 0 at frame 0, about 0.71 at frame 12 and 1 at
    // frame 24.
    const double open = std::sin(kPi / 2 * frame / kLastFrame);
    // The roll's centre goes from x = 572 to x = 32; at frame 12 it is already near 190.
    const double roll = std::lerp(kSheet.right() - 36, kSheet.x, open);
    {
        const Saved clipped(cr);
        // Only the paper to the right of the roll shows. The sheet itself stays in place, so it is
        // uncovered and does not slide.
        rectangle(cr, {roll, kSheet.y, kSheet.right() - roll, kSheet.h});
        cairo_clip(cr);
        drawSheet(cr);
        cover(cr, linear({roll, 0}, {roll + 44, 0}, {{0, kBlack.alpha(0.4)}, {1, kClear}}));
    }
    // The rollers follow after the clip has ended, since they stand out 4 units above and below
    // the sheet.
    drawRoller(cr, boxAround({kSheet.right(), kSheet.centre().y}, 26, kSheet.h + 8));
    // The moving roll shrinks from 56 to 26, the width of the fixed roller on the right.
    drawRoller(cr, boxAround({roll, kSheet.centre().y}, std::lerp(56, 26, open), kSheet.h + 8));
}

void drawGameSplash(cairo_t* cr, Language language) {
    circle(cr, {320, 236}, 200);
    fill(cr, vertical(36, 436, {{0, rgb(0xffcf6a)}, {1, rgb(0xfff3d6)}}));
    drawPlant(cr, drawCherry, {122, 420}, 1.6);
    drawPlant(cr, drawPine, {520, 420}, 1.55);
    // The ground line comes after the trees and before the figures, so it covers the trunks' feet
    // but not the animals.
    brushStroke(cr, openCurve({{50, 432}, {300, 424}, {590, 432}}), 9, kInk);
    drawFigure(cr, {.species = Species::Frog,
                    .pose = poseOf(Stance::Dance),
                    .mood = Mood::Laugh,
                    .outfit = Outfit::Happi,
                    .cloth = kIndigo,
                    .at = {222, 428},
                    .height = 250});
    drawFigure(cr, {.species = Species::Rabbit,
                    .pose = poseOf(Stance::Cheer),
                    .mood = Mood::Wink,
                    .outfit = Outfit::Happi,
                    .at = {418, 428},
                    .height = 250,
                    .facesLeft = true});
    drawGameName(cr, language, {100, 470, 440, 130}, kBurnish, {{kInk, 5}});
}

void addTitle(Pictures& pictures) {
    pictures.add("WALL_PAPER_IMAGE", kSplashSize, [](cairo_t* cr) {
        const Saved placed(cr, {125, 125}, 1.3);
        drawSvg(cr, "emblem.svg");
    });
    pictures.add("BG_FADE_BLACK_BTM", {640, 1136}, [](cairo_t* cr) {
        // The darkening starts at y = 616; above that the gradient keeps its first, clear stop.
        cover(cr,
              vertical(616, 1136, {{0, kClear}, {0.3, rgb(0x2a0c40, 0.1)}, {0.7, rgb(0x160830, 0.55)}, {1, kBlack}}));
    });
    for (int frame = 0; frame <= kLastFrame; ++frame)
        pictures.add("TTL_MAKI_" + padded(frame, 2), kScrollSize, [=](cairo_t* cr) { drawUnrolling(cr, frame); });
    for (const Language language : kLanguages) {
        const std::string number = padded(code(language));
        pictures.add("FELMO_KABE_DON_640_" + number, kSplashSize, [=](cairo_t* cr) { drawGameSplash(cr, language); });
        // This layer and the next use the same size, box and density, so that their letters line
        // up when one is laid over the other.
        pictures.add(
            "FELMO_TTL_MAKI_MOJI_BASE_" + number, kScrollSize,
            [=](cairo_t* cr) { drawInkedGameName(cr, language, kNameBox); }, Density::Double);
        pictures.add(
            "FELMO_TTL_MAKI_MOJI_OVER_" + number, kScrollSize,
            [=](cairo_t* cr) {
                embossed(cr, 3, 0.7, [=](cairo_t* c) { drawGameName(c, language, kNameBox, kBurnish, {}); });
            },
            Density::Double);
    }
}

const Family kTitle("title", addTitle);

}  // namespace
}  // namespace art
