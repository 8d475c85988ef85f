/*
 * Builds a panel from nested nodes: a transparent black root of the design size, and on it a
 * half-black sheet, a trigger picture and a button, stacked by z. createView() hangs the root on
 * the parent and returns it, and the button reports its touches to this object.
 */
#include "dormant/list_view.h"

#include <functional>

namespace plovik {
namespace {

constexpr Size kDesignSize{576, 1024};
constexpr float kMiddle = kDesignSize.width / 2;
constexpr float kSheetBottom = 208;  // the trigger hangs from this edge
constexpr float kButtonY = 360.5f;
constexpr float kPictureScale = 0.5f;
constexpr int kSheetOpacity = 128;

// The placement is a copy, so the colour can be set here without touching the caller's.
Node& addBlackLayer(Node& parent, Placement placement) {
    placement.color = Color{0, 0, 0};
    Node& layer = parent.add<ColorLayer>(placement);
    layer.setSize(kDesignSize);
    return layer;
}

}  // namespace

bool ListView::init() {
    if (!Layer::init()) return false;
    trace("trueだよ");
    return true;
}

Node& ListView::createView(Node& parent) {
    // Anchored at the middle of its lower edge: at x = 288 the 576 wide root starts at 0.
    Node& root = addBlackLayer(parent, {.at = {kMiddle, 0}, .anchor = Vec2{0.5f, 0}, .opacity = kTransparent});
    addBlackLayer(root, {.z = 1, .at = {0, kSheetBottom}, .opacity = kSheetOpacity});
    root.add<Sprite>({.z = 2, .at = {kMiddle, kSheetBottom}, .anchor = Vec2{0.5f, 1}, .scale = kPictureScale},
                     "Image_Swipe_Trigger.png");
    root.add<ButtonWidget>({.z = 3, .at = {kMiddle, kButtonY}, .scale = kPictureScale}, "Btn_Swipe_Open.png",
                           "BTN_TEST")
        .setListener(std::bind_front(&ListView::Event_Swipe_Trigger, this));
    return root;
}

}  // namespace plovik
