/*
 * Turns a seed into stored games and a stream of touches, system events and pauses that wander
 * through the game. storeGames comes before the start and fills the store; play then repeats act,
 * which makes one gesture and mixes interruptions into it. Events are counted just before they go
 * to the Player, so the tally shows the state that each one met. The choices share one generator,
 * so adding, removing or reordering a draw changes what follows for a seed.
 */
#include "reliability/random_input.h"

#include "app/services/enemy_sprite.h"
#include "collection/pachi_zukan.h"

namespace plovik {
namespace {

constexpr int kModes[] = {kRedMode, kBlueMode, kGoldMode};
constexpr int kCharacters = 500;
constexpr int kBallsSpentByNoon = 12'000;

bool isButton(const Node& node) { return dynamic_cast<const Button*>(&node) != nullptr; }
bool isTarget(const Node& node) { return isButton(node) || dynamic_cast<const EnemySprite*>(&node); }

// A target is passed over all but once in so many times, or no bonus would be seen to its end, the machine would
// always be under its menu, and most of the time would go into pictures for posts.
int reluctance(const Node& target) {
    // The cast relies on the node being a Button or an EnemySprite, the two kinds that aim
    // collects.
    const std::string& picture = static_cast<const Sprite&>(target).picture();
    if (picture.starts_with("EXT_NIN_SEISAN")) return 30;
    if (picture.starts_with("EXT_NIN_CHUDAN") || picture.starts_with("APL_FIN_YES")) return 10;
    const int tag = target.tag();
    const bool shares = tag == tag::kSharePlate || tag == tag::kFirstResultButton ||
                        tag == PachiZukan::kFirstPlateTag + int{PachiZukan::kShare};
    if (shares) return 200;
    if (tag >= title_tag::kFirstMenuPlate && tag <= title_tag::kFirstMenuPlate + TitleGame::kData) return 4;
    return tag == tag::kMenuPlate ? 4 : 1;
}

}  // namespace

// ---- The store

SavedGame RandomInput::drawGame(int mode) {
    // Initialisers in braces run in the order written, so the draws keep their order. The balls
    // spent come to 0, or to between 11,701 and 12,000.
    SavedGame game{.mode = mode,
                   .isProbabilityUp = oneIn(2),
                   .ballsSpent = oneIn(4) ? kBallsSpentByNoon - below(300) : 0,
                   .spinsSinceHit = oneIn(4) ? PlovikPlay::DIN_VUK_ST_CHANCE_NUM_1 - below(5) : 0,
                   .rushSpins = oneIn(6) ? 2 : 0};
    game.held.resize(1 + below(PlovikPlay::kMaxHeldSpins));
    for (HeldSpin& spin : game.held) {
        const auto presentation = static_cast<Presentation>(1 + below(static_cast<int>(Presentation::Reverse)));
        const auto color = static_cast<LampColor>(below(static_cast<int>(LampColor::Tiger) + 1));
        spin = oneIn(4) ? miss(color) : hit(presentation, oneIn(2));
    }
    return game;
}

void RandomInput::storeGames() {
    for (const int mode : kModes) {
        // About one mode in eight gets no saved game. Saving through set puts each value into the
        // player's script.
        if (!oneIn(8)) PlayGame::save(drawGame(mode), std::bind_front(&RandomInput::set, this));
    }
    for (const auto& key : {keys::kAutoHandle, keys::kAutoPushButton, keys::kAutoCapsule}) set(key.name, below(2));
    if (oneIn(8)) return;  // a first start

    set("FIRST_KIDOU_ZUMI_FLG", 1);
    set(keys::kCollectionOpen.name, 1);
    set(keys::kBlueModeLock.name, 0);
    // Makes 1 to 32 draws, since the loop also runs at zero; repeats may leave fewer characters.
    for (int left = below(32); left >= 0; --left) set(keys::kCollected(below(kCharacters)).name, 1);
    for (int left = below(8); left >= 0; --left) set(keys::kSongUnlocked(below(23)).name, 1);
}

// ---- The events

void RandomInput::play(int events) {
    // The tally may already hold earlier visits, so the target is counted from its present total.
    // One act can overshoot it.
    for (const int last = tally_.events + events; tally_.events < last;) {
        act();
        if (director().hasEnded() || oneIn(3000)) send("restart");
    }
    // Lifts a finger that act may have left down.
    touch("up", {0, 0});
    if (director().hasEnded()) send("restart");
}

void RandomInput::act() {
    if (oneIn(8)) interrupt();
    const Vec2 at = oneIn(6) ? anywhere() : aim();
    touch("down", at);
    while (oneIn(3)) {
        oneIn(2) ? interrupt() : touch("move", oneIn(2) ? at : anywhere());
        pause();
    }
    // A platform may lose the end of a touch.
    if (!oneIn(20)) touch("up", oneIn(8) ? aim() : at);
    pause();
}

// Each background is followed by its own foreground, even when interruptions nest, which lets play
// end in the foreground. The default covers two of the six numbers and sends a result from -1 to
// 2.
void RandomInput::interrupt() {
    switch (below(6)) {
        case 0: return send("back");
        case 1: return send("foreground");
        case 2: return touch("up", aim());
        case 3:
            send("background");
            while (oneIn(2)) oneIn(2) ? interrupt() : touch("up", aim());
            return send("foreground");
        default: return send(format("share-result %d", below(4) - 1));
    }
}

void RandomInput::pause() {
    // Four calls in five do not wait. The others mostly last 0.05 to 0.5 seconds, but one in 40 of
    // them takes 1 to 10.
    if (oneIn(5)) player_.wait(oneIn(40) ? 1 + below(10) : 0.05 * (1 + below(10)));
}

void RandomInput::touch(const char* verb, Vec2 at) {
    countEvent();
    player_.touch(verb, at);
}

void RandomInput::send(const std::string& event) {
    countEvent();
    player_.send(event);
}

void RandomInput::countEvent() {
    const TitleGame& game = player_.game();
    const PlovikPlay* play = game.layer<PlovikPlay>();
    ++tally_.events;
    tally_.onTitle += game.layer<Plovik_Top>() != nullptr;
    tally_.inCollection += game.layer<PachiZukan>() != nullptr;
    tally_.inPlay += play != nullptr;
    tally_.inBonus += play && play->BONUS_FLOW_FLG;
}

// Mostly at the buttons of an open window, and sometimes at the plates beneath it.
Vec2 RandomInput::aim() {
    Scene& scene = *director().runningScene();
    std::vector<NodePtr> targets = scene.collect(isButton);
    if (targets.empty() || oneIn(5)) targets = scene.collect(isTarget);
    if (targets.empty()) return anywhere();
    // Draws until a target is accepted. Beside one ordinary button, a menu plate with reluctance 4
    // is chosen one time in five, as 1/4 stands against 1.
    for (;;) {
        const Node& target = *targets[below(static_cast<int>(targets.size()))];
        if (oneIn(reluctance(target))) return target.windowPosition();
    }
}

// In the window or a little outside it.
Vec2 RandomInput::anywhere() {
    const auto share = [this] { return static_cast<float>(below(1100) - 50) / 1000; };
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the two shares could swap. Each lies between -0.05 and 1.049.
    const float across = share();
    return director().windowSize().at(across, share());
}

}  // namespace plovik
