/*
 * Builds the window that shows the credits, links to the maker's page and product icons, and opens
 * web pages when they are touched. DSP_VINT_WINDOW lays everything out; credit rows and product
 * icons carry tags from which the handlers work out the row or slot. offerProducts fills the
 * product lists before it adds the icons, since these take their pictures from VINT_ICON_NAME and
 * their touches read VINT_ICON_URL.
 */
#include "app/services/net_launcher.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using Top = Plovik_Top;

constexpr int kBackdropTag = 1;
constexpr int kFirstRowButtonTag = 70050;
constexpr int kFirstRowLabelTag = 70060;

// A picture that leads to the maker's page, under an unseen button.
struct MakerLink {
    int pictureTag;
    int buttonTag;
    float x;  // a share of the panel
    const char* picture;
    Top::Handlers::Handler touchDown;
};

constexpr std::array<MakerLink, 2> kMakerLinks{{
    {2, 12, 0.35f, "VINT_PANEL_PRESEN_BTN.png", &Top::VINT_PRESEN_BTN_TOUCH_DOWN},
    {3, 13, 0.8f, "VINT_PANEL_REVIEW_BTN2.png", &Top::VINT_REVIEW_BTN_TOUCH_DOWN},
}};

Action fadeIn() { return fadeOnArrival(Top::kContentFadeSeconds); }

// The sprite fades in while the button at the same spot stays transparent, so the eye sees the one
// and the finger meets the other.
void addMakerLink(Top& title, Node& panel, const MakerLink& link) {
    const Vec2 at = kPanelSize.at(link.x, 0.78f);
    panel.add<Sprite>({.tag = link.pictureTag, .at = at, .opacity = kTransparent}, link.picture).run(fadeIn());
    connect(panel.add<Button>({.tag = link.buttonTag, .at = at, .opacity = kTransparent}, link.picture, Size{350, 120}),
            &title, {.touchDown = link.touchDown});
}

std::string creditText(const about::Credit& credit, int language) {
    return language == kJapanese ? format("%s「%s」", credit.japaneseRole, credit.japaneseName)
                                 : format("%s %s", credit.role, credit.name);
}

void addCreditRow(Top& title, Node& panel, int row) {
    constexpr float kAreaHeight = 0.32f * kPanelSize.height;
    constexpr Size kRowSize{320, 0.64f * kAreaHeight / Top::THANKS_ROW_NUM};
    // Rows take 0.64 of the area, and the other 0.36 is split into one gap more than there are
    // rows, so that gaps also lie above the first and below the last. Four rows would take 0.16 of
    // the height each, and the five gaps 0.072.
    constexpr float kGap = (kAreaHeight - Top::THANKS_ROW_NUM * kRowSize.height) / (Top::THANKS_ROW_NUM + 1);
    constexpr Size kPlatePicture{100, 100};

    // The distance from the top of the area down to the middle of this row; it is subtracted below
    // because y grows upwards.
    const float below = kGap + kRowSize.height / 2 + (kGap + kRowSize.height) * static_cast<float>(row);
    const Vec2 center = kPanelSize.at(0.45f, 0.47f) + Vec2{0, kAreaHeight / 2 - below};
    // Anchored at its left end, the text starts at the row's left edge whatever its length. The
    // font of twice the row height comes back to that height at scale 0.5.
    panel
        .add<Label>({.tag = kFirstRowLabelTag + row,
                     .at = center - Vec2{kRowSize.width / 2, 0},
                     .anchor = anchor::kLeft,
                     .scale = 0.5f,
                     .opacity = kTransparent,
                     .color = COL_YELLOW},
                    creditText(about::kCredits[row], title.setting_lang_type),
                    systemFont("Helvetica", 2 * kRowSize.height))
        .run(fadeIn());

    // The button's square picture is stretched to cover the whole row, so a touch beside the text
    // counts too.
    const Scale stretch{kRowSize.width / kPlatePicture.width, kRowSize.height / kPlatePicture.height};
    connect(
        panel.add<Button>({.tag = kFirstRowButtonTag + row, .at = center, .scale = stretch, .opacity = kTransparent},
                          "TOUMEI_100.png", kPlatePicture),
        &title, {.touchDown = &Top::PUSH_THANKS_LINK_PACHI});
}

