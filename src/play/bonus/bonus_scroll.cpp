// The scroll of a bonus. As it passes, its six figures step out of it to dance; at the end another takes them back.

#include "common/motion.h"
#include "play/bonus/dancers.h"
#include "play/bonus/scroll_wave.h"

namespace plovik {
namespace {

constexpr int kScrollGrid = 50080;
constexpr Size kScrollSize{1600, 310};
constexpr float kStride = 0.2f * kScrollSize.width;  // from one row of figures to the next

// The opening: the scroll appears, and then moves on and pauses once for each row and once more to leave.
constexpr float kAppearWaitSeconds = 0.6f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kMoveSeconds = 2.4f;
constexpr float kPauseSeconds = 2.4f;
constexpr std::array kStridesAtPauses{1, 2, 3, 5};

// Heights are shares of the scroll's height, which is that of the middle area.
struct Row {
    int number;  // from the front
    float height;
    float centerY;

    float stepOutSeconds() const { return kAppearWaitSeconds + number * (kMoveSeconds + kPauseSeconds); }
};
constexpr Row kFrontRow{1, 0.65f, 0.325f};
constexpr Row kMiddleRow{2, 0.55f, 0.5f};
constexpr Row kBackRow{3, 0.45f, 0.75f};

struct Place {
    Row row;
    float scrollX;      // in the units of the scroll's picture
    float stageX;       // a share of the window's width
    float closeUp = 0;  // a shift of both, as a share of the dancer's height
};
constexpr PerDancer<Place> kPlaces{{
    {kFrontRow, 1126, 0.5f},
    {kMiddleRow, 730, 0.25f, 0.14f},
    {kMiddleRow, 884, 0.75f, -0.14f},
    {kBackRow, 486, 0.5f},
    {kBackRow, 410, 0.25f},
    {kBackRow, 564, 0.75f},
}};

// Adds the scroll, still transparent, with its right edge on the window's.
Sprite& addScroll(PlovikPlay& play) {
    const float scale = play.MID_AREA_VSZ / kScrollSize.height;
    const Vec2 at{play.VISIBLE_SIZE.width - scale * kScrollSize.width / 2, play.MID_AREA_CY};
    return addScrollWave(play, kScrollGrid)
        .add<Sprite>({.at = at, .scale = scale, .opacity = kTransparent}, "TOJO_MUJI_1600_REV2.png");
}

Vec2 stridesAhead(const Sprite& scroll, int strides) {
    return scroll.position() + Vec2{strides * kStride * scroll.scale().x, 0};
}

std::string figurePicture(const PlovikPlay& play, int slot, const char* pose) {
    if (play.ULTRA_DANCE_FLG) return "D_ULTRA_USAGI_BROWN.png";
    return format("D_WOTA_%s_%s.png", pictureWord(play.DANCE_CHARA_KIND[slot]), pose);
}

Placement onScroll(const Place& place, int tag) {
    const float height = place.row.height * kScrollSize.height;
    return {.tag = tag,
            .at = {place.scrollX + place.closeUp * height, place.row.centerY * kScrollSize.height},
            .scale = height / kDancerPictureHeight};
}

Sprite& addDancerOnStage(PlovikPlay& play, int slot) {
    const Place& place = kPlaces[slot];
    const float height = place.row.height * play.MID_AREA_VSZ;
    const Vec2 at{place.stageX * play.VISIBLE_SIZE.width + place.closeUp * height,
                  play.MID_AREA_CY + (place.row.centerY - 0.5f) * play.MID_AREA_VSZ};
    return addDancer(play, slot, at, height);
}

}  // namespace

void PlovikPlay::BONUS_MAKIMONO_START() {
    DEL_LAMP();

    Sprite& scroll = addScroll(*this);
    Action passage = fadeAfter(kAppearWaitSeconds, kAppearSeconds, kOpaque);
    for (const int strides : kStridesAtPauses) {
        passage.then(moveTo(kMoveSeconds, stridesAhead(scroll, strides))).then(delay(kPauseSeconds));
    }
    scroll.run(passage.then(call(this, &PlovikPlay::DEL_BONUS_MAKIMONO)));

    for (int slot = 0; slot < kDancers; ++slot) {
        const float stepOutSeconds = kPlaces[slot].row.stepOutSeconds();
        auto& figure = scroll.add<Sprite>(onScroll(kPlaces[slot], slot + 1), figurePicture(*this, slot, "INI"));
        figure.run(fadeAfter(stepOutSeconds, 0, kTransparent));
        addDancerOnStage(*this, slot).run(fadeAfter(stepOutSeconds, 0, kOpaque));
    }
    after(danceStartSeconds(*this), &PlovikPlay::DANCE_CHARA_ACTION_LATER);

    FADE_ALL_MAKIMONO_BASE(true, kAppearWaitSeconds, kAppearSeconds);
    FADE_ALL_MAKIMONO_NEGA(false, 0, 0);
    FADE_ALL_MAKIMONO_NEGA(true, kBackRow.stepOutSeconds(), kAppearSeconds);
}

void PlovikPlay::BONUS_MAKIMONO_FINISH() {
    Sprite& scroll = addScroll(*this);
    for (int slot = 0; slot < kDancers; ++slot) {
        // The rows close up at the right end, in the order that they had on stage.
        Placement placement = onScroll(kPlaces[slot], kDancers - slot);
        placement.at.x += kPlaces[slot].row.number * kStride;
        placement.opacity = kTransparent;
        scroll.add<Sprite>(placement, figurePicture(*this, slot, "BROWN")).run(fadeAfter(1, 1, kOpaque));
    }
    scroll.run(sequence(delay(3), moveTo(2, stridesAhead(scroll, 1)), delay(2.5f),
                        call(this, &PlovikPlay::DEL_BONUS_MAKIMONO)));
    scroll.run(sequence(fadeTo(1, kOpaque), fadeAfter(3.4f, 1.5f, kTransparent)));

    FADE_ALL_MAKIMONO_BASE(false, 0, 0);
    FADE_ALL_MAKIMONO_NEGA(false, 0, 1.5f);
    FADE_ALL_MAKIMONO_BASE(true, 1, 1.5f);
}

void PlovikPlay::DEL_BONUS_MAKIMONO() {
    if (!removeChild(kScrollGrid)) trace("PlovikPlay::DEL_BONUS_MAKIMONO()  nodeGrid_felmo 削除失敗 _/_/_/_/_/");
}

}  // namespace plovik
