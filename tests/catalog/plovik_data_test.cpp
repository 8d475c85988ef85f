/*
 * Checks the tables of Plovik_Data: file names, titles, rarities, card backs and song texts,
 * looked up by index after the Init calls have filled them for a language. Many expectations pin
 * single entries at the ends of a list or next to a gap, where a shifted table would show first.
 */
#include "catalog/plovik_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace plovik {
namespace {

// Fills the lists that most tests read; the reel and character tables need their own Init calls,
// and a getter whose list is not filled gives nothing.
Plovik_Data built(int language) {
    Plovik_Data data;
    data.Init_Bikkuri_Data(language);
    data.Init_Name_Array_SONG_ALL(0, language);
    data.Init_Name_Array_MJ();
    return data;
}

TEST(Catalog, CharactersKeepTheirStoredOrderAndRarity) {
    const Plovik_Data data = built(2);
    ASSERT_EQ(data.GET_BIKKURI_NUM(), 500);
    EXPECT_EQ(data.GET_File_NAME_BIKKURI_IMG(0), "ZORB_0001.png");
    // The file numbers have gaps: index 44 is file 46 and index 499 is file 551, so a name cannot
    // be computed from its index.
    EXPECT_EQ(data.GET_File_NAME_BIKKURI_IMG(44), "ZORB_0046.png");
    EXPECT_EQ(data.GET_File_NAME_BIKKURI_IMG(499), "ZORB_0551.png");

    std::multiset<int> rarities;
    for (int i = 0; i < 500; ++i) {
        // For index 0 the left side is the empty name of index -1, which sorts before any other.
        // Strict order also rules out duplicates, and the zero padding makes text order number
        // order.
        EXPECT_LT(data.GET_File_NAME_BIKKURI_IMG(i - 1), data.GET_File_NAME_BIKKURI_IMG(i));
        rarities.insert(data.GET_RARE_TYPE(i));
    }
    // 280 and 220 make up the 500, so no other rarity occurs.
    EXPECT_EQ(rarities.count(1), 280u);
    EXPECT_EQ(rarities.count(3), 220u);
}

TEST(Catalog, UnknownLanguagesGetEnglishTitlesAndSimplifiedLabels) {
    const struct {
        int language;
        const char *title, *label;
    } cases[] = {{1, "バイク(蛙)", "♬① 未解放\n"}, {2, "Motorcycle", "♬① Locked\n"}, {3, "摩托車（蛙）", "♬① 鎖定\n"},
                 {4, "摩托车（蛙）", "♬① 锁定\n"}, {0, "Motorcycle", "♬① 锁定\n"},   {5, "Motorcycle", "♬① 锁定\n"}};
    // 0 and 5 share the title of language 2 but the label of language 4, so the two fallbacks are
    // separate.
    for (const auto& [language, title, label] : cases) {
        const Plovik_Data data = built(language);
        EXPECT_EQ(data.GET_File_NAME_BIKKURI_TXT(52), title) << language;
        EXPECT_EQ(data.GET_File_NAME_CD_SONG_CLOSE(0), label) << language;
    }
}

TEST(Catalog, EveryTitleIsOneLineAndHardlyAnyRepeats) {
    for (int language = 1; language <= 4; ++language) {
        const Plovik_Data data = built(language);
        std::set<std::string> distinct;
        for (int i = 0; i < data.GET_BIKKURI_NUM(); ++i) {
            const std::string& title = data.GET_File_NAME_BIKKURI_TXT(i);
            EXPECT_FALSE(title.empty()) << i;
            // The parameter is unsigned because the bytes of Japanese or Chinese text may be
            // negative as plain char and would then count as control characters.
            EXPECT_TRUE(std::ranges::none_of(title, [](unsigned char c) { return c < ' '; })) << title;
            distinct.insert(title);
        }
        // Of 500 titles at most two may repeat an earlier one.
        EXPECT_GE(distinct.size(), 498u) << language;
    }
}

TEST(Catalog, CardBacksDependOnRarityAndLayer) {
    const struct {
        int rarity, layer, count;
        const char *first, *last;
    } cases[] = {{1, 0, 1, "BBAK0_NRM1_00.png", "BBAK0_NRM1_00.png"},
                 {1, 1, 8, "BBAK1_COL1_00.png", "BBAK1_COL1_07.png"},
                 {1, 5, 1, "BBAK2_FIL1_00.png", "BBAK2_FIL1_00.png"},
                 {3, 0, 30, "BBAK0_SLV1_00.png", "BBAK0_SLV1_29.png"},
                 {3, 1, 1, "BBAK0_TOUMEI_640.png", "BBAK0_TOUMEI_640.png"},
                 {3, 2, 23, "BBAK2_INA_01.png", "BBAK0_TOUMEI_640.png"},
                 {2, 0, 0, "", ""}};
    const Plovik_Data data = built(1);
    for (const auto& [rarity, layer, count, first, last] : cases) {
        EXPECT_EQ(data.GET_BIMG_MAX_NUM(rarity, layer), count);
        EXPECT_EQ(data.GET_File_NAME_BBACK_IMG(rarity, layer, 0), first);
        // For rarity 2 the count is 0, so this asks for index -1 and expects the same empty name
        // as index 0.
        EXPECT_EQ(data.GET_File_NAME_BBACK_IMG(rarity, layer, count - 1), last);
    }
}

TEST(Catalog, SongTextsCarryTheirCircledNumber) {
    const Plovik_Data data = built(1);
    EXPECT_EQ(data.GET_SONG_NUM(), 23);
    EXPECT_EQ(data.GET_VOICE_NUM(), 18);
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_MP3(21), "3000.ogg");
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_EXP(22), "♬㉓ Sakuya3  \n　　　　　by Plovik");
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_EXP(30), "♬㉛ - ");
    // Index 22 carries number 23 and index 30 number 31, but index 40 falls back to number 1 with
    // no text.
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_EXP(40), "♬① ");
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_CLOSE(20), "♬㉑ 未解放\n");
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_CLOSE(21), "♬㉒ -\n");
    // Here the number no longer follows the index: 29 carries 14 and 41 carries 17. It cannot be
    // worked out from the position.
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_CLOSE(29), "♬⑭ 未解放\n ヒント:なし");
    EXPECT_EQ(data.GET_File_NAME_CD_SONG_CLOSE(41), "♬⑰ 未解放\n ヒント:ある条件＋電源OFF演出");
}

