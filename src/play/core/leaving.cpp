/*
 * Takes the player out of the play scene: to the title, to the collection and back, or to the
 * background. The state is saved on the way, except that a finished game going to the title is
 * reset instead. POPSCENE_DONE_FLG and PUSH_ZUKAN_GO_NOW_FLG keep a repeated request from leaving
 * twice.
 */
#include "collection/pachi_zukan.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kWhiteOutTag = 800201;
constexpr LocalText kCollectionClosed{"図鑑機能はオープンしていません", "Collection has closed", "圖畫書的功能已關閉",
                                      "图画书的功能已关闭"};

}  // namespace

// ---- To the title

void PlovikPlay::POPSCENE_MJ() {
    if (POPSCENE_DONE_FLG) return trace("PlovikPlay::POPSCENE_MJ すでにEND");
    POPSCENE_MJ_BLACK();
    POPSCENE_DONE_FLG = true;
    PlayBTNPushSound();
    BGM_STOP();
    POPSCENE_NOW_FLG = true;  // only now, as it mutes the button sound
    CLEAR_RENDER_TEX = {};
}

void PlovikPlay::POPSCENE_MJ_BLACK() {
    DisableDisplay();
    PlayBIRIBIRI_LOOP_STOP();
    PlayKIRARIN1_LOOP_STOP();
    // The cover is opaque after 0.2 seconds, the save runs behind it, and the scene is popped 0.9
    // seconds later, about 1.1 seconds in all.
    addCover(kWhiteOutTag, COL_WHITE, kTransparent)
        .run(sequence(fadeTo(0.2f, kOpaque), call(this, &PlovikPlay::POPSCENE_SAVE), delay(0.9f),
                      call(this, &PlovikPlay::POPSCENE_MJ_REAL)));
}

// GAME_END_ENTAME_MODE has already written the records of a finished game, so it only has to be
// kept from being resumed.
void PlovikPlay::POPSCENE_SAVE() { GAME_END_FLG_MJ ? INIT_SYSTEM_DATA_MJ() : SAVE_SYSTEM_DATA_MJ(SaveKind::Suspend); }

void PlovikPlay::POPSCENE_MJ_REAL() {
    director().popScene();
    director().dispatchEvent(events::kPlayEnded);
}

// ---- To the collection and back

void PlovikPlay::PUSHSCENE_ZUKAN() {
    if (!ZUKAN_FUNC_OPEN_FLG) return showReply(local(kCollectionClosed));
    if (PUSH_ZUKAN_GO_NOW_FLG || POPSCENE_NOW_FLG) {
        return trace("PlovikPlay::PUSHSCENE_ZUKAN PUSH_ZUKAN_GO_NOW_FLG=[%d] POPSCENE_NOW_FLG=[%d]",
                     PUSH_ZUKAN_GO_NOW_FLG, POPSCENE_NOW_FLG);
    }
    // Stays set until eventBackZukan, so further requests are refused while the collection is
    // open.
    PUSH_ZUKAN_GO_NOW_FLG = true;
    PlayBTNPushSound();
    BGM_STOP_ZUKAN();
    SAVE_SYSTEM_DATA_MJ(SaveKind::CollectionVisit);

    const ScenePtr collection = PachiZukan::createScene();
    director().pushScene(collection);
    // The cast holds only as long as PachiZukan::createScene puts a PachiZukan layer into its
    // scene.
    static_cast<PachiZukan*>(collection->layer())->setPlaymodePachi(PachiZukan::Origin::Play);
}

void PlovikPlay::eventBackZukan() {
    PUSH_ZUKAN_GO_NOW_FLG = false;
    // Track 0 is a valid one; a negative number restarts nothing.
    if (NOW_BGM_PLAY_FLG && NOW_BGM_NO >= 0) ALL_BGM_RESTART(NOW_BGM_NO);
    director().purgeCachedData();
    CHANGE_FRAME_RATE(NOW_FRAME_RATE);
}

void PlovikPlay::zukan_end_pachi() { trace("PlovikPlay::zukan_end_pachi"); }

// ---- To the background and back

void PlovikPlay::PPLAY_BG_JOB() {
    trace("PlovikPlay::PPLAY_BG_JOB");
    SAVE_SYSTEM_DATA_MJ(SaveKind::Suspend);
}

void PlovikPlay::PPLAY_FG_JOB() { trace("PlovikPlay::PPLAY_FG_JOB"); }

}  // namespace plovik
