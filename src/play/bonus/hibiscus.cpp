/*
 * Shows a large flower over a darkened screen: petals fly together, the lights come on, it
 * glitters, and in the end it bursts. DISP_HIBISCUS creates all parts at once, and each waits for
 * its own time on a common clock. The last fade calls START_GIRA_FADE_LOOP, which switches
 * DSP_HIBISCUS_FLG to Glittering and starts the loops. END_HIBISCUS leaves that state, stops the
 * loops and scatters the petals, and DELETE_HIBISCUS then removes the nodes and clears the state.
 */
#include <algorithm>

#include "common/motion.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kDarkScreen = 300049;
constexpr int kFlower = 300050;
constexpr Size kFlowerSize{640, 640};
constexpr const char* kUnlitFlower = "HIBIS_BIRA_OFF.png";

// The flower's children, after its five loose petals (bira).
constexpr int kStarAnchor = 9, kLitPetals = 10, kRearFlash = 11, kFrontFlash = 12, kRing = 13;
// Besides naming the parts, most of these tags serve as their draw order, so renumbering them also
// changes what covers what.
constexpr int kUnlitPistil = 14, kLitPistil = 15;
constexpr int kPetalCount = 5, kRingPictures = 6;

// Where the petals fly in from, and where they meet.
using PerPetal = std::array<float, kPetalCount>;
// In units of the flower's picture, which is 640 wide and high. The petals start 320 outside its
// edges and meet in its middle: the third one starts at (320, 960) and comes straight down.
constexpr PerPetal BIRA_INI_HST{-320, -320, 320, 960, 960}, BIRA_INI_VST{-320, 960, 960, 960, -320};
constexpr PerPetal BIRA_END_HST{320, 320, 320, 320, 320}, BIRA_END_VST{320, 320, 320, 320, 320};

// Action tags
constexpr int kTurning = 1, kPulsing = 2;     // on the flashes
// The same numbers as for the flashes, but on other nodes, so they do not clash.
constexpr int kFlickering = 1, kCycling = 2;  // on the ring and the lit pistil

// The opening, in seconds from its start.
constexpr float kPetalsFly = 0.5f, kPetalsMeet = 0.9f, kPistilLights = 1.4f, kPetalsLight = 1.5f, kFlashesShow = 2.4f;
// The closing: the lights go out, then the flower bursts; each takes a beat.
constexpr float kBursts = 0.6f, kBeat = 0.3f;

// What the log calls the flower's parts.
struct NamedPart {
    int tag;
    const char* name;
};
constexpr NamedPart kNamedRearFlash{kRearFlash, "RAINBOW_1_SP"}, kNamedFrontFlash{kFrontFlash, "RAINBOE_1_SP"};
constexpr NamedPart kNamedRing{kRing, "RAINBOW_EN_SP"}, kNamedLitPistil{kLitPistil, "MESHIBE_ON_SP"};
constexpr NamedPart kNamedLitPetals{kLitPetals, "HIBIS_ON_SP"}, kNamedUnlitPistil{kUnlitPistil, "HIBIS_ON_SP"};

Node* require(Node& parent, int nodeTag, const char* name, const char* caller) {
    Node* node = parent.child(nodeTag);
    if (!node) trace("PlovikPlay::%s ERROR %s NULL RETURN", caller, name);
    return node;
}

Node* flowerOf(PlovikPlay& play, const char* caller) { return require(play, kFlower, "HIBIS_BASE_SP", caller); }

// Logs the first part that is missing.
bool hasParts(Node& flower, std::initializer_list<NamedPart> parts, const char* caller) {
    // Stops at the first missing part.
    return std::ranges::all_of(parts, [&](NamedPart part) { return require(flower, part.tag, part.name, caller); });
}

// The flower, if it has these parts. The steps of the glitter log under the names of the two that start it.
Node* glitteringFlower(PlovikPlay& play, std::initializer_list<NamedPart> parts) {
    Node* flower = flowerOf(play, "START_HIBISCUS_GIRAGIRA");
    return flower && hasParts(*flower, parts, "START_GIRA_FADE_LOOP") ? flower : nullptr;
}

// Parts start transparent, so each one stays unseen until its own fade begins.
Sprite& addPart(Node& flower, int partTag, int z, const char* picture, float scale = 1) {
    return flower.add<Sprite>(
        {.tag = partTag, .z = z, .at = kFlowerSize.center(), .scale = scale, .opacity = kTransparent}, picture);
}

