#pragma once

#include <deque>
#include <memory>
#include <span>

#include "engine/render/cutout.h"
#include "engine/render/painter.h"
#include "engine/render/sheet_store.h"

namespace engine {

// One level of a texture, ready to be drawn.
struct TextureLevel {
    Outline outline;
    std::shared_ptr<Sheet> sheet;  // null if the picture is wholly transparent
    Transform toSheet;             // from shares of the picture to texture coordinates
};

// Gives the textures of each frame their pixels, and takes them from those that have not been drawn for long.
class TextureLoader {
public:
    // Loads the levels that the stamps lack, on all cores.
    void beginFrame(std::span<const Stamp> stamps);
    // Only for a stamp of the frame that has begun.
    static const TextureLevel& levelOf(const Stamp& stamp) { return *stamp.texture->levels_[stamp.level]; }
    void endFrame(std::size_t budgetBytes) { sheets_.trim(budgetBytes, frame_); }

    std::size_t bytes() const { return sheets_.bytes(); }

private:
    struct Job;

    static std::vector<Job> jobsFor(std::span<const Stamp> stamps);
    void finish(Job& job);
    void keepForAWhile(std::shared_ptr<const Bitmap> pixels);

    SheetStore sheets_;
    std::uint64_t frame_ = 0;
    // A picture that is zoomed soon needs another level, which is then made without decoding the file again.
    std::deque<std::shared_ptr<const Bitmap>> recentPixels_;
    std::size_t recentBytes_ = 0;
};

}  // namespace engine
