/*
 * Draws repeatedly from the bonus odds and compares the shares of the outcomes with expected
 * weights. The random source is seeded before each test, so a result does not depend on the tests
 * run earlier.
 */
#include "rules/bonus_odds.h"

#include <gtest/gtest.h>

#include <set>

#include "replay/seeded_random.h"
#include "rules/troupe.h"
#include "support/shares.h"

namespace plovik {
namespace {

class BonusOdds : public testing::Test {
    void SetUp() override { replay::seedRandom(1); }
};

TEST_F(BonusOdds, EachLongerCandyRushIsHalfAsLikelyAndSettingCThinsTheBlanks) {
    // The rushes weigh 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127, so the blanks take the rest: 2433 of
    // 2560 in setting 1, 769 of 896 in setting 5.
    for (const auto& [setting, tickets] : {std::pair{1, 2560}, {2, 1920}, {3, 1280}, {4, 1024}, {5, 896}, {6, 2560}}) {
        SCOPED_TRACE(setting);
        expectShares([setting] { return candyRushSpins(drawCandyMode(setting)); },
                     {{0, tickets - 127}, {3, 64}, {4, 32}, {6, 16}, {8, 8}, {10, 4}, {15, 2}, {20, 1}});
    }
}

TEST_F(BonusOdds, SettingBWeighsTheOddsAfterANormalHit) {
    for (const auto& [setting, up, a, b] :
         {std::array{1, 2, 5, 3}, {2, 3, 5, 2}, {3, 3, 6, 1}, {4, 4, 5, 1}, {5, 5, 4, 1}, {0, 2, 5, 3}}) {
        SCOPED_TRACE(setting);
        expectShares([setting] { return drawOddsAfterNormalHit(setting); },
                     {{Odds::ProbabilityUp, up}, {Odds::NormalA, a}, {Odds::NormalB, b}});
    }
}

TEST_F(BonusOdds, TheDancersDressAlikeOrOnceInTenAllDifferently) {
    const auto costumes = [] {
        const auto variants = drawDancerVariants();
        // Counts the different costumes: 1 when all match, 6 when none do.
        return std::ssize(std::set(variants.begin(), variants.end()));
    };
    expectShares(costumes, {{1, 9}, {6, 1}}, 20'000);
}

}  // namespace
}  // namespace plovik
