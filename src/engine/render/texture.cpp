/*
 * Turns picture names into shared textures. A name the cache lacks costs one read of the PNG's
 * size; the pixels are decoded later, when the texture's source is called. A failed search is kept
 * as a null entry, so a missing picture is reported once, until it is forgotten or purged.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

TexturePtr openFile(std::string_view picture, std::string_view fileName, float pixelsPerPoint) {
    const std::string path = files().assetPath(fileName);
    const std::optional<Size> pixels = readPngSize(path);
    if (!pixels) return nullptr;
    // A file 128 pixels wide at 2 pixels to the point is 64 points wide.
    const Size points{pixels->width / pixelsPerPoint, pixels->height / pixelsPerPoint};
    return std::make_shared<Texture>(std::string(picture), points, *pixels, [path] { return readPng(path); });
}

TexturePtr openPicture(std::string_view picture) {
    std::string denseName(picture);
    denseName.insert(std::min(picture.rfind('.'), picture.size()), "@2x");
    TexturePtr texture = openFile(picture, denseName, 2);
    if (!texture) texture = openFile(picture, picture, 1);
    if (!texture) files().reportMissing(picture);
    return texture;
}

}  // namespace

TexturePtr makeTexture(Bitmap bitmap) {
    const Size size{bitmap.width, bitmap.height};
    return std::make_shared<Texture>("", size, size, [bitmap = std::move(bitmap)] { return bitmap; });
}

TexturePtr TextureCache::get(std::string_view picture) {
    if (const auto found = byName_.find(picture); found != byName_.end()) return found->second;
    return byName_.emplace(picture, openPicture(picture)).first->second;
}

TexturePtr TextureCache::getOrMake(std::string_view name, const std::function<Bitmap()>& make) {
    if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
    return byName_.emplace(name, makeTexture(make())).first->second;
}

void TextureCache::forget(std::string_view picture) { byName_.erase(std::string(picture)); }

void TextureCache::purgeUnused() {
    // A count of 1 is the cache's own reference. A null entry counts 0 and goes too, so that
    // picture is searched for again.
    std::erase_if(byName_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
