/*
 * Runs a thunderstorm over the play scene: a dark cover, a white flash cover, and a grid holding a
 * cloud with two sides of bolts and a face. Each bolt's repeating timer calls THUNDER_SP_EFF,
 * which fades the bolt out and then has THUNDER_SP_CHANGE give it a new picture. Both go ahead
 * only while OMEN_TGL_CHG_FLG is On. Nodes are found again by tag path, so the tags must stay as
 * they were given at the start.
 */
#include "common/lookup.h"
#include "engine/scene/node_grid.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kDarknessTag = 300040, kGridTag = 300061, kFlashTag = 300062;
constexpr int kCloudTag = 1;                                          // child of the grid,
// With eight bolts a side, the left takes tags 0 to 7 and the right 10 to 17. More than ten a side
// would make the ranges collide.
constexpr int kFirstLeftTag = 0, kFirstRightTag = 10, kFaceTag = 21;  // and its children
constexpr int kMaskTag = 54180, kFrontZ = 300050;

constexpr int kBoltsPerSide = 8;
constexpr Size kPictureSize{640, 640};
constexpr int kCoverOpacity = 180;

// Picture `number` of the family that the node with that tag belongs to.
std::string picture(int nodeTag, int number) {
    // Tags below 8 are left, those up to 19 right, and the rest the face: tag 12 with number 3
    // gives THUNDER_RIG_03.png.
    const char* family = nodeTag < kBoltsPerSide ? "LFT" : nodeTag < kFaceTag - 1 ? "RIG" : "FACE";
    return format("THUNDER_%s_%02d.png", family, number);
}

Action doubleFlash(int opacity, float fadeSeconds) {
    // A fade of 0 seconds jumps to the opacity, and the second one dies away, so the node ends up
    // transparent.
    const Action flash = sequence(fadeTo(0, opacity), fadeTo(fadeSeconds, kTransparent));
    return sequence(flash, flash);
}

// An unseen picture that holds the others, hanging from the top bar.
Sprite& addCloud(const PlovikPlay& play, NodeGrid& grid) {
    // In a window 500 wide the side is 600. The centre sits 180 below the bar's lower edge, which
    // puts the top of the picture 120 above that edge.
    const float side = 1.2f * play.VISIBLE_SIZE.width;
    return grid.add<Sprite>({.tag = kCloudTag,
                             .at = {play.VISIBLE_SIZE.width / 2, play.TOP_AREA_BTM_Y - 0.3f * side},
                             .scale = side / kPictureSize.width,
                             .opacity = kTransparent},
                            picture(kFirstLeftTag, 1));
}

// Each bolt has a period of its own, so that they never fall into step.
void addBolts(PlovikPlay& play, Sprite& cloud, int firstTag, float firstPeriodSeconds) {
    for (int i = 0; i < kBoltsPerSide; ++i) {
        const int boltTag = firstTag + i;
        cloud.add<Sprite>({.tag = boltTag, .at = kPictureSize.center()}, picture(boltTag, i + 1))
            .run(repeatForever(delay(firstPeriodSeconds + 0.2f * i),
                               call([&play, boltTag] { play.THUNDER_SP_EFF(boltTag); })));
    }
}

// The screen goes dark behind the thunder.
void darken(PlovikPlay& play) { play.addCover(kDarknessTag, COL_BLACK, kTransparent).run(fadeTo(0.3f, kCoverOpacity)); }

bool isSwitching(const PlovikPlay& play, const char* method, int boltTag) {
    if (play.OMEN_TGL_CHG_FLG == PlovikPlay::BoltSwitching::On) return true;
    trace("PlovikPlay::%s(%d) OMEN_TGL_CHG_FLG=[%d]", method, boltTag, static_cast<int>(play.OMEN_TGL_CHG_FLG));
    return false;
}

}  // namespace

void PlovikPlay::NOT_THUNDER_EFF_START() {
    trace("PlovikPlay::%s()", __func__);
    darken(*this);
}

