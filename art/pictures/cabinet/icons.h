// The signs on buttons.
#pragma once

#include "kit/paint.h"

namespace art::cabinet {

enum class Icon {
    Info,
    Scroll,
    Heart,
    Gear,
    Help,
    Chart,
    Share,
    Home,
    Previous,
    Next,
    Loop,
    Note,
    NoteAndCard,
    Menu,
    Camera,
    Cross,
    Lock,
    Pause,
    Coins,
    Speaker
};

// Draws the icon in cream with a rim of `rim`, in a square of `size` around `centre`.
void drawIcon(cairo_t* cr, Icon icon, Point centre, double size, Color rim);

}  // namespace art::cabinet
