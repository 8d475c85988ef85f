#pragma once

#include "common/engine.h"

namespace plovik {

// The night sky behind the title and behind the goddess: it turns slowly, and five layers of stars twinkle on it.
class StarField : public Sprite {
public:
    static constexpr int kTwinkleLayers = 5;  // they are its children 0 to 4

    // Adds one that covers a window of that size however it has turned.
    static StarField& addTo(Node& layer, Size window, int tag, int z);

    StarField();

    // Ends the twinkling, and lets the stars die away.
    void fadeStars(float waitSeconds, float seconds);
};

}  // namespace plovik