void gatherPetals(Node& flower) {
    for (int i = 0; i < kPetalCount; ++i) {
        // The petals have the tags 1 to 5, by which scatterPetals() finds them again.
        auto& petal = flower.add<Sprite>({.tag = i + 1, .at = {BIRA_INI_HST[i], BIRA_INI_VST[i]}},
                                         format("HIBIS_BIRA_P%d.png", i + 1));
        const Action flight = easeIn(2, moveTo(kPetalsMeet - kPetalsFly, {BIRA_END_HST[i], BIRA_END_VST[i]}));
        // The petals vanish at the moment they meet, 0.9 s from the start, and the whole flower
        // turns opaque at that same moment to take their place.
        petal.run(sequence(delay(kPetalsFly), flight, fadeTo(0, kTransparent)));
    }
    flower.run(fadeAfter(kPetalsMeet, 0, kOpaque));
}

void lightUp(PlovikPlay& play, Node& flower) {
    Sprite& pistil = addPart(flower, kUnlitPistil, kUnlitPistil, "HIBIS_MESHI_OFF.png");
    pistil.run(fadeAfter(kPetalsMeet, 0.2f, kOpaque));
    // Both fades are started together on one node but do not overlap: the first runs from 0.9 to
    // 1.1 s, the second from 1.4 to 1.5 s, while the lit pistil comes up over it.
    pistil.run(fadeAfter(kPistilLights, 0.1f, 40));
    addPart(flower, kLitPistil, kLitPistil, "HIBIS_MESHI_ON.png").run(fadeAfter(kPistilLights, 0.1f, 240));
    addPart(flower, kLitPetals, kLitPetals, "HIBIS_BIRA_ON.png").run(fadeAfter(kPetalsLight, 0.1f, kOpaque));
    // The one part drawn at another level than its tag: at 9, just behind the lit petals.
    addPart(flower, kRearFlash, kLitPetals - 1, "SENKOU_BASE_1.png", 1.5f).run(fadeAfter(kFlashesShow, 0.3f, 180));
    addPart(flower, kFrontFlash, kFrontFlash, "SENKOU_BASE_2.png", 1.5f).run(fadeAfter(kFlashesShow, 0.3f, 180));
    // The ring is among the last parts to appear, so the end of its fade, 2.7 s from the start,
    // begins the glitter.
    addPart(flower, kRing, kRing, "HIBIS_RAINBOW_1.png")
        .run(sequence(fadeAfter(kFlashesShow, 0.3f, 100), call(&play, &PlovikPlay::START_GIRA_FADE_LOOP)));
}

// Uses the children unchecked, so END_HIBISCUS has to make sure of them first.
void putOutLights(Node& flower) {
    flower.removeChild(kStarAnchor);
    // The flickering sets the opacity over and over and would fight the fades below. The flashes
    // may go on turning and pulsing, since that leaves their opacity alone.
    flower.child(kRing)->stop(kFlickering);
    flower.child(kRing)->stop(kCycling);
    flower.child(kLitPistil)->stop(kFlickering);
    for (const int light : {kRearFlash, kFrontFlash, kRing, kLitPetals, kLitPistil}) {
        flower.child(light)->run(fadeTo(kBeat, kTransparent));
    }
    flower.child(kUnlitPistil)->run(fadeTo(kBeat, kOpaque));
}

void scatterPetals(Node& flower) {
    // The unlit pistil has just replaced the lit one; it holds from 0.3 to 0.6 s and is gone at
    // 0.9 s.
    flower.child(kUnlitPistil)->run(fadeAfter(kBursts, kBeat, kTransparent));
    for (int i = 0; i < kPetalCount; ++i) {
        Node* petal = flower.child(i + 1);
        // One missing petal does not keep the others from flying.
        if (!petal) {
            trace("PlovikPlay::BIRA_SP[%d] NULL ERR ", i);
            continue;
        }
        const Vec2 start{BIRA_INI_HST[i], BIRA_INI_VST[i]};
        // The opening in reverse: the petals reappear at 0.6 s, as the whole flower vanishes, and
        // fly back to where they came from.
        petal->run(sequence(fadeAfter(kBursts, 0, kOpaque), easeIn(2, moveTo(kBeat, start))));
        trace("PlovikPlay::BIRA_SP[%d] DEL OK BIRA_INI_HST=[%3.0f] BIRA_INI_VST=[%3.0f] ", i, start.x, start.y);
    }
}

}  // namespace

void PlovikPlay::DISP_HIBISCUS() {
    PlayKIRARIN1_INIT_ID();
    DSP_HIBISCUS_FLG = HibiscusState::OpeningOrClosing;
    PlayHIBIS_GATTAI_Sound();
    addCover(kDarkScreen, COL_BLACK, kTransparent).run(fadeTo(0.25f, 160));

    // Drawn at 1.2 times the width of the window, so it reaches a little over both sides.
    auto& flower = add<Sprite>({.tag = kFlower,
                                .at = {VISIBLE_SIZE.width / 2, MID_AREA_CY},
                                .scale = 1.2f * VISIBLE_SIZE.width / kFlowerSize.width,
                                .opacity = kTransparent},
                               kUnlitFlower);
    gatherPetals(flower);
    lightUp(*this, flower);
    // This part gets no fade of its own; it serves as the holder of the stars, one level above the
    // lit petals.
    Effect_STAR_WORDS_GYAKU(kFlowerSize.center(), 1, addPart(flower, kStarAnchor, kLitPetals + 1, kUnlitFlower));
    // Has to follow lightUp(), which adds the flashes. They already move while still transparent,
    // and so are in full motion when they show at 2.4 s.
    START_HIBISCUS_GIRAGIRA();
}

