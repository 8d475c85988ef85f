/*
 * Builds the play screen from the edges inwards: footer and top lamp, then the bottom area with
 * its handle, then the centre display and the reel window. Sizes and positions are worked out from
 * VISIBLE_SIZE and ASPECT_TYPE and left in fields of the scene, where later steps read them. The
 * order in MakeBannerBG is therefore part of the layout: the bottom area comes before the handle
 * and the centre display, and the centre display before the reel window.
 */
#include "engine/scene/node_grid.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kHandleBaseTag = 270901;
constexpr int kHandleTag = 271001;
constexpr int kHandleEffectTag = 271002;
constexpr int kPushButtonTag = 271004;
constexpr int kShutterTags[] = {271007, 271008};
constexpr int kMainLampTag = 8;  // above the segments, 1 to 7

// The sizes of the pictures.
constexpr Size kFooterSize{640, 116};
constexpr Size kTopLampSize{640, 140};
constexpr Size kBottomPanelSize{600, 304};
constexpr Size kHandleSize{300, 300};
constexpr float kPlateSide = 100;

// Width and height are scaled apart, so the picture fills the area exactly and may be stretched.
Scale fitting(Size picture, float width, float height) { return {width / picture.width, height / picture.height}; }

// Also sets the height of the top lamp and the space left for the bottom area. A window 640 wide
// gives 116, or 50 when the aspect is Square.
float footerHeight(const PlovikPlay& play) {
    const float width = play.VISIBLE_SIZE.width;
    return play.ASPECT_TYPE == Aspect::Square ? width * 25 / 320 : width * kFooterSize.height / kFooterSize.width;
}

void addFooter(PlovikPlay& play) {
    const float width = play.VISIBLE_SIZE.width;
    const float height = footerHeight(play);
    play.add<Sprite>({.tag = tag::kFooter, .at = {width / 2, height / 2}, .scale = fitting(kFooterSize, width, height)},
                     "FOOTER_PACHI9.png");
}

void addTopLamp(PlovikPlay& play) {
    const auto [width, top] = play.VISIBLE_SIZE;
    // Keeps the proportion of the two pictures: a footer of 116 gives a lamp of 140.
    const float height = footerHeight(play) * kTopLampSize.height / kFooterSize.height;
    Sprite& frame = play.add<Sprite>(
        {.tag = tag::kTopLamp, .at = {width / 2, top - height / 2}, .scale = fitting(kTopLampSize, width, height)},
        "NIJI_WIDE_LAMP_OFF.png");

    // The lights are children of the frame, so they take over its scale and are placed in the
    // pixels of its picture.
    const auto addLight = [&frame](int tag, std::string_view picture, int opacity) -> Sprite& {
        return frame.add<Sprite>({.tag = tag, .at = kTopLampSize.center(), .opacity = opacity}, picture);
    };
    play.NIJI_LAMP_ON_Sp = addLight(kMainLampTag, "NIJI_WIDE_LAMP_ON.png", PlovikPlay::NIJI_MAIN_OFF_OPA);
    // The number serves as tag and as picture number, and starts at 1 while the array starts at 0.
    for (int number = 1; Ref<Sprite> & segment : play.NIJI_SIX_LAMP_Sp) {
        segment = addLight(number, format("NIJI_SIX_LAMP_%d.png", number), PlovikPlay::NIJI_SIX_OFF_OPA);
        ++number;
    }
}

void layOutBottomArea(PlovikPlay& play) {
    const float footer = footerHeight(play);
    // What remains after a footer's height at both ends and 1.05 widths for the middle. A window
    // of 640 by 1136 with a footer of 116 leaves 1136 - 232 - 672 = 232.
    float height = play.VISIBLE_SIZE.height - 2 * footer - 1.05f * play.VISIBLE_SIZE.width;
    if (height < 0) {
        // Flat windows leave less than nothing; a small positive height keeps the scales derived
        // from it from turning negative.
        height = 30;
        trace("(DSP_BTM_AREA_VSZ マイナス発生)　DSP_BTM_AREA_VSZ=[%3.0f]　", height);
    }
    play.DSP_BTM_AREA_VSZ = height;
    // At 0.4 instead of half the height, the area reaches a tenth of its height down into the
    // footer. With 232 and a footer of 116 the centre is at 208.8 and the top at 324.8.
    play.DSP_BTM_AREA_CY = footer + 0.4f * height;
    play.DSP_BTM_AREA_TOP_Y = play.DSP_BTM_AREA_CY + height / 2;
}

