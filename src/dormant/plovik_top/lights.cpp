/*
 * Lights up the title screen: glowing sprites, blinking text, flashes across the lettering and two
 * turning lights. CF_TITLE_ON leads the sequence: it fades the title in, starts glow and flashes
 * if their nodes exist, and has the glow's first action call START_PIKA_ROLL_VUK. The WMAN_PIKA
 * and ENG_TTL methods work on sprites held in members and do nothing while those are unset.
 */
#include "common/lookup.h"
#include "common/motion.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr int kLargeLightTag = 16;
constexpr int kSmallLightTag = 17;
constexpr int kTitleTag = 50;
constexpr int kTouchToStartTag = 300;
// These are child tags counted up from 2, so the flashes are 4, 5 and 6; a new entry in the middle
// would shift those after it.
enum TitlePart { kGlow = 2, kLettering, kFirstFlash, kSecondFlash, kThirdFlash };

constexpr int kTurnAction = 1;
constexpr int kLoopAction = 3;

void runIfSet(const Ref<Sprite>& sprite, Action action, int actionTag = kNoTag) {
    if (sprite) sprite->run(std::move(action), actionTag);
}

// One round lasts 2 s: 0.75 down to a faint 20, 0.75 back up and 0.5 at full.
Action blink() { return repeatForever(fadeTo(0.75f, 20), fadeTo(0.75f, kOpaque), delay(0.5f)); }

// Three flashes run across the lettering, each a beat after the last. All cycles last four beats and six seconds.
void startFlashes(Node& title) {
    constexpr float kBeat = 0.2f;
    Node* first = title.child(kFirstFlash);
    Node* second = title.child(kSecondFlash);
    Node* third = title.child(kThirdFlash);
    // All or none, since the run across the lettering needs the three in step.
    if (!first || !second || !third) return;

    const auto cycle = [](auto... beats) { return repeatForever(delay(2), beats..., delay(4)); };
    const Action light = fadeTo(kBeat, kOpaque), dim = fadeTo(kBeat, kTransparent), rest = delay(kBeat);
    first->run(cycle(light, rest, dim, rest));
    // The jump to transparent takes no time, so this is still four beats. With beats of 0.2 s a
    // round lasts 6.8 s for all three; a beat added to one alone would make it drift from the
    // others.
    second->run(cycle(rest, light, rest, fadeTo(0, kTransparent), rest));
    third->run(cycle(rest, rest, light, dim));
}

}  // namespace

void Plovik_Top::INIT_WMAN_PIKA_DATA() {
    // WMAN_PIKA_ON and WMAN_PIKA_OFF read these levels when called, so they must be set first. Off
    // is dim, not invisible.
    WMAN_PIKA_ON_OPACITY = kOpaque;
    WMAN_PIKA_OFF_OPACITY = 40;
}

void Plovik_Top::WMAN_PIKA_ON() { runIfSet(WMAN_PIKA_SP, fadeTo(0.1f, WMAN_PIKA_ON_OPACITY)); }
void Plovik_Top::WMAN_PIKA_ON2() { runIfSet(WMAN_PIKA_SP, fadeTo(0.1f, 150)); }
void Plovik_Top::WMAN_PIKA_OFF() { runIfSet(WMAN_PIKA_SP, fadeTo(0.3f, WMAN_PIKA_OFF_OPACITY)); }
void Plovik_Top::WMAN_PIKA_FADE_LOOP_START() { runIfSet(WMAN_PIKA_SP, pulse(1, 100, 200), kLoopAction); }
void Plovik_Top::ENG_TTL_BLINK_START() { runIfSet(ENG_TTL_SP, blink(), kLoopAction); }

void Plovik_Top::ENG_TTL_BLINK_STOP() {
    if (!ENG_TTL_SP) return;
    // The loop has to end before the sprite is hidden, or its next fade would bring it back.
    ENG_TTL_SP->stop(kLoopAction);
    ENG_TTL_SP->setOpacity(kTransparent);
}

void Plovik_Top::MakeGamenTouchStartMOJI() {
    add<Sprite>({.tag = kTouchToStartTag, .at = VISIBLE_SIZE.at(0.5f, 0.3f), .scale = VISIBLE_SIZE.width / 640},
                localPicture("TtStart%d000.png"))
        .run(blink());
}

void Plovik_Top::CF_TITLE_ON() {
    if (Node* title = findOrLog(*this, {kTitleTag}, "title")) {
        title->run(fadeTo(1, kOpaque));
        if (Node* glow = title->child(kGlow)) {
            glow->run(sequence(call(this, &Plovik_Top::START_PIKA_ROLL_VUK), fadeTo(2, kOpaque)));
            glow->run(repeatForever(fadeTo(2, 250), delay(3), fadeTo(2, 80)));
        }
        if (Node* lettering = title->child(kLettering)) {
            lettering->run(fadeTo(2, kOpaque));
            startFlashes(*title);
        }
    }
    // Outside the title check, so the buttons are animated even when the title is missing.
    DSP_5_BTN_ANIMATION();
    DSP_START_BTN_ANIMATION();
}

void Plovik_Top::START_PIKA_ROLL_VUK() {
    // The return type is spelled out because a plain lambda would drop the reference and return a
    // copy instead of the sprite in the scene.
    const auto addLight = [this](int tag, float size, float secondsPerTurn) -> Sprite& {
        auto& light = add<Sprite>({.tag = tag,
                                   .at = VISIBLE_SIZE.center(),
                                   .scale = size * VISIBLE_SIZE.width / 600,
                                   .opacity = kTransparent},
                                  "SENKOU_LIGHT_GREEN.png");
        light.run(fadeTo(1.4f, kOpaque));
        light.run(spinForever(secondsPerTurn), kTurnAction);
        return light;
    };
    // In a window 600 wide the scales are 5 and 1.8. The turns of 4.2 s and 5.4 s differ, so the
    // two lights keep shifting against each other.
    PIKA_ROLL_SP1 = addLight(kLargeLightTag, 5, 4.2f);
    PIKA_ROLL_SP2 = addLight(kSmallLightTag, 1.8f, 5.4f);
}

}  // namespace plovik
