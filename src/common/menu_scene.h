#pragma once

#include "common/game_scene.h"
#include "common/stored.h"

namespace plovik {

// What the title and the play scene share: notices, and a window that can hold the settings rows or the help pages.
class MenuScene : public GameScene {
public:
    static constexpr float kContentFadeSeconds = 0.4f;

    // ---- notices.cpp: ribbons of one line (S) and of two (W), which enter from the right, rest and leave to the left.
    // While one shows, another of its kind is dropped.
    bool TERMINAL_MSG_S_FLG = false, TERMINAL_MSG_W_FLG = false;

    void DSP_TERMINAL_MESSAGE_S(float waitSeconds, float staySeconds, float y, const std::string& message);
    void DSP_TERMINAL_MESSAGE_W(float waitSeconds, float staySeconds, float y, const std::string& title,
                                const std::string& message);
    void DEL_TERMINAL_MESSAGE_S(Node* ribbon);
    void DEL_TERMINAL_MESSAGE_W(Node* ribbon);
    // A notice that answers something the player has just done.
    void showReply(const std::string& message);
    void showReply(const std::string& title, const std::string& message);

    // ---- settings_rows.cpp: each press changes a setting, its picture and the store
    // PACHI_TAMA is the capsule's switch, KIBA_SW the handle's and SHURI_SW the push button's.
    void SETTING_BGM_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_SE_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_VIB_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_PACHI_TAMA_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_KIBA_SW_BTN_TOUCH_DOWN(Button& sender);
    void SETTING_SHURI_SW_BTN_TOUCH_DOWN(Button& sender);
    void CHANGE_BGM_IMG_FLG(), CHANGE_SE_IMG_FLG(), CHANGE_VIB_IMG_FLG();
    virtual void CHANGE_PACHI_TAMA_IMG_FLG();
    virtual void CHANGE_KIBA_SW_IMG_FLG();
    virtual void CHANGE_SHURI_SW_IMG_FLG();

    // ---- help_pages.cpp
    int DSP_PLAY_HELP_MODE = 0;  // the page shown, from 0
    int HELP_PAGE_MAX = 0;       // the number of pages

    void SET_HELP_EXPLAIN_IMAGE();
    void HELP_BACK_BTN_TOUCH_UP(Button& sender);
    void HELP_BACK_BTN_TOUCH_DOWN(Button& sender);
    void HELP_BACK_BTN_DRAG_OUT(Button& sender);
    void HELP_BACK_BTN_DRAG_IN(Button& sender);
    void HELP_NEXT_BTN_TOUCH_UP(Button& sender);
    void HELP_NEXT_BTN_TOUCH_DOWN(Button& sender);
    void HELP_NEXT_BTN_DRAG_OUT(Button& sender);
    void HELP_NEXT_BTN_DRAG_IN(Button& sender);
    void HELP_MAIL_BTN_TOUCH_UP(Button& sender);
    void HELP_MAIL_BTN_TOUCH_DOWN(Button& sender);
    void HELP_MAIL_BTN_DRAG_OUT(Button& sender);
    void HELP_MAIL_BTN_DRAG_IN(Button& sender);
    void HELP_SHINSAKU_BTN_TOUCH_UP(Button& sender);
    void HELP_SHINSAKU_BTN_TOUCH_DOWN(Button& sender);
    void HELP_SHINSAKU_BTN_DRAG_OUT(Button& sender);
    void HELP_SHINSAKU_BTN_DRAG_IN(Button& sender);

    // Only the Japanese help has the tenth page, with its two links.
    static constexpr int helpPagesIn(int language) { return language == kJapanese ? 10 : 9; }

protected:
    static constexpr int kAutoHandleStateTag = 24;

    // ---- Where the two scenes differ
    enum class Press { Setting, Help, Feedback };
    struct NoticeStyle {
        int tag;
        Action (*leave)(Action move);
    };

    virtual Node* menuPanel() const = 0;  // null while the window is closed
    virtual bool takes(Press press) const = 0;
    // Whether a link's press feedback, refused off its page, logs its own name rather than that of the link's touch-up.
    virtual bool namesLinkFeedback() const = 0;
    virtual NoticeStyle noticeStyle() const = 0;

    // With `fadesIn` the rows appear by themselves; without, the window is to unveil them.
    void addSettingsRows(Node& panel, bool fadesIn);
    // Turns a switch over and stores it; false, with nothing changed, if its picture is not on the panel.
    bool toggleSwitch(bool& isOn, const Stored<bool>& key, int stateTag);
    // Says which was missing when a switch could not be turned: the panel, or the switch's picture on it.
    void reportMissingSwitch(const char* method, const char* stateName) const;
    // Adds the first page and its controls, which come in by `reveal`.
    void addHelpPages(Node& panel, int pageCount, const Action& reveal);
    // Shows page DSP_PLAY_HELP_MODE, which comes in by `reveal`, with the links of the last page among `links`.
    enum class HelpLinks { MailAndNewWork, MailOnly };
    void showHelpPage(const char* method, HelpLinks links, Action reveal);

private:
    enum class Link { Mail, NewWork };

    bool claimNotice(bool& isShown, const char* method) const;
    Node& launchRibbon(float waitSeconds, float staySeconds, float y, void (MenuScene::*remove)(Node*));
    void endNotice(bool& isShown, Node* ribbon, const char* method) const;
    void pressSetting(void (MenuScene::*change)(), const char* handler = __builtin_FUNCTION());
    bool stepLevel(int& level, int stateTag);
    void turnHelpPage(Button& sender, int pages);
    void showFeedback(Button& sender, void (*look)(Button&)) const;
    void showFeedback(Button& sender, void (*look)(Button&), Link link, const char* handler) const;
    bool offersLink(const char* handler) const;
};

}  // namespace plovik
