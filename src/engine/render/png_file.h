#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace engine {

// The size in pixels, from the header alone; nothing if the file is not a PNG of a size that can be drawn.
std::optional<Size> readPngSize(const std::string& path);
// Empty, after a warning, if the file is damaged.
Bitmap readPng(const std::string& path);
// Warns and returns false if the file cannot be written.
bool writePng(const std::string& path, Bitmap bitmap);

}  // namespace engine