// The two flashes turn against each other and pulse out of step.
void PlovikPlay::START_HIBISCUS_GIRAGIRA() {
    Node* flower = flowerOf(*this, __func__);
    if (!flower || !hasParts(*flower, {kNamedRearFlash, kNamedFrontFlash}, __func__)) return;
    Node& rear = *flower->child(kRearFlash);
    rear.run(spinForever(2.2f), kTurning);
    // A round takes 0.6 s here and 0.42 s for the front flash, so the two are in step again only
    // every 4.2 s.
    rear.run(repeatForever(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1.8f)), kPulsing);
    Node& front = *flower->child(kFrontFlash);
    front.run(spinForever(-1.6f), kTurning);
    front.run(repeatForever(scaleTo(0.18f, 2.1f), scaleTo(0.24f, 1.35f)), kPulsing);
}

void PlovikPlay::START_GIRA_FADE_LOOP() {
    // Must come before the picture loop starts, as GO_GIRA_IMG_CHANGE refuses to work in another
    // state.
    DSP_HIBISCUS_FLG = HibiscusState::Glittering;
    Node* flower = glitteringFlower(*this, {kNamedRing, kNamedLitPistil});
    if (!flower) return;
    flower->child(kRing)->run(repeatForever(fadeTo(0.2f, 20), fadeTo(0.2f, 100)), kFlickering);
    flower->child(kLitPistil)->run(repeatForever(fadeTo(0.24f, 100), fadeTo(0.24f, kOpaque)), kFlickering);
    START_GIRA_IMG_CHANGE_LOOP();
    // After the end of the game the lights still glitter, but without the sound.
    if (!GAME_END_FLG_MJ) PlayKIRARIN1_LOOP_START();
}

void PlovikPlay::START_GIRA_IMG_CHANGE_LOOP() {
    Node* flower = glitteringFlower(*this, {kNamedRing});
    if (!flower) return;
    // The ring was made with picture 1, so the first change, after 0.21 s, shows picture 2.
    GIRA_IMG_NO = 1;
    flower->child(kRing)->run(repeatForever(delay(0.21f), call(this, &PlovikPlay::GO_GIRA_IMG_CHANGE)), kCycling);
}

void PlovikPlay::GO_GIRA_IMG_CHANGE() {
    Node* flower = glitteringFlower(*this, {kNamedRing});
    if (!flower) return;
    // Closing changes the state first, so a step that still comes in after that leaves the picture
    // alone.
    if (DSP_HIBISCUS_FLG != HibiscusState::Glittering) {
        return trace("PlovikPlay::GO_GIRA_IMG_CHANGE GUARD DSP_HIBISCUS_FLG != 1 NULL RETURN");
    }
    // Goes round from 1 to 6: 5 becomes 6, and 6 becomes 1.
    GIRA_IMG_NO = GIRA_IMG_NO % kRingPictures + 1;
    flower->child<Sprite>(kRing)->setPicture(format("HIBIS_RAINBOW_%d.png", GIRA_IMG_NO));
}

void PlovikPlay::END_HIBISCUS() {
    DSP_HIBISCUS_FLG = HibiscusState::OpeningOrClosing;
    Node* darkScreen = require(*this, kDarkScreen, "HIBIS_BLACK_Sp", __func__);
    Node* flower = darkScreen ? flowerOf(*this, __func__) : nullptr;
    const auto parts = {kNamedRearFlash, kNamedFrontFlash,  kNamedRing,
                        kNamedLitPetals, kNamedUnlitPistil, kNamedLitPistil};
    // Everything is checked before the first part changes, because the helpers below rely on it.
    if (!flower || !hasParts(*flower, parts, __func__)) return;
    putOutLights(*flower);
    scatterPetals(*flower);
    darkScreen->run(fadeAfter(kBursts, kBeat, kTransparent));
    // The nodes are removed at 0.9 s, when the petals have flown out and the dark screen has
    // cleared.
    flower->run(sequence(fadeAfter(kBursts, 0, kTransparent), delay(kBeat), call(this, &PlovikPlay::DELETE_HIBISCUS)));
    PlayKIRARIN1_LOOP_STOP();
}

void PlovikPlay::DELETE_HIBISCUS() {
    removeChild(kDarkScreen);
    // Takes all the parts along, as they are children of the flower.
    removeChild(kFlower);
    DSP_HIBISCUS_FLG = HibiscusState::None;
}

}  // namespace plovik
