/*
 * Shapes text with Pango at one fixed size, takes its outline as a Cairo path, and scales that
 * path into a box before stroking and filling it. drawText calls textPath, which gets the outline
 * from trace and adds it to the caller's path; painting follows outside the font lock. Emoji take
 * another route: they are rendered once into a cached bitmap and handed out as copies. trace and
 * emojiBitmap take fontMutex, and the helpers that touch Pango rely on their callers holding it,
 * since the mutex is not recursive.
 */
#include "kit/lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include "kit/bitmap.h"

namespace art {
namespace {

// Text is shaped at this size and then scaled as an outline, which keeps hinting out of it.
constexpr double kShapingSize = 100;

// Pango's fonts may not be used by two threads at once.
std::mutex fontMutex;

struct Face {
    const char* family;
    PangoWeight weight = PANGO_WEIGHT_NORMAL;
};

Face faceOf(Font font) {
    switch (font) {
        case Font::Round: return {"RocknRoll One"};
        case Font::SansTraditional: return {"Noto Sans CJK TC", PANGO_WEIGHT_BOLD};
        case Font::SansSimplified: return {"Noto Sans CJK SC", PANGO_WEIGHT_BOLD};
        case Font::Brush: return {"KouzanBrushFont"};
        case Font::SerifTraditional: return {"Noto Serif CJK TC", PANGO_WEIGHT_BOLD};
        case Font::SerifSimplified: return {"Noto Serif CJK SC", PANGO_WEIGHT_BOLD};
    }
    throw std::logic_error("unknown font");
}

// Built on first use and kept for the whole run. With hinting and position rounding off, glyphs
// keep their proportions when the outline is scaled.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout shape(std::string_view text, Face face, double size) {
    Layout layout(pango_layout_new(sharedContext()), g_object_unref);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_family_new(face.family));
    pango_attr_list_insert(attributes, pango_attr_weight_new(face.weight));
    pango_attr_list_insert(attributes, pango_attr_size_new_absolute(pango_units_from_double(size)));
    // Without fallback a missing character becomes an unknown glyph, which the count below turns
    // into an error; otherwise another font could fill in unnoticed.
    pango_attr_list_insert(attributes, pango_attr_fallback_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(std::string(face.family) + " lacks a character of \"" + std::string(text) + '"');
    }
    return layout;
}

Rect inkOf(const Layout& layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return {pango_units_to_double(ink.x), pango_units_to_double(ink.y), pango_units_to_double(ink.width),
            pango_units_to_double(ink.height)};
}

// Breaks the lines for the largest size, up to `size`, at which they fit the box.
void wrapInto(const Layout& layout, Rect box, double size) {
    constexpr double kShrinkStep = 0.96;
    for (double scale = size / kShapingSize;; scale *= kShrinkStep) {
        // The width is in shaping units: with size 50, a box 200 wide wraps at 400. If the lines
        // are too tall, the next try is at 48, where more text fits on a line. Size must be above
        // 0.
        pango_layout_set_width(layout.get(), pango_units_from_double(box.w / scale));
        if (inkOf(layout).h * scale <= box.h) return;
    }
}

using Path = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

struct Letters {
    Path outline{nullptr, cairo_path_destroy};
    Rect ink;
};

Letters trace(std::string_view text, Rect box, const TextStyle& style) {
    constexpr float kLineSpacing = 0.9f;
    constexpr std::array kAlignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    const std::scoped_lock lock(fontMutex);
    const Layout layout = shape(text, faceOf(style.font), kShapingSize);
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
    pango_layout_set_line_spacing(layout.get(), kLineSpacing);
    if (style.wrap) wrapInto(layout, box, style.size);
    Letters letters;
    // Cairo leaves out glyphs that lie far off a surface, so this one has no edges.
    cairo_surface_t* boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cr = cairo_create(boundless);
    pango_cairo_layout_path(cr, layout.get());
    // The copied path outlives the context and needs no font, so callers can use it after the lock
    // is released.
    letters.outline.reset(cairo_copy_path(cr));
    Rect& ink = letters.ink;
    cairo_path_extents(cr, &ink.x, &ink.y, &ink.w, &ink.h);
    // cairo_path_extents gave the far corner, not a size.
    ink.w -= ink.x, ink.h -= ink.y;
    cairo_destroy(cr);
    cairo_surface_destroy(boundless);
    // Blank text has no ink, and textPath would divide by its width.
    if (letters.ink.w <= 0) throw std::runtime_error("\"" + std::string(text) + "\" has no outline");
    return letters;
}