const char* bottomPanelPicture(int mode) {
    switch (mode) {
        case kRedMode: return "600x304_DOTE_RED.png";
        case kBlueMode: return "600x304_DOTE_BLUE.png";
        default: return "600x304_DOTE_YELLOW.png";
    }
}

void addBottomPanel(PlovikPlay& play) {
    const Size area{play.VISIBLE_SIZE.width, play.DSP_BTM_AREA_VSZ};
    const Vec2 center{area.width / 2, play.DSP_BTM_AREA_CY};
    play.add<Sprite>(
        {.tag = tag::kBottomPanel, .at = center, .scale = fitting(kBottomPanelSize, area.width, area.height)},
        bottomPanelPicture(play.DIN_GAME_MODE));
    play.add<Sprite>(
        {.tag = tag::kBottomShadow, .at = center, .opacity = PlovikPlay::DARK_UI_OPA[0], .color = COL_BLACK}, area);
}

// The flatter the window, the smaller the bottom area, and the further the handle grows beyond it.
struct HandleFit {
    float growth;
    float lift;  // above the tray line, as a share of the handle area
};

HandleFit handleFit(Aspect aspect) {
    switch (aspect) {
        case Aspect::Square: return {1.6f, 0.2f};
        case Aspect::Medium: return {2.8f, 0};
        default: return {1.12f, 0.06f};
    }
}

// The plate is fully transparent and serves only for touch. `side` scales the square picture, and
// `hitSide` is handed over separately as the touch size.
void addPlate(PlovikPlay& play, int tag, Vec2 at, float side, float hitSide) {
    play.addTouchPlate({.tag = tag, .at = at, .scale = side / kPlateSide, .opacity = kTransparent, .color = COL_RED},
                       "100_black.png", {hitSide, hitSide});
}

void addPushButton(PlovikPlay& play) {
    const auto addPart = [&play](int tag, const char* picture, int opacity) -> Sprite& {
        // As children of the handle the parts keep its scale and place, so HANDLE_Sp must be set
        // before this runs.
        return play.HANDLE_Sp->add<Sprite>({.tag = tag, .at = kHandleSize.center(), .opacity = opacity}, picture);
    };
    play.POCHI_BTN_EFF1_Sp = addPart(kHandleEffectTag, "TOUMEI_300.png", kTransparent);
    play.POCHI_BTN_VINT_Sp = addPart(kPushButtonTag, "HANDLE_PUSH_BTN_OFF.png", kOpaque);
    // The two shutter pictures lie on the same spot, and at the start only the first can be seen.
    play.POCHI_BTN_COVER1_Sp = addPart(kShutterTags[0], "HANDLE_MANKO_00.png", kOpaque);
    play.POCHI_BTN_COVER2_Sp = addPart(kShutterTags[1], "HANDLE_MANKO_01.png", kTransparent);
}

