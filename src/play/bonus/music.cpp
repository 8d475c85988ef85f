/*
 * Chooses, starts and stops the songs, fanfares and cues of play. Most starters first ask whether
 * the scene is being left and whether the collection or the result screen holds the music, then
 * end in playSong, which obeys bgm_on_flg and records the song in NOW_BGM_NO and NOW_BGM_PLAY_FLG.
 * Bonus and reach songs are drawn ahead of time, so DESIDE_BONUS_SONG_NO and
 * DESIDE_REEL_BGM_NO_AND_TIMMING have to run before the starters that read their results.
 */
#include <array>

#include "app/services/audio_manager.h"
#include "play/plovik_play.h"
#include "rules/bonus_odds.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// Numbers in the catalogue's list of songs.
namespace song {
constexpr int kNone = -1;
constexpr int kBonusTheme = 0;
constexpr int kCandyBonus = 1;
constexpr int kLastDrawnBonus = 11;
constexpr int kUltraBonus = 12;
constexpr int kFirstNormal = 13, kLastNormal = 14;
// REEL_BGM_NO is added to this, so the three reach songs take 15 to 17. A fourth entry in
// kReachBeatSeconds would run into kGoddess at 18.
constexpr int kFirstReach = 15;
constexpr int kGoddess = 18;
constexpr int kRoulette = 19;
constexpr int kCandyReach = 20;
constexpr int kGameEnd = 22;
}  // namespace song

constexpr std::array kReachBeatSeconds{0.208f, 0.195f, 0.19f};
constexpr float kCandyReachBeatSeconds = 0.195f;

bool isVisitingCollection(const PlovikPlay& play, const char* method, const char* detail = "") {
    if (!play.PUSH_ZUKAN_GO_NOW_FLG) return false;
    trace("PlovikPlay::%s() %s図鑑繊維中なので鳴らさない------------------------", method, detail);
    return true;
}

// Whether the music belongs to the collection or to the result screen just now.
bool isMusicTaken(const PlovikPlay& play, const char* method, const char* detail = "") {
    if (isVisitingCollection(play, method, detail)) return true;
    if (!play.GAME_END_FLG_MJ) return false;
    trace("PlovikPlay::%s GAME_END_FLG_MJ == 1 なので鳴らさない-------------------------", method);
    return true;
}

bool isRefused(const PlovikPlay& play, const char* method) {
    return play.isLeaving(method) || isMusicTaken(play, method);
}

// With the music switched off this returns before touching the record, so NOW_BGM_NO keeps its
// former value.
void playSong(PlovikPlay& play, int number) {
    if (!play.bgm_on_flg) return;
    play.playMusic(play.DATA_CATALOG.GET_File_NAME_CD_SONG_MP3(number));
    play.NOW_BGM_PLAY_FLG = true;
    play.NOW_BGM_NO = number;
}

// A song that may not play now is still noted, so that the return from the collection takes it up.
void playOrNoteSong(PlovikPlay& play, const char* method, int number) {
    if (!play.bgm_on_flg) return;
    // Written before the check below, because a song held back there does not reach playSong,
    // which would otherwise record it.
    play.NOW_BGM_NO = number;
    if (!isMusicTaken(play, method)) playSong(play, number);
}

// Special songs join the collection's music player when their moment first comes, heard or not.
void unlockAndPlaySong(PlovikPlay& play, int number) {
    play.SAVE_SONG_OPEN_FLG(number);
    playSong(play, number);
}

}  // namespace

void PlovikPlay::playFanfare(const char* method, std::string_view file) const {
    // A fanfare leaves NOW_BGM_NO and NOW_BGM_PLAY_FLG as they are, so it does not count as the
    // current song.
    if (POPSCENE_NOW_FLG || isMusicTaken(*this, method, "PUSH_ZUKAN_GO_NOW_FLG == 1 ")) return;
    playMusic(file, /*loops=*/false);
}

void PlovikPlay::playCue(const char* method, const std::string& name) const {
    if (POPSCENE_NOW_FLG) return;
    trace("PlovikPlay::%s() !!===", method);
    // Goes out as a sound effect, yet follows the music switch and the music's gain.
    if (bgm_on_flg) AudioManager::getInstance()->playSe(name, /*loop=*/false, BGM_GAIN);
}

void PlovikPlay::NORMAL_BGM_START() {
    if (!isLeaving(__func__)) playOrNoteSong(*this, __func__, randomBetween(song::kFirstNormal, song::kLastNormal));
}

void PlovikPlay::ROULETTE_BGM_START() {
    if (!isRefused(*this, __func__)) unlockAndPlaySong(*this, song::kRoulette);
}

void PlovikPlay::WOMAN_BGM_START() {
    if (isRefused(*this, __func__)) return;
    // Comes before the test of the music switch, so the song is unlocked for a player who has the
    // music off.
    SAVE_SONG_OPEN_FLG(song::kGoddess);
    if (!bgm_on_flg) return;  // the log names only a song that is going to play
    trace("PlovikPlay::WOMAN_BGM_START() BGM_MP3_NAME=[%s] BGM_MP3_NAME=[%s] この曲に決定",
          DATA_CATALOG.GET_File_NAME_CD_SONG_MP3(song::kGoddess).c_str(),
          DATA_CATALOG.GET_File_NAME_CD_SONG_EXP(song::kGoddess).c_str());
    playSong(*this, song::kGoddess);
}

