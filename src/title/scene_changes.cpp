/*
 * Leads from one scene to the next: the launch splash into the title, and the title into a game or
 * the collection. A game starts behind a white cover and a splash that fade in, and the scene is
 * pushed only once they are opaque. The cover stays on the title during the game and is removed by
 * DEL_KABEGAMI on the return. Flags set on the way out block a second start until the matching end
 * event clears them.
 */
#include "collection/pachi_zukan.h"
#include "common/motion.h"
#include "play/plovik_play.h"
#include "rules/machine.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr float kSplashPictureWidth = 640;
constexpr float kSplashFadeSeconds = 0.3f;
constexpr float kLaunchSplashSeconds = 0.4f;

constexpr LocalText kCollectionClosed{"図鑑機能はまだオープンしていません", "Collection has closed",
                                      "圖畫書的功能已關閉", "图画书的功能已关闭"};

// Scales the picture to 90 percent of the window's width: on a window 1280 wide, 0.9 * 1280 / 640
// gives 1.8.
Sprite& addSplash(GameScene& scene, int tag, std::string_view picture, int opacity) {
    const float scale = 0.9f * scene.VISIBLE_SIZE.width / kSplashPictureWidth;
    return scene.add<Sprite>({.tag = tag, .at = scene.VISIBLE_SIZE.center(), .scale = scale, .opacity = opacity},
                             picture);
}

// The mode is handed over after the push, so nothing that createScene does can depend on it. The
// cast holds because PlovikPlay's own createScene made the layer.
void pushGame(Plovik_Top& title, int mode) {
    title.DisableDisplay();
    const ScenePtr scene = PlovikPlay::createScene();
    director().pushScene(scene, Fade{0.2f, COL_WHITE});
    static_cast<PlovikPlay*>(scene->layer())->setPlaymode(mode);
}

}  // namespace

// The cover and the splash share one fade: 0.4 seconds of waiting and 0.3 of fading. The splash
// then waits another 0.1 and removes both, so its sequence must not end before the cover's fade.
void Plovik_Top::DSP_ANDROID_WALL_PAPER() {
    const Action fade = fadeAfter(kLaunchSplashSeconds, kSplashFadeSeconds, kTransparent);
    addCover(title_tag::kLaunchCover, COL_WHITE, kOpaque).run(fade);
    addSplash(*this, title_tag::kLaunchSplash, "WALL_PAPER_IMAGE.png", kOpaque)
        .run(sequence(fade, delay(0.1f), call(this, &Plovik_Top::DEL_ANDROID_WALL_PAPER)));
}

void Plovik_Top::DEL_ANDROID_WALL_PAPER() {
    removeChild(title_tag::kLaunchCover);
    removeChild(title_tag::kLaunchSplash);
}

// The flag goes up first, so that the keys and the start plate are dead while the splash fades in.
// The window flags are cleared because the title must not come back believing that a window is
// still open.
void Plovik_Top::START_FELMO_PLAY_SCENE(int mode) {
    NOW_ALLREADDY_GAME_START_FLG = true;
    Push_SCENE_GAME_FELMO(mode);
    START_WIN_OPEN_FLG = HI_SIM_WIN_OPEN_FLG = NOW_DSP_APL_FIN_FLG = POP_WIN_OPEN_FLG = false;
}

void Plovik_Top::Push_SCENE_GAME_FELMO(int mode) {
    DisableDisplay();
    PlayBTNPushSound();
    StopBGM_MJ_Sound();

    // Any mode other than red and blue starts the gold game.
    const auto push = mode == kRedMode    ? &Plovik_Top::Push_SCENE_GAME_0
                      : mode == kBlueMode ? &Plovik_Top::Push_SCENE_GAME_1
                                          : &Plovik_Top::Push_SCENE_GAME_2;
    const Action fade = fadeTo(kSplashFadeSeconds, kOpaque);
    addCover(title_tag::kGameStartCover, COL_WHITE, kTransparent).run(fade);
    // The game is pushed after 0.3 seconds of fading and 0.2 of rest, when the title is fully
    // covered.
    addSplash(*this, title_tag::kGameStartSplash, localPicture("FELMO_KABE_DON_640_%d.png"), kTransparent)
        .run(sequence(fade, delay(0.2f), call(this, push)));
}

void Plovik_Top::Push_SCENE_GAME_0() { pushGame(*this, kRedMode); }
void Plovik_Top::Push_SCENE_GAME_1() {
    trace("Plovik_Top::%s", __func__);
    pushGame(*this, kBlueMode);
}
void Plovik_Top::Push_SCENE_GAME_2() {
    trace("Plovik_Top::%s", __func__);
    pushGame(*this, kGoldMode);
}

// A missing node is only logged, so a call without a cover does no harm.
void Plovik_Top::DEL_KABEGAMI() {
    for (const int tag : {title_tag::kGameStartCover, title_tag::kGameStartSplash}) {
        if (!removeChild(tag)) trace("Plovik_Top::DEL_KABEGAMI: no node %d", tag);
    }
    // The menu answers until the game is pushed, so a window may have opened over it by then: its closing turns the
    // touches on.
    if (!kWindow.panel(*this)) EnableDisplay();
}

// A locked collection answers with a message. The flag stays up until eventHandlerZukanEnd, so a
// quick second press cannot push a second scene.
void Plovik_Top::PUSH_SCENE_ZUKAN() {
    if (!ZUKAN_FUNC_OPEN_FLG) return showReply(local(kCollectionClosed));
    if (PUSH_ZUKAN_GO_NOW_FLG) return trace("Plovik_Top::PUSH_SCENE_ZUKAN: already under way");

    PUSH_ZUKAN_GO_NOW_FLG = true;
    const ScenePtr scene = PachiZukan::createScene();
    director().pushScene(scene);
    static_cast<PachiZukan*>(scene->layer())->setPlaymodePachi(PachiZukan::Origin::Title);
}

}  // namespace plovik
