// The catalogue's songs, the music player's texts for them, and the voice clips.

#include <iterator>

#include "catalog/language_code.h"
#include "catalog/plovik_data.h"

namespace plovik {

namespace {

// `file` goes to the audio list, `title` and `padding` to the caption list. Both are filled in
// table order, so one index names the same song in each.
struct Song {
    const char* file;
    const char* title;
    const char* padding;  // follows the title in the caption
};

// A song's position is its index in the stored unlock flags.
constexpr Song kSongs[] = {
    {"nc24327.ogg", "ラブリーまーべる", "\u3000"},
    {"nc7802.ogg", "機動戦隊ザクレンジャー", " "},
    {"nc9310.ogg", "ラブ☆ソルジャー", " "},
    {"nc23517.ogg", "すごいぜやきそばパン", " "},
    {"nc121376.ogg", "心のツバサ", " "},
    {"nc123267.ogg", "スーパーヒーロー", " "},
    {"nc130699.ogg", "君に夢中", " "},
    {"nc91438.ogg", "もう大丈夫。", " "},
    {"nc33590.ogg", "ゆとりアドベンチャー", " "},
    {"nc121026.ogg", "初恋Diary", " "},
    {"nc132435.ogg", "Don't be afraid!!", " "},
    {"nc159401.ogg", "Tell the Truth", "  "},
    {"nc149508.ogg", "進メ！極超男", "  "},
    {"nc122422.ogg", "Sakuya", "  "},
    {"nc122500.ogg", "Michikusa", "  "},
    {"nc82284.ogg", "Ennichi Festival", "  "},
    {"nc126899.ogg", "和風なギターロックインスト", "  "},
    {"nc128781.ogg", "和風バトル", "  "},
    {"nc112821.ogg", "Night#2", "  "},
    {"nc60034.ogg", "ウリヤコウ", "  "},
    {"nc164213.ogg", "風切", "  "},
    {"3000.ogg", "Ancient White", "  "},
    {"nc146258.ogg", "Sakuya3", "  "},
};
// Starts with a line break, so the credit stands under the title, moved in by five full-width
// spaces.
constexpr const char* kCreditLine = "\n\u3000\u3000\u3000\u3000\u3000by Plovik";

// The position here is the index by which a clip is fetched; inserting one in the middle shifts
// all that follow.
constexpr const char* kVoices[] = {"are_01",        "arere_01", "chottoo_01", "doki_01", "hya_01",     "ijiwaru_01",
                                   "mattakumou_03", "migi_01",  "migi_02",    "nmou_01", "oi_02",      "are_02",
                                   "ee_01",         "ehe_01",   "haa_06",     "kora_01", "kyuukei_05", "yada_01"};

constexpr const char* kCircledNumbers[] = {"①",  "②",  "③",  "④",  "⑤",  "⑥",  "⑦",  "⑧",  "⑨", "⑩",  "⑪",
                                           "⑫",  "⑬",  "⑭",  "⑮",  "⑯",  "⑰",  "⑱",  "⑲",  "⑳", "㉑", "㉒",
                                           "㉓", "㉔", "㉕", "㉖", "㉗", "㉘", "㉙", "㉚", "㉛"};

// Both text tables have room for more songs than there are, and end in a run of spare rows.
constexpr int kNumberedCaptions = std::size(kCircledNumbers);
// Two fewer than the numbered captions. Three labels with hints follow them, so the two text lists
// do not have the same length.
constexpr int kNumberedLabels = 29;
constexpr int kSpareRows = 10;

// The songs after this number are open from the first start.
constexpr int kLastLockableSong = 21;

// `locked` and `notLockable` are used in the plain labels; the two hints appear only in the labels
// after those, always together with `locked`.
struct LockedWords {
    const char* locked;
    const char* notLockable;
    const char* noHint;
    const char* powerOffHint;
};

// Only Japanese tells a song that cannot be locked from a locked one; the other languages use one
// word for both.
LockedWords lockedWords(int language) {
    switch (language) {
        case kJapanese: return {"未解放", "-", "ヒント:なし", "ヒント:ある条件＋電源OFF演出"};
        case kEnglish: return {"Locked", "Locked", "Hint:None", "Hint:Power OFF event"};
        case kTraditionalChinese: return {"鎖定", "鎖定", "暗示:無", "暗示:關機事件"};
        default: return {"锁定", "锁定", "暗示:无", "暗示:关机事件"};
    }
}

// Song numbers count from 1.
std::string heading(int number) { return std::string("♬") + kCircledNumbers[number - 1] + " "; }

// `number` runs on from the songs into the placeholders: 23 songs take 1 to 23, and 24 to 31 get
// "- ". The table must not grow beyond 31 songs, because heading() has no numeral after that.
void appendCaptions(std::vector<std::string>& captions) {
    int number = 1;
    for (const Song& song : kSongs) captions.push_back(heading(number++) + song.title + song.padding + kCreditLine);
    while (number <= kNumberedCaptions) captions.push_back(heading(number++) + "- ");
    // Each spare row is just the heading of song 1, without a title. They bring the list to 41
    // entries.
    captions.insert(captions.end(), kSpareRows, heading(1));
}

// Gives 29 plain labels, three with hints and ten spare rows, 42 in all. In the plain part, the
// label of song n is entry n - 1; after it the heading no longer follows from the position.
void appendLockedLabels(std::vector<std::string>& labels, const LockedWords& words) {
    for (int number = 1; number <= kNumberedLabels; ++number) {
        // In Japanese, song 21 still gets "未解放" and song 22 the first "-".
        labels.push_back(heading(number) + (number <= kLastLockableSong ? words.locked : words.notLockable) + "\n");
    }
    // Puts the hint on a second line, one space in. The lambda holds `words` by reference and is
    // used only within this function.
    const auto hinted = [&](int number, const char* hint) { return heading(number) + words.locked + "\n " + hint; };
    labels.push_back(hinted(14, words.noHint));
    labels.push_back(hinted(15, words.powerOffHint));
    labels.push_back(hinted(16, words.powerOffHint));
    labels.insert(labels.end(), kSpareRows, hinted(17, words.powerOffHint));
}

}  // namespace

// Only the locked labels depend on the language; files, voices and captions are the same for all.
// One run gives 23 audio files but longer text lists, so the number of songs has to be taken from
// the audio list.
void Plovik_Data::Init_Name_Array_SONG_ALL(int /*flag*/, int language) {
    for (const Song& song : kSongs) CD_SONG_MP3_LIST.emplace_back(song.file);
    VOICE_LIST.insert(VOICE_LIST.end(), std::begin(kVoices), std::end(kVoices));
    appendCaptions(CD_SONG_EXP_LIST);
    appendLockedLabels(CD_SONG_CLOSE_LIST, lockedWords(language));
}

}  // namespace plovik
