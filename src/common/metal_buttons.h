#pragma once

#include <string>

#include "common/engine.h"

// The round metal buttons of all three scenes. A lit picture lies on a dark one, which shows through while it is
// pressed.
namespace plovik::metal {

inline constexpr Size kPictureSize{200, 200};

inline std::string darkPicture(const char* emblem) { return format("PBTN_METAL_%s_OFF.png", emblem); }
inline std::string litPicture(const char* emblem) { return format("PBTN_METAL_%s_ON.png", emblem); }

// Buttons spread evenly over the middle of the window.
struct Row {
    float windowWidth;
    int count;
    float widthShare;  // of the window, from the first button's left edge to the last one's right
    float fill;        // the share of that width which the buttons cover

    float width() const { return widthShare * windowWidth; }
    float side() const { return fill * width() / count; }
    float scale() const { return side() / kPictureSize.width; }
    float x(int button) const {
        return (windowWidth - width() + side()) / 2 + button * (width() - side()) / (count - 1);
    }
};

}  // namespace plovik::metal
