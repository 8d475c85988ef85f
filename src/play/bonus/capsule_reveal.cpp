// An opened capsule leaps to the middle of the reels and bursts; its card shows, then flies to the share button.

#include "common/card.h"
#include "common/lookup.h"
#include "common/motion.h"
#include "play/bonus/capsule.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

// Seconds from the opening.
constexpr float kHopSeconds = 0.3f;  // the capsule makes two: down to the window's edge, and up to the middle
constexpr float kArrivalAt = 2 * kHopSeconds;
constexpr float kBurstAt = 2.1f;
constexpr float kCardTwitchAt = 3.7f * 0.57f;  // the card jumps a moment after the burst
constexpr float kDimLiftsAt = 3.7f;
// The flight lasts from 4.4 s to 5.6 s, and the spin joins it 0.2 s after its start.
constexpr float kFlightAt = 4.4f;
constexpr float kSpinAt = 4.6f;

constexpr float kFlightSeconds = 1.2f;
constexpr float kTwitchSeconds = 0.05f;
constexpr float kHalfPictureWidth = 640;
constexpr float kShownShare = 0.9f;  // of the window's width
constexpr int kNewMarkShadowTag = 300016, kNewMarkTag = 300017;

constexpr CapsuleTags kCharacterTags = capsuleTags(CapsuleKind::Character);
constexpr CapsuleTags kTileTags = capsuleTags(CapsuleKind::Tile);

// How the two kinds of prize differ.
struct Prize {
    // The three methods take no arguments so that they can be run as delayed calls. Each one
    // therefore has to know the tags of its own kind.
    float pictureWidth;
    float shareOfCapsule;
    void (PlovikPlay::*celebrate)();
    void (PlovikPlay::*removeHalves)();
    void (PlovikPlay::*finish)();
};

// The order must match indexOf: the character first, the tile second.
constexpr std::array<Prize, 2> kPrizes{{
    {card::kSize.width, 0.7f, &PlovikPlay::EFFECT_CAPSULE_ANIMAL, &PlovikPlay::DELETE_TOP_BTM_CAPSULE_1,
     &PlovikPlay::DELETE_CAPSULE_ANIMAL},
    {46, 0.34f, &PlovikPlay::EFFECT_CAPSULE_MAJAN_PI, &PlovikPlay::DELETE_TOP_BTM_CAPSULE_2,
     &PlovikPlay::DELETE_CAPSULE_MAJAN_PI},
}};

// Sets the nodes of one reveal going.
struct Reveal {
    // It lives only as long as OPEN_GACHA_CAPSULE runs, while the actions it starts go on for
    // seconds. They may hold the scene and method pointers, but never a reference to this struct.
    PlovikPlay& play;
    CapsuleKind kind;

    // Members are initialised in the order of declaration: prize needs kind, and middle and
    // shownScale need window, so these lines can't be reordered freely.
    const CapsuleTags tags = capsuleTags(kind);
    const Prize& prize = kPrizes[indexOf(kind)];
    const Size window = play.VISIBLE_SIZE;
    const Vec2 middle{window.width / 2, play.REEL_ROW_Y[1]};
    const float shownScale = kShownShare * window.width / kHalfPictureWidth;

    Action twitch(Scale peak) const {
        return sequence(scaleTo(kTwitchSeconds, peak), scaleTo(kTwitchSeconds, shownScale));
    }

    // The half starts in place of the capsule, and leaves for that share of the window's height.
    Sprite& addHalf(const Node& capsule, int tag, const std::string& picture, float exitHeight,
                    Action gone = {}) const {
        // Dividing by the half's own picture width makes it as wide as the capsule it replaces. In
        // a window 400 wide the capsule is 72, which gives a scale of 0.1125; shownScale is then
        // 0.5625.
        auto& half = play.add<Sprite>({.tag = tag,
                                       .at = capsule.position(),
                                       .scale = play.GACHA_CAPSULE_SIZE / kHalfPictureWidth,
                                       .rotation = capsule.rotation()},
                                      picture);
        // It reaches the bottom edge at 0.3 s and the middle at 0.6 s, waits until 2.1 s and has
        // left at 2.7 s, when the closing action runs.
        half.run(sequence(easeOut(3, moveTo(kHopSeconds, {middle.x, 0})), easeOut(3, moveTo(kHopSeconds, middle)),
                          delay(kBurstAt - kArrivalAt), easeOut(3, moveTo(0.6f, window.at(0.5f, exitHeight))),
                          std::move(gone)));
        // The wait is shortened by the length of the twitch: 0.3 + 0.3 + 1.4 + 0.1 = 2.1 s, so the
        // squeeze ends exactly as the halves part.
        half.run(sequence(delay(kHopSeconds), scaleTo(kHopSeconds, shownScale),
                          delay(kBurstAt - kArrivalAt - 2 * kTwitchSeconds), twitch({shownScale, 0.7f * shownScale})));
        // The target is absolute, so the half ends upright whatever the angle at which the capsule
        // lay.
        half.run(sequence(delay(kHopSeconds), rotateTo(kHopSeconds, -360)));
        return half;
    }

