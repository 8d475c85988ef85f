#pragma once

#include <string>
#include <string_view>

#include "catalog/plovik_data.h"
#include "common/engine.h"

// A character's card, as a capsule reveals it and the collection shows it. The card itself is back layer 0.
namespace plovik::card {

inline constexpr Size kSize{640, 640};

// The tags of its children.
inline constexpr int kLayer1 = 1, kLayer2 = 2, kCharacter = 10, kTitleShadow = 12, kTitle = 13;

// What lies behind one character: its rarity, and the picture numbers of the three layers.
struct BikkuriBackData {
    int RARE = 0;
    int L0_NO = 0, L1_NO = 0, L2_NO = 0;
};

// The stored record. Whatever in it names no picture is replaced by something that does.
BikkuriBackData readBack(const Plovik_Data& catalog, int character);
// Does not flush.
void writeBack(int character, const BikkuriBackData& back);

// Gives the card its own picture, and new transparent children for the other layers and the character.
void setPictures(Sprite& card, const Plovik_Data& catalog, int character, const BikkuriBackData& back);
// Replaces the title and its shadow. The longer the title, the smaller its letters.
void setTitle(Node& card, const std::string& title, int language, int opacity);
// The lettering of cards.
Font font(int language, float size);

// The number of characters in a UTF-8 text. Neither counter leaves its text, however malformed that is: the first
// trusts each lead byte, and the second counts a byte that can lead no character as one of its own.
int get_cha_num(std::string_view text);
int lenUtf8(std::string_view text);
// The length of the character that a byte leads; 0 if it can lead none.
int lenByte(unsigned char lead);

}  // namespace plovik::card
