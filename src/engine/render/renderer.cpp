#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Renderer::Backend {};

Rect letterbox(Size windowSize, Size surfaceSize) {
    const float scale = std::min(surfaceSize.width / windowSize.width, surfaceSize.height / windowSize.height);
    const Size size{std::round(windowSize.width * scale), std::round(windowSize.height * scale)};
    return {{std::floor((surfaceSize.width - size.width) / 2), std::floor((surfaceSize.height - size.height) / 2)},
            size};
}

Renderer::Renderer(Size windowSize) : windowSize_(windowSize) {}
Renderer::~Renderer() = default;
bool Renderer::prepare() { return true; }
void Renderer::drawToWindow(Size, const Drawing&) {}
void Renderer::drawOffscreen(const Drawing&) {}
bool Renderer::savePng(const std::string&, const Drawing&) { return false; }
Bitmap Renderer::drawToBitmap(Size, Pixel, const Drawing&) { return {}; }
std::size_t Renderer::textureBytes() const { return 0; }

}  // namespace engine
