/*
 * Plays two timed displays in the play scene. DISP_RUSH_END() adds its own shade and title, while
 * BONUS_ROUND_INFO_DSPLAY_DESIDE() animates nodes that have to be there already. In both, the
 * nodes run their actions side by side, and the last step of one of them calls the method that
 * removes the whole display.
 */
#include "common/lookup.h"
#include "common/motion.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kRushEndShadeTag = 50210, kRushEndTitleTag = 50211;

// The facts of a bonus: a panel, three lines that appear in turn, and extras that stay unseen.
constexpr int kInfoPanelTag = 50200, kHeadlineTag = 50201, kSecondLineTag = 50202, kThirdLineTag = 50203;
constexpr int kFirstExtraTag = 50204, kLastExtraTag = 50206;

constexpr float kPictureWidth = 640;

// Lasts twice the fade plus the stay: 2 + 3 + 2 = 7 s for the end of a rush. The node should start
// out transparent.
Action showFor(float staySeconds, float fadeSeconds, int opacity = kOpaque) {
    return sequence(fadeTo(fadeSeconds, opacity), fadeAfter(staySeconds, fadeSeconds, kTransparent));
}

}  // namespace

void PlovikPlay::DISP_RUSH_END() {
    constexpr float kWaitSeconds = 2, kFadeSeconds = 2, kStaySeconds = 3;
    const float scale = VISIBLE_SIZE.width / kPictureWidth;
    const Vec2 at{VISIBLE_SIZE.width / 2, MID_PANEL_Y - MAIN_VST_OFS_Y};

    add<Sprite>({.tag = kRushEndShadeTag, .at = at, .scale = scale, .opacity = kTransparent}, "BONUS_BLACK_BG.png")
        .run(sequence(delay(kWaitSeconds), showFor(kStaySeconds, kFadeSeconds, 140)));
    add<Sprite>(
        {.tag = kRushEndTitleTag, .z = kRushEndShadeTag, .at = at, .scale = 0.8f * scale, .opacity = kTransparent},
        "BONUS_RUSH_END.png")
        .run(sequence(delay(kWaitSeconds), showFor(kStaySeconds, kFadeSeconds), call(this, &PlovikPlay::DEL_RUSH_END)));
    // These get the same wait and fade times as the shade, to change along with it.
    FADE_ALL_MAKIMONO_NEGA(false, kWaitSeconds, kFadeSeconds);
    FADE_ALL_MAKIMONO_BASE(true, kWaitSeconds, kFadeSeconds);
}

void PlovikPlay::DEL_RUSH_END() {
    removeAndLog(*this, kRushEndShadeTag);
    removeAndLog(*this, kRushEndTitleTag);
}

void PlovikPlay::BONUS_ROUND_INFO_DSPLAY_DESIDE() {
    constexpr float kWaitSeconds = 0.2f, kFadeSeconds = 0.35f;
    // Everything is checked before anything is changed, which is why the results of child() are
    // used below without a test.
    for (const int needed :
         {kHeadlineTag, kSecondLineTag, kThirdLineTag, kFirstExtraTag, kLastExtraTag, kInfoPanelTag}) {
        if (!findOrLog(*this, {needed}, "bonus information")) return;
    }
    child(kFirstExtraTag)->setOpacity(kTransparent);
    child(kLastExtraTag)->setOpacity(kTransparent);
    SUNAARASHI_EFF_STOP();
    SUNAARASHI_END_DELETE();

    const float scale = VISIBLE_SIZE.width / kPictureWidth;
    Node& headline = *child(kHeadlineTag);
    // Two actions share the headline: this one handles the voice and the opacity, the next one the
    // size.
    headline.run(sequence(delay(kWaitSeconds), call(this, &PlovikPlay::PlayGattaiMONSTERVOICESound),
                          showFor(3.7f, kFadeSeconds)));
    headline.run(sequence(delay(kWaitSeconds), scaleTo(0.28f, scale / 2), scaleTo(0.07f, scale)));
    child(kSecondLineTag)->run(sequence(delay(1.4f), showFor(2.5f, kFadeSeconds)));
    child(kThirdLineTag)->run(sequence(delay(1.9f), showFor(2.5f, kFadeSeconds)));
    // The panel starts to fade at 4.6 s, just as the headline has gone: 0.2 + 0.35 + 3.7 + 0.35.
    child(kInfoPanelTag)
        ->run(sequence(fadeAfter(4.6f, kFadeSeconds, kTransparent), call(this, &PlovikPlay::DEL_BONUS_INFO)));
}

void PlovikPlay::DEL_BONUS_INFO() {
    // Needs the tags to be consecutive. It also covers 50205, which the check before the animation
    // does not ask for.
    for (int infoTag = kInfoPanelTag; infoTag <= kLastExtraTag; ++infoTag) removeChild(infoTag);
}

}  // namespace plovik
