/*
 * Gives the title layer a language code for the device, the sprites of its start panel and two
 * kinds of particle effect. The panel is built back to front from a cover, a plate and a figure,
 * each under its own tag. The firework effect scales one shared recipe to the window, while the
 * other effect takes its particles from a plist and its parent from the caller.
 */
#include "common/particles.h"
#include "engine/platform/device_language.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr int kStartCoverTag = 500;
constexpr int kStartPanelTag = 501;
constexpr int kStartFigureTag = 502;
constexpr int kExplosionZ = 777777;

// Its size is the window's width.
constexpr ParticleRecipe kFirework{.preset = Preset::Sun,
                                   .capacity = 500,
                                   .angle = 45,
                                   .life = 0.5f,
                                   .speed = 5000,
                                   .speedVariance = 1000,
                                   .duration = 0.6f,
                                   .rate = 5000,
                                   .size = Ramp{0.02f, 0.05f},
                                   .radius = Ramp{0.01f, 1}};

// Chinese gives kTraditionalChinese whatever the script, and whatever is neither Japanese nor
// Chinese falls through to kEnglish.
int languageCode(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Japanese: return kJapanese;
        case DeviceLanguage::Chinese: return kTraditionalChinese;
        case DeviceLanguage::English: break;
    }
    return kEnglish;
}

}  // namespace

int Plovik_Top::get_Language_type_Android() {
    const int language = languageCode(deviceLanguage());
    trace("Plovik_Top::get_Language_type_Android [%d]", language);
    return language;
}

void Plovik_Top::DISP_START_PNL() {
    constexpr int kOpacity = 200;
    const Vec2 center = VISIBLE_SIZE.center();
    // Fits the panel to the window's width: a window twice as wide as kPanelSize gives 2. The
    // height takes the same factor, so it need not fill the window.
    const float scale = VISIBLE_SIZE.width / kPanelSize.width;
    addCover(kStartCoverTag, COL_BLUE, kOpacity);
    add<Sprite>({.tag = kStartPanelTag, .at = center, .scale = scale, .opacity = kOpacity}, "START_PANEL_NO_PIC.png");
    add<Sprite>({.tag = kStartFigureTag, .at = center, .scale = scale}, "START_PANEL_WOMAN.png");
}

// Starts half the width across at height zero, with a z above every tag in tags.h.
void Plovik_Top::Effect_BAKUHATSU() { Effect_STAR_BIG_HANABI_01_02(VISIBLE_SIZE.at(0.5f, 0), kExplosionZ); }

void Plovik_Top::Effect_STAR_BIG_HANABI_01_02(Vec2 at, int z) {
    addParticles(*this, at, z, kFirework.atSize(VISIBLE_SIZE.width));
}

void Plovik_Top::Effect_STAR_WORDS_GYAKU(Vec2 at, int z, Node& parent) {
    addParticles(parent, at, z, "REV_STARWORDS.plist");
}

}  // namespace plovik
