#pragma once

#include <string>

// What balls are worth. Amounts are cut towards zero, and to what an int holds.
namespace plovik {

enum class Currency { Yen, Dollar, Yuan };

// Yen for Japanese, dollars for English, yuan for every other language code.
Currency currencyOf(int language);

// The worth of one game's balance, reckoned in single precision.
int moneyOf(int balls, Currency currency);
// The worth of the sum of many games, reckoned in double precision.
int moneyOfTotal(double balls, Currency currency);

// "+" or "-"; for 0, the text given.
constexpr const char* signOf(int number, const char* zero) { return number > 0 ? "+" : number < 0 ? "-" : zero; }
// "-1,234,567"
std::string withThousandsCommas(int number);

}  // namespace plovik