void PlovikPlay::THUNDER_EFF_START() {
    trace("PlovikPlay::%s()", __func__);
    darken(*this);
    // Starts out unseen and waits for THUNDER_WALL_WHITE, which looks it up by its tag.
    addCover(kFlashTag, COL_WHITE, kTransparent);

    auto& grid = add<NodeGrid>({.tag = kGridTag});
    if (MACHINE_64BIT_FLG) grid.run(repeatForever(shake(0.02f, {15, 10}, 10)));

    Sprite& cloud = addCloud(*this, grid);
    addBolts(*this, cloud, kFirstLeftTag, 0.7f);
    addBolts(*this, cloud, kFirstRightTag, 0.8f);
    cloud.add<Sprite>({.tag = kFaceTag, .at = kPictureSize.center(), .opacity = kTransparent}, picture(kFaceTag, 0))
        .run(repeatForever(delay(1), doubleFlash(160, 0.1f)));
    PlayBIRIBIRI_LOOP_START();
}

void PlovikPlay::THUNDER_SP_EFF(int boltTag) {
    if (!isSwitching(*this, __func__, boltTag)) return;
    if (Node* bolt = find({kGridTag, kCloudTag, boltTag})) {
        const int nextTag = boltTag == kFaceTag ? kFirstLeftTag : boltTag;  // the face never changes by itself
        bolt->run(sequence(fadeTo(0.2f, kTransparent), call([this, nextTag] { THUNDER_SP_CHANGE(nextTag); })));
    }
    // Drawn at every tick that passes the switch, whether or not the bolt was found, so more bolts
    // mean more flashes.
    if (oneIn(11)) THUNDER_WALL_WHITE();
}

void PlovikPlay::THUNDER_SP_CHANGE(int boltTag) {
    if (!isSwitching(*this, __func__, boltTag)) return;
    if (auto* bolt = find<Sprite>({kGridTag, kCloudTag, boltTag})) {
        // The tag keeps the family fixed and just the number is drawn: tag 13 may become
        // THUNDER_RIG_05.png but not a left picture.
        bolt->setPicture(picture(boltTag, randomBetween(1, kBoltsPerSide)));
        bolt->setOpacity(kOpaque);
    }
}

void PlovikPlay::THUNDER_WALL_WHITE() {
    Node* cover = findOrLog(*this, {kFlashTag}, "flash");
    if (!cover) return;
    Action flash = doubleFlash(kCoverOpacity, 0.01f);
    // Two times in three a third, slightly slower flash follows the first two.
    if (!oneIn(3)) flash.then(sequence(fadeTo(0.01f, kCoverOpacity), fadeTo(0.02f, kTransparent)));
    cover->run(std::move(flash));
}

void PlovikPlay::THUNDER_EFF_END() {
    trace("PlovikPlay::%s()", __func__);
    removeChild(kDarknessTag);
    removeChild(kFlashTag);
    // The looped sound began along with the grid, so it is stopped only if a grid was really
    // removed; a repeated call leaves it alone.
    if (removeChild(kGridTag)) PlayBIRIBIRI_LOOP_STOP();
}

// The bolts stay and their timers keep running, but each tick now just writes a log line.
void PlovikPlay::CHIEN_BIRIBIRI_OFF() { OMEN_TGL_CHG_FLG = BoltSwitching::Off; }

void PlovikPlay::CHANGE_OMEN_LAYER_ID_FRONT() {
    if (Node* mask = findOrLog(*this, {kMaskTag}, "mask")) mask->setZ(kFrontZ);
}

void PlovikPlay::CHANGE_OMEN_LAYER_ID_BACK() {
    // Puts back a z equal to the mask's own tag, 54180, from the 300050 that the front variant
    // sets.
    if (Node* mask = findOrLog(*this, {kMaskTag}, "mask")) mask->setZ(kMaskTag);
}

}  // namespace plovik
