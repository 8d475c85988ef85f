#pragma once

#include <filesystem>

#include "kit/bitmap.h"

namespace art {

// Writes the bitmap as a PNG file, favouring speed over size.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace art
