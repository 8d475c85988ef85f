/*
 * Shows the menu scenes' one-line and two-line ribbons, each kind guarded by its own flag. A
 * request claims the flag, launches a ribbon and adds its text; the ribbon's last action calls the
 * matching DEL method, which clears the flag and removes the node. With separate flags, one ribbon
 * of each kind can be up at the same time.
 */
#include <utility>

#include "common/menu_scene.h"

namespace plovik {
namespace {

constexpr Size kRibbonSize{750, 160};
constexpr int kRibbonOpacity = 200;
constexpr int kFirstLineTag = 1, kSecondLineTag = 2;
constexpr float kSlideSeconds = 0.3f;
constexpr float kReplyHeight = 0.36f;  // of the window

// Its height and its size are shares of the ribbon's height.
void addLine(Node& ribbon, int tag, const std::string& text, float up, float size) {
    ribbon.add<Label>({.tag = tag, .at = kRibbonSize.at(0.5f, up), .scale = 0.5f}, text,
                      systemFont("AppleGothic", 2 * size * kRibbonSize.height));
}

}  // namespace

void MenuScene::DSP_TERMINAL_MESSAGE_S(float waitSeconds, float staySeconds, float y, const std::string& message) {
    // Claimed before anything is built, so a refused request leaves no node behind. It is dropped,
    // not queued.
    if (!claimNotice(TERMINAL_MSG_S_FLG, __func__)) return;
    Node& ribbon = launchRibbon(waitSeconds, staySeconds, y, &MenuScene::DEL_TERMINAL_MESSAGE_S);
    addLine(ribbon, kFirstLineTag, message, 0.5f, 0.2f);
}

void MenuScene::DSP_TERMINAL_MESSAGE_W(float waitSeconds, float staySeconds, float y, const std::string& title,
                                       const std::string& message) {
    if (!claimNotice(TERMINAL_MSG_W_FLG, __func__)) return;
    Node& ribbon = launchRibbon(waitSeconds, staySeconds, y, &MenuScene::DEL_TERMINAL_MESSAGE_W);
    addLine(ribbon, kFirstLineTag, title, 0.65f, 0.18f);
    addLine(ribbon, kSecondLineTag, message, 0.35f, 0.18f);
}

void MenuScene::DEL_TERMINAL_MESSAGE_S(Node* ribbon) { endNotice(TERMINAL_MSG_S_FLG, ribbon, __func__); }
void MenuScene::DEL_TERMINAL_MESSAGE_W(Node* ribbon) { endNotice(TERMINAL_MSG_W_FLG, ribbon, __func__); }

void MenuScene::showReply(const std::string& message) {
    // The flag is held for 0.3 + 2 + 0.3 = 2.6 seconds, and another one-line notice in that time
    // is dropped.
    DSP_TERMINAL_MESSAGE_S(0, 2, kReplyHeight * VISIBLE_SIZE.height, message);
}

void MenuScene::showReply(const std::string& title, const std::string& message) {
    DSP_TERMINAL_MESSAGE_W(0.2f, 2.5f, kReplyHeight * VISIBLE_SIZE.height, title, message);
}

// Sets the flag in either case and returns true only if it was clear before, so testing and
// claiming are one step.
bool MenuScene::claimNotice(bool& isShown, const char* method) const {
    if (isShown) trace("%s::%s() すでに表示中 ==============", className(), method);
    return !std::exchange(isShown, true);
}

Node& MenuScene::launchRibbon(float waitSeconds, float staySeconds, float y, void (MenuScene::*remove)(Node*)) {
    const NoticeStyle style = noticeStyle();
    const float width = VISIBLE_SIZE.width;
    // The ribbon is 1.1 windows wide and centred at 2 windows, so its left edge starts at 1.45,
    // out of sight.
    auto& ribbon = add<Sprite>(
        {.tag = style.tag, .at = {2 * width, y}, .scale = 1.1f * width / kRibbonSize.width, .opacity = kRibbonOpacity},
        "MESSAGE_FRAME2.png");
    // `remove` must be the DEL method of the flag that the caller claimed; with the other one, the
    // claimed flag would stay set and block that kind of notice.
    ribbon.run(sequence(delay(waitSeconds), easeOut(3, moveTo(kSlideSeconds, {width / 2, y})), delay(staySeconds),
                        style.leave(moveTo(kSlideSeconds, {-width, y})),
                        call([this, remove, &ribbon] { (this->*remove)(&ribbon); })));
    return ribbon;
}

void MenuScene::endNotice(bool& isShown, Node* ribbon, const char* method) const {
    // Cleared even without a ribbon, so that a failed removal does not block later notices.
    isShown = false;
    ribbon ? ribbon->remove() : trace("%s::%s() 削除失敗==============", className(), method);
}

}  // namespace plovik
