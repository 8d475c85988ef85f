#pragma once

#include <span>

namespace plovik {

// A character's rarity. It chooses the backs of the card, not the chance of winning it.
inline constexpr int kCommon = 1;
inline constexpr int kRare = 3;

struct CharacterRow {
    int pictureNumber;
    int rarity;
    const char* japanese;
    const char* english;
    const char* traditionalChinese;
    const char* simplifiedChinese;
};

// The 500 collectible characters, by ascending picture number.
std::span<const CharacterRow> characterTable();

}  // namespace plovik
