#pragma once

#include <string>
#include <vector>

namespace plovik {

// The catalogue: the file names and texts that the scenes look up by number, in one language.
//
// A scene makes its own, runs the builders once and then only reads it. Builders append. An index outside a list
// gives an empty text or 0.
class Plovik_Data {
public:
    // One collectible character.
    struct BikkuriData {
        std::string BIKKURI_IMG;  // picture file
        int RARE_TYPE = 0;        // 1 common, 3 rare
        int PARAM_1 = 1;
        int PARAM_2 = 1;
        int PARAM_3 = 1;
        std::string BIKKURI_TXT;  // title
    };

    // Adds the characters and the card backs. An unknown language gets the English titles.
    void Init_Bikkuri_Data(int language);
    // Adds the songs, their captions and the voices. An unknown language gets the simplified Chinese labels.
    void Init_Name_Array_SONG_ALL(int flag, int language);
    // Adds the pictures of the nine reel symbols.
    void Init_Name_Array_MJ();
    // Adds the hit (atari) and development (hatten) fractions.
    void Init_PACHI_KAKURITSU_Array();

    // Characters, by their position in the table (not by picture number).
    int GET_BIKKURI_NUM() const { return count(BIKKURI_LIST); }
    int GET_RARE_TYPE(int i) const { return entry(BIKKURI_LIST, i).RARE_TYPE; }
    const std::string& GET_File_NAME_BIKKURI_IMG(int i) const { return entry(BIKKURI_LIST, i).BIKKURI_IMG; }
    const std::string& GET_File_NAME_BIKKURI_TXT(int i) const { return entry(BIKKURI_LIST, i).BIKKURI_TXT; }

    // The three layers behind a character. Any layer but 0 and 1 is the third; an unknown rarity has no pictures.
    int GET_BIMG_MAX_NUM(int rarity, int layer) const { return count(cardBacks(rarity, layer)); }
    const std::string& GET_File_NAME_BBACK_IMG(int rarity, int layer, int i) const {
        return entry(cardBacks(rarity, layer), i);
    }

    // Songs: the audio file, the player's caption, and the label shown while the song is locked.
    int GET_SONG_NUM() const { return count(CD_SONG_MP3_LIST); }
    const std::string& GET_File_NAME_CD_SONG_MP3(int i) const { return entry(CD_SONG_MP3_LIST, i); }
    const std::string& GET_File_NAME_CD_SONG_EXP(int i) const { return entry(CD_SONG_EXP_LIST, i); }
    const std::string& GET_File_NAME_CD_SONG_CLOSE(int i) const { return entry(CD_SONG_CLOSE_LIST, i); }

    // Voice clips, as sound names without an extension.
    int GET_VOICE_NUM() const { return count(VOICE_LIST); }
    const std::string& GET_File_NAME_VOICE(int i) const { return entry(VOICE_LIST, i); }

    // Reel symbol s is entry s - 1: its numeral, animal, festival animal and kanji numeral.
    const std::string& GET_File_NAME_VUK_SUUJI(int i) const { return entry(VUK_SUUJI_LIST, i); }
    const std::string& GET_File_NAME_VUK_MONSTER(int i) const { return entry(VUK_MONSTER_LIST, i); }
    const std::string& GET_File_NAME_VUK_MONSTER_BIG(int i) const { return entry(VUK_MONSTER_BIG_LIST, i); }
    const std::string& GET_File_NAME_VUK_G_SUUJI(int i) const { return entry(VUK_G_SUUJI_LIST, i); }

    float GET_PACHI_ATARI(int i) const { return entry(PACHI_ATARI_LIST, i); }
    float GET_PACHI_HATTEN(int i) const { return entry(PACHI_HATTEN_LIST, i); }

    // Lists that this machine leaves empty: reel backgrounds, mahjong suits and other machines' pictures.
    int GET_BACKGROUND_NUM() const { return count(VUK_BACKGROUND_LIST); }
    const std::string& GET_File_NAME_VUK_BACKGROUND(int i) const { return entry(VUK_BACKGROUND_LIST, i); }
    const std::string& GET_File_NAME_O(int i) const { return entry(O_LIST, i); }
    const std::string& GET_File_NAME_U(int i) const { return entry(U_LIST, i); }
    const std::string& GET_File_NAME_H2(int i) const { return entry(H2_LIST, i); }
    const std::string& GET_File_NAME_MJ_PIN(int i) const { return entry(MJ_PIN_LIST, i); }
    const std::string& GET_File_NAME_MJ_MAN(int i) const { return entry(MJ_MAN_LIST, i); }
    const std::string& GET_File_NAME_MJ_SOU(int i) const { return entry(MJ_SOU_LIST, i); }
    const std::string& GET_File_NAME_MJ_JI(int i) const { return entry(MJ_JI_LIST, i); }
    const std::string& GET_File_NAME_MJ_G_PIN(int i) const { return entry(MJ_G_PIN_LIST, i); }
    const std::string& GET_File_NAME_MJ_G_MAN(int i) const { return entry(MJ_G_MAN_LIST, i); }
    const std::string& GET_File_NAME_MJ_G_SOU(int i) const { return entry(MJ_G_SOU_LIST, i); }
    const std::string& GET_File_NAME_MJ_G_JI(int i) const { return entry(MJ_G_JI_LIST, i); }
    const std::string& GET_File_NAME_VUK_G_MONSTER(int i) const { return entry(VUK_G_MONSTER_LIST, i); }
    const std::string& GET_File_NAME_GIRA_ANIMAL(int i) const { return entry(GIRA_ANIMAL_LIST, i); }
    const std::string& GET_File_NAME_WOMAN(int i) const { return entry(WOMAN_LIST, i); }

private:
    using Texts = std::vector<std::string>;

    template <typename T>
    static int count(const std::vector<T>& list) {
        return static_cast<int>(list.size());
    }

    template <typename T>
    static const T& entry(const std::vector<T>& list, int i) {
        static const T kNothing{};
        return i >= 0 && i < count(list) ? list[i] : kNothing;
    }

    void appendCardBacks();
    const Texts& cardBacks(int rarity, int layer) const;

    Texts O_LIST, U_LIST, H2_LIST;
    Texts MJ_PIN_LIST, MJ_MAN_LIST, MJ_SOU_LIST, MJ_JI_LIST;
    Texts VUK_SUUJI_LIST, VUK_MONSTER_LIST, VUK_MONSTER_BIG_LIST, VUK_G_SUUJI_LIST;
    Texts VUK_G_MONSTER_LIST, VUK_BACKGROUND_LIST;
    Texts MJ_G_PIN_LIST, MJ_G_MAN_LIST, MJ_G_SOU_LIST, MJ_G_JI_LIST;
    Texts SPARE_LIST_1;
    std::vector<BikkuriData> BIKKURI_LIST;
    Texts BBACK_1_0_LIST, BBACK_1_1_LIST, BBACK_1_2_LIST;  // by rarity and layer
    Texts BBACK_3_0_LIST, BBACK_3_1_LIST, BBACK_3_2_LIST;
    Texts GIRA_ANIMAL_LIST;
    Texts CD_SONG_MP3_LIST, CD_SONG_EXP_LIST, CD_SONG_CLOSE_LIST;
    Texts VOICE_LIST;
    std::vector<float> PACHI_ATARI_LIST, PACHI_HATTEN_LIST;
    Texts WOMAN_LIST;
    Texts SPARE_LIST_2;
};

}  // namespace plovik
