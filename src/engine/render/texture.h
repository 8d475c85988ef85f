#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/render/bitmap.h"

namespace engine {

struct TextureLevel;

// A picture that can be drawn. It has no pixels until it is, and may lose them again when it has not been for long.
class Texture {
public:
    // Gives the pixels whenever they are needed, on any thread.
    using Source = std::function<Bitmap()>;

    // Level 0 has the source's pixels, and each further level half as many each way.
    static constexpr int kLevels = 5;

    Texture(std::string name, Size size, Size pixelSize, Source source)
        : name_(std::move(name)), size_(size), pixelSize_(pixelSize), source_(std::move(source)) {}

    const std::string& name() const { return name_; }
    // In points.
    Size size() const { return size_; }
    Size pixelSize() const { return pixelSize_; }

private:
    friend class TextureLoader;

    std::string name_;
    Size size_;
    Size pixelSize_;
    Source source_;
    std::weak_ptr<const Bitmap> recentPixels_;
    std::array<std::shared_ptr<TextureLevel>, kLevels> levels_;
};

using TexturePtr = std::shared_ptr<Texture>;

// A nameless texture of these pixels, one to the point.
TexturePtr makeTexture(Bitmap bitmap);

// Finds the pictures among the assets, and shares each among its users.
class TextureCache : public Service<TextureCache> {
public:
    // The picture of that name, from NAME@2x.png (two pixels to the point) or NAME.png; null when there is none.
    TexturePtr get(std::string_view picture);
    // A picture that is computed: `make` is called if the cache has none of that name.
    TexturePtr getOrMake(std::string_view name, const std::function<Bitmap()>& make);
    // Forgets one picture, so that it is read again when it is next asked for.
    void forget(std::string_view picture);
    void purgeUnused();

private:
    std::map<std::string, TexturePtr, std::less<>> byName_;
};

inline TextureCache& textures() { return TextureCache::current(); }

}  // namespace engine
