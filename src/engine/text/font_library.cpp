#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <vector>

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

std::string xmlText(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

struct FontFile {
    std::string asset;  // its name among the assets
    std::string path;
    std::string family;  // its own, so that no installed font can be taken for it
};

// The font files anywhere in the folder; none if it cannot be read.
std::vector<FontFile> fontFilesIn(const std::filesystem::path& folder) {
    std::vector<FontFile> fontFiles;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string asset = entry->path().lexically_relative(folder).generic_string();
        if (!isFile(asset) || !entry->is_regular_file(error)) continue;
        fontFiles.push_back({std::move(asset), entry->path(), format("asset font %zu", fontFiles.size())});
    }
    return fontFiles;
}

// Fontconfig renames each face of the file as it scans it: the patterns that it has made are not to be changed.
std::string renamingRules(const std::vector<FontFile>& fontFiles) {
    std::string rules = "<fontconfig>";
    for (const FontFile& file : fontFiles) {
        rules += format(R"(<match target="scan"><test name="file"><string>%s</string></test>)"
                        R"(<edit name="family" mode="assign_replace"><string>%s</string></edit></match>)",
                        xmlText(file.path).c_str(), xmlText(file.family).c_str());
    }
    return rules + "</fontconfig>";
}

}  // namespace

void setGlyphForms(GlyphForms forms) { glyphForms = forms; }

FontLibrary::FontLibrary(const std::string& assetFolder) {
    // Pango loads fontconfig's default configuration on a thread of its own once its first font map is made. Loaded
    // here first, that thread finds it done, instead of loading it while this one loads the library's own.
    FcInit();
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const std::vector<FontFile> fontFiles = fontFilesIn(assetFolder);
    FcConfigParseAndLoadFromMemory(config.get(), fcText(renamingRules(fontFiles)), FcTrue);
    for (const FontFile& file : fontFiles) {
        if (FcConfigAppFontAddFile(config.get(), fcText(file.path))) familiesByAsset_[file.asset] = file.family;
    }

    // Settled before anything is laid out: giving a font map its configuration clears its caches.
    const Owned<PangoFontMap, g_object_unref> fontMap(pango_cairo_font_map_new());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
    context_.reset(pango_font_map_create_context(fontMap.get()));

    // Without hinting, a text has the same shape at every resolution, and is laid out only once.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

Owned<PangoLayout, g_object_unref> FontLibrary::layOut(const std::string& line, const Font& font) {
    const Script script = scriptOf(glyphForms);
    std::string families = script.fallbackFamily;
    if (!isFile(font.name)) {
        families = font.name + "," + families;
    } else if (const auto file = familiesByAsset_.find(font.name); file != familiesByAsset_.end()) {
        families = file->second + "," + families;
    } else {
        files().reportMissing(font.name);
    }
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

FontLibrary& fontLibrary() {
    // One for each asset folder, since the engine may be made anew on other assets; a library in use is never changed.
    static std::map<std::string, FontLibrary> libraries;
    const std::string& folder = files().assetFolder();
    return libraries.try_emplace(folder, folder).first->second;
}

}  // namespace engine
