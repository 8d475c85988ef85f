/*
 * Builds the top bar of the play screen and changes its look during play: lit or unlit pictures,
 * and shadows that darken or pulse. The Make methods add the sprites under fixed tags, and the
 * later methods find them again by those tags, so they have an effect only once the bar has been
 * built. MakeTopBtnAll_PACHI works out the bar's height and position, and MakeTopArea_BASE_BG
 * reads that height. Pulses share one action tag, by which BLINK_UI_STOP ends them.
 */
#include <vector>

#include "common/lookup.h"
#include "common/motion.h"
#include "common/stored_keys.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kMenuButton = 155090;
constexpr int kCameraButton = 155091;
constexpr int kShadowPulse = 1;  // action tag

constexpr float kPlatePictureHeight = 120;
constexpr float kButtonPictureSide = 140;
constexpr Color kWheat{245, 222, 179};

constexpr int kClear = PlovikPlay::DARK_UI_OPA[0];
constexpr int kShadowDeep = PlovikPlay::DARK_UI_OPA[1], kShadowLight = PlovikPlay::DARK_UI_OPA[2];
constexpr int kScrollShadeDeep = PlovikPlay::DARK_UI_OPA[3], kScrollShadeLight = PlovikPlay::DARK_UI_OPA[4];

struct LampPictures {
    const char* lit;
    const char* unlit;
};

constexpr LampPictures kMenuPictures{"METAL_PIKA_MENU.png", "METAL_NOT_PIKA_MENU.png"};
constexpr LampPictures kCameraPictures{"METAL_PIKA_CAMERA.png", "METAL_NOT_PIKA_CAMERA.png"};

// A mode other than red or blue gets the yellow plate, gold included.
LampPictures platePictures(int mode) {
    switch (mode) {
        case kRedMode: return {"TOP_BASE_RED_FELMO2.png", "TOP_BASE_RED_FELMO2_OFF.png"};
        case kBlueMode: return {"TOP_BASE_BLUE_FELMO.png", "TOP_BASE_BLUE_FELMO_OFF.png"};
        default: return {"TOP_BASE_YELLOW_FELMO.png", "TOP_BASE_YELLOW_FELMO_OFF.png"};
    }
}

// A button is two children at one spot: a picture to look at and a fully transparent plate that
// takes the touches. A side of 70 gives a scale of 0.5.
void addBarButton(PlovikPlay& scene, int buttonTag, int plateTag, const char* picture, Vec2 at, float side) {
    const float scale = side / kButtonPictureSide;
    scene.add<Sprite>({.tag = buttonTag, .at = at, .scale = scale}, picture);
    scene.addTouchPlate({.tag = plateTag, .at = at, .scale = scale, .opacity = kTransparent, .color = COL_RED},
                        "100_black.png", {side, side});
}

// The default argument is evaluated where the call stands, so the log names the calling method and
// not this helper.
Sprite* cameraButton(PlovikPlay& scene, const char* method = __builtin_FUNCTION()) {
    return findOrLog<Sprite>(scene, {kCameraButton}, "UI_BTN_1_SP", method);
}

// Both buttons or neither; the plate follows them if it is there.
void lightBar(PlovikPlay& scene, bool isLit, const char* method) {
    const auto pictureOf = [isLit](LampPictures pictures) { return isLit ? pictures.lit : pictures.unlit; };
    // Both buttons are looked up before either picture changes, so the pair cannot end up half
    // lit. The menu button is sought only if the camera button was found.
    Sprite* camera = cameraButton(scene, method);
    Sprite* menu = camera ? findOrLog<Sprite>(scene, {kMenuButton}, "UI_BTN_2_SP", method) : nullptr;
    if (!menu) return;
    camera->setPicture(pictureOf(kCameraPictures));
    menu->setPicture(pictureOf(kMenuPictures));
    if (auto* plate = findOrLog<Sprite>(scene, {tag::kTopBar}, "TOP_UI_BASE_SP", method)) {
        plate->setPicture(pictureOf(platePictures(scene.DIN_GAME_MODE)));
    }
}

// The shadows over the top bar and the bottom area always move together: none, and a line in the log, if one is
// missing.
std::vector<Node*> findShadows(PlovikPlay& scene, const char* method) {
    Node* top = findOrLog(scene, {tag::kTopBarShadow}, "TOP_UI_SHADOW_SP", method);
    Node* bottom = top ? findOrLog(scene, {tag::kBottomShadow}, "BTM_UI_SHADOW_SP", method) : nullptr;
    // The result holds both shadows or is empty, so callers can loop over it without a further
    // test.
    if (!bottom) return {};
    return {top, bottom};
}

void clearShadow(Node& shadow) {
    // The pulse has to stop first, or its next step would overwrite the opacity set below.
    shadow.stop(kShadowPulse);
    shadow.setOpacity(kClear);
}

}  // namespace

