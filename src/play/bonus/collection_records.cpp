// The collection as the play scene keeps it: its first start, and the character that a capsule wins.

#include "common/stored_keys.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr Stored<int> kFirstStartDone{"FIRST_KIDOU_ZUMI_FLG"};
constexpr std::array kSongsOpenFromTheStart{13, 14, 15, 16, 17, 21, 22};
constexpr int kCharactersForBlueMode = 30;
constexpr float kNoticeHeight = 0.9f;  // of the window

constexpr LocalText kCollectionOpened{"図鑑機能がオープンしました！", "Collection has opened!", "圖畫書的功能已開通！",
                                      "图画书的功能已开通！"};
constexpr LocalText kGoodNews{"【(祝)お知らせ】", "【Notice】", "【通知】", "【通知】"};
constexpr LocalText kBlueModeOpened{"通常モード オープン!おめでとうございます!", "Normal mode open !!",
                                    "通常模式 開啟！", "通常模式 开启！"};

// The rarity comes first because it limits how many pictures each of the three layers can be drawn
// from.
card::BikkuriBackData drawBack(const Plovik_Data& catalog, int character) {
    const int rarity = catalog.GET_RARE_TYPE(character);
    const auto draw = [&](int layer) { return randomBelow(catalog.GET_BIMG_MAX_NUM(rarity, layer)); };
    return {rarity, draw(0), draw(1), draw(2)};
}

// Every character gets a random back once and starts as not collected. The mark of a finished
// first start is written after the records it stands for, and a single flush covers them all.
void createRecords(PlovikPlay& play) {
    for (int i = 0; i < play.BIKKURI_NUM; ++i) {
        card::writeBack(i, drawBack(play.DATA_CATALOG, i));
        keys::kCollected(i).write(false);
    }
    for (const int song : kSongsOpenFromTheStart) play.SAVE_PRE_SONG_OPEN_FLG(song);
    play.FIRST_KIDOU_ZUMI_FLG = true;
    kFirstStartDone.write(1);
    play.USER_DEFAULT.flush();
}

}  // namespace

// The catalogue's size is needed by all that follows, and new records must exist before they are
// read back. The backs are appended so that the index equals the character's number, which holds
// only if the list is empty at the start.
void PlovikPlay::SET_BIKKURI_IMAGE_INIT_DATA() {
    FIRST_KIDOU_ZUMI_FLG = kFirstStartDone.read() != 0;
    BIKKURI_NUM = DATA_CATALOG.GET_BIKKURI_NUM();
    if (!FIRST_KIDOU_ZUMI_FLG) createRecords(*this);
    for (int i = 0; i < BIKKURI_NUM; ++i) BIKKURI_BACK_DATA.push_back(card::readBack(DATA_CATALOG, i));
    FELMO_CHARA_GET_OPEN_NUM = READ_FELMO_CHARA_GET_OPEN_NUM_INIT();
}

int PlovikPlay::READ_FELMO_CHARA_GET_OPEN_NUM_INIT() const { return READ_FELMO_CHARA_GET_OPEN_NUM(); }

// Counting the stored flags anew, rather than adding one per win, keeps a duplicate from raising
// the number.
int PlovikPlay::READ_FELMO_CHARA_GET_OPEN_NUM() const {
    int count = 0;
    for (int i = 0; i < BIKKURI_NUM; ++i) count += keys::kCollected(i).read();
    return count;
}

int PlovikPlay::GET_GACHA_ANIMAL_NO() {
    // Tested before the save below, which recounts; afterwards the first character could no longer
    // be told from later ones.
    if (FELMO_CHARA_GET_OPEN_NUM == 0) {
        DSP_TERMINAL_MESSAGE_S(2.3f, 3, kNoticeHeight * VISIBLE_SIZE.height, local(kCollectionOpened));
    }
    const int character = GET_OPEN_FELMO_ANIMAL_NO();
    SAVE_GACHA_CHARA_FLG_FELMO(character);
    USER_DEFAULT.flush();
    return character;
}

// The draw covers the whole catalogue, so a character already collected can come again.
int PlovikPlay::GET_OPEN_FELMO_ANIMAL_NO() const { return randomBelow(BIKKURI_NUM); }

void PlovikPlay::SAVE_GACHA_CHARA_FLG_FELMO(int character) {
    // The old state must be read before it is overwritten, since DISP_NEW_TXT uses it to tell a
    // new character from a duplicate. The flush is left to GET_GACHA_ANIMAL_NO.
    DIN_CHARA_OPEN_FLG = keys::kCollected(character).read();
    keys::kCollected(character).write(true);
    FELMO_CHARA_GET_OPEN_NUM = READ_FELMO_CHARA_GET_OPEN_NUM();

    // The lock is set to 0 at 30 characters and again on every win above that, while the notice
    // needs a count of exactly 30.
    if (FELMO_CHARA_GET_OPEN_NUM >= kCharactersForBlueMode) keys::kBlueModeLock.write(0);
    if (FELMO_CHARA_GET_OPEN_NUM == kCharactersForBlueMode) {
        DSP_TERMINAL_MESSAGE_W(2.2f, 3.5f, kNoticeHeight * VISIBLE_SIZE.height, local(kGoodNews),
                               local(kBlueModeOpened));
    }
}

}  // namespace plovik
