/*
 * Checks the conversion of ball counts into money, its limits for extreme stored values, and the
 * grouping of digits.
 */
#include "rules/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace plovik {
namespace {

TEST(Money, IsCutTowardsZeroInTheLanguagesCurrency) {
    // 2500 giving 94 puts 1000 between 37.6 and 38, so -37 shows a cut towards zero where rounding
    // down would give -38. Language 0 shares the figures of 3.
    const struct {
        int language, ofLoss, ofTotal;
    } kCases[] = {{1, -4000, 10000}, {2, -37, 94}, {3, -252, 631}, {0, -252, 631}};
    for (const auto [language, ofLoss, ofTotal] : kCases) {
        EXPECT_EQ(moneyOf(-1000, currencyOf(language)), ofLoss) << language;
        EXPECT_EQ(moneyOfTotal(2500, currencyOf(language)), ofTotal) << language;
    }
}

TEST(Money, CanBeNegatedWhateverWasStored) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The smallest int has no positive counterpart, so the result stops one short of it.
    EXPECT_EQ(moneyOf(std::numeric_limits<int>::min(), Currency::Yen), -kMost);
    EXPECT_EQ(moneyOfTotal(1e300, Currency::Dollar), 999'999'999'999);
    EXPECT_EQ(moneyOfTotal(std::numeric_limits<double>::quiet_NaN(), Currency::Yuan), 0);
}

TEST(Money, GroupsThousands) {
    const std::pair<int, const char*> kCases[] = {
        {0, "0"}, {999, "999"}, {1005, "1,005"}, {1234567, "1,234,567"}, {-123, "-123"}, {-123456, "-123,456"}};
    for (const auto& [number, text] : kCases) EXPECT_EQ(withThousandsCommas(number), text);
}

}  // namespace
}  // namespace plovik