    // The three pieces move in step, so only the front one carries the removal, which takes away
    // all three.
    void split(const Node& capsule) const {
        const int color = play.GACHA_CAPSULE_COLOR[indexOf(kind)];
        addHalf(capsule, tags.top, "CAPSULE_O_TOP.png", 1.5f).setOpacity(220);
        addHalf(capsule, tags.bottom, capsulePicture("O_BTM", color), -0.5f);
        addHalf(capsule, tags.front, capsulePicture("F_BTM", color), -0.5f, call(&play, prize.removeHalves))
            .run(sequence(delay(kArrivalAt), call(&play, &PlovikPlay::PlayJumpCapsuleSound)));
    }

    // The cover reaches opacity 100 at 0.6 s, holds until 3.7 s and is clear at 4.9 s. Its node
    // stays until endReveal removes it along with the card.
    void dim() const {
        play.addCover(tags.dim, COL_BLACK, kTransparent)
            .run(sequence(fadeTo(kArrivalAt, 100), fadeAfter(kDimLiftsAt - kArrivalAt, 1.2f, kTransparent)));
    }

    void showCard(int character) const {
        // For a character in a window 400 wide this is 0.9 * 400 * 0.7 = 252 across; dividing by
        // the picture's width turns that into a scale.
        const float scale = kShownShare * window.width * prize.shareOfCapsule / prize.pictureWidth;
        auto& face = play.add<Sprite>({.tag = tags.card, .at = middle, .scale = scale, .opacity = 0}, card::kSize);
        card::setPictures(face, play.DATA_CATALOG, character, play.BIKKURI_BACK_DATA[character]);
        play.MAKE_FELMO_TXT(face, character);

        // The pictures and the title must be attached before this, as only nodes that exist now
        // are given the fade. The title is made transparent and would otherwise stay unseen. With
        // a fade of 0 s the parts appear at once on arrival.
        face.forEachNode([](Node& part) { part.run(fadeAfter(kArrivalAt, 0, kOpaque)); });
        face.run(sequence(delay(kBurstAt), call(&play, prize.celebrate), call(&play, &PlovikPlay::DISP_NEW_TXT)));
        face.run(sequence(delay(kCardTwitchAt), twitch(1.2f * shownScale)));
        sendOff(face);
    }

    void sendOff(Node& face) const {
        // The middle lies at half the width, so this point falls on the window's left edge, half a
        // width higher. It pulls the curve to the left before the card reaches the button.
        const Vec2 swerve = middle + Vec2{-0.5f, 0.5f} * window.width;
        face.run(sequence(delay(kFlightAt), bezierTo(kFlightSeconds, middle, swerve, play.CAMERA_BTN_POS)));
        // Shrinking takes as long as the flight, so the finish comes at 5.6 s with the card at the
        // button. It has to stay last, because it removes this node.
        face.run(sequence(delay(kFlightAt), call(&play, &PlovikPlay::PlayANIMAL_INSound),
                          scaleTo(kFlightSeconds, 0.08f * window.width / prize.pictureWidth),
                          call(&play, prize.finish)));
        face.run(sequence(delay(kSpinAt), call(&play, &PlovikPlay::CF_ROTATE_ANIMAL)));
    }
};

// Each of these nodes ought to be there, so the log names the method that misses one.
void removeAll(Node& layer, std::initializer_list<int> tags, const char* caller = __builtin_FUNCTION()) {
    for (const int tag : tags) {
        // A missing node is logged and skipped, so the others are still removed.
        if (Node* node = findOrLog(layer, {tag}, "node", caller)) node->remove();
    }
}

// The default argument is evaluated where the call is written. It is passed on explicitly, or the
// log would name this helper instead of the method that called it.
void removeHalves(Node& layer, const CapsuleTags& tags, const char* caller = __builtin_FUNCTION()) {
    removeAll(layer, {tags.top, tags.bottom, tags.front}, caller);
}

// Clearing the flag is what lets OPEN_GACHA_CAPSULE accept the next capsule, and it happens even
// if a node was missing.
void endReveal(PlovikPlay& play, const CapsuleTags& tags, const char* caller = __builtin_FUNCTION()) {
    removeAll(play, {tags.card, tags.dim}, caller);
    play.NOW_GACHA_CAPLULE_IS_OPEN_FLG = false;
}

}  // namespace

