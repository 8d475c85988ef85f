#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {

Renderer::Renderer(Size) {}
bool Renderer::savePng(const std::string&, const Drawing&) { return false; }
void Painter::fillRect(const Transform&, Size, ColorF) {}
void TextureCache::purgeUnused() {}

}  // namespace engine
