#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/core/format.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

struct Script {
    const char* language;
    const char* fallbackFamily;
};

Script scriptOf(GlyphForms forms) {
    switch (forms) {
        case GlyphForms::TraditionalChinese: return {"zh-tw", "Noto Sans CJK TC"};
        case GlyphForms::SimplifiedChinese: return {"zh-cn", "Noto Sans CJK SC"};
        case GlyphForms::Japanese: break;
    }
    return {"ja", "Noto Sans CJK JP"};
}

GlyphForms glyphForms = GlyphForms::Japanese;

bool isFile(const std::string& name) { return name.ends_with(".ttf") || name.ends_with(".otf"); }
bool isBold(const std::string& name) { return name.find("Bold") != std::string::npos || name.ends_with("W6"); }

const FcChar8* fcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// The file gets a family name of its own, so that no installed font can be taken for it.
bool addFontFile(const std::string& path, const std::string& family) {
    if (!FcConfigAppFontAddFile(nullptr, fcText(path))) return false;
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!added || added->nfont == 0) return false;
    FcPattern* font = added->fonts[added->nfont - 1];
    FcPatternDel(font, FC_FAMILY);
    return FcPatternAddString(font, FC_FAMILY, fcText(family));
}

}  // namespace

void setGlyphForms(GlyphForms forms) { glyphForms = forms; }

// Without hinting, a text has the same shape at every resolution, and is laid out only once.
FontLibrary::FontLibrary() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

Owned<PangoLayout, g_object_unref> FontLibrary::layOut(const std::string& line, const Font& font) {
    const Script script = scriptOf(glyphForms);
    const std::string families =
        (isFile(font.name) ? familyOfFile(font.name) : font.name) + "," + script.fallbackFamily;
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), isBold(font.name) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_language_new(pango_language_from_string(script.language)));

    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context_.get()));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), line.c_str(), -1);
    return layout;
}

std::string FontLibrary::familyOfFile(const std::string& asset) {
    const std::string path = files().assetPath(asset);
    if (const auto known = familiesByPath_.find(path); known != familiesByPath_.end()) return known->second;

    const std::string family = format("asset font %zu", familiesByPath_.size());
    if (files().hasAsset(asset) && addFontFile(path, family)) {
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_context_get_font_map(context_.get())));
    } else {
        files().reportMissing(asset);
    }
    return familiesByPath_[path] = family;
}

FontLibrary& fontLibrary() {
    static FontLibrary library;
    return library;
}

}  // namespace engine
