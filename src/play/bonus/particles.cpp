/*
 * Builds the particle effects of play and hangs them on a parent node. An effect method takes
 * either a particle file or one of the recipes below, lays colours and a star picture over it
 * where wanted, fixes its size and passes the result to addParticles. The methods that use a
 * colour read FIRE_BALL_COLOR_NO or HINOTAMA_COLOR_NO at the moment of the call, so these must
 * hold a valid index by then. The handle and phoenix effects sit inside a tagged square, through
 * which they are placed, scaled and, for the handle, removed.
 */
#include "common/particles.h"

#include "common/goddess_figure.h"
#include "play/effect_square.h"
#include "play/plovik_play.h"
#include "rules/chance.h"

namespace plovik {
namespace {

// clang-format off
constexpr ParticleRecipe kAura{
    .preset = Preset::Meteor, .capacity = 3500, .life = 0.3f, .speed = 20, .speedVariance = 40, .gravity = Vec2{0, 0},
    .rate = 5000, .size = Ramp{0.04f, 0.3f}};
// The same motion as kAura, with a radius, a spin and a fade from blue to pale yellow added.
constexpr ParticleRecipe kHandleSwirl{
    .preset = Preset::Meteor, .capacity = 3500, .life = 0.3f, .speed = 20, .speedVariance = 40, .gravity = Vec2{0, 0},
    .rate = 5000, .size = Ramp{0.04f, 0.3f}, .radius = Ramp{0.02f, 0.3f}, .spin = 390,
    .colors = {ColorF{0, 0, 1, 1}, ColorF{1, 1, 0, 0.4f}}};
// The start size of 0 is only a placeholder in the recipe: Effect_HIBANA_03 puts its own value in
// after scaling.
constexpr ParticleRecipe kSparks{
    .preset = Preset::Sun, .capacity = 500, .angle = 45, .life = 0.5f, .speed = 5000, .speedVariance = 1000,
    .duration = 0.6f, .rate = 5000, .size = Ramp{0, 0.07f}, .radius = Ramp{0.014f, 1.4f}};
constexpr ParticleRecipe kStarPuff{
    .preset = Preset::Meteor, .capacity = 500, .angle = 45, .life = 1, .speed = 500, .speedVariance = 180,
    .duration = 1, .rate = 1000, .size = Ramp{0.02f, 0.03f}, .radius = Ramp{0.02f, 0.5f},
    .colors = {ColorF{0, 1, 0, 0.5f}, ColorF{0, 1, 0, 0.1f}}};
constexpr ParticleRecipe kStarSpiral{
    .preset = Preset::Galaxy, .capacity = 500, .angle = 45, .life = 0.5f, .lifeVariance = 0.3f, .speed = 100,
    .rate = 1000, .size = Ramp{0.04f, 0.2f}, .radius = Ramp{0.02f, 0.5f}, .spin = 390};

// Fire balls and star balls share this shape and differ only in preset and capacity, so a change
// here alters both families.
constexpr ParticleRecipe ball(Preset preset, int capacity) {
    return {.preset = preset, .capacity = capacity, .angle = 45, .life = 1, .speed = 500, .speedVariance = 180,
            .rate = 1000, .size = Ramp{0.04f, 0.3f}, .radius = Ramp{0.02f, 0.3f}, .spin = 390};
}
// clang-format on

constexpr ParticleRecipe fireBall(Preset preset) { return ball(preset, 2000); }
// Allows 500 particles where a fire ball has 2000; the emission rate stays the same.
constexpr ParticleRecipe starBall(Preset preset) { return ball(preset, 500); }

// The longer its particles live, the taller it burns.
constexpr ParticleRecipe flame(float life) {
    // Sets no colours, which leaves Effect_FIRE_HINOTAMA_01 free to lay its own ramp over the
    // flame.
    return {.preset = Preset::Fire, .capacity = 2000, .life = life, .speed = 500, .speedVariance = 180};
}

// By FIRE_BALL_COLOR_NO.
constexpr std::array<ColorRamp, 4> kSparkColors{{
    {ColorF{0, 0, 1, 1}, ColorF{0, 1, 1, 1}},
    {ColorF{0, 0, 1, 1}, ColorF{1, 1, 0, 1}},
    {ColorF{0, 0, 1, 1}, ColorF{1, 0, 1, 1}},
    {ColorF{0, 0, 1, 1}, ColorF{0, 1, 0, 1}},
}};
// Shares its index with kSparkColors, so both tables need the same number of entries. These ramps
// fade from half opacity to a tenth, while the sparks stay opaque.
constexpr std::array<ColorRamp, 4> kStarBallColors{{
    {ColorF{0, 0, 1, 0.5f}, ColorF{0, 1, 1, 0.1f}},
    {ColorF{0, 0, 1, 0.5f}, ColorF{1, 1, 0, 0.1f}},
    {ColorF{1, 0, 1, 0.5f}, ColorF{1, 0, 1, 0.1f}},
    {ColorF{0, 1, 0, 0.5f}, ColorF{0, 1, 0, 0.1f}},
}};
// By HINOTAMA_COLOR_NO.
constexpr std::array<ColorRamp, 6> kFireOrbColors{{
    {},
    {ColorF{0, 1, 1, 1}, ColorF{0, 0, 1, 0.4f}},
    {ColorF{0.8f, 0.8f, 0, 1}, ColorF{0, 1, 0, 0.4f}},
    {ColorF{1, 0.5f, 0.5f, 1}, ColorF{1, 1, 0, 0.4f}},
    {.end = ColorF{1, 0, 1, 0.4f}},
    {ColorF{1, 1, 1, 1}, ColorF{1, 0, 0, 0.4f}},
}};

constexpr const char* kPetalStorm = "SAKURA_FUBUKI_MIGI.plist";
// Child tags of the squares that carry the effects. End_HANDLE_EFFECT finds its square again by
// the first of them.
constexpr int kHandleSquare = 271000, kPhoenixSquare = 400000;

// Any number other than 0 or 1 gets the last picture, so an unexpected value still yields a star.
const char* starPicture(int star) {
    return star == 0 ? "STAR_DUST_07.png" : star == 1 ? "P_STAR_01.png" : "P_STAR_02.png";
}

}  // namespace

// Takes the range from the table, so a new colour there joins the draw by itself. The choice holds
// until the next call, and flames lit in between share it. Entry 0 names no colour at all, and
// entry 4 names only the end colour.
void PlovikPlay::SET_HINOTAMA_COLOR() { HINOTAMA_COLOR_NO = randomBelow(kFireOrbColors.size()); }

void PlovikPlay::Effect_SAKURA_FUBUKI_ENDING(Vec2 at, int z, Node& parent) const {
    addParticles(parent, at, z, kPetalStorm);
}

void PlovikPlay::Effect_SAKURA_FUBUKI_MIGI(Vec2 at, int z, Node& parent) const {
    addParticles(parent, at, z, kPetalStorm);
}

void PlovikPlay::Effect_BIKKURI_STAR(Vec2 at, int z, Node& parent) const {
    addParticles(parent, at, z, "OpenStar7.plist");
}

void PlovikPlay::Effect_STAR_WORDS_GYAKU(Vec2 at, int z, Node& parent) const {
    addParticles(parent, at, z, "REV_STARWORDS.plist");
}

void PlovikPlay::Effect_SNOW_GYAKU(Vec2 at, int z, Node& parent) const {
    // The file name comes from GoddessFigure, so a change there changes this effect too.
    addParticles(parent, at, z, GoddessFigure::kAuraFile);
}

void PlovikPlay::Effect_HANDLE(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, kHandleSwirl.atSize(size));
}

