/*
 * Plays the collection's songs and shows the chosen one as a tilted disc with a caption.
 * PushMusicBtn swaps the character card for the disc and back, while changeSong steps through a
 * ring of songs, sliding the old disc out and a new one in. NOW_SONG_NO decides the music, the
 * caption and the look of the disc; a locked song is silent, and its disc is grey and still.
 * Callbacks at the end of the animations clear MUSIC_START_FLG, MUSIC_END_FLG and CHANGE_LOCK_FLG,
 * which turn away further presses until then.
 */
#include <cmath>

#include "collection/pachi_zukan.h"
#include "collection/stored_keys.h"
#include "common/lookup.h"
#include "common/motion.h"
#include "engine/audio/audio.h"

namespace plovik {
namespace {

constexpr const char* kDiscPicture = "CD_IMAGE_2_600x600.png";
constexpr int kDiscTag = 1, kTwinDiscTag = 2;
constexpr float kDiscShare = 0.7f;  // of the window's width
constexpr float kDiscTilt = 0.5f;   // its height over its width
constexpr float kFarZoom = 0.25f;
constexpr float kSlideSeconds = 0.24f;
constexpr Color kLockedGrey{128, 128, 128};

}  // namespace

void PachiZukan::READ_ALL_SONG_OPEN_VUK_FLG() {
    // Appends without clearing, so a second call would double the list. It has to run before
    // isSongUnlocked(), which indexes the list by NOW_SONG_NO.
    for (int song = 0; song < SONG_NUM; ++song) SYS_SONG_OPEN_VUK_FLG.push_back(keys::kSongUnlocked(song).read());
}

void PachiZukan::CD_BGM_START() {
    if (isSongUnlocked()) playMusic(DATA_CATALOG.GET_File_NAME_CD_SONG_MP3(NOW_SONG_NO));
}

void PachiZukan::BGM_STOP() { music().stop(); }

// The frame is squashed to half its height, so a round disc spinning inside it looks like one seen
// at a slant. In a window 1000 wide the disc is 700 wide, CD_SCALE is 700 / 600 = 1.17, and
// CD_BOTTOM_Y lies 0.5 * 700 / 2 = 175 below CD_Y.
void PachiZukan::CD_frame_Make() {
    const float width = kDiscShare * WIN_SIZE.width;
    CD_SCALE = width / CD_IMG_SIZE;
    CD_Y = 0.48f * WIN_SIZE.height;
    CD_BOTTOM_Y = CD_Y - kDiscTilt * width / 2;
    CD_frame = add<Node>({.tag = kDiscFrameTag, .at = {WIN_SIZE.width / 2, CD_Y}, .scale = {1, kDiscTilt}});
}

// ---- The caption

const std::string& PachiZukan::songCaption() const {
    return isSongUnlocked() ? DATA_CATALOG.GET_File_NAME_CD_SONG_EXP(NOW_SONG_NO)
                            : DATA_CATALOG.GET_File_NAME_CD_SONG_CLOSE(NOW_SONG_NO);
}

// Needs CD_BOTTOM_Y from CD_frame_Make: the caption sits 65% of the way from the top of the button
// bar up to the disc's lower edge. It stays unseen until FADE_ON_SONG_EXP.
void PachiZukan::MAKE_SONG_EXP_VUK() {
    const Vec2 at{WIN_SIZE.width / 2, std::lerp(BTN_BAR_TOP_Y, CD_BOTTOM_Y, 0.65f)};
    add<Label>({.tag = kCaptionTag, .at = at, .opacity = kTransparent, .color = COL_BLACK}, songCaption(),
               systemFont("ArialRoundedMTBold", 1.8f * FONT_SIZE));
}

Label* PachiZukan::findCaption(const char* caller) { return findOrLog<Label>(*this, {kCaptionTag}, "caption", caller); }

void PachiZukan::CHG_SONG_EXP() {
    if (Label* caption = findCaption()) caption->setText(songCaption());
}
void PachiZukan::FADE_ON_SONG_EXP() {
    if (Label* caption = findCaption()) caption->setOpacity(kOpaque);
}
void PachiZukan::FADE_OFF_SONG_EXP() {
    if (Label* caption = findCaption()) caption->setOpacity(kTransparent);
}

// ---- The disc

void PachiZukan::addDiscs(bool turns) {
    cd_circle_sp = CD_frame->add<Sprite>({.tag = kDiscTag, .scale = CD_SCALE, .color = turns ? COL_WHITE : kLockedGrey},
                                         kDiscPicture);
    onpu_sp = CD_frame->add<Sprite>({.tag = kTwinDiscTag, .scale = CD_SCALE, .opacity = kTransparent}, kDiscPicture);
    if (turns) cd_circle_sp->run(spinForever(1));
}

void PachiZukan::removeDiscs(const char* caller) {
    for (const int tag : {kDiscTag, kTwinDiscTag}) removeOrLog(*CD_frame, tag, caller);
}

void PachiZukan::addDiscStar() {
    // The position is in the disc picture's own units, (60, 300) with a size of 180, and the disc
    // is the parent, so the star turns with it.
    Effect_FIRE_BALL_MJ_CD_STAR(Vec2{0.1f, 0.5f} * CD_IMG_SIZE, 0.3f * CD_IMG_SIZE, 1, StarColor::Yellow,
                                *cd_circle_sp);
}

// ---- Showing and hiding the player

void PachiZukan::PushMusicBtn() {
    // The rest of a page flip would bring the card back, and that of a song change would replace the leaving disc.
    if (MUSIC_START_FLG || MUSIC_END_FLG || CHANGE_LOCK_FLG) return;
    if (MUSIC_MODE_FLG) {
        MUSIC_END_FLG = true;
        EndMusicMode();
        DISP_AUTO_BTN_ANIMATION();
    } else {
        MUSIC_START_FLG = true;
        StartMusicMode();
        HIDE_AUTO_BTN_ANIMATION();
        hidePageCountForDisc();
    }
}

void PachiZukan::StartMusicMode() {
    MUSIC_MODE_FLG = true;
    // The card shrinks away while the disc grows from a quarter of its size.
    CF_SML_FADEOFF();
    CD_Animation_Start();
}

void PachiZukan::CD_Animation_Start() {
    if (!CD_frame) return trace("PachiZukan::%s() finds no disc frame", __func__);
    addDiscs(isSongUnlocked());
    // addDiscs makes the disc opaque and full-sized, so both are set back before the fade and the
    // zoom run side by side. The callback hangs on the zoom, and so the star and the caption wait
    // for the full size.
    cd_circle_sp->setOpacity(kTransparent);
    cd_circle_sp->setScale(kFarZoom * CD_SCALE);
    cd_circle_sp->run(fadeTo(FADE_TIME, kOpaque));
    cd_circle_sp->run(sequence(scaleTo(FADE_TIME, CD_SCALE), call(this, &PachiZukan::CF_START_CD_STAR)));
}

void PachiZukan::CF_START_CD_STAR() {
    if (!cd_circle_sp) return trace("PachiZukan::%s() finds no disc", __func__);
    MUSIC_START_FLG = false;
    if (isSongUnlocked()) addDiscStar();
    FADE_ON_SONG_EXP();
}

void PachiZukan::EndMusicMode() {
    MUSIC_MODE_FLG = false;
    CD_Animation_Stop();
    FADE_OFF_SONG_EXP();
    // This also brings the page count back, through bringCardIn.
    CF_BIG_FADEON();
}

void PachiZukan::CD_Animation_Stop() {
    if (!cd_circle_sp) return trace("PachiZukan::%s() finds no disc", __func__);
    cd_circle_sp->run(fadeTo(FADE_TIME, kTransparent));
    cd_circle_sp->run(sequence(scaleTo(FADE_TIME, kFarZoom * CD_SCALE), call(this, &PachiZukan::CF_END_CD_DEL)));
}

void PachiZukan::CF_END_CD_DEL() {
    removeDiscs();
    MUSIC_END_FLG = false;
}

// ---- Changing the song

void PachiZukan::Push_FF_CD() { changeSong(Direction::Forward); }
void PachiZukan::Push_RR_CD() { changeSong(Direction::Back); }

void PachiZukan::changeSong(Direction direction, const char* caller) {
    if (CHANGE_LOCK_FLG) return trace("LOCK");
    if (!CD_frame || !cd_circle_sp)
        return trace("PachiZukan::%s() finds no %s", caller, CD_frame ? "disc" : "disc frame");
    // Held for both slides, about 0.48 seconds. flipPage and PushMusicBtn test the same flag.
    CHANGE_LOCK_FLG = true;
    FADE_OFF_SONG_EXP();
    // The ring closes at both ends: back from song 0 gives (0 - 1 + 23) % 23 = 22, and forward
    // from 22 gives 0.
    ZUKAN_LAST_BGM_NO = NOW_SONG_NO = stepRound(NOW_SONG_NO, direction, SONG_NUM);
    keys::kLastSong.write(ZUKAN_LAST_BGM_NO);
    USER_DEFAULT.flush();
    CHG_SONG_EXP();
    // CD_BGM_START does nothing for a locked song, so without this stop the previous song would
    // play on.
    BGM_STOP();
    CD_BGM_START();

    const Vec2 rest{WIN_SIZE.width / 2, CD_Y};
    // Going forward in a window 1000 wide, the disc slides from x = 500 to -1000, jumps unseen to
    // 2000 and slides back to 500. Going back mirrors this. The discs are swapped after the jump,
    // while the frame is out of the window.
    const Vec2 aside{1.5f * WIN_SIZE.width * static_cast<float>(direction), 0};
    CD_frame->run(sequence(easeIn(2, moveTo(kSlideSeconds, rest - aside)), moveTo(0, rest + aside),
                           call(this, &PachiZukan::CD_STOP_START_JUDGE), easeIn(2, moveTo(kSlideSeconds, rest)),
                           call(this, &PachiZukan::END_CD_MOVE)));
}

void PachiZukan::CD_STOP_START_JUDGE() {
    removeDiscs();
    isSongUnlocked() ? CD_KAITEN_START() : CD_KAITEN_STOP();
}

void PachiZukan::CD_KAITEN_START() {
    addDiscs(true);
    addDiscStar();
    FADE_ON_SONG_EXP();
}

void PachiZukan::CD_KAITEN_STOP() {
    addDiscs(false);
    FADE_ON_SONG_EXP();
}

void PachiZukan::END_CD_MOVE() {
    CHANGE_LOCK_FLG = false;
    FADE_ON_SONG_EXP();
}

}  // namespace plovik