TEST(Catalog, ReelListsHoldTheirOwnSeries) {
    const Plovik_Data data = built(2);
    EXPECT_EQ(data.GET_File_NAME_VUK_SUUJI(0), "REEL_FELMO_SUJI_01.png");
    EXPECT_EQ(data.GET_File_NAME_VUK_MONSTER(1), "REEL_FELMO_CHARA_02.png");
    EXPECT_EQ(data.GET_File_NAME_VUK_MONSTER_BIG(2), "REEL_FELMO_CHARA_SP_03.png");
    EXPECT_EQ(data.GET_File_NAME_VUK_G_SUUJI(8), "REEL_FELMO_MOJI_09.png");
}

TEST(Catalog, AnIndexOutsideAListGivesNothing) {
    const Plovik_Data data = built(2);
    // 500 is the first index past the longest list here, and the two extremes would expose index
    // arithmetic that overflows.
    for (int i : {INT_MIN, -1, 500, INT_MAX}) {
        EXPECT_EQ(data.GET_File_NAME_BIKKURI_TXT(i), "");
        EXPECT_EQ(data.GET_RARE_TYPE(i), 0);
        EXPECT_EQ(data.GET_File_NAME_BBACK_IMG(3, 0, i), "");
        EXPECT_EQ(data.GET_File_NAME_CD_SONG_MP3(i), "");
    }
    // Index 0 gives nothing because built() does not fill these lists.
    EXPECT_EQ(data.GET_File_NAME_VUK_BACKGROUND(0), "");
    EXPECT_EQ(data.GET_PACHI_ATARI(0), 0.0f);
}

}  // namespace
}  // namespace plovik
