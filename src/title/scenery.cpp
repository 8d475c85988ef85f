/*
 * Builds the scenery of the title: the sky, the stars, the scroll with the name and the goddess
 * below it. All sizes derive from the window, so the picture fits any screen. Make_FELMO_Title
 * works out the scroll's measures and keeps them in members; the opening animation and the
 * goddess's position read them, so it has to run before both.
 */
#include "common/goddess_figure.h"
#include "common/particles.h"
#include "common/star_field.h"
#include "common/title_scroll.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr Color kSkyColor{0, 0, 102};
constexpr Size kFadePictureSize{640, 1136};
constexpr TitleScroll kScroll{title_tag::kScroll, "Plovik_Top", "START_FELMO_TitleAnimation"};

}  // namespace

void Plovik_Top::MakeBackGround_MAJAN() {
    // Width and height are stretched apart from each other, so the picture fills the window
    // whatever its shape: a window of 1280 by 1136 gives 2 and 1.
    const Scale stretch{VISIBLE_SIZE.width / kFadePictureSize.width, VISIBLE_SIZE.height / kFadePictureSize.height};
    BG_SKY_SP = addCover(title_tag::kSky, kSkyColor, kOpaque);
    BG_FADE_BTM_SP = add<Sprite>({.tag = title_tag::kBottomFade, .at = VISIBLE_SIZE.center(), .scale = stretch},
                                 "BG_FADE_BLACK_BTM.png");
}

void Plovik_Top::Make_StarDust() {
    StarField::addTo(*this, VISIBLE_SIZE, title_tag::kStarField, title_tag::kStarField);
}

// On a squat window a narrower title leaves room for the goddess.
float Plovik_Top::titleWidth() const {
    switch (ASPECT_TYPE) {
        case Aspect::Square: return 0.7f * VISIBLE_SIZE.width;
        case Aspect::Medium: return 0.8f * VISIBLE_SIZE.width;
        case Aspect::Tall: break;
    }
    return VISIBLE_SIZE.width;
}

// TTL_MAKI_UPPER_Y is the centre of a scroll that touches the top of the window: with a height of
// 1000 and a scroll of 200 it is 900.
void Plovik_Top::Make_FELMO_Title() {
    const float width = titleWidth();
    const Vec2 rest = TitleScroll::restingPlace(VISIBLE_SIZE, width);
    TTL_MAKI_X = rest.x;
    TTL_MAKI_Y = rest.y;
    TTL_MAKI_H = TitleScroll::heightFor(width);
    TTL_MAKI_UPPER_Y = VISIBLE_SIZE.height - TTL_MAKI_H / 2;
    kScroll.build(*this, width);
}

void Plovik_Top::START_FELMO_TitleAnimation() {
    kScroll.open(*this, {TTL_MAKI_X, TTL_MAKI_Y}, [this](int frame) { PARAPARA_TTL_MAKI(frame); });
}

void Plovik_Top::PARAPARA_TTL_MAKI(int frame) { kScroll.showFrame(*this, frame); }

// The goddess is wider than the window and hangs from the scroll. Her top edge lies a fifth of the
// scroll's height below its raised centre: with a centre of 900 and a height of 200, at 860. Half
// her height is then taken off, because the position is that of her middle.
void Plovik_Top::MakeWoman_FELMO() {
    const float width = 1.4f * VISIBLE_SIZE.width;
    const float top = TTL_MAKI_UPPER_Y - 0.2f * TTL_MAKI_H;
    const Vec2 rest{0.52f * VISIBLE_SIZE.width, top - GoddessFigure::heightAt(width) / 2};

    auto& goddess = add<GoddessFigure>({.tag = title_tag::kGoddess, .at = rest, .scale = GoddessFigure::scaleAt(width)},
                                       MACHINE_64BIT_FLG);
    goddess.startGlowing();
    goddess.startFloating(rest, 0.05f * VISIBLE_SIZE.width);

    // Places the aura by a share of the goddess's picture, inside a holder made for the same
    // width, so it keeps its place on her at any window size.
    const auto addAura = [&](int tag, float heightShare) {
        Effect_SNOW_GYAKU(GoddessFigure::kPictureSize.at(0.5f, heightShare), 1,
                          GoddessFigure::addAuraHolder(*this, tag, {rest.x, 0}, width));
    };
    addAura(title_tag::kAuraBehind, 0.6f);
    addAura(title_tag::kAuraInFront, 0.1f);
}

// Returns before it adds particles while MACHINE_64BIT_FLG is false; the holders made by addAura
// stay empty then.
void Plovik_Top::Effect_SNOW_GYAKU(Vec2 at, int z, Node& parent) {
    if (!MACHINE_64BIT_FLG) return trace("Plovik_Top::Effect_SNOW_GYAKU: no aura on this device");
    addParticles(parent, at, z, GoddessFigure::kAuraFile);
}

}  // namespace plovik
