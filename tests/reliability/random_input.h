#pragma once

#include <random>

#include "reliability/player.h"

namespace plovik {

// The events sent, and where they found the game. Waiting is not counted.
struct Tally {
    int events = 0;
    int onTitle = 0, inCollection = 0, inPlay = 0;
    int inBonus = 0;  // of those in play
};

// Everything that a player and the platform can do to the game, in any order that a seed picks.
class RandomInput {
public:
    RandomInput(Player& player, unsigned seed, Tally& tally) : player_(player), dice_(seed), tally_(tally) {}

    // Before the start: an open collection, random settings, and in each mode a game that holds hits.
    void storeGames();
    // Sends at least so many events. It ends in the foreground, with no finger down.
    void play(int events);

private:
    int below(int count) { return static_cast<int>(dice_() % count); }
    bool oneIn(int odds) { return below(odds) == 0; }

    void set(const std::string& key, int value) { player_.send(format("set %s %d", key.c_str(), value)); }
    SavedGame drawGame(int mode);

    void act();
    void interrupt();
    void pause();
    void touch(const char* verb, Vec2 at);
    void send(const std::string& event);
    void countEvent();
    Vec2 aim();
    Vec2 anywhere();

    Player& player_;
    std::mt19937 dice_;  // not the game's own chance, which the script alone must reproduce
    Tally& tally_;
};

}  // namespace plovik
