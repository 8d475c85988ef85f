/*
 * Turns balls into money and writes whole numbers with commas. Each amount passes through cutTo
 * before it becomes an integer, because casting a value that is out of range or not a number would
 * be undefined.
 */
#include "rules/money.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalog/language_code.h"

namespace plovik {
namespace {

float worthOfBall(Currency currency) {
    switch (currency) {
        case Currency::Yen: return 4.0f;
        case Currency::Dollar: return 0.03786f;
        case Currency::Yuan: break;
    }
    return 0.2526f;
}

// The same limit either way, so that every amount can be negated.
template <class Whole>
Whole cutTo(Whole limit, double amount) {
    const auto bound = static_cast<double>(limit);
    return std::isnan(amount) ? 0 : static_cast<Whole>(std::clamp(amount, -bound, bound));
}

}  // namespace

Currency currencyOf(int language) {
    if (language == kJapanese) return Currency::Yen;
    return language == kEnglish ? Currency::Dollar : Currency::Yuan;
}

int moneyOf(int balls, Currency currency) {
    return cutTo(std::numeric_limits<int>::max(), static_cast<float>(balls) * worthOfBall(currency));
}

long long moneyOfTotal(double balls, Currency currency) { return wholeTotal(balls * worthOfBall(currency)); }

long long wholeTotal(double total) { return cutTo(999'999'999'999LL, total); }

std::string withThousandsCommas(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right and stops short of the sign: "-1234567" gets commas at 5 and then 2,
    // while "-123" starts at 1 and gets none.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace plovik
