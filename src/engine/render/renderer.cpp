/*
 * Takes a frame from a drawing callback to pixels. Once prepare() has succeeded, a surface is
 * begun and drawFrame() does the rest: a Painter collects stamps, the loader brings in their
 * textures, the mesh turns them into triangles and the device draws these. Waiting or reading back
 * comes last, as it concerns the surface just drawn.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/png_file.h"
#include "engine/render/texture_loader.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, kOpaque};

}  // namespace

// Members are destroyed in reverse order, so the loader goes while the device is still there.
struct Renderer::Backend {
    GlDevice device;
    TextureLoader loader;
    Mesh mesh;
};

Rect letterbox(Size windowSize, Size surfaceSize) {
    // 800 by 600 in a surface of 1920 by 1080 scales by 1.8, the smaller ratio, to 1440 by 1080 at
    // left 240.
    const float scale = std::min(surfaceSize.width / windowSize.width, surfaceSize.height / windowSize.height);
    const Size size{std::round(windowSize.width * scale), std::round(windowSize.height * scale)};
    return {{std::floor((surfaceSize.width - size.width) / 2), std::floor((surfaceSize.height - size.height) / 2)},
            size};
}

Renderer::Renderer(Size windowSize) : windowSize_(windowSize) {}

Renderer::~Renderer() = default;

bool Renderer::prepare() {
    // The first attempt settles it: later calls return its outcome without trying or warning
    // again.
    if (std::exchange(hasTriedBackend_, true)) return backend_ != nullptr;
    if (ensureGlContext()) backend_ = std::make_unique<Backend>();
    if (backend_ && backend_->device.isUsable()) return true;
    backend_ = nullptr;
    warn("cannot draw: OpenGL ES 2 is not available");
    return false;
}

void Renderer::drawToWindow(Size surfacePixels, const Drawing& drawing) {
    const Rect viewport = letterbox(windowSize_, surfacePixels);
    // An empty viewport is tested first, so that it does not use up the one attempt.
    if (boundsOf(viewport.size).isEmpty() || !prepare()) return;
    backend_->device.beginWindow(viewport, kBlack);
    drawFrame(windowSize_, viewport.size.height / windowSize_.height, drawing);
}

void Renderer::drawOffscreen(const Drawing& drawing) {
    if (!prepare()) return;
    backend_->device.beginOffscreen(windowSize_, kBlack);
    drawFrame(windowSize_, 1, drawing);
    backend_->device.waitUntilDrawn();
}

Bitmap Renderer::drawToBitmap(Size size, Pixel background, const Drawing& drawing) {
    if (!prepare()) return {};
    backend_->device.beginOffscreen(size, background);
    drawFrame(size, 1, drawing);
    return backend_->device.readOffscreen();
}

bool Renderer::savePng(const std::string& path, const Drawing& drawing) {
    // Without this prepare(), a failed setup would pass an empty bitmap on to writePng().
    return prepare() && writePng(path, drawToBitmap(windowSize_, kBlack, drawing));
}

std::size_t Renderer::textureBytes() const { return backend_ ? backend_->loader.bytes() : 0; }

void Renderer::drawFrame(Size size, float pixelsPerPoint, const Drawing& drawing) {
    auto& [device, loader, mesh] = *backend_;
    Painter painter(size, pixelsPerPoint);
    drawing(painter);
    // The mesh looks up each stamp's sheet, so the textures must be loaded before it is built.
    loader.beginFrame(painter.stamps());
    mesh.build(painter.stamps(), size);
    device.draw(mesh, size);
    // Pictures that no node shows go before those of a covered scene, which will be needed again all at once.
    if (loader.bytes() > textureBudget_) textures().purgeUnused();
    loader.endFrame(textureBudget_);
    lastFrame_ = {static_cast<int>(mesh.batches().size()), mesh.screensDrawn()};
}

}  // namespace engine
