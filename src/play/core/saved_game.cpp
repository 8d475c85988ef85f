/*
 * Writes the game in progress to the key-value store, under keys numbered by play mode, and reads
 * it back into the same members of PlovikPlay. Two tables pair keys with references to members, so
 * that saving and restoring walk the same list and cannot drift apart. Balance, flags, held spins
 * and graph go beside the tables, since they need other types or other bounds. DIN_GAME_MODE picks
 * the keys and must be set before any of this runs. A save ends by marking the mode as resumable,
 * storing the graph and flushing.
 */
#include <algorithm>

#include "common/stored_keys.h"
#include "play/game_keys.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

// By mode
constexpr StoredFamily<int> kBalance{"SYS_DATA_SADAMA_NUM_%d"};
constexpr StoredFamily<int> kSpinsSinceHit{"SYS_DATA_K_NUM_%d"};
constexpr StoredFamily<bool> kPayoutPending{"BONUS_PAY_PENDING_FLG_%d"};
constexpr StoredFamily<int> kClosedBlocks{"SADAMA_100_CNT_%d"};
constexpr StoredFamily<int> kNewestSample{"LATEST_H_CNT_SZ_%d"};
constexpr StoredFamily<int> kPointCount{"VC_T_SIZE_%d"};
constexpr StoredFamily<int> kSampleCount{"VC_100_SIZE_%d"};

// By mode and index
constexpr StoredFamily<int, 2> kPointNumber{"VC_T_POINT_%d_%d"};
constexpr StoredFamily<int, 2> kPointBalance{"VC_T_SDATA_%d_%d"};
constexpr StoredFamily<int, 2> kSample{"VC_100_SDATA_%d_%d"};

// Several times what a whole day in the parlour leaves.
constexpr int kMaxPoints = 4096;

// The member is a reference into the live scene, so assigning through an entry changes the game
// itself, even where the entry is const. A table must not outlive its scene.
struct SavedNumber {
    StoredFamily<int> key;
    int& member;
};

// Every number of a game that cannot be negative.
std::vector<SavedNumber> savedCounts(PlovikPlay& play) {
    // The references point at this mode's elements, so the caller has to form the keys with the
    // same mode.
    const int mode = play.DIN_GAME_MODE;
    return {
        {{"SYS_DATA_ATARI_NUM_%d"}, play.SYS_DATA_ATARI_NUM[mode]},
        {kSpinsSinceHit, play.SYS_DATA_K_NUM[mode]},
        {{"SYS_DATA_TTL_K_NUM_%d"}, play.SYS_DATA_TTL_K_NUM[mode]},
        {{"SYS_DATA_TTL_YOYAKU_%d"}, play.SYS_DATA_TTL_YOYAKU[mode]},
        {{"SYS_DATA_SADAMA_SYOUHI_NUM_%d"}, play.SYS_DATA_SADAMA_SYOUHI_NUM[mode]},
        {{"PIN_MAN_SOU_TYPE_BF_%d"}, play.PIN_MAN_SOU_TYPE_BF},
        {{"SYS_DATA_HORYU_REN_NUM_%d"}, play.SYS_DATA_HORYU_REN_NUM[mode]},
        {{"SYS_DATA_HORYU_REN_NUM_MAX_%d"}, play.SYS_DATA_HORYU_REN_NUM_MAX[mode]},
        {{"SYS_DATA_YAMI_CUT_NUM_%d"}, play.SYS_DATA_YAMI_CUT_NUM[mode]},
        {{"TOTAL_CLOCK_TIME_SS_BONUS_%d"}, play.TOTAL_CLOCK_TIME_SS_BONUS},
        {keys::kCandyRushSpins, play.SYS_KONPEI_CHANCE_NUM},
        {{"SYS_DATA_ATARI_BAKEMONO_SET_NUM_%d"}, play.SYS_DATA_ATARI_BAKEMONO_SET_NUM},
        {{"SYS_DATA_ATARI_BAKEMONO_CNT_NUM_%d"}, play.SYS_DATA_ATARI_BAKEMONO_CNT_NUM},
    };
}

