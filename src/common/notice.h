#pragma once

#include <string>

#include "common/engine.h"

namespace plovik {

// A ribbon of one or two lines that enters from the right, rests, and leaves to the left.
struct Notice {
    float waitSeconds;
    float staySeconds;
    float y;
    std::optional<std::string> title;
    std::string message;
};

// The scenes' ribbons differ only in their tag and in how they leave.
struct NoticeStyle {
    int tag;
    Action (*leave)(Action move);
};

// Shows the notice. `done` gets the ribbon once it is out of sight, and is to remove it.
void showNotice(Node& scene, const Notice& notice, NoticeStyle style, std::function<void(Node& ribbon)> done);

}  // namespace plovik
