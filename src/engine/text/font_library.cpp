#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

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

struct FontFile {
    std::string asset;  // its name among the assets
    std::string path;
    std::string family;  // its own, so that no installed font can be taken for it
};

// The font files anywhere in the folder, also through links; a folder that cannot be read is passed over.
std::vector<FontFile> fontFilesIn(const std::filesystem::path& folder) {
    using Options = std::filesystem::directory_options;
    std::vector<FontFile> fontFiles;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator
             entry(folder, Options::follow_directory_symlink | Options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        std::string asset = entry->path().lexically_relative(folder).generic_string();
        std::error_code dangling;  // a link to nothing is passed over, and the walk goes on
        if (!isFile(asset) || !entry->is_regular_file(dangling)) continue;
        fontFiles.push_back({std::move(asset), entry->path(), format("asset font %zu", fontFiles.size())});
    }
    if (error) warn("cannot look through all the assets for fonts (%s)", error.message().c_str());
    return fontFiles;
}

// Why the file cannot be drawn from; empty once fontconfig has taken its faces.
std::string addFontFile(FcConfig* config, const FontFile& file) {
    std::FILE* opened = std::fopen(file.path.c_str(), "rb");
    if (!opened) return std::strerror(errno);
    std::fclose(opened);
    return FcConfigAppFontAddFile(config, fcText(file.path)) ? "" : "it is not a font";
}

using PathsByFamily = std::map<std::string, std::string>;

// Pango's request for the fonts of a text, before fontconfig sorts them for it. No font has the family that the library
// gave a file; but the request now names the file, and fontconfig puts a font's file before all else it compares.
void askForTheFile(FcPattern* request, void* paths) {
    const auto& pathsByFamily = *static_cast<const PathsByFamily*>(paths);
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(request, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        if (const auto path = pathsByFamily.find(reinterpret_cast<const char*>(family)); path != pathsByFamily.end()) {
            FcPatternAddString(request, FC_FILE, fcText(path->second));
            return;
        }
    }
}

}  // namespace

void setGlyphForms(GlyphForms forms) { glyphForms = forms; }

FontLibrary::FontLibrary(const std::string& assetFolder) {
    // Pango loads fontconfig's default configuration on a thread of its own once its first font map is made. Loaded
    // here first, that thread finds it done, instead of loading it while this one loads the library's own.
    FcInit();
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    auto pathsByFamily = std::make_unique<PathsByFamily>();
    for (const FontFile& file : fontFilesIn(assetFolder)) {
        if (const std::string failure = addFontFile(config.get(), file); !failure.empty()) {
            warn("cannot use the font file %s (%s); its texts are drawn in the fallback font", file.asset.c_str(),
                 failure.c_str());
            unusableFiles_.insert(file.asset);
            continue;
        }
        familiesByAsset_[file.asset] = file.family;
        (*pathsByFamily)[file.family] = file.path;
    }

    // Settled before anything is laid out: a font map clears its caches as it is given its configuration, and again
    // as it is given the function that changes its requests.
    const Owned<PangoFontMap, g_object_unref> fontMap(pango_cairo_font_map_new());
    PangoFcFontMap* fcFontMap = PANGO_FC_FONT_MAP(fontMap.get());
    pango_fc_font_map_set_config(fcFontMap, config.get());
    pango_fc_font_map_set_default_substitute(fcFontMap, askForTheFile, pathsByFamily.release(),
                                             [](void* paths) { delete static_cast<PathsByFamily*>(paths); });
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
    } else if (!unusableFiles_.contains(font.name)) {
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
