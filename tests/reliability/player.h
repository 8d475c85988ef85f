#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "support/title_fixture.h"

namespace plovik {

// Works the game through the replay tool's commands, and keeps them as a script. Unless the player lives to the end
// of a test that has not failed, the script is printed as a shell command, by a process that outlives a crash.
class Player {
public:
    explicit Player(const replay::Options& options, const std::string& heading = "");
    ~Player();

    // For looking only: whatever acts on the game has to be in the script.
    const TitleGame& game() const { return game_; }
    const std::string& script() const { return script_; }

    void send(const std::string& command);
    // `verb` is down, move, up or tap.
    void touch(const char* verb, Vec2 at) { send(format("%s %.0f %.0f", verb, at.x, at.y)); }
    void wait(double seconds) { send(format("wait %g", seconds)); }
    // Also lets what it opens or closes come to rest.
    void tap(Vec2 at);
    // The topmost button of the running scene whose picture's name begins so; false if there is none.
    bool press(std::string_view picture);

    // ---- Errands, by touches alone and from whatever state the game is in. One that cannot be done throws.

    // From the title.
    void enterGame(int mode);
    // Plays until one more spin has begun or the game has ended.
    void playOneSpin();
    // Ends on a title that shows no window.
    void goToTitle();
    // What must hold there after any visit.
    void expectSoundTitle();

private:
    void tapPlate(int plateTag);
    void workHandle();
    void stepTowardsTitle();

    replay::Options options_;
    std::unique_ptr<FILE, int (*)(FILE*)> witness_;
    TitleGame game_;
    std::string script_;
};

}  // namespace plovik
