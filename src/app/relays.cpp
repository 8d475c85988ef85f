/*
 * Passes results from the Java side on to the scene that is running when they arrive. Each relay
 * logs its call, then asks runningLayer() for the classes that may care. Only two kinds of event
 * reach a scene's own method: the result of a post goes to PlovikPlay, and the interstitial events
 * go to Plovik_Top. Everything else ends in the log, and nothing is kept for a scene that starts
 * later.
 */
#include "app/game_application.h"
#include "app/running_layer.h"
#include "collection/pachi_zukan.h"
#include "engine/core/format.h"
#include "engine/platform/log.h"
#include "play/plovik_play.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using engine::trace;

// The title scene's alerts have tags above this one, the other scenes' below it.
constexpr int kAlertTagDivide = 10;

// Shared by both post relays, so its lines carry the name TwitterResponce even when
// TwitterResponceAndroid() was called.
void logShareListener() {
    if (runningLayer<PlovikPlay>())
        trace("GameApplication::TwitterResponce プロビクプレイにツイッターレスポンスを通知！");
    if (runningLayer<PachiZukan>()) trace("GameApplication::TwitterResponce 図鑑にツイッターレスポンスを通知！");
}

// The handler is a pointer to a Plovik_Top method, which lets the closed and the failed event
// share this code. A running PlovikPlay is only logged.
void relayInterstitial(const char* relay, const char* event, void (Plovik_Top::*handler)()) {
    trace("GameApplication::%s ----------------", relay);
    if (runningLayer<PlovikPlay>()) trace("GameApplication::%s PlovikPlayにレスポンスを通知！", relay);
    if (auto* title = runningLayer<Plovik_Top>()) {
        (title->*handler)();
        trace("GameApplication::%s Plovik_Top に インターステーシャル %sを通知！", relay, event);
    }
}

// The detail is already formatted text; the events without a number leave it empty.
void logVideoEvent(const char* relay, const std::string& detail = "") {
    trace("GameApplication::%s <ADMBCB> %s>>>>>>>>>>>>>>>>>>>>", relay, detail.c_str());
    if (runningLayer<PlovikPlay>()) trace("%s <ADMBCB>  プロビクプレイへ応答を通知！", relay);
}

}  // namespace

void GameApplication::TwitterResponceAndroid(int result) {
    trace("GameApplication::TwitterResponceAndroid R_CODE=[%d] ----------------", result);
    // The result goes on unchanged, so telling posted from cancelled is up to the play scene.
    if (auto* play = runningLayer<PlovikPlay>()) play->RCV_TwitterResponceAndroid(result);
    logShareListener();
}

void GameApplication::TwitterResponce(int result) {
    trace("GameApplication::TwitterResponce R_CODE=[%d] ----------------", result);
    logShareListener();
}

void GameApplication::admob_interstatial_closed() {
    relayInterstitial(__func__, "クローズ", &Plovik_Top::admob_interstatial_closed);
}

void GameApplication::admob_didFailToReceive() {
    relayInterstitial(__func__, "Fail", &Plovik_Top::admob_didFailToReceive);
}

void GameApplication::ADMBonRewarded(int num) { logVideoEvent(__func__, engine::format("num=[%d]", num)); }
void GameApplication::ADMBonRewardedVideoAdFailedToLoad(int error_code) {
    logVideoEvent(__func__, engine::format("error_code=[%d]", error_code));
}
void GameApplication::ADMBonRewardedVideoAdLeftApplication() { logVideoEvent(__func__); }
void GameApplication::ADMBonRewardedVideoAdClosed() { logVideoEvent(__func__); }
void GameApplication::ADMBonRewardedVideoAdLoaded() { logVideoEvent(__func__); }
void GameApplication::ADMBonRewardedVideoAdOpened() { logVideoEvent(__func__); }
void GameApplication::ADMBonRewardedVideoStarted() { logVideoEvent(__func__); }

void GameApplication::iOS_Alert_BTN(int tag, int btn_id) {
    trace("GameApplication::iOS_Alert_BTN TAG=[%d] BTN_ID=[%d]------------------------", tag, btn_id);
    // The tag alone picks the scenes to look for: 11 looks for the title, 9 for the play scene and
    // the PachiZukan scene, and exactly 10 for none.
    if (tag > kAlertTagDivide) {
        if (runningLayer<Plovik_Top>()) trace("GameApplication::RCV_Alert_BTN_TOP プロビクTOPにアラートの応答を通知！");
    } else if (tag < kAlertTagDivide) {
        if (runningLayer<PlovikPlay>()) trace("GameApplication::iOS_Alert_BTN プロビクプレイにアラートの応答を通知！");
        if (runningLayer<PachiZukan>()) trace("GameApplication::iOS_Alert_BTN プロビク図鑑にアラートの応答を通知！");
    }
}

}  // namespace plovik
