// Contact sheets: the pictures of a family side by side and labelled, for judging them by eye.
#pragma once

#include <filesystem>
#include <span>

#include "kit/pictures.h"

namespace art {

// The picture, scaled down if need be to the area of a square of `cell` pixels.
Bitmap thumbnail(const Bitmap& rendered, const Picture& picture, int cell);

// Writes FAMILY_01.png and so on. The pictures come family by family, each with its thumbnail at the same index.
void writeContactSheets(std::span<const Picture> pictures, std::span<const Bitmap> thumbnails,
                        const std::filesystem::path& folder);

}  // namespace art
