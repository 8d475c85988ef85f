#pragma once

#include <pango/pango.h>

#include <map>
#include <memory>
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
class FontLibrary {
public:
    FontLibrary();

    // Shapes one line of text.
    Owned<PangoLayout, g_object_unref> layOut(const std::string& line, const Font& font);

private:
    std::string familyOfFile(const std::string& asset);

    Owned<PangoContext, g_object_unref> context_;
    std::map<std::string, std::string> familiesByPath_;
};

// Made on first use and kept for the life of the process, since opening fonts is slow.
FontLibrary& fontLibrary();

}  // namespace engine