void PlovikPlay::GAME_END_BGM_START() {
    // GAME_END_FLG_MJ is left out of this check on purpose: isMusicTaken would refuse the result's
    // own song once the flag is set.
    if (isLeaving(__func__) || isVisitingCollection(*this, __func__)) return;
    playMusic(DATA_CATALOG.GET_File_NAME_CD_SONG_MP3(song::kGameEnd));
}

// ---- Bonus

void PlovikPlay::DESIDE_BONUS_SONG_NO() {
    // The draw is only the weakest rule, as each later line overrides those above it. With a candy
    // mode on and FELMO_CHARA_GET_OPEN_NUM at 0, the number goes to 1 and then back to 0;
    // ULTRA_DANCE_FLG would still turn it into 12.
    BONUS_SONG_NO = oneIn(3) ? song::kBonusTheme : randomBetween(song::kBonusTheme + 1, song::kLastDrawnBonus);
    if (KONPEITO_MODE != kNoCandyRush) BONUS_SONG_NO = song::kCandyBonus;
    if (FELMO_CHARA_GET_OPEN_NUM == 0) BONUS_SONG_NO = song::kBonusTheme;
    if (ULTRA_DANCE_FLG) BONUS_SONG_NO = song::kUltraBonus;
}

void PlovikPlay::BONUS_BGM_START_REAL() {
    if (isLeaving(__func__)) return;
    // Set ahead of the music checks, so the bonus counts as running even when its song is held
    // back.
    NOW_ON_BONUS_FLG = true;
    SAVE_SONG_OPEN_FLG(BONUS_SONG_NO);
    playOrNoteSong(*this, __func__, BONUS_SONG_NO);
}

void PlovikPlay::FANFARE_1_SE_START() {
    if (!isLeaving(__func__)) playFanfare(__func__, "nc133265.ogg");
}

void PlovikPlay::FANFARE_2_SE_START() { playFanfare(__func__, "nc131515.ogg"); }
void PlovikPlay::BONUS_END_BGM_START() { playFanfare(__func__, "nc100568.ogg"); }
void PlovikPlay::GAME_OPENING_BGM() { playCue(__func__, "nc131514"); }

// ---- Long reach

void PlovikPlay::DESIDE_REEL_BGM_NO_AND_TIMMING() {
    // Song and beat share one index: a draw of 1 gives a beat of 0.195 seconds here and song 15 +
    // 1 = 16 when the reach starts.
    REEL_BGM_NO = randomBelow(kReachBeatSeconds.size());
    REEL_BGM_BEAT = kReachBeatSeconds[REEL_BGM_NO];
}

void PlovikPlay::REEL_BGM_LONGREACH_START() {
    if (isRefused(*this, __func__)) return;
    if (SYS_KONPEI_CHANCE_NUM > 0 && oneIn(2)) {
        // The candy song replaces the drawn one, so the beat stored with the draw has to be
        // replaced as well.
        REEL_BGM_BEAT = kCandyReachBeatSeconds;
        unlockAndPlaySong(*this, song::kCandyReach);
    } else {
        playSong(*this, song::kFirstReach + REEL_BGM_NO);
    }
}

void PlovikPlay::BGM_LONGREACH_START() { REEL_BGM_LONGREACH_START(); }
void PlovikPlay::BGM_LONGREACH_STOP() { BGM_STOP(); }

// ---- Stopping and taking up again

void PlovikPlay::BGM_STOP() {
    // Returning here keeps NOW_BGM_NO, which the return from the collection needs in order to take
    // the song up again.
    if (PUSH_ZUKAN_GO_NOW_FLG) {
        return trace("PlovikPlay::BGM_STOP() 図鑑遷移中なのでここでは止めない------------------------");
    }
    music().stop();
    NOW_BGM_PLAY_FLG = false;
    NOW_BGM_NO = song::kNone;
}

// Silences the music but leaves the record of the current song in place, unlike BGM_STOP.
void PlovikPlay::BGM_STOP_ZUKAN() {
    trace("PlovikPlay::BGM_STOP_ZUKAN() >>>>>>>>>>>>---------------");
    music().stop();
}

void PlovikPlay::ALL_BGM_RESTART(int song) {
    if (isLeaving(__func__)) return;
    const int songs = DATA_CATALOG.GET_SONG_NUM();
    // Valid numbers run from 0 to songs - 1, so kNone is turned down here and nothing starts when
    // no song was noted.
    const bool exists = song >= 0 && song < songs;
    // Logs the same line twice, first bare and then with the verdict.
    for (const char* verdict : {"", exists ? " BGM_NO 正常" : " BGM_NO エラー"}) {
        trace("PlovikPlay::ALL_BGM_RESTART() BGM_NO=[%d] SONG_NUM=[%d]%s", song, songs, verdict);
    }
    if (exists) playSong(*this, song);
}

}  // namespace plovik
