/*
 * Draws the settings of a game and the cost, look and lamp colour of its spins. The border line
 * gives the mean cost, and the mean in turn limits each entry's cost. For a hit the presentation
 * has to be drawn before the colour, which depends on it.
 */
#include "rules/lottery.h"

#include "rules/chance.h"

namespace plovik {
namespace {

using enum LampColor;

// From -(limit - 1) to limit - 1, with 0 twice as likely as any other.
int drawDeviation(int limit) {
    const int size = randomBelow(limit);
    return oneIn(2) ? -size : size;
}

int longReachPercent(LampColor color) {
    switch (color) {
        case Blue: return 2;
        case Green: return 5;
        case Red: return 10;
        case Purple: return 15;
        case Gold: return 30;
        case Rainbow:
        case Zebra:
        case Tiger: return 100;
        default: return 0;
    }
}

}  // namespace

int drawSetting() { return randomBetween(1, kSettingLevels); }

int drawBorderLine() { return randomBetween(12, 20); }

// Whole division: a border line of 12 gives 20 balls, one of 20 gives 12.
int meanEntryCost(int borderLine) { return 250 / borderLine; }

int drawEntryCost(int mean) { return mean + drawDeviation(mean); }

// From -12 to 12, evenly about 0.
int drawProbabilityUpEntryCost() { return drawDeviation(13); }

bool drawProbabilityUp(int settingA) {
    constexpr PerSetting<int> kTenths{4, 4, 5, 6, 7};
    return randomBelow(10) < forSetting(kTenths, settingA);
}

Presentation drawHitPresentation(bool isProbabilityUp) {
    using enum Presentation;
    if (!isProbabilityUp) return oneIn(2) ? Direct : Slide;
    return drawFrom<Presentation>({{Direct, 1}, {Slide, 1}, {StepUp, 1}, {Freeze, 3}, {Hibiscus, 1}, {Goddess, 1}});
}

LampColor drawHitColor(bool isProbabilityUp, Presentation presentation) {
    // The freeze is to come out of the blue, so its lamp gives no hint.
    if (presentation == Presentation::Freeze) return static_cast<LampColor>(randomBetween(1, static_cast<int>(Tiger)));

    const LampColor best = isProbabilityUp ? Tiger : Zebra;
    // The weights total 100. Without probability-up, Zebra is listed twice and comes 40 times in
    // 100, Tiger never; with it, each comes 20 times.
    return drawFrom<LampColor>(
        {{Blue, 1}, {Green, 9}, {Red, 10}, {Purple, 10}, {Gold, 10}, {Rainbow, 20}, {Zebra, 20}, {best, 20}});
}

LampColor drawMissColor() {
    return drawFrom<LampColor>({{Blue, 85}, {Green, 5}, {Red, 5}, {Purple, 2}, {Gold, 2}, {Rainbow, 1}});
}

Presentation drawRushPresentation() {
    using enum Presentation;
    return drawFrom<Presentation>({{StepUp, 1}, {Freeze, 1}, {Hibiscus, 1}, {Goddess, 1}});
}

// For Blue only the tickets 0 and 1 of 100 win.
bool drawLongReach(LampColor color) { return randomBelow(100) < longReachPercent(color); }

}  // namespace plovik
