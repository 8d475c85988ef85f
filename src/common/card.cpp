/*
 * Restores and saves the picture choice behind one character, and dresses a card sprite with those
 * pictures and a title. A stored record is checked against the catalog before use, and its numbers
 * then select the card's own picture and those of its children. Children sit under fixed tags, and
 * adding one first removes its predecessor, so a card can be dressed again at any time. The
 * picture children start transparent, so the caller has to fade them in.
 */
#include "common/card.h"

#include <algorithm>
#include <array>

#include "common/language.h"
#include "common/palette.h"
#include "common/stored.h"

namespace plovik::card {
namespace {

constexpr StoredFamily<int> kRarity{"BBIMG_RARE_%d"};
constexpr StoredFamily<int, 2> kLayerNumber{"BBIMG_L%d_NO_%d"};  // by layer and character

// Up to eight characters take their share from the table: four give 0.15 * 640 = 96. Longer titles
// split the width by their count plus two: ten give 640 / 12 = 53.3, or 85.3 in English. An empty
// title takes that path too, where the added two keep the divisor above zero.
float titleSize(int characters, int language) {
    constexpr std::array kShortTitleShares{0.2f, 0.18f, 0.16f, 0.15f, 0.14f, 0.13f, 0.12f, 0.11f};
    constexpr float kLatinGain = 1.6f;  // its letters are narrow
    if (characters >= 1 && characters <= std::ssize(kShortTitleShares))
        return kSize.width * kShortTitleShares[characters - 1];
    return kSize.width / static_cast<float>(characters + 2) * (language == kEnglish ? kLatinGain : 1);
}

int announcedLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

int countCharacters(std::string_view text, int (*lengthOf)(unsigned char lead)) {
    int characters = 0;
    // The step is at least one byte, so a 0 from lenByte() cannot stall the loop, and a last
    // character cut short still counts as one. The bytes 0x85 0x61 are one character to
    // get_cha_num(), which steps over both, and two to lenUtf8().
    for (std::size_t at = 0; at < text.size(); at += std::max(1, lengthOf(text[at]))) ++characters;
    return characters;
}

}  // namespace

BikkuriBackData readBack(const Plovik_Data& catalog, int character) {
    const int stored = kRarity(character).read();
    // A stored rarity stands only if the catalog has layer 0 pictures for it. It must be settled
    // before the layer numbers, whose limits depend on it: with 5 pictures in a layer, 0 to 4
    // stand, while 5 or -1 becomes 0.
    const int rarity = catalog.GET_BIMG_MAX_NUM(stored, 0) > 0 ? stored : catalog.GET_RARE_TYPE(character);
    const auto numberOf = [&](int layer) {
        const int number = kLayerNumber(layer, character).read();
        return number >= 0 && number < catalog.GET_BIMG_MAX_NUM(rarity, layer) ? number : 0;
    };
    return {rarity, numberOf(0), numberOf(1), numberOf(2)};
}

void writeBack(int character, const BikkuriBackData& back) {
    kLayerNumber(0, character).write(back.L0_NO);
    kLayerNumber(1, character).write(back.L1_NO);
    kLayerNumber(2, character).write(back.L2_NO);
    kRarity(character).write(back.RARE);
}

void setPictures(Sprite& card, const Plovik_Data& catalog, int character, const BikkuriBackData& back) {
    const auto replace = [&](int tag, const std::string& picture) {
        card.removeChild(tag);
        card.add<Sprite>({.tag = tag, .at = kSize.center(), .opacity = kTransparent}, picture);
    };
    card.setPicture(catalog.GET_File_NAME_BBACK_IMG(back.RARE, 0, back.L0_NO));
    card.setSize(kSize);
    replace(kLayer1, catalog.GET_File_NAME_BBACK_IMG(back.RARE, 1, back.L1_NO));
    replace(kLayer2, catalog.GET_File_NAME_BBACK_IMG(back.RARE, 2, back.L2_NO));
    replace(kCharacter, catalog.GET_File_NAME_BIKKURI_IMG(character));
}

void setTitle(Node& card, const std::string& title, int language, int opacity) {
    const float size = titleSize(get_cha_num(title), language);
    const auto replace = [&](int tag, Vec2 offset, Color color) {
        card.removeChild(tag);
        // The font is twice the wanted size and the label half scale, so a size of 96 is drawn
        // from glyphs of 192.
        card.add<Label>({.tag = tag,
                         .at = kSize.at(0.5f, 0.95f) + offset,
                         .anchor = Vec2{0.5f, 1},
                         .scale = 0.5f,
                         .opacity = opacity,
                         .color = color},
                        title, font(language, 2 * size));
    };
    replace(kTitleShadow, Vec2{0.05f, -0.05f} * size, COL_BLACK);
    replace(kTitle, {}, COL_RED);
}

Font font(int language, float size) {
    const bool isChinese = language == kTraditionalChinese || language == kSimplifiedChinese;
    return isChinese ? systemFont("HiraKakuProN-W6", size) : fileFont("fonts/07にくまるフォント.ttf", size);
}

int get_cha_num(std::string_view text) { return countCharacters(text, announcedLength); }

int lenUtf8(std::string_view text) { return countCharacters(text, lenByte); }

// 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin overlong forms.
int lenByte(unsigned char lead) { return lead < 0x80 || (lead >= 0xC2 && lead <= 0xF7) ? announcedLength(lead) : 0; }

}  // namespace plovik::card