void PlovikPlay::Effect_PHOENIX(Vec2 at, float size, int z, Node& parent) const {
    // Effect_GOD_AURA uses this recipe as well; tuning kAura for one changes the other.
    addParticles(parent, at, z, kAura.atSize(size));
}

void PlovikPlay::Effect_GOD_AURA(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, kAura.atSize(size));
}

void PlovikPlay::Effect_FIRE_BALL_MJ(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, fireBall(Preset::Meteor).atSize(size));
}

void PlovikPlay::Effect_FIRE_BALL_MJ_01(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, fireBall(Preset::Meteor).atSize(size));
}

void PlovikPlay::Effect_FIRE_BALL_MJ_02(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, fireBall(Preset::Galaxy).atSize(size));
}

void PlovikPlay::Effect_FIRE_BALL_MJ_03(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, fireBall(Preset::Sun).atSize(size));
}

void PlovikPlay::Effect_THUNDER_MJ_01(Vec2 at, float size, int z, Node& parent) const {
    // Identical to Effect_FIRE_BAR_MJ_01, so any change to flame shows in both.
    addParticles(parent, at, z, flame(1).atSize(size));
}

void PlovikPlay::Effect_FIRE_BAR_MJ_01(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, flame(1).atSize(size));
}

void PlovikPlay::Effect_FIRE_BAR_MJ_02(Vec2 at, float size, int z, Node& parent) const {
    // A life of 0.1 against 1 in the first bar makes a much lower flame; the third bar halves it
    // again to 0.05.
    addParticles(parent, at, z, flame(0.1f).atSize(size));
}

