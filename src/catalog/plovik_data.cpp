/*
 * Fills the catalogue's picture and number lists and chooses the card-back list for a rarity and a
 * layer. File names are made from a prefix and a zero-padded number, in ascending order, and the
 * position in the list is the index that the getters take. Running a builder twice would therefore
 * double its entries and change the counts and the odds of a draw.
 */
#include "catalog/plovik_data.h"

#include "catalog/character_table.h"
#include "catalog/language_code.h"

namespace plovik {

namespace {

constexpr int kReelSymbols = 9;
constexpr const char* kClearLayer = "BBAK0_TOUMEI_640.png";

// Layers are drawn evenly from their list, so these repeats are the share of rare cards without lightning.
constexpr int kRareCardsWithoutLightning = 9;

// Pads to at least `digits`: number 7 with 4 digits gives "0007", and a longer number stays whole.
// The size test is needed because the subtraction is unsigned and would wrap.
std::string pictureName(const char* prefix, int number, std::size_t digits) {
    std::string text = std::to_string(number);
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return prefix + text + ".png";
}

// Both ends are included, so 0 to 7 adds eight names. The numbers have two digits at least.
void appendSeries(std::vector<std::string>& list, const char* prefix, int first, int last) {
    for (int number = first; number <= last; ++number) list.push_back(pictureName(prefix, number, 2));
}

const char* title(const CharacterRow& row, int language) {
    switch (language) {
        case kJapanese: return row.japanese;
        case kTraditionalChinese: return row.traditionalChinese;
        case kSimplifiedChinese: return row.simplifiedChinese;
        default: return row.english;
    }
}

}  // namespace

// Picture, rarity and title go in as one entry, so an index cannot mix two characters. The PARAM
// fields keep their default of 1.
void Plovik_Data::Init_Bikkuri_Data(int language) {
    for (const CharacterRow& row : characterTable()) {
        BIKKURI_LIST.push_back({.BIKKURI_IMG = pictureName("ZORB_", row.pictureNumber, 4),
                                .RARE_TYPE = row.rarity,
                                .BIKKURI_TXT = title(row, language)});
    }
    appendCardBacks();
}

void Plovik_Data::appendCardBacks() {
    BBACK_1_0_LIST.emplace_back("BBAK0_NRM1_00.png");
    appendSeries(BBACK_1_1_LIST, "BBAK1_COL1_", 0, 7);
    BBACK_1_2_LIST.emplace_back("BBAK2_FIL1_00.png");

    appendSeries(BBACK_3_0_LIST, "BBAK0_SLV1_", 0, 29);
    BBACK_3_1_LIST.emplace_back(kClearLayer);
    appendSeries(BBACK_3_2_LIST, "BBAK2_INA_", 1, 14);
    // With the 14 lightning pictures before them, the 9 clear entries make 23, so an even draw
    // shows no lightning in 9 of 23 cases, about 39%.
    BBACK_3_2_LIST.insert(BBACK_3_2_LIST.end(), kRareCardsWithoutLightning, kClearLayer);
}

const Plovik_Data::Texts& Plovik_Data::cardBacks(int rarity, int layer) const {
    // Static, because the function returns a reference that must outlive the call. Its count is 0,
    // and any index into it gives an empty text.
    static const Texts kNone;
    switch (rarity) {
        case kCommon: return layer == 0 ? BBACK_1_0_LIST : layer == 1 ? BBACK_1_1_LIST : BBACK_1_2_LIST;
        case kRare: return layer == 0 ? BBACK_3_0_LIST : layer == 1 ? BBACK_3_1_LIST : BBACK_3_2_LIST;
        default: return kNone;
    }
}

// The four lists run in parallel: the same index means the same symbol in each, so a new symbol
// needs a picture in all four series.
void Plovik_Data::Init_Name_Array_MJ() {
    appendSeries(VUK_MONSTER_LIST, "REEL_FELMO_CHARA_", 1, kReelSymbols);
    appendSeries(VUK_MONSTER_BIG_LIST, "REEL_FELMO_CHARA_SP_", 1, kReelSymbols);
    appendSeries(VUK_SUUJI_LIST, "REEL_FELMO_SUJI_", 1, kReelSymbols);
    appendSeries(VUK_G_SUUJI_LIST, "REEL_FELMO_MOJI_", 1, kReelSymbols);
}

// Both lists have seven steps that rise to 1. At each index the second fraction is at least as
// large as the first, for example 0.15 beside 0.05.
void Plovik_Data::Init_PACHI_KAKURITSU_Array() {
    PACHI_ATARI_LIST.insert(PACHI_ATARI_LIST.end(), {0.05f, 0.1f, 0.15f, 0.2f, 0.4f, 0.5f, 1.0f});
    PACHI_HATTEN_LIST.insert(PACHI_HATTEN_LIST.end(), {0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.7f, 1.0f});
}

}  // namespace plovik