// The hidden settings and the symbols of the kept outcome come back as they were stored: their readers take a
// setting outside 1 to 5 as setting 1 and a number that is no symbol as symbol 1.
std::vector<SavedNumber> savedChoices(PlovikPlay& play) {
    return {
        {keys::kSettingA, play.SYS_SETTING_A_KAKUHEN},
        {keys::kSettingB, play.SYS_SETTING_B_ROULET},
        {keys::kSettingC, play.SYS_SETTING_C_BAKEMONO},
        {{"SYS_DATA_BF_DEME_LFT0_%d", 13}, play.SYS_DATA_BF_DEME_LFT0},
        {{"SYS_DATA_BF_DEME_LFT1_%d", 14}, play.SYS_DATA_BF_DEME_LFT1},
        {{"SYS_DATA_BF_DEME_LFT2_%d", 15}, play.SYS_DATA_BF_DEME_LFT2},
        {{"SYS_DATA_BF_DEME_CTR0_%d", 16}, play.SYS_DATA_BF_DEME_CTR0},
        {{"SYS_DATA_BF_DEME_CTR1_%d", 15}, play.SYS_DATA_BF_DEME_CTR1},
        {{"SYS_DATA_BF_DEME_CTR2_%d", 14}, play.SYS_DATA_BF_DEME_CTR2},
        {{"SYS_DATA_BF_DEME_RIG0_%d", 17}, play.SYS_DATA_BF_DEME_RIG0},
        {{"SYS_DATA_BF_DEME_RIG1_%d", 16}, play.SYS_DATA_BF_DEME_RIG1},
        {{"SYS_DATA_BF_DEME_RIG2_%d", 15}, play.SYS_DATA_BF_DEME_RIG2},
    };
}

// SAVE_GAME_END_MEMORY_DATA takes its rush counts from these copies, so they are refreshed on
// every save and restore.
void copyRushCounts(PlovikPlay& play) {
    play.NOW_RUSH_I_NUM = play.SYS_DATA_ATARI_BAKEMONO_SET_NUM;
    play.NOW_RUSH_B_NUM = play.SYS_DATA_ATARI_BAKEMONO_CNT_NUM;
}

}  // namespace

// Only a suspension pays a pending bonus here. Any other kind stores the debt with its flag, and
// settleRestoredBonus pays it when the game is next set up.
void PlovikPlay::SAVE_SYSTEM_DATA_MJ(SaveKind kind) {
    // An ended game must not get the resumable mark below.
    if (GAME_END_FLG_MJ) return;
    // This has to come before the writes, so that the stored balance, counts and pending flag are
    // those after the payment.
    if (kind == SaveKind::Suspend) BONUS_CHUDAN_FLOW();

    const int mode = DIN_GAME_MODE;
    SaveHoryuLAMP();
    for (const auto& [key, member] : savedCounts(*this)) key(mode).write(member);
    for (const auto& [key, member] : savedChoices(*this)) key(mode).write(member);
    // A resumed game starts after the bonus, whose last step has yet to clear this count.
    if (BONUS_FLOW_FLG) kSpinsSinceHit(mode).write(0);
    // The balance may be negative, so it stays out of savedCounts, whose entries are restored
    // through boundedCount.
    kBalance(mode).write(SYS_DATA_SADAMA_NUM[mode]);
    keys::kProbabilityUp(mode).write(FELMO_KAKUHEN_CHU_STS);
    keys::kOdds(mode).write(FELMO_KAKUHEN_CHU_3_MODE);
    kPayoutPending(mode).write(BONUS_PAY_PENDING_FLG);
    copyRushCounts(*this);
    keys::kResumable(mode).write(1);
    SAVE_GRAPH_DATA_MJ();
    // None of the writes above flushes, so this one call covers the lamps, the numbers and the
    // graph together.
    USER_DEFAULT.flush();
}

