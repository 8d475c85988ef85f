/*
 * Compares the draws behind a spin, such as its hit, presentation, lamp colour and cost, with
 * their expected shares. Weights are relative within each table, so only their proportions count.
 * Seeding before each test makes the draws repeatable.
 */
#include "rules/lottery.h"

#include <gtest/gtest.h>

#include <map>

#include "replay/seeded_random.h"
#include "support/shares.h"

namespace plovik {
namespace {

using enum LampColor;

class Lottery : public testing::Test {
    void SetUp() override { replay::seedRandom(1); }
};

TEST_F(Lottery, SettingAGivesTheShareOfProbabilityUpHits) {
    // Setting 99 stands for one outside the table, which must get the same 0.4 as setting 1.
    for (const auto& [setting, share] : {std::pair{1, 0.4}, {2, 0.4}, {3, 0.5}, {4, 0.6}, {5, 0.7}, {99, 0.4}}) {
        SCOPED_TRACE(setting);
        expectChance([setting] { return drawProbabilityUp(setting); }, share);
    }
}

TEST_F(Lottery, OnlyAProbabilityUpHitGetsTheGrandPresentations) {
    using enum Presentation;
    expectShares([] { return drawHitPresentation(false); }, {{Direct, 1}, {Slide, 1}});
    // The weights add up to 8, so a freeze comes in three of eight such hits.
    expectShares([] { return drawHitPresentation(true); },
                 {{Direct, 1}, {Slide, 1}, {StepUp, 1}, {Freeze, 3}, {Hibiscus, 1}, {Goddess, 1}});
    expectShares(drawRushPresentation, {{StepUp, 1}, {Freeze, 1}, {Hibiscus, 1}, {Goddess, 1}});
}

TEST_F(Lottery, LampColoursHintAtTheOutcome) {
    expectShares(drawMissColor, {{Blue, 85}, {Green, 5}, {Red, 5}, {Purple, 2}, {Gold, 2}, {Rainbow, 1}});
    expectShares([] { return drawHitColor(false, Presentation::Slide); },
                 {{Blue, 1}, {Green, 9}, {Red, 10}, {Purple, 10}, {Gold, 10}, {Rainbow, 20}, {Zebra, 40}});
    // Both slide tables add up to 100. A hit with probability up gives half of the zebra's 40 to
    // the tiger, which the other hit cannot show.
    expectShares([] { return drawHitColor(true, Presentation::Slide); },
                 {{Blue, 1}, {Green, 9}, {Red, 10}, {Purple, 10}, {Gold, 10}, {Rainbow, 20}, {Zebra, 20}, {Tiger, 20}});
    expectShares([] { return drawHitColor(true, Presentation::Freeze); },
                 {{Blue, 1}, {Green, 1}, {Red, 1}, {Purple, 1}, {Gold, 1}, {Rainbow, 1}, {Zebra, 1}, {Tiger, 1}});
}

TEST_F(Lottery, BetterLampsMakeMoreLongReaches) {
    const std::map<LampColor, double> chances{{None, 0},      {Blue, 0.02}, {Green, 0.05}, {Red, 0.1},
                                              {Purple, 0.15}, {Gold, 0.3},  {Rainbow, 1},  {Tiger, 1}};
    for (const auto& [color, chance] : chances) expectChance([color] { return drawLongReach(color); }, chance);
}

TEST_F(Lottery, CostsSpreadEvenlyAroundTheirMean) {
    const auto spread = [](int mean, int reach) {
        std::map<int, double> weights;
        // The mean weighs double, as when an offset gets a random sign and zero counts under both.
        // Around 20 with a reach of 19 the costs run from 1 to 39, and 20 itself comes twice in
        // 40.
        for (int cost = mean - reach; cost <= mean + reach; ++cost) weights[cost] = cost == mean ? 2 : 1;
        return weights;
    };
    expectShares([] { return drawEntryCost(20); }, spread(20, 19));
    expectShares(drawProbabilityUpEntryCost, spread(0, 12));
    expectShares([] { return meanEntryCost(drawBorderLine()); },
                 {{20, 1}, {19, 1}, {17, 1}, {16, 1}, {15, 1}, {14, 1}, {13, 2}, {12, 1}});
}

}  // namespace
}  // namespace plovik
