/*
 * Drives the game with replay commands, and leaves a script behind when a test goes wrong. Touches
 * and waits all end in send, which records the command before the game plays it. The longer
 * errands look at the game's state, choose a touch and look again, under a limit of time or taps,
 * so a game that is stuck ends in an exception instead of an endless loop.
 */
#include "reliability/player.h"

#include <exception>

#include "collection/pachi_zukan.h"
#include "replay/script.h"

namespace plovik {
namespace {

// Reads the script, and prints it if its input ends without the word "passed".
constexpr const char* kWitness = R"sh(s=$(cat); case $s in *passed) ;; *) printf '%s\nEND\n' "$s" >&2 ;; esac)sh";

constexpr double kSettleSeconds = 1;
constexpr int kMostTapsToTitle = 12;
constexpr double kLongestSpinSeconds = 180;  // the longest presentation with its bonus and roulette

constexpr std::string_view kClosePicture = "SANKAKU_CLOSE";

}  // namespace

// Opens a here-document whose closing END comes from the witness shell, so that the printed text
// forms one whole command.
Player::Player(const replay::Options& options, const std::string& heading)
    : options_(options), witness_(popen(kWitness, "w"), pclose), game_(options) {
    if (!witness_) throw std::runtime_error("cannot start the shell that keeps the script");
    std::fprintf(witness_.get(), "# %s\npachinko-replay --size %.0fx%.0f --lang %d --seed %u <<END\n", heading.c_str(),
                 options.size.width, options.size.height, options.language, options.seed);
}

// An errand's exception may unwind through here before the test is marked as failed, hence the
// second check. The word stays in the stream's buffer until pclose, which runs after game_ is
// destroyed because witness_ is declared first, so a crash in between still prints the script.
Player::~Player() {
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) std::fputs("passed", witness_.get());
}

// Flushing before the command is played gets it to the shell even if it then crashes the game.
void Player::send(const std::string& command) {
    std::fprintf(witness_.get(), "%s\n", command.c_str());
    std::fflush(witness_.get());
    script_ += command + '\n';
    replay::playCommand(game_, options_, command);
}

void Player::tap(Vec2 at) {
    touch("tap", at);
    wait(kSettleSeconds);
}

bool Player::press(std::string_view picture) {
    const auto buttons = director().runningScene()->collect([picture](const Node& node) {
        const auto* button = dynamic_cast<const Button*>(&node);
        return button && button->picture().starts_with(picture);
    });
    if (!buttons.empty()) tap(buttons.back()->windowPosition());
    return !buttons.empty();
}

void Player::tapPlate(int plateTag) { tap(director().runningScene()->layer()->child(plateTag)->windowPosition()); }

void Player::enterGame(int mode) {
    constexpr int kFirstModeTag = 11;
    tap(game_.startPlace());
    tap(game_.onPanel(kFirstModeTag + mode).windowPosition());
    if (!game_.layer<PlovikPlay>()) throw std::runtime_error("the game does not start");
}

void Player::playOneSpin() {
    const auto spins = [this] { return game_.play().SYS_DATA_TTL_K_NUM[game_.play().DIN_GAME_MODE]; };
    const double deadline = game_.now() + kLongestSpinSeconds;
    for (const int before = spins(); spins() == before && !game_.play().GAME_END_FLG_MJ;) {
        if (game_.now() > deadline) throw std::runtime_error("the machine is stuck");
        if (!press(kClosePicture)) workHandle();
    }
}

void Player::workHandle() {
    const HandleState state = game_.play().HANDLE_ON_FLG;
    const Vec2 handle = game_.node(tag::kHandlePlate).windowPosition();
    // No up follows this down, so the handle stays held while the caller waits for a spin.
    if (state == HandleState::Off) touch("down", handle);
    if (state == HandleState::Locked) touch("tap", handle);  // the push button, if it is armed
    wait(kSettleSeconds);
}

void Player::goToTitle() {
    for (int taps = 0; !game_.layer<Plovik_Top>() || game_.hasWindow(); ++taps) {
        if (taps == kMostTapsToTitle) throw std::runtime_error("there is no way back to the title");
        stepTowardsTitle();
    }
}

void Player::stepTowardsTitle() {
    if (game_.layer<PachiZukan>()) return tapPlate(PachiZukan::kFirstPlateTag + int{PachiZukan::kExit});
    // The first button found ends the chain, so a step presses at most one of these, and goToTitle
    // then looks afresh at what is open.
    if (press("EXT_NIN_CHUDAN") || press(kClosePicture) || press("APL_FIN_NO")) return;

    const PlovikPlay* play = game_.layer<PlovikPlay>();
    constexpr int kHomeTag = tag::kFirstResultButton + 2;
    if (play && !play->GAME_END_FLG_MJ)
        tapPlate(tag::kMenuPlate);
    else if (play && play->child(kHomeTag))
        tapPlate(kHomeTag);
    // The menu is dead during a power cut, and the result's buttons are slow to come.
    wait(kSettleSeconds);
}

void Player::expectSoundTitle() {
    EXPECT_THAT(game_.loopingSounds(), testing::IsEmpty());
    EXPECT_THAT(game_.stats().missing, testing::IsEmpty());
    // This touch is meant to open the start window and leaves it open, so a caller that goes on
    // needs goToTitle first.
    tap(game_.startPlace());
    EXPECT_TRUE(game_.title().START_WIN_OPEN_FLG) << "the title takes no touches";
}

}  // namespace plovik