void PlovikPlay::RESTORE_SYSTEM_DATA_MJ() {
    const int mode = DIN_GAME_MODE;
    RestoreHoryuLAMP();
    // Reads through the table that the save wrote from; the assignment lands in the scene's own
    // members.
    for (const auto& [key, member] : savedCounts(*this)) member = boundedCount(key(mode).read());
    for (const auto& [key, member] : savedChoices(*this)) member = key(mode).read();
    SYS_DATA_SADAMA_NUM[mode] = boundedBalance(kBalance(mode).read());
    FELMO_KAKUHEN_CHU_STS = keys::kProbabilityUp(mode).read();
    FELMO_KAKUHEN_CHU_3_MODE = keys::kOdds(mode).read();  // any sub-state but the one in 222 draws at one in 333
    BONUS_PAY_PENDING_FLG = kPayoutPending(mode).read();
    copyRushCounts(*this);
    // The two rates are not saved. They are worked out anew, which has to wait until the counts
    // and the balance are back.
    SYS_CALC_KAITEN_RITSU(mode);
    SYS_CALC_ATARI_KAKURITSU(mode);
    RESTORE_GRAPH_DATA_MJ();
}

// Clears the mark alone: the numbers stay in the store until the next save overwrites them. There
// is no flush here.
void PlovikPlay::INIT_SYSTEM_DATA_MJ() { keys::kResumable(DIN_GAME_MODE).write(0); }

// What a longer history has left in the store stays there: the sizes govern what is read.
void PlovikPlay::SAVE_GRAPH_DATA_MJ() {
    const int mode = DIN_GAME_MODE;
    kClosedBlocks(mode).write(SADAMA_100_CNT);
    kNewestSample(mode).write(LATEST_H_CNT_SZ);
    kPointCount(mode).write(static_cast<int>(VC_T.size()));
    // With 3 points now and 50 from an earlier save, indices 0 to 2 are overwritten and 3 to 49
    // stay, but the stored size of 3 keeps them from being read.
    for (int i = 0; i < std::ssize(VC_T); ++i) {
        kPointNumber(mode, i).write(VC_T[i].POINT);
        kPointBalance(mode, i).write(VC_T[i].SDATA);
    }
    kSampleCount(mode).write(static_cast<int>(VC_100.size()));
    for (int i = 0; i < std::ssize(VC_100); ++i) kSample(mode, i).write(VC_100[i]);
}

void PlovikPlay::RESTORE_GRAPH_DATA_MJ() {
    const int mode = DIN_GAME_MODE;
    // The bound keeps the closed blocks times kSamplesPerBlock within kMaxCount, as the division
    // rounds down.
    SADAMA_100_CNT = std::clamp(kClosedBlocks(mode).read(), 0, kMaxCount / kSamplesPerBlock);
    LATEST_H_CNT_SZ = boundedCount(kNewestSample(mode).read());
    // Clamped before the resize, because a negative size would turn into a huge unsigned one: a
    // stored -1 gives 0 points and 5000 gives 4096.
    VC_T.resize(std::clamp(kPointCount(mode).read(), 0, kMaxPoints));
    for (int i = 0; i < std::ssize(VC_T); ++i) {
        VC_T[i] = {boundedCount(kPointNumber(mode, i).read()), boundedBalance(kPointBalance(mode, i).read())};
    }
    // VC_100 holds only the open block, so it comes back at least one sample short of a full one.
    VC_100.resize(std::clamp(kSampleCount(mode).read(), 0, kSamplesPerBlock - 1));
    for (int i = 0; i < std::ssize(VC_100); ++i) VC_100[i] = boundedBalance(kSample(mode, i).read());
}

// Flushes at once, whereas SAVE_PRE_SONG_OPEN_FLG leaves that to its caller.
void PlovikPlay::SAVE_SONG_OPEN_FLG(int song) {
    SAVE_PRE_SONG_OPEN_FLG(song);
    USER_DEFAULT.flush();
}

void PlovikPlay::SAVE_PRE_SONG_OPEN_FLG(int song) { keys::kSongUnlocked(song).write(true); }

}  // namespace plovik