void followLink(const Top& title, const char* link) {
    // If a touch arrives after the window was closed, the link is dropped and only logged.
    if (!title.POP_WIN_OPEN_FLG) return trace("Plovik_Top: the window has been closed already");
    NetLauncher::launchUrl(link);
}

void visitMaker(Top& title) {
    title.PlayBTNPushSound();
    title.GO_LOGOMARK_VINT();
}

}  // namespace

void Plovik_Top::DSP_VINT_WINDOW() {
    Sprite* panel = openWindow();
    if (!panel) return;

    addPanelPicture(*panel, kBackdropTag, "VINT_PANEL_BG.png", kTransparent).run(fadeIn());
    for (const MakerLink& link : kMakerLinks) addMakerLink(*this, *panel, link);
    addCloseButton(*panel, {&Top::VINT_CLOSE_BTN_TOUCH_UP, &Top::VINT_CLOSE_BTN_TOUCH_DOWN,
                            &Top::VINT_CLOSE_BTN_DRAG_OUT, &Top::VINT_CLOSE_BTN_DRAG_IN});
    offerProducts(*panel, kProductSlots, {.fadeSeconds = kContentFadeSeconds});
    for (int row = 0; row < THANKS_ROW_NUM; ++row) addCreditRow(*this, *panel, row);
}

void Plovik_Top::DEL_VINT_WINDOW() { closeWindow(); }

void Plovik_Top::offerProducts(Node& panel, int count, ProductRow row) {
    SET_VINT_ICON_NAME();
    addProductIcons(panel, std::span(VINT_ICON_NAME).first(count), row,
                    [this](Button& sender) { Callback_VINT_BTN(sender); });
}

void Plovik_Top::SET_VINT_ICON_NAME() {
    // The picks come first, since both lists are put into slots by them. The same picks serve
    // both, so an icon and its address keep the same slot.
    VINT_ICON_IDX = pickProducts();
    INIT_ALL_VINT_APP_PLAT_HOME();
    VINT_ICON_NAME = inSlots(VINT_APP_ICON, VINT_ICON_IDX);
    VINT_ICON_URL = inSlots(VINT_APP_URL, VINT_ICON_IDX);
}

void Plovik_Top::INIT_ALL_VINT_APP_PLAT_HOME() {
    VINT_APP_ICON = productColumn(&about::Product::icon);
    VINT_APP_URL = productColumn(&about::Product::homePage);
}

void Plovik_Top::Callback_VINT_BTN(Button& sender) {
    followLink(*this, VINT_ICON_URL[sender.tag() - kFirstProductTag]);
}

void Plovik_Top::PUSH_THANKS_LINK_PACHI(Button& sender) {
    const int row = sender.tag() - kFirstRowButtonTag;
    trace("Plovik_Top::PUSH_THANKS_LINK_PACHI row=[%d]", row);
    // A credit without a link of its own leads to the maker's page.
    const char* link = about::kCredits[row].link;
    NetLauncher::launchUrl(link ? link : about::kMakerPage);
}

void Plovik_Top::GO_LOGOMARK_VINT() { NetLauncher::launchUrl(about::kMakerPage); }

void Plovik_Top::VINT_PRESEN_BTN_TOUCH_DOWN(Button&) { visitMaker(*this); }
void Plovik_Top::VINT_REVIEW_BTN_TOUCH_DOWN(Button&) { visitMaker(*this); }

void Plovik_Top::VINT_CLOSE_BTN_TOUCH_UP(Button& sender) { closeByButton(sender, &Top::DEL_VINT_WINDOW); }
void Plovik_Top::VINT_CLOSE_BTN_TOUCH_DOWN(Button& sender) { pressWindowButton(sender); }
void Plovik_Top::VINT_CLOSE_BTN_DRAG_OUT(Button& sender) { releaseWindowButton(sender); }
void Plovik_Top::VINT_CLOSE_BTN_DRAG_IN(Button& sender) { releaseWindowButton(sender); }

}  // namespace plovik
