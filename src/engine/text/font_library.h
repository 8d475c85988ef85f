#pragma once

#include <pango/pango.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/text/font.h"

namespace engine {

// An object of a C library, with the function that frees it.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Finds the fonts, installed or among the assets.
//
// Pango matches fonts on short-lived threads of its own, which go on reading the font map and its fontconfig
// configuration for a moment after a text has been laid out. So all of it is settled when the library is made, before
// its first text: the font files of the asset folder are registered in a configuration of the library's own, and
// nothing registers a font, changes that configuration or clears the font map's caches afterwards.
//
// A font file is registered at its own path, whatever bytes the folders' names hold, and its faces are given a family
// of their own before anyone shares the configuration: an installed copy of the same font is never taken for it, and
// no path is ever part of a request.
class FontLibrary {
public:
    explicit FontLibrary(const std::string& assetFolder);

    // Shapes one line of text.
    Owned<PangoLayout, g_object_unref> layOut(const std::string& line, const Font& font);

private:
    // Each font file of the assets, by each of its names among them, and the family that its faces have been given.
    std::map<std::string, std::string> familiesByAsset_;
    // Those that cannot be drawn from, each reported once as the library was made; their texts take the fallback.
    std::set<std::string> unusableFiles_;
    Owned<PangoContext, g_object_unref> context_;
};

// The library of the running engine's asset folder. Made on first use and kept for the life of the process, since
// opening fonts is slow.
FontLibrary& fontLibrary();

}  // namespace engine
