#pragma once

#include <functional>
#include <string>

#include "engine/scene/sprite.h"

namespace engine {

// A push button. It covers its preferred size times its scale, and takes touches there even at opacity 0.
class Button : public NineSliceSprite {
public:
    // A handler may remove its button.
    using Handler = std::function<void(Button&)>;

    Button(std::string_view picture, Size preferredSize);

    Handler onTouchDown;
    Handler onDragInside;
    Handler onDragOutside;
    Handler onTouchUpInside;

    // Whether the picture swells while it is pressed. Off at first.
    void setZoomOnTouch(bool isOn) { zoomsOnTouch_ = isOn; }

    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;

protected:
    void paint(Painter& painter, const Transform& toWindow) override;
    bool covers(Vec2 location) const;

private:
    void notify(const Handler& handler);

    bool zoomsOnTouch_ = false;
    bool isPressed_ = false;
};

// A named button of its picture's size, with one listener for all that happens to it.
class ButtonWidget : public Button {
public:
    // A touch that is let go outside the button is cancelled.
    enum class TouchEvent { Began, Moved, Ended, Cancelled };
    using Listener = std::function<void(ButtonWidget& sender, TouchEvent event)>;

    ButtonWidget(std::string_view picture, std::string name);

    const std::string& name() const { return name_; }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    void onTouchEnded(Vec2 location) override;

private:
    void report(TouchEvent event);

    std::string name_;
    Listener listener_;
};

}  // namespace engine
