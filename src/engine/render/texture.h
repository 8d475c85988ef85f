#pragma once

#include <memory>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class TextureCache : public Service<TextureCache> {
public:
    // The picture of that name; null when there is none.
    TexturePtr get(std::string_view picture);
    // Forgets one picture, so that it is read again when it is next asked for.
    void forget(std::string_view picture);
    void purgeUnused();
};

inline TextureCache& textures() { return TextureCache::current(); }

}  // namespace engine
