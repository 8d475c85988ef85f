/*
 * Shows notice ribbons on the play scene in two kinds, with a title and without, at most one of
 * each kind at a time. Showing a notice sets the flag of its kind and passes along the method that
 * will clear it. A request that comes in between is logged and dropped, not queued.
 */
#include "common/notice.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr NoticeStyle kStyle{tag::kNotice, [](Action move) { return easeIn(3, std::move(move)); }};

void showUnlessBusy(PlovikPlay& scene, const char* method, bool& isShown, const Notice& notice,
                    void (PlovikPlay::*remove)(Node*)) {
    if (isShown) return trace("PlovikPlay::%s() すでに表示中 ==============", method);
    // Set before waitSeconds have passed, so a second request is refused during the wait too.
    isShown = true;
    showNotice(scene, notice, kStyle, [&scene, remove](Node& ribbon) { (scene.*remove)(&ribbon); });
}

void removeRibbon(const char* method, bool& isShown, Node* ribbon) {
    // Cleared even if there is no ribbon, or this kind of notice would stay blocked.
    isShown = false;
    ribbon ? ribbon->remove() : trace("PlovikPlay::%s() 削除失敗==============", method);
}

}  // namespace

void PlovikPlay::DSP_TERMINAL_MESSAGE_W(float waitSeconds, float staySeconds, float y, const std::string& title,
                                        const std::string& message) {
    showUnlessBusy(*this, __func__, TERMINAL_MSG_W_FLG, {waitSeconds, staySeconds, y, title, message},
                   &PlovikPlay::DEL_TERMINAL_MESSAGE_W);
}

void PlovikPlay::DSP_TERMINAL_MESSAGE_S(float waitSeconds, float staySeconds, float y, const std::string& message) {
    showUnlessBusy(*this, __func__, TERMINAL_MSG_S_FLG, {waitSeconds, staySeconds, y, std::nullopt, message},
                   &PlovikPlay::DEL_TERMINAL_MESSAGE_S);
}

void PlovikPlay::DEL_TERMINAL_MESSAGE_W(Node* ribbon) { removeRibbon(__func__, TERMINAL_MSG_W_FLG, ribbon); }
void PlovikPlay::DEL_TERMINAL_MESSAGE_S(Node* ribbon) { removeRibbon(__func__, TERMINAL_MSG_S_FLG, ribbon); }

}  // namespace plovik
