/*
 * Presents the result of a finished game: the screen dims, the graph comes to the front at its big
 * size, a row of buttons rises, the title scroll opens and petals follow. DSP_GAME_RESULT starts
 * all of it at once, and delays inside the single actions put the parts in order. The heart and
 * home buttons share GEND_ALREADY_PUSH_FLG, which MakeGameEndBtn clears and an accepted press on
 * home sets, after which both refuse.
 */
#include "common/buttons.h"
#include "common/metal_buttons.h"
#include "common/title_scroll.h"
#include "common/window_frame.h"
#include "play/plovik_play.h"
#include "play/screen/graph.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kDimTag = 472000;
constexpr TitleScroll kTitle{472001, "PlovikPlay"};
constexpr int kPetalCarrierTag = 499999;
constexpr int kButtonOnBaseTag = 2;
constexpr int kRiseAction = 3;

constexpr int kDimOpacity = 180;
constexpr float kDimSeconds = 1.2f;
constexpr float kPetalWaitSeconds = 2;

struct RowButton {
    const char* emblem;
    ButtonHandlers<PlovikPlay> handlers;
};

using P = PlovikPlay;
constexpr std::array<RowButton, 3> kRow{{
    {"TWIT", {&P::CAMERA_BTN_TOUCH_UP, &P::CAMERA_BTN_TOUCHI_DOWN, &P::CAMERA_BTN_DRAG_OUT, &P::CAMERA_BTN_DRAG_IN}},
    {"HEART", {&P::HEART_BTN_TOUCH_UP, &P::HEART_BTN_TOUCHI_DOWN, &P::HEART_BTN_DRAG_OUT, &P::HEART_BTN_DRAG_IN}},
    {"EXIT", {&P::HOME_BTN_TOUCH_UP, &P::HOME_BTN_TOUCHI_DOWN, &P::HOME_BTN_DRAG_OUT, &P::HOME_BTN_DRAG_IN}},
}};

// The buttons wait below the window until it has dimmed, then rise to stand under the graph.
void addButtonRow(PlovikPlay& play) {
    const auto [width, height] = play.VISIBLE_SIZE;
    const metal::Row row{width, std::ssize(kRow), 0.8f, 0.7f};
    // As wide as the screen, the graph keeps the proportions of its picture; half its height under
    // MID_PANEL_Y is taken as its lower edge.
    const float graphBottom = play.MID_PANEL_Y - width * kGraphSize.height / kGraphSize.width / 2;
    // On a square screen the row moves closer to the graph, 0.4 of a side under that edge instead
    // of 0.8.
    const float y = graphBottom - (play.ASPECT_TYPE == Aspect::Square ? 0.4f : 0.8f) * row.side();

    for (int index = 0; index < row.count; ++index) {
        const auto& [emblem, handlers] = kRow[index];
        const float x = row.x(index);
        auto& base =
            play.add<Sprite>({.tag = tag::kFirstResultButton + index, .at = {x, -height / 2}, .scale = row.scale()},
                             metal::darkPicture(emblem));
        // The button is a child of its base, so it takes on the base's scale and rises with it;
        // only the base needs an action.
        connect(base.add<Button>({.tag = kButtonOnBaseTag, .at = metal::kPictureSize.center()},
                                 metal::litPicture(emblem), metal::kPictureSize),
                &play, handlers);
        // The wait equals the time of the dimming, so the row sets off at 1.2 seconds and arrives
        // at 1.5.
        base.run(sequence(delay(kDimSeconds), backOut(moveTo(0.3f, {x, y}))), kRiseAction);
    }
}

}  // namespace

void PlovikPlay::DSP_GAME_RESULT() {
    trace("PlovikPlay::DSP_GAME_RESULT-------------------------");
    addCover(kDimTag, kDimColor, kTransparent)
        .run(sequence(fadeTo(kDimSeconds, kDimOpacity), call(this, &PlovikPlay::CF_MakeGameEndBtn)));

    // Drawn after the end of the game, the graph carries the summary.
    if (GRAPH_BIG_STATUS_FLG) {
        DRAW_SLUMP_GRAPH();
    } else {
        CHANGE_BIG_GRAPH();
    }
    Node* graph = child(tag::kGraph);
    trace("PlovikPlay::DSP_GAME_RESULT() SC_SLP_GRAPH_SP %s>>>>>>>>>>>", graph ? "最前面へ" : "NULL エラー");
    // Has to follow CHANGE_BIG_GRAPH, which sets the lower kBigZ and would undo this.
    if (graph) CHANGE_GRAPH_Z_ORDER_BIG_END(graph);

    MakeGameEndBtn();
}

// Called when the dimming is over, but it only logs: the buttons exist by then and have waited
// through their own delay.
void PlovikPlay::CF_MakeGameEndBtn() { trace("PlovikPlay::CF_MakeGameEndBtn-------------------------"); }

