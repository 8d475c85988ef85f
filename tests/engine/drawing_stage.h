#pragma once

#include <string_view>

#include "engine/render/png_file.h"
#include "engine/runtime.h"
#include "engine/scene/layer.h"
#include "scratch_folder.h"

namespace engine {

// A running engine with one empty layer, whose pictures are written on the spot.
struct DrawingStage {
    explicit DrawingStage(Size windowSize)
        : runtime({.windowSize = windowSize, .assetFolder = folder.path(), .dataFolder = folder.path()}) {
        director().runScene(makeScene(layer));
        director().setFrameInterval(0.1f);
        director().step();
    }

    // `pixelAt(x, y)` counts rows from the top.
    void writePicture(std::string_view name, int width, int height, auto pixelAt) const {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bitmap.row(y)[x] = pixelAt(x, y);
        }
        writePng(folder / name, std::move(bitmap));
    }
    void writePicture(std::string_view name, int width, int height, Pixel fill) const {
        writePng(folder / name, {width, height, fill});
    }

    static void paintScene(Painter& painter) { director().paint(painter); }

    ScratchFolder folder;
    Runtime runtime;
    NodePtr layer = std::make_shared<Layer>();
};

}  // namespace engine
