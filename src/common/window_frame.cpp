/*
 * Gives pop-up windows their common look and motion: a dim cover and a panel, both children of the
 * scene and found again by tag, and helpers that place pictures, buttons and page numbers in panel
 * units. show() or open() adds the two nodes. To close, fadeDim() and slideOut() run
 * independently, and the callbacks handed to them have to remove the nodes. If a node is missing,
 * its callback is not called.
 */
#include "common/window_frame.h"

#include <algorithm>
#include <array>

#include "common/motion.h"

namespace plovik {
namespace {

constexpr int kBorderTag = 0;
// Shared by every answer button, so this tag does not tell No from Yes.
constexpr int kAnswerTag = 30;

// The centre goes half a window height below the lower edge, which hides a panel that fits the
// window.
Vec2 belowWindow(const GameScene& scene) { return scene.VISIBLE_SIZE.at(0.5f, -0.5f); }

}  // namespace

// The smaller ratio wins: a window of 768 x 1024 gives min(1.2, 1.33) = 1.2.
float panelScale(Size window) { return std::min(window.width / kPanelSize.width, window.height / kPanelSize.height); }

Sprite& WindowFrame::show(GameScene& scene) const {
    scene.addCover(dimTag, kDimColor, dimOpacity);
    return scene.add<Sprite>(
        {.tag = panelTag, .at = scene.VISIBLE_SIZE.center(), .scale = panelScale(scene.VISIBLE_SIZE)},
        "START_PANEL_NO_PIC.png");
}

Sprite& WindowFrame::open(GameScene& scene, int borderOpacity) const {
    Sprite& opened = show(scene);
    addPanelPicture(opened, kBorderTag, "START_PANEL_FRAME.png", borderOpacity);
    // show() leaves the panel in the middle, so it has to be moved out before the slide starts.
    opened.setPosition(belowWindow(scene));
    opened.run(backOut(moveTo(kWindowOpenSeconds, scene.VISIBLE_SIZE.center())));
    return opened;
}

void WindowFrame::fadeDim(GameScene& scene, Callback faded) const {
    if (Node* dim = scene.child(dimTag)) {
        dim->run(sequence(fadeTo(kWindowCloseSeconds, kTransparent), call(std::move(faded))));
    }
}

void WindowFrame::slideOut(GameScene& scene, Callback gone) const {
    slideOutTo(scene, belowWindow(scene), std::move(gone));
}

void WindowFrame::slideOutTo(GameScene& scene, Vec2 target, Callback gone) const {
    if (Node* leaving = panel(scene)) {
        leaving->run(sequence(backIn(moveTo(kWindowCloseSeconds, target)), call(std::move(gone))));
    }
}

Sprite& addPanelPicture(Node& panel, int tag, std::string_view picture, int opacity) {
    return panel.add<Sprite>({.tag = tag, .at = kPanelSize.center(), .opacity = opacity}, picture);
}

Button& addCloseButton(Node& panel, int tag, int language) {
    return panel.add<Button>({.tag = tag, .at = kPanelSize.at(0.5f, 0.025f), .opacity = kTransparent},
                             localPicture("SANKAKU_CLOSE_%02d.png", language), Size{140, 124});
}

Button& addArrowButton(Node& panel, Arrow arrow, int language) {
    const bool isBack = arrow == Arrow::Back;
    return panel.add<Button>(
        {.tag = static_cast<int>(arrow), .at = kPanelSize.at(isBack ? 0.225f : 0.775f, 0.1f), .opacity = kTransparent},
        localPicture(isBack ? "SANKAKU_RR_%d.png" : "SANKAKU_FF_%d.png", language), Size{230, 124});
}

Button& addAnswerButton(Node& panel, Answer answer, float up, std::string_view picture) {
    constexpr float kScale = 0.96f;
    // Indexed by the value of Answer, so the order here has to follow No, Only, Yes.
    constexpr std::array kAcross{0.28f, 0.5f, 0.72f};
    const Vec2 at = kPanelSize.at(kAcross[static_cast<int>(answer)], up);
    return panel.add<Button>({.tag = kAnswerTag, .at = at, .scale = kScale}, picture, Size{285 * kScale, 105 * kScale});
}

std::string pageNumberText(int page, int pageCount) { return format("[%d/%d]", page + 1, pageCount); }

Label& asPageNumber(Label& label) {
    label.setPosition(kPanelSize.at(0.5f, 0.12f));
    label.setColor(COL_BLACK);
    label.setShadow(withOpacity(COL_BLACK, 180), {2, -2}, 2);
    return label;
}

// The wait counts from the moment the action starts, so run it together with open().
Action fadeOnArrival(float seconds, int opacity) { return fadeAfter(kWindowOpenSeconds, seconds, opacity); }

}  // namespace plovik
