/*
 * Makes the two lights and sets them moving, and adds star particles in a chosen colour.
 * MakeGuragira has to run before GIRAGIRA_START: it creates the sprites and sets GIRA_SCALE, on
 * which the swelling is based. The stars need neither and go to whatever parent the caller gives.
 */
#include "collection/pachi_zukan.h"
#include "common/motion.h"
#include "common/particles.h"

namespace plovik {
namespace {

constexpr float kLightPictureSide = 600;
constexpr int kDimmedLight = 100;

// clang-format off
constexpr ParticleRecipe kDiscStar{
    .preset = Preset::Galaxy, .capacity = 500, .angle = 45, .life = 0.1f, .speed = 100, .speedVariance = 180,
    .rate = 500, .size = Ramp{0.2f, 0.2f}, .radius = Ramp{0.02f, 0.8f}, .spin = 390, .texture = "STAR_DUST_07.png"};
// clang-format on

// By StarColor.
constexpr std::array<ColorF, 5> kStarEndColors{
    {{0, 0, 1, 0.4f}, {0, 1, 0, 0.4f}, {1, 1, 0, 0.4f}, {1, 0, 1, 0.4f}, {1, 0, 0, 0.4f}}};

}  // namespace

// Sizes the lights to three window widths: a width of 640 gives a scale of 3.2, and 3.2 * 600 is
// 1920.
void PachiZukan::MakeGuragira() {
    const Vec2 center = WIN_SIZE.at(0.5f, 0.48f);
    GIRA_SCALE = 3 * WIN_SIZE.width / kLightPictureSide;
    GIRA_GREEN_Sp = add<Sprite>({.tag = kGreenLightTag, .at = center, .scale = GIRA_SCALE}, "SENKOU_LIGHT_GREEN.png");
    GIRA_WATER_Sp = add<Sprite>({.tag = kWaterLightTag, .at = center, .scale = GIRA_SCALE}, "SENKOU_LIGHT_WATER.png");
}

// If both lights are missing, the log names only the green one.
bool PachiZukan::hasLights(const char* caller) const {
    const bool has = GIRA_GREEN_Sp && GIRA_WATER_Sp;
    if (!has) trace("PachiZukan::%s() finds no %s", caller, GIRA_GREEN_Sp ? "blue light" : "green light");
    return has;
}

void PachiZukan::GIRAGIRA_START() {
    if (!hasLights()) return;
    // Zooms are relative to the base scale: at 3.2, a zoom of 0.8 means a scale of 2.56.
    const auto swell = [this](float seconds, float zoom) { return scaleTo(seconds, zoom * GIRA_SCALE); };
    // Pulse, turn and swell run side by side, each under its own tag. The two lights have
    // different periods, such as 2.2 and 3.4 seconds for a turn, so they do not move in step.
    GIRA_GREEN_Sp->run(pulse(1, kDimmedLight, kOpaque), kLightPulse);
    GIRA_GREEN_Sp->run(spinForever(2.2f), kLightTurn);
    GIRA_GREEN_Sp->run(repeatForever(swell(2.5f, 0.8f), swell(2.5f, 1.4f)), kLightSwell);
    GIRA_WATER_Sp->run(pulse(0.35f, kDimmedLight, kOpaque), kLightPulse);
    GIRA_WATER_Sp->run(spinForever(3.4f), kLightTurn);
    GIRA_WATER_Sp->run(repeatForever(swell(1.5f, 1.6f), swell(2, 0.7f)), kLightSwell);
}

void PachiZukan::Effect_FIRE_BALL_MJ_CD_STAR(Vec2 at, float size, int z, StarColor color, Node& parent) const {
    // Stars start opaque white and fade to the chosen colour at 0.4 opacity. The enum value is
    // used as an unchecked index, so a new StarColor needs its row in kStarEndColors, in the same
    // order.
    const ColorRamp colors{ColorF{1, 1, 1, 1}, kStarEndColors[static_cast<std::size_t>(color)]};
    addParticles(parent, at, z, kDiscStar.colored(colors).atSize(size));
}

}  // namespace plovik
