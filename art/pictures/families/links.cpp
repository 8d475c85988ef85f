// Buttons that lead out of the game: to its maker, to its reviews, and to the projects that it is built with.
#include "cabinet/patterns.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

struct Project {
    const char* name;
    const char* emblem;  // a picture of what it does for the game, not its logo
};

constexpr Project kProjects[] = {
    {"SDL", "🎮"},        {"Mesa", "💎"},   {"Cairo", "🎨"},     {"Pango", "🔤"},   {"librsvg", "📐"},
    {"Box2D", "🎱"},      {"SQLite", "💾"}, {"RapidJSON", "📋"}, {"pugixml", "🔖"}, {"OpenJDK", "🔌"},
    {"FluidSynth", "🎹"}, {"SoX", "🔊"},    {"CMake", "🔨"},     {"Debian", "📦"},
};

void drawProjectTile(cairo_t* cr, const Project& project, Color color) {
    constexpr Rect kNameStrip{14, 128, 172, 52};
    drawPlate(cr, {6, 4, 188, 186}, color, 32);
    glowSpot(cr, {100, 70}, 76, kWhite);
    withShadow(cr, {.radius = 4}, [&](cairo_t* layer) {
        drawEmoji(layer, project.emblem, boxAround({100, 70}, 108, 108));
    });
    roundedRect(cr, kNameStrip, 22);
    fill(cr, color.darker(0.72));
    drawText(cr, project.name, kNameStrip.inset(7, 5), {.size = 42, .bold = 0.5, .squeeze = 0.68});
}

void drawPictureButton(cairo_t* cr, Color color, std::string_view emoji, std::string_view caption) {
    drawPlate(cr, {8, 6, 344, 222}, color, 34);
    drawRays(cr, {180, 88}, 80, 14, kWhite.alpha(0.45));
    withShadow(cr, {}, [&](cairo_t* layer) { drawEmoji(layer, emoji, boxAround({180, 88}, 140, 132)); });
    drawText(cr, caption, {28, 156, 304, 58}, labelStyle(color));
}

void drawMakerButton(cairo_t* cr) {
    drawPlate(cr, {4, 8, 342, 102}, kRedLacquer, 24);
    drawMascot(cr, {.pose = poseOf(Stance::Wave), .at = {58, 100}, .height = 80});
    drawText(cr, "PLOVIK", {108, 20, 216, 48}, goldStyle());
    drawText(cr, "Meet the makers", {108, 68, 216, 30}, labelStyle(kRedLacquer));
}

// It lies at the window's edge, so only the middle of its picture is used.
void drawWebsiteButton(cairo_t* cr) {
    drawPlate(cr, {78, 8, 176, 102}, kGoldLacquer, 24);
    withShadow(cr, {.radius = 3}, [](cairo_t* layer) { drawEmoji(layer, "🏠", boxAround({166, 42}, 46, 46)); });
    drawText(cr, "Website", {94, 64, 144, 34}, labelStyle(kGoldLacquer));
}

void addLinks(Pictures& pictures) {
    constexpr double kHueStep = 137.5;  // keeps any few tiles apart in colour
    for (int i = 0; i < std::ssize(kProjects); ++i) {
        pictures.add("PROMO_ICON_" + padded(i, 2), {200, 200},
                     [=](cairo_t* cr) { drawProjectTile(cr, kProjects[i], hsv(215 + i * kHueStep, 0.72, 0.74)); });
    }
    pictures.add("LETTER_HEART_GOKANSOU", {360, 240},
                 [](cairo_t* cr) { drawPictureButton(cr, rgb(0xe0508c), "💌", "ご感想"); });
    pictures.add("TOSVE_360x240", {360, 240},
                 [](cairo_t* cr) { drawPictureButton(cr, kBlueLacquer, "🧭", "おすすめ"); });
    pictures.add("VINT_PANEL_PRESEN_BTN", {350, 120}, drawMakerButton);
    pictures.add("VINT_PANEL_REVIEW_BTN2", {350, 120}, drawWebsiteButton);
}

const Family kLinks("links", addLinks);

}  // namespace
}  // namespace art::cabinet
