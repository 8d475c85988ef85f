#pragma once

#include <gmock/gmock.h>

#include "support/play_fixture.h"
#include "title/plovik_top.h"

namespace plovik {

// The game at its title, worked by touches.
class TitleGame : public PlayGame {
public:
    using PlayGame::PlayGame;

    enum Menu { kCredits, kCollection, kStorePage, kSettings, kHelp, kData };
    // Where every window but the two questions has its close button, in the points of its panel.
    static constexpr Vec2 kClosePlace{320, 19};

    // Starts the game, waits until the title takes touches, and forgets what has been heard so far.
    void arrive() {
        start();
        wait(2.8);
        events();
    }

    Plovik_Top& title() const {
        if (auto* running = layer<Plovik_Top>()) return *running;
        throw std::runtime_error("the title is not running");
    }
    template <class T = Node>
    T& onTitle(std::initializer_list<int> path) const {
        if (T* found = title().find<T>(path)) return *found;
        throw std::runtime_error(format("node %d is not there", *std::prev(path.end())));
    }
    template <class T = Node>
    T& onPanel(int nodeTag) const {
        return onTitle<T>({title_tag::kPanel, nodeTag});
    }
    // What the panel's label says; nothing while it is hidden.
    std::string shown(int labelTag) const {
        const auto& label = onPanel<Label>(labelTag);
        return label.opacity() == kOpaque ? label.text() : "";
    }
    bool hasWindow() const { return title().child(title_tag::kPanel) || title().child(title_tag::kDim); }

    Vec2 menuPlace(Menu button) const { return onTitle({title_tag::kFirstMenuPlate + button}).position(); }
    Vec2 startPlace() const { return onTitle({title_tag::kStartPlate}).position(); }
    // A point of the panel, once that has arrived.
    Vec2 panelPlace(Vec2 point) const { return onTitle({title_tag::kPanel}).toWindow() * point; }

    // Each lets a window finish opening or closing.
    void choose(Menu button) { tapAndSettle(menuPlace(button)); }
    void pressStart() { tapAndSettle(startPlace()); }
    void pressOnPanel(int buttonTag) { tapAndSettle(onPanel(buttonTag).windowPosition()); }
    void pressBack() {
        back();
        wait(kSettleSeconds);
    }
    void tapAndSettle(Vec2 at) {
        tap(at);
        wait(kSettleSeconds);
    }

    void tapMode(int mode) { tap(onPanel(11 + mode)); }

private:
    static constexpr double kSettleSeconds = 0.7;
};

// Matches an event by a part of its name.
MATCHER_P2(IsEvent, kind, name, "") { return arg.kind == kind && arg.name.find(name) != std::string::npos; }

}  // namespace plovik
