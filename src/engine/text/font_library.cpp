#include "engine/text/font_library.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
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
    std::vector<std::string> assets;  // its names among the assets, the shortest first
    std::string path;
    std::string family;  // its own, so that no installed font can be taken for it
};

// A file or folder as the system knows it, whatever name leads to it.
struct Identity {
    dev_t device;
    ino_t inode;
    auto operator<=>(const Identity&) const = default;
};

struct Status {
    Identity identity;
    bool isFolder;
    bool isRegularFile;
};

// What a name leads to, through links; nothing for a link that leads nowhere.
std::optional<Status> statusOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Status{{status.st_dev, status.st_ino}, S_ISDIR(status.st_mode), S_ISREG(status.st_mode)};
}

// The names in one folder of the assets, in order, relative to the assets. A folder that the player may not read is
// passed over; any other failure is told, and the walk goes on with the other folders.
std::vector<std::filesystem::path> namesIn(const std::filesystem::path& assets, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(assets / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(folder / entry->path().filename());
    }
    if (error && error != std::errc::permission_denied) {
        const std::string where = folder.empty() ? "." : folder.string();
        warn("cannot look through all the assets for fonts (%s: %s)", where.c_str(), error.message().c_str());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The font files anywhere among the assets, also through links, each once however many names lead to it. Folders are
// looked through breadth first and each only once, so that links that lead back end nowhere, and a file is first
// known by its shortest name.
std::vector<FontFile> fontFilesIn(const std::filesystem::path& assets) {
    std::vector<FontFile> fontFiles;
    std::map<Identity, size_t> fileIndices;
    std::set<Identity> folders;
    std::deque<std::filesystem::path> unvisited;
    if (const auto root = statusOf(assets); root && root->isFolder) {
        folders.insert(root->identity);
        unvisited.emplace_back();
    }
    for (; !unvisited.empty(); unvisited.pop_front()) {
        for (std::filesystem::path& name : namesIn(assets, unvisited.front())) {
            const auto status = statusOf(assets / name);
            if (!status) continue;
            if (status->isFolder) {
                if (folders.insert(status->identity).second) {
                    unvisited.push_back(std::move(name));
                } else {
                    traceTagged("fonts", "%s leads to a folder of the assets already looked through", name.c_str());
                }
            } else if (status->isRegularFile && isFile(name)) {
                const auto [index, isNew] = fileIndices.try_emplace(status->identity, fontFiles.size());
                if (isNew) fontFiles.push_back({{}, assets / name, format("asset font %zu", fontFiles.size())});
                fontFiles[index->second].assets.push_back(name.generic_string());
            }
        }
    }
    return fontFiles;
}

// The faces that the application has registered so far.
int applicationFaces(FcConfig* config) {
    const FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
    return faces ? faces->nfont : 0;
}

// Gives the faces of the file the family of its own, before the configuration is shared with anyone; why the file
// cannot be drawn from, or empty.
std::string addFontFile(FcConfig* config, const FontFile& file) {
    std::FILE* opened = std::fopen(file.path.c_str(), "rb");
    if (!opened) return std::strerror(errno);
    std::fclose(opened);
    const int before = applicationFaces(config);
    if (!FcConfigAppFontAddFile(config, fcText(file.path)) || applicationFaces(config) == before) {
        return "it is not a font";
    }
    const FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
    for (int i = before; i < faces->nfont; ++i) {
        FcPatternDel(faces->fonts[i], FC_FAMILY);
        FcPatternDel(faces->fonts[i], FC_FAMILYLANG);
        FcPatternAddString(faces->fonts[i], FC_FAMILY, fcText(file.family));
    }
    return "";
}

}  // namespace

void setGlyphForms(GlyphForms forms) { glyphForms = forms; }

FontLibrary::FontLibrary(const std::string& assetFolder) {
    // Pango loads fontconfig's default configuration on a thread of its own once its first font map is made. Loaded
    // here first, that thread finds it done, instead of loading it while this one loads the library's own.
    FcInit();
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    for (const FontFile& file : fontFilesIn(assetFolder)) {
        if (const std::string failure = addFontFile(config.get(), file); !failure.empty()) {
            warn("cannot use the font file %s (%s); its texts are drawn in the fallback font", file.assets[0].c_str(),
                 failure.c_str());
            unusableFiles_.insert(file.assets.begin(), file.assets.end());
            continue;
        }
        for (const std::string& asset : file.assets) familiesByAsset_[asset] = file.family;
    }

    // Settled before anything is laid out: a font map clears its caches as it is given its configuration.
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
