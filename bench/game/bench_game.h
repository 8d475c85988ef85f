#pragma once

#include "support/menu_fixture.h"

namespace plovik::bench {

// The game with everything won, and with the three automatic switches on.
class BenchGame : public MenuGame {
public:
    static constexpr int kCharacters = 500, kSongs = 23;
    enum CollectionButton { kPrevious = 300, kShareCard, kTurnByItself, kCardsOrMusic, kNext, kExit };

    explicit BenchGame(replay::Options options) : MenuGame(std::move(options)) {
        switchOnAutomaticPlay();
        arrive();
    }

    // The play scene deals the cards' backs when it is first entered.
    void winEverything() {
        enter(kBlueMode);
        require(leave());
        for (int character = 0; character < kCharacters; ++character) keys::kCollected(character).write(true);
        for (int song = 0; song < kSongs; ++song) keys::kSongUnlocked(song).write(true);
        keys::kCollectionOpen.write(true);
        store().flush();
        restart();
        wait(3);
    }

    void pressInCollection(CollectionButton button) {
        tap(director().runningScene()->layer()->child(button)->windowPosition());
    }

    // A figure from a run that went astray would be worthless.
    static void require(bool hasHappened) {
        if (!hasHappened) throw std::runtime_error("the game did not get where it was sent");
    }
};

}  // namespace plovik::bench
