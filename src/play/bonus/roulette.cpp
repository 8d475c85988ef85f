/*
 * Closes the bonus and, where the odds are still open, brings in the roulette wheel.
 * BONUS_MAIN_END_ENSHUTSU_PRE clears the stage and either heads straight for
 * BONUS_MAIN_END_ENSHUTSU or has the wheel built, rolled in and lit; ROU_EXIT_ANIMATION later
 * rolls it out and leads to the same end. The steps are joined by timers and look the wheel and
 * its parts up by tag, so each of them copes with a wheel that is gone.
 */
#include "play/bonus/roulette.h"

#include "common/motion.h"
#include "play/tags.h"

namespace plovik {

using namespace roulette;

namespace {

// Tagged so that putOut can stop a blink without touching other actions on the same light.
constexpr int kFrameBlink = 111, kLampBlink = 333;  // action tags
constexpr float kBlinkHoldSeconds = 0.19f;

// Where the wheel rests and waits, in widths of the window.
constexpr float kRestingX = 0.5f, kWaitingX = 1.5f;

// Both places share one height, so the wheel moves purely sideways between 0.5 and 1.5 window
// widths.
Vec2 place(const PlovikPlay& play, float widths) {
    return {widths * play.VISIBLE_SIZE.width, play.MID_PANEL_Y + 0.05f * play.VISIBLE_SIZE.width};
}

// Returns null and logs the caller when the child is not found, so the result needs a check before
// use.
Sprite* require(Node& parent, int childTag, const char* name, const char* caller) {
    auto* child = parent.child<Sprite>(childTag);
    if (!child) trace("PlovikPlay::%s() %s NULL リターン!!!!!!!!!!!", caller, name);
    return child;
}

Node* frameLightOf(PlovikPlay& play, const char* caller) { return partOf(play, kFrameLight, "ROU_PFRAME_SP", caller); }

// Holds only after the first fade; the second runs straight into the next round. With a fade of
// 0.15 one cycle takes 0.15 + 0.19 + 0.15 = 0.49 seconds.
Action blinking(float fadeSeconds, int first, int second) {
    return repeatForever(fadeTo(fadeSeconds, first), delay(kBlinkHoldSeconds), fadeTo(fadeSeconds, second));
}

void putOut(Node& light, int blinkTag) {
    // The blink has to stop first, or its next fade would bring the light back.
    light.stop(blinkTag);
    light.setOpacity(kTransparent);
}

void clearBonusStage(PlovikPlay& play) {
    play.PACHI_TOP_LMP_RELAY_STOP();
    play.BLINK_UI_STOP();
    play.HIDE_ROUND_TXT();
    play.LAMP_CHIKA_STOP();
    play.BGM_STOP();
    // Started a little after BGM_STOP, so that the stop does not cut the fanfare off.
    play.after(0.3f, &PlovikPlay::BONUS_END_BGM_START);
    play.FADE_OFF_DANCE_CHARA_ALL(1, 1);
    play.DEL_DOLL_BAKO_ANIMATION();
    play.NOW_KONPEI_RUSH_FLG ? play.OUT_KAERU_MONSTER() : play.OUT_KAERU_MAN();
    play.BONUS_MAKIMONO_FINISH();
}

// After any other hit the player knows the odds already.
bool needsRoulette(const PlovikPlay& play) {
    if (play.NOW_KAKUHEN_ATARI_FLG || play.NOW_KONPEI_RUSH_FLG) return false;
    if (isNormalHitNumber(play.ATARI_NUMBER_PTN_MJ)) return true;
    trace("PlovikPlay::BONUS_MAIN_END_ENSHUTSU_PRE() FELMO_KAKUHEN_CHU_STS=[%d] FELMO_KAKUHEN_CHU_3_MODE=[%d]",
          play.FELMO_KAKUHEN_CHU_STS, static_cast<int>(play.FELMO_KAKUHEN_CHU_3_MODE));
    return false;
}

}  // namespace

Node* roulette::wheelOf(PlovikPlay& play, const char* caller) {
    return require(play, tag::kRoulette, "ROU_BASE_SP", caller);
}

Sprite* roulette::partOf(PlovikPlay& play, int partTag, const std::string& name, const char* caller) {
    Node* wheel = wheelOf(play, caller);
    return wheel ? require(*wheel, partTag, name.c_str(), caller) : nullptr;
}

void PlovikPlay::BONUS_MAIN_END_ENSHUTSU_PRE() {
    clearBonusStage(*this);
    if (needsRoulette(*this)) {
        CHANGE_SUPER_REACH_BG_FADE(true, 6.6f, 0.4f);
        // Dropped if the game has ended by then, whereas the path without a roulette uses a plain
        // timer.
        afterUnlessEnded(6, &PlovikPlay::MAKE_START_ROULETTE);
    } else {
        CHANGE_SUPER_REACH_BG_FADE(false, 0, 0);
        after(5, &PlovikPlay::BONUS_MAIN_END_ENSHUTSU);
    }
    DEL_HIT_NO_MARK_IN_BONUS(1.6f);
}

void PlovikPlay::MAKE_START_ROULETTE() {
    const float diameter = VISIBLE_SIZE.width * (ASPECT_TYPE == Aspect::Square ? 1 : 1.1f);
    // The scale turns the picture's width into the wanted diameter, 825 in a window 750 wide at
    // factor 1.1. The parts are placed in the picture's own coordinates and so scale along.
    auto& wheel = add<Sprite>({.tag = tag::kRoulette, .at = place(*this, kWaitingX), .scale = diameter / kSize.width},
                              "ROULETTE_UNDER2.png");
    // Parts added this way start invisible and appear only when a later step fades them in.
    const auto addUnlit = [&wheel](int partTag, std::string_view picture) {
        wheel.add<Sprite>({.tag = partTag, .at = kSize.center(), .opacity = kTransparent}, picture);
    };
    addUnlit(kFrameLight, "ROULETTE_PIKA_FRAME2.png");
    for (int segment = 0; segment < kSegments; ++segment) {
        // Segments count from 0 but the pictures from 1, so segment 0 shows ROULETTE_01.png.
        addUnlit(lampOf(segment), format("ROULETTE_%02d.png", segment + 1));
    }
    wheel.add<Sprite>({.tag = kCenterPlate, .at = kSize.center(), .scale = 1.2f},
                      setting_lang_type == kJapanese ? "ROULETTE_CENTER_1.png" : "ROULETTE_CENTER_2.png");
    addUnlit(kTitle, localPicture("ROULETTE_TITLE_%d.png"));
    addUnlit(kResultWords, localPicture("ROULETTE_BIG_TXT_MOJI_KAKUHEN_%d.png"));
    addUnlit(kResultOdds, localPicture("ROULETTE_BIG_TXT_MOJI_KAKUHEN_SUJI_%d.png"));

    ROU_PIKA_NOW_NO = 0;
    // Needs the frame light added above, just as the opening that follows needs the finished
    // wheel.
    ROU_RFRAME_BLINK_START();
    ROU_ROOP_OPENING();
}

void PlovikPlay::ROU_ROOP_OPENING() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    constexpr float kWaitSeconds = 1, kRollSeconds = 1.4f;
    ROULETTE_BGM_START();
    // Run as a separate action beside the move below, so the wheel turns once while it travels.
    // Both end after 1 + 1.4 = 2.4 seconds, before the lamps start at 3.
    wheel->run(sequence(delay(kWaitSeconds), rotateBy(kRollSeconds, -360)));
    wheel->run(sequence(delay(kWaitSeconds), moveTo(kRollSeconds, place(*this, kRestingX))));
    after(3, &PlovikPlay::ROU_ROOP_BLINK_START);
    after(10, &PlovikPlay::ROU_ROOP_BLINK_STOP);
    ROU_ROOP_START_MAIN(11);
}