void PlovikPlay::Effect_FIRE_BAR_MJ_03(Vec2 at, float size, int z, Node& parent) const {
    addParticles(parent, at, z, flame(0.05f).atSize(size));
}

void PlovikPlay::Effect_FIRE_HINOTAMA_01(Vec2 at, float size, int z, Node& parent) const {
    // The index is read at this moment, so a flame already burning keeps its colour when
    // SET_HINOTAMA_COLOR draws anew.
    addParticles(parent, at, z, flame(1).colored(kFireOrbColors, HINOTAMA_COLOR_NO).atSize(size));
}

void PlovikPlay::Effect_HIBANA_03(Vec2 at, float size, int z, Node& parent) const {
    ParticleDefinition sparks = kSparks.colored(kSparkColors, FIRE_BALL_COLOR_NO).atSize(size);
    // Follows the window rather than the size passed in: a window 750 wide gives 15. It has to
    // come after atSize, which turns the recipe into the definition that holds this field.
    sparks.startSize = 0.02f * VISIBLE_SIZE.width;
    addParticles(parent, at, z, std::move(sparks));
}

void PlovikPlay::Effect_STAR_BALL_MJ_01(Vec2 at, float size, int z, Node& parent, int star) const {
    const ParticleRecipe recipe = starBall(Preset::Meteor).colored(kStarBallColors, FIRE_BALL_COLOR_NO);
    // Colours and picture are applied to the recipe, so atSize must come last: its result is a
    // finished definition.
    addParticles(parent, at, z, recipe.textured(starPicture(star)).atSize(size));
}

void PlovikPlay::Effect_STAR_BALL_MANCHOKO(Vec2 at, float size, int z, Node& parent, int star) const {
    // Takes no colour index, as the recipe brings its own green ramp.
    addParticles(parent, at, z, kStarPuff.textured(starPicture(star)).atSize(size));
}

void PlovikPlay::Effect_STAR_BALL_MJ_02(Vec2 at, float size, int z, Node& parent, int star) const {
    addParticles(parent, at, z, kStarSpiral.textured(starPicture(star)).atSize(size));
}

void PlovikPlay::Effect_STAR_BALL_MJ_03(Vec2 at, float size, int z, Node& parent, int star) const {
    addParticles(parent, at, z, starBall(Preset::Fire).textured(starPicture(star)).atSize(size));
}

// The square is 1.1 times as wide as the handle area, so a width of 200 gives 220. The swirl is
// placed in the square's own coordinates and therefore moves and scales with it.
void PlovikPlay::Start_HANDLE_EFFECT() {
    Sprite& square =
        addEffectSquare(*this, kHandleSquare, {HANDLE_EFF_X, HANDLE_EFF_Y}, 1.1f * HANDLE_EFF_SIZE.width, 100);
    Effect_HANDLE(kEffectSquareCenter, kEffectSquareSide, 1, square);
    trace("PlovikPlay::Start_HANDLE_EFFECT() GOGOGO---------------------");
}

void PlovikPlay::End_HANDLE_EFFECT() {
    // Removing the square takes the swirl inside it along. If there is no square, the call only
    // leaves a line in the log.
    if (!removeChild(kHandleSquare)) {
        trace("PlovikPlay::End_HANDLE_EFFECT() EFFECT_PHOENIX_Sp  NULL RETURN---------------------");
    }
}

void PlovikPlay::Start_Phoenix_EFFECT() {
    // Sized by the window alone: 0.3 of its width, or 225 for a window 750 wide.
    Sprite& square = addEffectSquare(*this, kPhoenixSquare, VISIBLE_SIZE.center(), 0.3f * VISIBLE_SIZE.width, 150);
    Effect_PHOENIX(kEffectSquareCenter, kEffectSquareSide, 1, square);
}

}  // namespace plovik
