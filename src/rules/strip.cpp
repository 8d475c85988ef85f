#include "rules/strip.h"

#include "rules/chance.h"

namespace plovik {
namespace {

// A phase's step time, as a share of the base time.
constexpr PerPhase<double> kPhasePace{0.3, 0.18, 0.15, 0.1, 0.05, 0.04, 0.03, 0.05, 0.1, 0.15, 0.18, 0.3};

constexpr int kFirstCrawlPhase = 8;
constexpr double kCrawlFactor = 3.6;

// Brings any number into 0 .. 8.
int wrapPosition(int number) { return wrapSymbol(number + 1) - 1; }

PerPhase<float> stepTimes(double baseSeconds, double crawlFactor = 1) {
    PerPhase<float> seconds{};
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const double factor = phase >= kFirstCrawlPhase ? crawlFactor : 1;
        seconds[phase] = static_cast<float>(baseSeconds * kPhasePace[phase] * factor);
    }
    return seconds;
}

}  // namespace

int positionShowing(Side side, int symbol) {
    const int middle = isSymbol(symbol) ? symbol : 1;
    const int position = positionBefore(side, columnWith(side, Row::Middle, middle).top, 0);
    // A forward strip comes to this view at its far end.
    return position == 0 && side != Side::Left ? kLastPosition : position;
}

int positionBefore(Side side, int topSymbol, int steps) {
    // At position 0 the top row shows 1 on the left reel and 3 on the others; each step lowers or raises that by one.
    const int position = side == Side::Left ? 1 - topSymbol : topSymbol - kVisibleCells;
    return wrapPosition(position - steps);
}

int stepsBetween(int fromSymbol, int toSymbol) { return wrapPosition(toSymbol - fromSymbol); }

SpinShape shortSpin(float baseSeconds) { return {stepTimes(baseSeconds), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}; }

SpinShape longSpin(float baseSeconds) { return {stepTimes(baseSeconds), {2, 4, 6, 8, 10, 20, 12, 10, 8, 6, 4, 2}}; }

SpinShape suspenseSpin(float baseSeconds, int extraSteps) {
    return {stepTimes(baseSeconds, kCrawlFactor), {2, 4, 6, 8, 10, 20, 12, 10, 8, 6, 8, 4 + extraSteps}};
}

float drawLongBaseSeconds(float usualSeconds) {
    const float deviation = randomSeconds(0, 200);
    if (randomBelow(2) == 1) return usualSeconds + deviation;
    return deviation <= usualSeconds ? usualSeconds - deviation : usualSeconds;
}

int drawExtraSteps() { return 2 * randomBetween(1, 5); }

}  // namespace plovik
