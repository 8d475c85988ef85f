/*
 * Adds particle and physics extras to the play scene. The monster's particles hang from a
 * transparent sprite and the physics pin is a transparent sprite with a body; both are added under
 * fixed tags, and their stop methods find them again by those tags. The swirl is instead added to
 * a parent that the caller supplies, from one recipe whose colours and size are replaced per call.
 */
#include "common/lookup.h"
#include "common/particles.h"
#include "engine/physics/body.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

constexpr int kMonsterAuraTag = 60304, kPinTag = 261050;

// clang-format off
constexpr ParticleRecipe kStarSwirl{
    .preset = Preset::Galaxy, .capacity = 2000, .angle = 45, .life = 1, .speed = 500, .speedVariance = 180,
    .rate = 1000, .size = Ramp{0.2f, 0.3f}, .radius = Ramp{0.02f, 0.24f}, .spin = 390,
    .colors = {ColorF{1, 1, 1, 1}, ColorF{1, 0, 0, 0.4f}}, .texture = "STAR_DUST_07.png"};
// clang-format on

// By colour number; with any other the swirl stays red.
constexpr std::array<ColorRamp, 4> kSwirlColors{{
    {ColorF{1, 1, 1, 1}, ColorF{0, 0, 1, 0.4f}},
    {ColorF{1, 1, 1, 1}, ColorF{0, 1, 0, 0.4f}},
    {ColorF{1, 1, 1, 1}, ColorF{1, 1, 0, 0.4f}},
    {ColorF{1, 1, 1, 1}, ColorF{1, 0, 1, 0.4f}},
}};

}  // namespace

// An unseen copy of the monster carries the particles.
void PlovikPlay::EFF_MONSTER_START() {
    constexpr Size kPictureSize{640, 402};
    auto& base = add<Sprite>(
        {.tag = kMonsterAuraTag, .at = {MONSTER_POS_X, MONSTER_POS_Y}, .scale = MONSTER_SCALE, .opacity = kTransparent},
        "MONSTER_FROG_BASE.png");
    // The point is in the coordinates of the 640 by 402 picture, here (128, 201), so it follows
    // the position and scale of the base.
    Effect_SNOW_GYAKU(kPictureSize.at(0.2f, 0.5f), 1, base);
}

void PlovikPlay::EFF_MONSTER_STOP() { removeAndLog(*this, kMonsterAuraTag); }

void PlovikPlay::Effect_FIRE_BALL_MJ_COL(Vec2 at, float size, int z, int color, Node& parent) const {
    // Colour 0 fades from white to blue, 1 to green, 2 to yellow and 3 to magenta.
    addParticles(parent, at, z, kStarSwirl.colored(kSwirlColors, color).atSize(size));
}

const char* PlovikPlay::GET_RANDOM_GIRA_LIGHT() {
    // Four of the eight draws give each picture, an even chance. The result points to a string
    // literal, so the caller must not free it.
    return randomBelow(8) < 4 ? "SENKOU_LIGHT_WATER.png" : "SENKOU_LIGHT_GREEN.png";
}

// The scene brings its own physics world, so there is nothing to set up.
void PlovikPlay::ChipMunk_InitWorld() { trace("PlovikPlay::%s()", __func__); }

void PlovikPlay::ADD_CHIPMUNK_HANDLE() {
    constexpr float kPictureWidth = 130;
    const float width = VISIBLE_SIZE.width;
    // The pin is drawn at 2 % of the window width: at a width of 650 that is 13, a scale of 0.1.
    auto& pin = add<Sprite>({.tag = kPinTag,
                             .at = {width / 2, DSP_BTM_AREA_CY},
                             .scale = 0.02f * width / kPictureWidth,
                             .opacity = kTransparent},
                            "PACHI_BALL_GOLD.png");
    // A static body is not moved by gravity or collisions, so the pin stays put while other bodies
    // bounce off it.
    attachBody(pin, {.shape = Circle{pin.size().width},
                     .type = BodyType::Static,
                     .material = {.density = 1, .restitution = 0.5f, .friction = 0.1f}});
}

void PlovikPlay::DEL_CHIPMUNK_HANDLE() { removeOrLog(*this, kPinTag); }

}  // namespace plovik