Bitmap emojiBitmap(std::string_view emoji) {
    constexpr double kNativeSize = 109;
    constexpr Size kNativePixels{136, 128};
    static std::map<std::string, Bitmap, std::less<>> cache;
    const std::scoped_lock lock(fontMutex);
    auto found = cache.find(emoji);
    if (found == cache.end()) {
        const Layout layout = shape(emoji, {"Noto Color Emoji"}, kNativeSize);
        const Rect ink = inkOf(layout);
        found = cache.emplace(emoji, kNativePixels).first;
        found->second.draw([&](cairo_t* cr) {
            // Puts the ink's top-left corner at the bitmap's, rounded to a whole pixel.
            cairo_move_to(cr, std::round(-ink.x), std::round(-ink.y));
            pango_cairo_show_layout(cr, layout.get());
        });
    }
    // A surface may not be the source of two threads at once, so each caller gets a copy.
    Bitmap copy(kNativePixels);
    // Copying the Bitmap itself would share the cached surface.
    std::ranges::copy(found->second.pixels(), copy.pixels().begin());
    return copy;
}

}  // namespace

Font fontFor(Language language) {
    if (language == Language::TraditionalChinese) return Font::SansTraditional;
    return language == Language::SimplifiedChinese ? Font::SansSimplified : Font::Round;
}

Rect textPath(cairo_t* cr, std::string_view text, Rect box, const TextStyle& style) {
    if (box.w <= 0 || box.h <= 0) throw std::runtime_error("no room for \"" + std::string(text) + '"');
    const Rect room = box.inset(style.bold + (style.outlines.empty() ? 0 : style.outlines.front().width));
    const auto [outline, ink] = trace(text, room, style);
    // `squeeze` lets the letters stay taller than the width alone allows. Ink 400 by 100 in a room
    // of 200 by 80 with squeeze 0.8 gives scaleY 200 / 320 = 0.625 and scaleX 0.5, which is 0.8 of
    // it.
    double scaleY = std::min(room.h / ink.h, room.w / (ink.w * style.squeeze));
    if (style.size > 0) scaleY = std::min(scaleY, style.size / kShapingSize);
    const double scaleX = std::min(scaleY, room.w / ink.w);
    Rect placed = boxAround(room.centre(), ink.w * scaleX, ink.h * scaleY);
    // Align's values 0, 1 and 2 put none, half or all of the spare width on the left.
    placed.x = room.x + (room.w - placed.w) * static_cast<int>(style.align) / 2;

    // Cairo stores path points already transformed, so once this scale is undone, strokes along a
    // squeezed text still have an even width.
    const Saved saved(cr, {placed.x, placed.y});
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -ink.x, -ink.y);
    cairo_append_path(cr, outline.get());
    return placed;
}

Rect drawText(cairo_t* cr, std::string_view text, Rect box, const TextStyle& style) {
    const Saved saved(cr);
    // textPath adds to the current path, so leftovers would be painted along with the letters.
    cairo_new_path(cr);
    const Rect placed = textPath(cr, text, box, style);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto widen = [&](const Paint& paint, double by) {
        cairo_set_source(cr, paint.pattern());
        cairo_set_line_width(cr, 2 * by);
        cairo_stroke_preserve(cr);
    };
    // Each narrower outline paints over the inside of the wider one before it, and the face goes
    // on last.
    for (const Outline& outline : style.outlines) widen(outline.color, style.bold + outline.width);
    const Paint face = vertical(placed.y, placed.bottom(), style.fill);
    if (style.bold > 0) widen(face, style.bold);
    fill(cr, face);
    return placed;
}

Rect drawText(cairo_t* cr, const Phrase& phrase, Language language, Rect box, TextStyle style) {
    style.font = fontFor(language);
    return drawText(cr, phrase.in(language), box, style);
}

void drawEmoji(cairo_t* cr, std::string_view emoji, Rect box) { drawBitmap(cr, emojiBitmap(emoji), box); }

}  // namespace art