void PlovikPlay::MakeGameEndBtn() {
    trace("PlovikPlay::MakeGameEndBtn() START-------------------------");
    GEND_ALREADY_PUSH_FLG = false;
    addButtonRow(*this);
    // Stores the resting place of the scroll that the animation on the next line reads.
    Make_FELMO_Title();
    START_FELMO_TitleAnimation();
    after(kPetalWaitSeconds, &PlovikPlay::MAKE_END_SAKURA_GUBUKI);
}

void PlovikPlay::MAKE_END_SAKURA_GUBUKI() {
    trace("PlovikPlay::MAKE_END_SAKURA_GUBUKI-------------------------");
    constexpr Size kCarrierSize{640, 640};
    // On a screen 640 wide the side is 768 and the scale 768 / 640 = 1.2. The carrier itself is
    // transparent and only lends the petals its place and scale, which is why their centre is
    // given in the carrier's own 640 by 640 units.
    const float side = 1.2f * VISIBLE_SIZE.width;
    auto& carrier = add<Sprite>({.tag = kPetalCarrierTag,
                                 .at = {VISIBLE_SIZE.width / 2, TOP_AREA_BTM_Y - 0.3f * side},
                                 .scale = side / kCarrierSize.width,
                                 .opacity = kTransparent},
                                "BBAK0_TOUMEI_640.png");
    Effect_SAKURA_FUBUKI_ENDING(kCarrierSize.center(), 1, carrier);
}

// ---- The title scroll

void PlovikPlay::Make_FELMO_Title() {
    const float width = (ASPECT_TYPE == Aspect::Square ? 0.7f : 1) * VISIBLE_SIZE.width;
    // The resting place and the scroll have to be worked out from the same width, which is 0.7 of
    // the screen's on a square one.
    const Vec2 rest = TitleScroll::restingPlace(VISIBLE_SIZE, width);
    TTL_MAKI_TARGET_X = rest.x;
    TTL_MAKI_TARGET_Y = rest.y;
    kTitle.build(*this, width);
}

void PlovikPlay::START_FELMO_TitleAnimation() {
    kTitle.open(*this, {TTL_MAKI_TARGET_X, TTL_MAKI_TARGET_Y}, [this](int frame) { PARAPARA_TTL_MAKI(frame); });
}

void PlovikPlay::PARAPARA_TTL_MAKI(int frame) { kTitle.showFrame(*this, frame); }

// ---- The buttons

bool PlovikPlay::takesResultPress(const char* handler) const {
    if (GEND_ALREADY_PUSH_FLG)
        trace("PlovikPlay::%s GEND_ALREADY_PUSH_FLG==1 RETURN -------------------------", handler);
    return !GEND_ALREADY_PUSH_FLG;
}

void PlovikPlay::pressResultButton(Button& sender, bool showsFeedback) const {
    // takesResultPress stands first in the condition, so a refused press is logged even for a
    // button that shows no feedback.
    if (takesResultPress("TOUCHI_DOWN_CAMERABTN") && showsFeedback) showPressed(sender);
}

bool PlovikPlay::releaseResultButton(Button& sender, const char* handler) const {
    // The touch-up handlers go on only if this returns true; the drag handlers ignore the result
    // and use just the change of look.
    if (!takesResultPress(handler)) return false;
    showReleased(sender);
    return true;
}

void PlovikPlay::HEART_BTN_TOUCH_UP(Button& sender) {
    if (!releaseResultButton(sender, __func__)) return;
    PlayBTNPushSound();
    // GEND_ALREADY_PUSH_FLG is left alone here, so the row goes on answering after the jump.
    GO_APP_URL_JUMP();
}
void PlovikPlay::HEART_BTN_TOUCHI_DOWN(Button& sender) { pressResultButton(sender); }
void PlovikPlay::HEART_BTN_DRAG_OUT(Button& sender) { releaseResultButton(sender, __func__); }
void PlovikPlay::HEART_BTN_DRAG_IN(Button& sender) { releaseResultButton(sender, __func__); }

void PlovikPlay::HOME_BTN_TOUCH_UP(Button& sender) {
    if (!releaseResultButton(sender, __func__)) return;
    if (POP_WIN_OPEN_FLG) return trace("PlovikPlay::HOME_BTN_TOUCH_UP すでにウィンドウが開いているのでリターン-------");
    // Set only after the check for an open window: a press refused there must not block the row,
    // since among these methods only MakeGameEndBtn clears the flag. Set before the pop, it keeps
    // a second tap from popping again.
    GEND_ALREADY_PUSH_FLG = true;
    PlayBTNPushSound();
    POPSCENE_MJ();
}
// Home refuses while a share is pending, so it does not look pressed.
void PlovikPlay::HOME_BTN_TOUCHI_DOWN(Button& sender) { pressResultButton(sender, !POP_WIN_OPEN_FLG); }
void PlovikPlay::HOME_BTN_DRAG_OUT(Button& sender) { releaseResultButton(sender, __func__); }
void PlovikPlay::HOME_BTN_DRAG_IN(Button& sender) { releaseResultButton(sender, __func__); }

void PlovikPlay::DISP_NEW_REVIEW() {
    trace("Plovik_Top::DISP_NEW_REVIEW --");
    GO_APP_URL_JUMP();
}

}  // namespace plovik
