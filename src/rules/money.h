#pragma once

#include <string>

// What balls are worth. Amounts are cut towards zero.
namespace plovik {

enum class Currency { Yen, Dollar, Yuan };

// Yen for Japanese, dollars for English, yuan for every other language code.
Currency currencyOf(int language);

// The worth of one game's balance, reckoned in single precision and cut to what an int holds.
int moneyOf(int balls, Currency currency);
// The worth of the sum of many games, reckoned in double precision.
long long moneyOfTotal(double balls, Currency currency);
// A sum over many games, which may outgrow an int, as a whole number of at most twelve digits.
long long wholeTotal(double total);

// "+" or "-"; for 0, the text given.
constexpr const char* signOf(int number, const char* zero) { return number > 0 ? "+" : number < 0 ? "-" : zero; }
// "-1,234,567"
std::string withThousandsCommas(int number);

}  // namespace plovik