void PlovikPlay::ROU_RFRAME_BLINK_START() {
    if (Node* light = frameLightOf(*this, __func__)) light->run(blinking(0.15f, 180, kTransparent), kFrameBlink);
}

void PlovikPlay::ROU_RFRAME_BLINK_STOP() {
    if (Node* light = frameLightOf(*this, __func__)) putOut(*light, kFrameBlink);
}

// Neighbouring segments blink in turn.
void PlovikPlay::ROU_ROOP_BLINK_START() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    if (Node* title = wheel->child(kTitle)) {
        // The title is gone after 0.8 + 0.5 + 4 + 0.5 = 5.8 seconds. As this begins 3 seconds into
        // the opening, that is at 8.8, ahead of the lamps' stop at 10.
        title->run(sequence(fadeAfter(0.8f, 0.5f, kOpaque), fadeAfter(4, 0.5f, kTransparent)));
    }
    for (int segment = 0; segment < kSegments; ++segment) {
        // Even segments fade to opaque first and odd ones to transparent. Subtracting from kOpaque
        // gives the opposite value, which relies on kTransparent being 0.
        const int first = segment % 2 == 0 ? kOpaque : kTransparent;
        if (Node* lamp = wheel->child(lampOf(segment))) lamp->run(blinking(0.3f, first, kOpaque - first), kLampBlink);
    }
}

void PlovikPlay::ROU_ROOP_BLINK_STOP() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    for (int segment = 0; segment < kSegments; ++segment) {
        if (Node* lamp = wheel->child(lampOf(segment))) putOut(*lamp, kLampBlink);
    }
    ROU_RFRAME_BLINK_STOP();
}

void PlovikPlay::ROU_EXIT_ANIMATION() {
    constexpr float kRollSeconds = 0.5f;
    // Scheduled before the wheel is looked up, so the bonus still reaches its end if the wheel is
    // missing. The wheel needs 0.5 + 0.5 = 1 second to leave and be deleted, well inside these 2.
    after(2, &PlovikPlay::BONUS_MAIN_END_ENSHUTSU);
    CHANGE_SUPER_REACH_BG_FADE(false, 0, kRollSeconds);
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    // Turns against the direction of the opening, as the wheel now travels the other way.
    wheel->run(rotateBy(kRollSeconds, 360));
    wheel->run(
        sequence(moveTo(kRollSeconds, place(*this, kWaitingX)), delay(0.5f), call(this, &PlovikPlay::ROU_EXIT_DELETE)));
    FULL_SEMI_HANDLE_HUKKI();
}

void PlovikPlay::ROU_EXIT_DELETE() {
    Node* wheel = wheelOf(*this, __func__);
    if (!wheel) return;
    trace("PlovikPlay::ROU_EXIT_DELETE() 通常 !!!!!!!!!!!");
    // Takes the lamps, title and result pictures along, since they are children of the wheel.
    wheel->remove();
}

}  // namespace plovik