void PlovikPlay::MakeTopBtnAll_PACHI() {
    const float width = VISIBLE_SIZE.width;
    TOP_AREA_VSZ = topBarHeight();
    // Heights count from the bottom of the screen, and the banner lies above the bar. With a
    // height of 1000, a banner of 100 and a bar of 80, the centre is at 860 and the lower edge at
    // 820.
    TOP_AREA_CY = VISIBLE_SIZE.height - TOP_BNR_AREA_VSZ - TOP_AREA_VSZ / 2;
    TOP_AREA_BTM_Y = TOP_AREA_CY - TOP_AREA_VSZ / 2;

    const Vec2 center{width / 2, TOP_AREA_CY};
    add<Sprite>({.tag = tag::kTopBar, .at = center, .scale = TOP_AREA_VSZ / kPlatePictureHeight},
                platePictures(DIN_GAME_MODE).lit);
    // The shadow starts clear and stays unseen until DARK_UI_STANBY or BLINK_UI_START works on it.
    add<Sprite>({.tag = tag::kTopBarShadow, .at = center, .opacity = kClear, .color = COL_BLACK},
                Size{width, TOP_AREA_VSZ});

    // The factors make 0.996, so a button is almost as high as the bar. For a bar of 100 the side
    // is 99.6 and the inset about 33.9, less than half a side.
    const float side = TOP_AREA_VSZ * 0.83f * 1.2f;
    const float inset = 0.34f * side;
    CAMERA_BTN_POS = {width - inset, TOP_AREA_CY};
    addBarButton(*this, kMenuButton, tag::kMenuPlate, kMenuPictures.lit, {inset, TOP_AREA_CY}, side);
    addBarButton(*this, kCameraButton, tag::kSharePlate, kCameraPictures.lit, CAMERA_BTN_POS, side);
}

void PlovikPlay::MakeTopArea_BASE_BG() {
    // One block backs the banner and the bar together, so TOP_AREA_VSZ must be set by now.
    const Size block{VISIBLE_SIZE.width, TOP_BNR_AREA_VSZ + TOP_AREA_VSZ};
    add<Sprite>(
        {.tag = tag::kTopArea, .at = {block.width / 2, VISIBLE_SIZE.height - block.height / 2}, .color = COL_BLUE},
        block);
}

void PlovikPlay::MakeBack_Ground_MJ() { addCover(tag::kBackground, kWheat, kOpaque); }

void PlovikPlay::MAIN_UI_BTN_LAMP_ON() { lightBar(*this, true, __func__); }
void PlovikPlay::MAIN_UI_BTN_LAMP_OFF() { lightBar(*this, false, __func__); }

void PlovikPlay::ZUKAN_BTN_ENABLE_START() {
    if (Sprite* button = cameraButton(*this)) button->setOpacity(kOpaque);
    // The collection is opened and stored even if the button was not found above.
    ZUKAN_FUNC_OPEN_FLG = true;
    keys::kCollectionOpen.write(true);
    USER_DEFAULT.flush();
}

void PlovikPlay::OPEN_ZUKAN_FUNCTION_BTN() {
    // This picture lasts until the next lamp switch, on or off, which sets a camera picture again.
    if (Sprite* button = cameraButton(*this)) button->setPicture("METAL_PIKA_MAKIMONO.png");
}

// The bar's buttons are heard through their touch plates instead.
void PlovikPlay::GO_UI_BTN_2(Button&) {}

void PlovikPlay::DARK_UI_STANBY(float seconds) {
    for (Node* shadow : findShadows(*this, __func__)) shadow->run(fadeTo(seconds, kShadowDeep));
}

// All three pulse, or none.
void PlovikPlay::BLINK_UI_START(float stepSeconds) {
    const std::vector<Node*> shadows = findShadows(*this, __func__);
    Node* scrollShade = shadows.empty() ? nullptr : findOrLog(*this, {tag::kScrollShade}, "SC_COLOFUL", __func__);
    if (!scrollShade) return;
    for (Node* shadow : shadows) shadow->rerun(pulse(stepSeconds, kShadowLight, kShadowDeep), kShadowPulse);
    // The shade takes its deep end first, the shadows their light end, with the same step time.
    scrollShade->rerun(pulse(stepSeconds, kScrollShadeDeep, kScrollShadeLight), kShadowPulse);
}

void PlovikPlay::BLINK_UI_STOP() {
    const std::vector<Node*> shadows = findShadows(*this, __func__);
    if (shadows.empty()) return;
    // A missing scroll shade is passed over without a log line, and the shadows are still cleared.
    if (Node* scrollShade = child(tag::kScrollShade)) clearShadow(*scrollShade);
    for (Node* shadow : shadows) clearShadow(*shadow);
}

}  // namespace plovik
