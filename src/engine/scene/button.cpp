/*
 * Turns touches into handler calls, testing each location against the button's own rectangle. A
 * press is taken only if it begins inside; later moves switch the pressed state off and on as the
 * touch leaves and returns. The widget routes these handlers, and the end of a touch, to its one
 * listener.
 */
#include "engine/scene/button.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;

}  // namespace

Button::Button(std::string_view picture, Size preferredSize) : NineSliceSprite(picture, preferredSize) {
    setTakesTouches(true);
}

// The location is in window coordinates and is brought into the button's own. The zoom of a
// pressed button exists only in paint(), so it does not widen this area.
bool Button::covers(Vec2 location) const { return Rect{{}, size()}.contains(toWindow().inverse() * location); }

bool Button::onTouchBegan(Vec2 location) {
    if (!covers(location)) return false;
    isPressed_ = true;
    notify(onTouchDown);
    return true;
}

void Button::onTouchMoved(Vec2 location) {
    isPressed_ = covers(location);
    notify(isPressed_ ? onDragInside : onDragOutside);
}

void Button::onTouchEnded(Vec2 location) {
    isPressed_ = false;
    if (covers(location)) notify(onTouchUpInside);
}

// Calls a copy, since a handler may replace itself.
void Button::notify(const Handler& handler) {
    if (handler) std::invoke(Handler(handler), *this);
}

void Button::paint(Painter& painter, const Transform& toWindow) {
    const float zoom = zoomsOnTouch_ && isPressed_ ? kPressedZoom : 1;
    const Vec2 center = size().center();
    NineSliceSprite::paint(painter, toWindow * Transform::placing(center, zoom, 0, center));
}

ButtonWidget::ButtonWidget(std::string_view picture, std::string name) : Button(picture, {}), name_(std::move(name)) {
    // When the picture is not found, the size stays empty.
    if (texture()) setSize(texture()->size());
    onTouchDown = [this](Button&) { report(TouchEvent::Began); };
    onDragInside = onDragOutside = [this](Button&) { report(TouchEvent::Moved); };
}

void ButtonWidget::onTouchEnded(Vec2 location) {
    // The base goes first, so onTouchUpInside is called before the listener hears of the end.
    Button::onTouchEnded(location);
    report(covers(location) ? TouchEvent::Ended : TouchEvent::Cancelled);
}

void ButtonWidget::report(TouchEvent event) {
    if (const Listener listener = listener_) listener(*this, event);
}

}  // namespace engine
