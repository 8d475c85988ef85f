/*
 * Sends touches through the director to buttons on a drawing stage and compares the events that
 * come back, in order. `addButton` makes a button whose handlers write its name and the event into
 * `heard`, and `stroke` plays one whole touch along a path. Some tests replace a handler after
 * that, so its event is no longer written down.
 */
#include "engine/scene/button.h"

#include <gmock/gmock.h>

#include "drawing_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Buttons : public testing::Test, protected DrawingStage {
protected:
    Buttons() : DrawingStage({200, 200}) { writePicture("button.png", 30, 30, Pixel{}); }

    Button& addButton(const Placement& placement, const std::string& name) {
        auto& button = layer->add<Button>(placement, "button.png", Size{100, 100});
        // The inner lambda copies the name and the event, because the handlers outlive this call;
        // only the fixture is reached by pointer.
        const auto note = [&](const char* event) { return [=, this](Button&) { heard.push_back(name + event); }; };
        button.onTouchDown = note(" down");
        button.onDragInside = note(" inside");
        button.onDragOutside = note(" outside");
        button.onTouchUpInside = note(" up");
        return button;
    }
    // Presses at the first point, drags through the others and lets go at the last.
    static void stroke(const std::vector<Vec2>& path) {
        // The path needs at least one point; with just one, the touch begins and ends there
        // without moving.
        director().touch(TouchPhase::Began, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) director().touch(TouchPhase::Moved, path[i]);
        director().touch(TouchPhase::Ended, path.back());
    }

    std::vector<std::string> heard;
};

TEST_F(Buttons, ActOnlyWhenLetGoInside) {
    addButton({.at = {100, 100}}, "a");
    stroke({{100, 100}, {10, 10}, {110, 100}});
    stroke({{100, 100}, {10, 10}});
    stroke({{10, 10}, {100, 100}});
    EXPECT_THAT(heard, ElementsAre("a down", "a outside", "a inside", "a up", "a down", "a outside"));
}

TEST_F(Buttons, TheTopmostTakesTheTouchWithinItsScaledSizeEvenWhenInvisible) {
    addButton({.z = 2, .at = {100, 100}, .scale = 0.5f, .opacity = 0}, "top");
    addButton({.z = 1, .at = {100, 100}}, "below");
    // At half scale the top button reaches 25 from its middle, to x = 125, so 124 hits it and 126
    // falls through to the one below.
    stroke({{124, 100}});
    stroke({{126, 100}});
    EXPECT_THAT(heard, ElementsAre("top down", "top up", "below down", "below up"));
}

TEST_F(Buttons, AHandlerMayRemoveItsButton) {
    // The button is gone once the touch begins, so the move and the end that follow must find
    // nobody to tell.
    addButton({.at = {100, 100}}, "a").onTouchDown = [](Button& button) { button.remove(); };
    stroke({{100, 100}, {101, 100}});
    addButton({.at = {100, 100}}, "b").onTouchUpInside = [](Button& button) { button.remove(); };
    stroke({{100, 100}});
    EXPECT_THAT(heard, ElementsAre("b down"));
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(Buttons, AWidgetReportsEveryPhaseOfATouch) {
    using enum ButtonWidget::TouchEvent;
    std::vector<ButtonWidget::TouchEvent> events;
    layer->add<ButtonWidget>({.at = {100, 100}}, "button.png", "name").setListener([&](ButtonWidget&, auto event) {
        events.push_back(event);
    });
    stroke({{110, 100}});
    // The picture is 30 wide and ends at x = 115. Letting go at 120 is therefore a cancel, though
    // the move to there is still reported.
    stroke({{110, 100}, {120, 100}});
    EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

}  // namespace
}  // namespace engine