// The dropped capsule must outlive split, which copies its position and rotation, and is deleted
// only at the end. A character is drawn and saved here, before its card is visible; a tile always
// shows entry 0.
void PlovikPlay::OPEN_GACHA_CAPSULE(CapsuleKind kind) {
    if (NOW_GACHA_CAPLULE_IS_OPEN_FLG) return trace("PlovikPlay::OPEN_GACHA_CAPSULE a reveal is on screen");
    GACHA_OPEN_BUSY_FLG = false;
    // A request that comes too late must not count as a reveal, or the next bonus's capsule would be refused.
    const Node* capsule = findOrLog(*this, {capsuleTags(kind).dropped});
    if (!capsule) return;
    NOW_GACHA_CAPLULE_IS_OPEN_FLG = true;
    PlayCatchCapsuleSound();

    const Reveal reveal{*this, kind};
    reveal.split(*capsule);
    reveal.dim();
    reveal.showCard(kind == CapsuleKind::Character ? GET_GACHA_ANIMAL_NO() : 0);
    DELETE_GACHA_CAPSULE_ENEMY(kind);
}

void PlovikPlay::MAKE_FELMO_TXT(Node& face, int character) const {
    card::setTitle(face, DATA_CATALOG.GET_File_NAME_BIKKURI_TXT(character), setting_lang_type, kTransparent);
}

void PlovikPlay::EFFECT_CAPSULE_ANIMAL() {
    // The card may be gone when this delayed call arrives; then the stars are left out and the
    // sound still plays.
    if (Node* face = child(kCharacterTags.card)) Effect_BIKKURI_STAR(card::kSize.center(), 30, *face);
    PlayCAPSULESound();
    if (!ZUKAN_FUNC_OPEN_FLG) ZUKAN_BTN_ENABLE_START();
}

void PlovikPlay::EFFECT_CAPSULE_MAJAN_PI() {
    constexpr Size kTile{48, 48};
    if (Node* face = child(kTileTags.card)) Effect_FIRE_BALL_MJ_03(kTile.at(0.5f, 0.7f), 4 * kTile.width, 1, *face);
    PlayCAPSULESound();
}

// It looks for the character's card alone, so a tile's card flies without this spin.
void PlovikPlay::CF_ROTATE_ANIMAL() {
    if (Node* face = child(kCharacterTags.card)) face->run(spinForever(-0.2f));
}

void PlovikPlay::DELETE_TOP_BTM_CAPSULE_1() { removeHalves(*this, kCharacterTags); }
void PlovikPlay::DELETE_TOP_BTM_CAPSULE_2() { removeHalves(*this, kTileTags); }
void PlovikPlay::DELETE_CAPSULE_ANIMAL() { endReveal(*this, kCharacterTags); }
void PlovikPlay::DELETE_CAPSULE_MAJAN_PI() { endReveal(*this, kTileTags); }

// The mark unfolds upwards from the top of the bottom area, and folds away again.
void PlovikPlay::DISP_NEW_TXT() {
    // The flag holds the state from before this win, because SAVE_GACHA_CHARA_FLG_FELMO reads the
    // record before marking it.
    if (DIN_CHARA_OPEN_FLG) return trace("PlovikPlay::DISP_NEW_TXT the character was collected before");
    constexpr float kFull = 0.5f;  // the labels are set at twice their size
    // The steps add up to 3 s. Starting with the burst at 2.1 s, the mark is gone at 5.1 s, half a
    // second before the card is.
    const Action unfold = sequence(delay(0.3f), scaleTo(0.3f, kFull), delay(2), scaleTo(0.3f, {kFull, 0.05f * kFull}),
                                   fadeTo(0.1f, kTransparent), call(this, &PlovikPlay::DEL_NEW_TXT));

    // In a window 400 wide this is 56; the font is then made at 112 and shown at half scale.
    const float size = 0.14f * VISIBLE_SIZE.width;
    const Vec2 foot{VISIBLE_SIZE.width / 2, DSP_BTM_AREA_TOP_Y};
    const auto show = [&](int tag, Vec2 at, Color color) {
        add<Label>({.tag = tag, .at = at, .anchor = anchor::kBottom, .scale = {kFull, 0.01f * kFull}, .color = color},
                   "★NEW★", card::font(setting_lang_type, size / kFull))
            .run(unfold);
    };
    show(kNewMarkShadowTag, foot + Vec2{0.05f, -0.05f} * size, COL_BLACK);
    show(kNewMarkTag, foot, COL_YELLOW);
}

void PlovikPlay::DEL_NEW_TXT() { removeAll(*this, {kNewMarkShadowTag, kNewMarkTag}); }

}  // namespace plovik
