/*
 * Runs the help pages inside the menu window: one picture and one counter that are refilled at
 * each turn, two arrows, and two links. addHelpPages() must come first, as it sets the page count
 * and creates the children that later calls look up by tag. An arrow press passes the scene's
 * takes() check, moves the page number round in a circle and has showHelpPage() bring the panel
 * into line with it. The links exist from the start but are visible and active only on the link
 * page, so their handlers check the page as well as the scene's consent.
 */
#include <array>
#include <span>

#include "common/buttons.h"
#include "common/menu_scene.h"
#include "common/window_frame.h"

namespace plovik {
namespace {

constexpr int kPageTag = 1;
constexpr int kMailTag = 5;
constexpr int kNewWorkTag = 6;
constexpr int kCounterTag = 300;

// Counted from 0, so this is the tenth page. A help of nine pages ends at 8 and never reaches it,
// which keeps both links hidden and inactive there.
constexpr int kLinkPage = 9;  // the last one that has a picture
constexpr float kTurnSeconds = 0.3f;
constexpr Size kLinkSize{360, 240};

std::string pagePicture(int page, int language) {
    // Pictures are numbered from 1: page 3 shows number 4, and page 9 number 10. A page out of
    // range falls back to the first picture.
    const int number = page >= 0 && page <= kLinkPage ? page + 1 : 1;
    return format("ZORBANTE_HELP_%d_%d.png", number, pictureLanguage(language));
}

Label& addCounter(Node& panel, std::string text) {
    return asPageNumber(panel.add<Label>({.tag = kCounterTag, .opacity = kTransparent}, std::move(text),
                                         systemFont("AppleGothic", 0.045f * kPanelSize.height)));
}

Button& addLink(Node& panel, int tag, float across, float scale, std::string_view picture) {
    return panel.add<Button>({.tag = tag, .at = kPanelSize.at(across, 0.24f), .scale = scale, .opacity = kTransparent},
                             picture, kLinkSize);
}

}  // namespace

void MenuScene::addHelpPages(Node& panel, int pageCount, const Action& reveal) {
    using S = MenuScene;
    // Turning a page divides by this count, so it has to be above zero before an arrow can be
    // pressed.
    HELP_PAGE_MAX = pageCount;
    DSP_PLAY_HELP_MODE = 0;

    connect(addArrowButton(panel, Arrow::Back, setting_lang_type), this,
            {&S::HELP_BACK_BTN_TOUCH_UP, &S::HELP_BACK_BTN_TOUCH_DOWN, &S::HELP_BACK_BTN_DRAG_OUT,
             &S::HELP_BACK_BTN_DRAG_IN})
        .run(reveal);
    connect(addArrowButton(panel, Arrow::Next, setting_lang_type), this,
            {&S::HELP_NEXT_BTN_TOUCH_UP, &S::HELP_NEXT_BTN_TOUCH_DOWN, &S::HELP_NEXT_BTN_DRAG_OUT,
             &S::HELP_NEXT_BTN_DRAG_IN})
        .run(reveal);
    addCounter(panel, pageNumberText(0, pageCount)).run(reveal);
    addPanelPicture(panel, kPageTag, pagePicture(0, setting_lang_type), kTransparent).run(reveal);

    // Unlike the controls above, the links do not run `reveal`: they stay transparent until
    // showHelpPage() reaches their page.
    connect(addLink(panel, kMailTag, 0.5f, 0.5f, "LETTER_HEART_GOKANSOU.png"), this,
            {&S::HELP_MAIL_BTN_TOUCH_UP, &S::HELP_MAIL_BTN_TOUCH_DOWN, &S::HELP_MAIL_BTN_DRAG_OUT,
             &S::HELP_MAIL_BTN_DRAG_IN});
    connect(addLink(panel, kNewWorkTag, 0.22f, 0.46f, "TOSVE_360x240.png"), this,
            {&S::HELP_SHINSAKU_BTN_TOUCH_UP, &S::HELP_SHINSAKU_BTN_TOUCH_DOWN, &S::HELP_SHINSAKU_BTN_DRAG_OUT,
             &S::HELP_SHINSAKU_BTN_DRAG_IN});
}

// ---- Pages

void MenuScene::showHelpPage(const char* method, HelpLinks links, Action reveal) {
    Node* panel = menuPanel();
    if (!panel) return;
    auto* page = panel->child<Sprite>(kPageTag);
    auto* counter = panel->child<Label>(kCounterTag);
    // Without its panel, picture or counter the display is left as it was, though the page number
    // may already have moved on.
    if (!page || !counter) return;

    constexpr std::array kLinkTags{kMailTag, kNewWorkTag};
    // The mail tag must stay first in the array, because MailOnly takes just the first entry. The
    // other link is then neither looked up nor changed.
    for (const int tag : std::span(kLinkTags).first(links == HelpLinks::MailOnly ? 1 : kLinkTags.size())) {
        Node* link = panel->child(tag);
        if (!link) {
            trace("%s::%s finds no link [%d] page=[%d]", className(), method, tag, DSP_PLAY_HELP_MODE);
            // A missing link is only logged; the page itself still turns.
            continue;
        }
        link->setOpacity(DSP_PLAY_HELP_MODE == kLinkPage ? kOpaque : kTransparent);
    }
    counter->setText(pageNumberText(DSP_PLAY_HELP_MODE, HELP_PAGE_MAX));
    page->setPicture(pagePicture(DSP_PLAY_HELP_MODE, setting_lang_type));
    // The same sprite serves all pages and is usually still opaque from the last one, so it is
    // hidden first to give `reveal` something to bring in.
    page->setOpacity(kTransparent);
    page->run(std::move(reveal));
}

void MenuScene::SET_HELP_EXPLAIN_IMAGE() {
    showHelpPage(__func__, HelpLinks::MailAndNewWork, fadeTo(kTurnSeconds, kOpaque));
}

void MenuScene::turnHelpPage(Button& sender, int pages) {
    if (!takes(Press::Help)) return;
    showReleased(sender);
    PlayBTNPushSound();
    // Adding the count keeps the sum from going negative, where % would give a negative page. With
    // ten pages, back from 0 gives (0 - 1 + 10) % 10 = 9, and next from 9 gives 20 % 10 = 0.
    DSP_PLAY_HELP_MODE = (DSP_PLAY_HELP_MODE + pages + HELP_PAGE_MAX) % HELP_PAGE_MAX;
    SET_HELP_EXPLAIN_IMAGE();
}

void MenuScene::showFeedback(Button& sender, void (*look)(Button&)) const {
    if (takes(Press::Feedback)) look(sender);
}

void MenuScene::HELP_BACK_BTN_TOUCH_UP(Button& sender) { turnHelpPage(sender, -1); }
void MenuScene::HELP_BACK_BTN_TOUCH_DOWN(Button& sender) { showFeedback(sender, showPressed); }
void MenuScene::HELP_BACK_BTN_DRAG_OUT(Button& sender) { showFeedback(sender, showReleased); }
void MenuScene::HELP_BACK_BTN_DRAG_IN(Button& sender) { showFeedback(sender, showReleased); }

void MenuScene::HELP_NEXT_BTN_TOUCH_UP(Button& sender) { turnHelpPage(sender, 1); }
void MenuScene::HELP_NEXT_BTN_TOUCH_DOWN(Button& sender) { showFeedback(sender, showPressed); }
void MenuScene::HELP_NEXT_BTN_DRAG_OUT(Button& sender) { showFeedback(sender, showReleased); }
void MenuScene::HELP_NEXT_BTN_DRAG_IN(Button& sender) { showFeedback(sender, showReleased); }

// ---- Links: invisible on every page but theirs, yet touched on all of them

bool MenuScene::offersLink(const char* handler) const {
    // The page is tested first, so on other pages the scene is not even asked. Both refusals leave
    // the same line in the log.
    if (DSP_PLAY_HELP_MODE == kLinkPage && takes(Press::Help)) return true;
    trace("%s::%s リターン-------------------------", className(), handler);
    return false;
}

// A link changes its look only if two checks pass: offersLink(), which wants the link page and
// consent to a help press, and then the scene's consent to feedback. Handlers pass their own
// __func__, since taken in here it would name this helper.
void MenuScene::showFeedback(Button& sender, void (*look)(Button&), Link link, const char* handler) const {
    const char* touchUp = link == Link::Mail ? "HELP_MAIL_BTN_TOUCH_UP" : "HELP_SHINSAKU_BTN_TOUCH_UP";
    if (offersLink(namesLinkFeedback() ? handler : touchUp)) showFeedback(sender, look);
}

void MenuScene::HELP_MAIL_BTN_TOUCH_UP(Button& sender) {
    if (!offersLink(__func__)) return;
    showReleased(sender);
    PlayBTNPushSound();
    PlayBTNPushSound();  // twice at once, for emphasis
    GO_APP_URL_JUMP();
}
void MenuScene::HELP_MAIL_BTN_TOUCH_DOWN(Button& sender) { showFeedback(sender, showPressed, Link::Mail, __func__); }
void MenuScene::HELP_MAIL_BTN_DRAG_OUT(Button& sender) { showFeedback(sender, showReleased, Link::Mail, __func__); }
void MenuScene::HELP_MAIL_BTN_DRAG_IN(Button& sender) { showFeedback(sender, showReleased, Link::Mail, __func__); }

void MenuScene::HELP_SHINSAKU_BTN_TOUCH_UP(Button& sender) {
    if (!offersLink(__func__)) return;
    showReleased(sender);
    PlayBTNPushSound();
    GO_APP_URL_JUMP_SHINSAKU();
}
void MenuScene::HELP_SHINSAKU_BTN_TOUCH_DOWN(Button& sender) {
    showFeedback(sender, showPressed, Link::NewWork, __func__);
}
void MenuScene::HELP_SHINSAKU_BTN_DRAG_OUT(Button& sender) {
    showFeedback(sender, showReleased, Link::NewWork, __func__);
}
void MenuScene::HELP_SHINSAKU_BTN_DRAG_IN(Button& sender) {
    showFeedback(sender, showReleased, Link::NewWork, __func__);
}

}  // namespace plovik