void addHandle(PlovikPlay& play) {
    const float width = play.VISIBLE_SIZE.width;
    // A bottom area of 232 gives 290. With the default fit the wheel is then 290 * 1.12 = 324.8
    // wide, and its centre lies 0.06 * 290 = 17.4 higher than that of the bottom area.
    const float area = play.HANDLE_AREA_SZ = 1.25f * play.DSP_BTM_AREA_VSZ;
    const auto [growth, lift] = handleFit(play.ASPECT_TYPE);
    const Vec2 center{width / 2, play.DSP_BTM_AREA_CY + lift * area};
    play.HANDLE_POS_X = play.HANDLE_EFF_X = center.x;
    play.HANDLE_POS_Y = play.HANDLE_EFF_Y = center.y;
    play.HANDLE_EFF_SIZE = {area, area};

    const auto addWheel = [&, scale = area * growth / kHandleSize.width](int tag, int opacity) -> Sprite& {
        return play.add<Sprite>({.tag = tag, .at = center, .scale = scale, .opacity = opacity}, "HANDLE_NEW_BASE9.png");
    };
    play.HANDLE_Sp = addWheel(kHandleTag, kOpaque);
    // Same picture, place and scale as the handle, but invisible at first.
    play.HANDLE_BASE_Sp = addWheel(kHandleBaseTag, kTransparent);
    addPushButton(play);

    // The touch size follows the grown wheel, which is larger than the handle area.
    addPlate(play, tag::kHandlePlate, center, area, area * growth);
    addPlate(play, tag::kSkipPlate, {0.86f * width, center.y}, 0.7f * area, 0.7f * area);
}

void layOutCenterDisplay(PlovikPlay& play) {
    const auto [width, height] = play.VISIBLE_SIZE;
    const float topBarHeight = play.topBarHeight();
    // The centre of the top bar, which hangs directly below the banner area.
    const float topBarY = height - play.TOP_BNR_AREA_VSZ - topBarHeight / 2;
    const float bottom = play.DSP_BTM_AREA_TOP_Y;
    // Two heights for the main display: this one is measured down from the top bar, the next one
    // up from the bottom area. On windows of different height the distance between them changes.
    play.MAIN_VST_Y = topBarY - 0.47f * width;
    play.MAIN_VST_DOWN_Y = bottom + 0.46f * width;
    play.MID_PANEL_Y = bottom + width / 2 - 0.42f * topBarHeight;
    // Reaches from the centre line of the top bar to the top of the bottom area.
    play.MID_AREA_VSZ = topBarY - bottom;
    play.MID_AREA_CY = (topBarY + bottom) / 2;
}

void addReelWindow(PlovikPlay& play) {
    const float side = 0.96f * play.VISIBLE_SIZE.width;
    const Vec2 center{play.VISIBLE_SIZE.width / 2, play.MAIN_VST_Y};
    play.REEL_AREA_SIZE = {side, side};
    play.add<NodeGrid>({.tag = tag::kReelGrid})
        .add<Sprite>({.tag = tag::kReelWindow,
                      .at = center,
                      .rotation = kReelWindowDegrees,
                      .opacity = kTransparent,
                      .color = COL_BLACK},
                     play.REEL_AREA_SIZE);

    // The window is divided into three columns of equal width. A side of 614.4 gives cells of
    // 204.8.
    const float cell = play.GYOGUN_CELL_H = side / 3;
    play.REEL_COL_X = {center.x - cell, center.x, center.x + cell};
    // From top to bottom. The rows stand closer than the columns, 0.8 of a cell apart: 163.84 for
    // a cell of 204.8.
    play.REEL_ROW_Y = play.GYOGUN_ROW_Y = {center.y + 0.8f * cell, center.y, center.y - 0.8f * cell};
}

}  // namespace

void PlovikPlay::MakeBannerBG() {
    // Needed by layOutCenterDisplay, which takes this height off the top of the window. A width of
    // 640 gives 100, or 42.6 when the aspect is Square.
    TOP_BNR_AREA_VSZ = VISIBLE_SIZE.width * (ASPECT_TYPE == Aspect::Square ? 21.3f : 50) / 320;
    addFooter(*this);
    addTopLamp(*this);

    layOutBottomArea(*this);
    ChipMunk_MakeDollBox();
    addBottomPanel(*this);
    addHandle(*this);
    MakeHoryuLAMP();

    layOutCenterDisplay(*this);
    addReelWindow(*this);
    MakeInitReel_FELMO_BASE();
    makeSpriteBatchNode_PACHI_FELMO();
    MakeInitReel_FELMO(FELMO_KAKUHEN_CHU_STS);
    SETTING_REEL_STOP_YOIN();
    DANCE_ANIMATION_CONFIG();
}

}  // namespace plovik
