#pragma once

#include "support/title_fixture.h"

namespace plovik {

// The buttons of the settings and of the help, which are the same in both scenes.
enum SettingsButton { kMusicLevel = 11, kEffectLevel, kVibration, kAutoHandle, kAutoPushButton, kAutoCapsule };
// The picture beside a settings button that shows its level or its switch.
constexpr int stateTagOf(SettingsButton button) { return button + 10; }
enum HelpNode { kHelpPage = 1, kHelpBack, kHelpNext, kHelpMail = 5, kHelpNewWork, kHelpCounter = 300 };

// The game with its in-play menu and its result screen worked by touches.
class MenuGame : public TitleGame {
public:
    using TitleGame::TitleGame;

    enum MenuButton { kSuspend = 2, kCashOut, kClose, kMusic, kMenuHelp = 111, kMenuSettings };
    enum ResultButton { kShare, kHeart, kHome };

    // Each lets the menu finish opening or closing.
    void openMenu() {
        back();
        wait(0.9);
    }
    void press(int buttonTag) {
        tap(onWindow(buttonTag));
        wait(0.4);
    }
    void cashOut() {
        openMenu();
        press(kCashOut);
    }
    void changeSetting(SettingsButton button) {
        openMenu();
        press(kMenuSettings);
        press(button);
    }
    void tapResult(ResultButton button) { tap(node(tag::kFirstResultButton + button)); }

    bool hasMenu() const { return play().child(tag::kMenuPanel) || play().child(tag::kMenuDim); }
    // A child of the running scene's panel.
    template <class T = Node>
    T& onWindow(int nodeTag) const {
        if (!layer<PlovikPlay>()) return onPanel<T>(nodeTag);
        if (T* found = node(tag::kMenuPanel).child<T>(nodeTag)) return *found;
        throw std::runtime_error(format("node %d is not on the menu", nodeTag));
    }
};

}  // namespace plovik
