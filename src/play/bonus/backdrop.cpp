// The long picture scroll that drifts by behind the reels, and the two shades over it.

#include "common/motion.h"
#include "play/bonus/scroll_wave.h"
#include "play/plovik_play.h"
#include "play/tags.h"

namespace plovik {
namespace {

constexpr int kBackdropGrid = 50079;
constexpr int kStrip = 1;  // child of the grid
constexpr int kDimShade = 50081;

constexpr int SUPER_REACH_DIM_OPA = 200;
constexpr int SUPER_REACH_NORMAL_OPA = 60;

constexpr float kDriftSeconds = 300;

// In picture units. Tiles 1 to 7 make up the strip; tile 0 runs ahead of it and hides the seam between two passes.
constexpr int kTiles = 8;
constexpr int kLeadTile = 0;
constexpr std::array<float, kTiles> kTileWidths{258, 1290, 1290, 1290, 1290, 1290, 1290, 285};
constexpr Size kStripSize{8025, 200};

// Every tile is there twice: as a picture, and as the overlay that a bonus shows in its place.
struct TileSet {
    int firstTag;
    const char* logName;
};
constexpr TileSet kPictures{0, "BASE"};
constexpr TileSet kOverlays{10, "NEGA"};

void addTile(Node& strip, int tile, float left, float scale) {
    const Vec2 at = Vec2{left + kTileWidths[tile] / 2, kStripSize.height / 2} * scale;
    // A little too tall, so that the ripple never lifts an edge into view.
    const Scale covering{scale, scale + 2 * kScrollWaveAmplitude / kStripSize.height};
    const std::string picture = format("SML_FELMO_MAKI_%02d.png", tile);
    const std::string overlay = tile == kLeadTile ? picture : format("SML_FELMO_OMORO_%02d.png", tile);
    strip.add<Sprite>({.tag = kPictures.firstTag + tile, .at = at, .scale = covering}, picture);
    strip.add<Sprite>({.tag = kOverlays.firstTag + tile, .at = at, .scale = covering, .opacity = kTransparent},
                      overlay);
}

void fadeTiles(Node& scene, TileSet set, bool isShown, float waitSeconds, float seconds) {
    const auto logMissing = [set](const std::string& node) {
        trace("PlovikPlay::FADE_ALL_MAKIMONO_%s()  %s 取得失敗 _/_/_/_/_/", set.logName, node.c_str());
    };
    Node* strip = scene.find({kBackdropGrid, kStrip});
    if (!strip) return logMissing(scene.child(kBackdropGrid) ? "MAKI_ALL_SP" : "nodeGrid_felmo");
    for (int i = 0; i < kTiles; ++i) {
        if (Node* tile = strip->child(set.firstTag + i)) {
            tile->run(fadeAfter(waitSeconds, seconds, isShown ? kOpaque : kTransparent));
        } else {
            logMissing(format("FELMO_%s_SP[%d]", set.logName, i));
        }
    }
}

}  // namespace

void PlovikPlay::MAKIMONO_START() {
    const Vec2 middle{VISIBLE_SIZE.width / 2, MID_AREA_CY};
    addCover(tag::kScrollShade, COL_BLACK, DARK_UI_OPA[4]).setPosition(middle);
    addCover(kDimShade, COL_BLACK, SUPER_REACH_NORMAL_OPA).setPosition(middle);

    const float scale = MID_AREA_VSZ / kStripSize.height;
    const Size size{kStripSize.width * scale, MID_AREA_VSZ};
    const Vec2 start{-size.width / 2, MID_AREA_CY};
    auto& strip =
        addScrollWave(*this, kBackdropGrid).add<Sprite>({.tag = kStrip, .at = start, .opacity = kTransparent}, size);
    float left = 0;
    for (int tile = 1; tile < kTiles; ++tile) {
        addTile(strip, tile, left, scale);
        left += kTileWidths[tile];
    }
    addTile(strip, kLeadTile, left, scale);
    strip.run(repeatForever(moveTo(kDriftSeconds, start + Vec2{size.width, 0}), moveTo(0, start)));
}

void PlovikPlay::CHANGE_SUPER_REACH_BG_FADE(bool isDim, float waitSeconds, float seconds) {
    if (Node* shade = child(kDimShade)) {
        shade->run(fadeAfter(waitSeconds, seconds, isDim ? SUPER_REACH_DIM_OPA : SUPER_REACH_NORMAL_OPA));
    }
}

void PlovikPlay::FADE_ALL_MAKIMONO_BASE(bool isShown, float waitSeconds, float seconds) {
    fadeTiles(*this, kPictures, isShown, waitSeconds, seconds);
}

void PlovikPlay::FADE_ALL_MAKIMONO_NEGA(bool isShown, float waitSeconds, float seconds) {
    fadeTiles(*this, kOverlays, isShown, waitSeconds, seconds);
}

}  // namespace plovik
