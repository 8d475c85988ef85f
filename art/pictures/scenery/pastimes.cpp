/*
 * Places a fixed table of little scenes along the landscape and draws those near the requested
 * stretch. drawPastimes works out where a scene stands and which table entry it shows, moves the
 * origin there, then paints the fixtures and, in front of them, the players. A scene's chance is
 * seeded by its number along the scroll and handed on from fixture to fixture and player to
 * player. Reordering a scene's entries can therefore change the look of those that come later.
 */
#include "scenery/pastimes.h"

#include "figures/figure.h"
#include "scenery/landmarks.h"

namespace art {
namespace {

// Places are given from the scene's middle and the landscape's top.
struct Fixture {
    // A plain function pointer, so a piece of scenery fits the table only if it takes exactly
    // these arguments.
    void (*draw)(cairo_t*, Light, Random&);
    Point at;
    double scale = 1;
};

enum class Facing { Right, Left };

// The table fills these fields by position, so their order matters. Facing stays last because
// entries leave it out for players that look right.
struct Player {
    Species species;
    Stance stance;
    Mood mood;
    Point at;
    Facing facing = Facing::Right;
};

struct Scene {
    std::vector<Fixture> fixtures;  // back to front
    std::vector<Player> players;
};

constexpr int kRounds = 3;
constexpr double kPlayerHeight = 43;

const std::vector<Scene>& scenes() {
    using enum Species;
    using enum Mood;
    using enum Facing;
    // Built on the first call and kept for the whole run, which lets callers hold references to
    // its scenes.
    static const std::vector<Scene> kScenes{
        // A welcome at the shrine gate.
        {{{drawShrineGate, {0, 156}, 1.2}, {drawPine, {-80, 146}, 1.1}, {drawPampas, {75, 190}, 0.9}},
         {{Rabbit, Stance::Wave, Laugh, {-22, 182}}, {Frog, Stance::Bow, Smile, {28, 184}, Left}}},
        // A wrestling match.
        {{{drawMaple, {-70, 140}}, {drawWrestlingRing, {10, 178}}},
         {{Frog, Stance::Push, Strain, {-12, 180}},
          {Tanuki, Stance::Sumo, Determined, {34, 180}, Left},
          {Mouse, Stance::Cheer, Laugh, {84, 168}, Left}}},
        // A picnic under the blossom.
        {{{drawCherry, {-40, 150}, 1.2}, {drawCherry, {60, 138}, 0.85}, {drawPicnic, {0, 180}}},
         {{Panda, Stance::SitHold, Serene, {-30, 182}}, {Cat, Stance::Sit, Laugh, {32, 182}, Left}}},
        // A swim.
        {{{drawWillow, {-70, 148}, 1.1}, {drawPond, {10, 174}}, {drawRocks, {90, 160}, 0.9}},
         {{Frog, Stance::Jump, Laugh, {0, 160}}, {Rabbit, Stance::Point, Surprised, {-72, 166}}}},
        // A game of ball.
        {{{drawCottage, {-10, 138}, 0.9}, {drawPine, {76, 138}, 0.85}, {drawBall, {6, 162}}},
         {{Monkey, Stance::Kick, Determined, {-36, 184}}, {Fox, Stance::HoldUp, Surprised, {44, 184}, Left}}},
        // A chase through the bamboo.
        {{{drawBamboo, {-60, 146}}, {drawBamboo, {50, 140}, 0.9}, {drawRocks, {-86, 192}, 0.7}},
         {{Monkey, Stance::Run, Laugh, {-40, 182}, Left},
          {Rabbit, Stance::Run, Angry, {16, 178}, Left},
          {Frog, Stance::Run, Determined, {66, 186}, Left}}},
        // Drum and dance.
        {{{drawPagoda, {-66, 134}, 0.9}, {drawMaple, {70, 136}, 0.9}, {drawGreatDrum, {0, 176}}},
         {{Tanuki, Stance::Throw, Laugh, {-36, 182}},
          {Fox, Stance::Dance, Smile, {42, 184}, Left},
          {Mouse, Stance::Twirl, Laugh, {82, 178}, Left}}},
        // Over the bridge.
        {{{drawCherry, {44, 138}, 0.9},
          {drawPond, {0, 178}, 0.7},
          {drawBridge, {0, 176}, 1.3},
          {drawPampas, {-90, 160}, 0.9}},
         {{Cat, Stance::Walk, Serene, {0, 145}, Left}}},
        // The sweet stall.
        {{{drawPine, {70, 140}}, {drawStall, {-24, 160}, 1.05}},
         {{Mouse, Stance::Offer, Love, {26, 184}, Left}, {Owl, Stance::Stand, Calm, {68, 182}, Left}}},
        // A nap disturbed.
        {{{drawWillow, {10, 150}, 1.2}, {drawRocks, {-70, 156}}, {drawPampas, {86, 192}, 0.9}},
         {{Panda, Stance::Lie, Asleep, {-20, 184}}, {Monkey, Stance::Sneak, Smug, {46, 182}, Left}}},
        // A sermon.
        {{{drawPagoda, {50, 132}, 0.75}, {drawPine, {-84, 146}, 1.1}, {drawRocks, {-40, 172}}},
         {{Owl, Stance::Point, Serene, {-44, 148}},
          {Frog, Stance::Pray, Serene, {14, 184}, Left},
          {Fox, Stance::Kneel, Asleep, {60, 184}, Left}}},
        // Leapfrog.
        {{{drawMaple, {-20, 142}, 1.15}, {drawPampas, {60, 150}}, {drawPampas, {-84, 190}}},
         {{Tanuki, Stance::Crouch, Worried, {0, 186}, Left},
          {Frog, Stance::Jump, Laugh, {22, 146}, Left},
          {Rabbit, Stance::Cheer, Laugh, {72, 184}, Left}}},
        // A ring dance.
        {{{drawCherry, {0, 142}, 1.25}, {drawStall, {-84, 138}, 0.65}},
         {{Cat, Stance::Dance, Laugh, {-48, 182}},
          {Rabbit, Stance::Twirl, Smile, {0, 188}},
          {Frog, Stance::Dance, Wink, {48, 182}, Left}}},
        // A tumble.
        {{{drawCottage, {56, 136}, 0.8}, {drawBamboo, {-66, 144}, 0.95}, {drawBall, {-2, 188}}},
         {{Fox, Stance::Fall, Dizzy, {-34, 182}}, {Monkey, Stance::Point, Laugh, {40, 184}, Left}}},
    };
    return kScenes;
}

// By day the players are quiet ink figures; at night they are in colour and in festival dress.
void drawPlayer(cairo_t* cr, Light light, const Player& player, int round, Random& random) {
    // Moves the whole cast along the species list by 4 in the second round and 8 in the third,
    // wrapping at its end. As all shift alike, players of different species in a scene stay
    // different.
    const int species = (static_cast<int>(player.species) + 4 * round) % kSpeciesCount;
    // The colour is drawn by day as well, though the day figures have no outfit, so the same
    // chance is used up in either light.
    const Color cloth = random.pick(std::array{kVermilion, kIndigo, kGold, kMoss});
    if (light.night) glowSpot(cr, player.at - Point{0, 20}, 40, rgb(0xffd070, 0.35));
    drawFigure(cr, {.species = static_cast<Species>(species),
                    .pose = poseOf(player.stance),
                    .mood = player.mood,
                    .outfit = light.night ? Outfit::Happi : Outfit::None,
                    .cloth = cloth,
                    .at = player.at,
                    .height = kPlayerHeight,
                    .facesLeft = player.facing == Facing::Left,
                    .rendering = light.night ? Rendering::Color : Rendering::Sepia});
}

}  // namespace

void drawPastimes(cairo_t* cr, Light light, double from, double to) {
    const int perRound = static_cast<int>(scenes().size());
    // With 14 scenes this is 8025 / 42, about 191 for a scene.
    const double spacing = kLandscapeLength / (kRounds * perRound);
    // The scroll is read from its right end.
    for (int i = 0; i < kRounds * perRound; ++i) {
        // The first scene's middle is 0.7 of a spacing, about 134, from the right end; the last
        // one's is about 57 from the left end.
        const double middle = kLandscapeLength - (i + 0.7) * spacing;
        // Keeps scenes whose middle is up to one spacing outside the stretch, since their edges
        // may still reach in. A scene is skipped or drawn as a whole, so a border does not disturb
        // its chance.
        if (middle < from - spacing || middle > to + spacing) continue;
        const int round = i / perRound;
        // The rounds step through the table by 1, 3 and 5. These share no factor with 14, so a
        // round shows all scenes once in an order of its own: the second goes 0, 3, 6, 9, 12, 1
        // and so on. With 15 scenes the second round would repeat just five of them.
        const Scene& scene = scenes()[i * (2 * round + 1) % perRound];
        const Saved placed(cr, {middle, 0});
        Random random(i);
        // The scale belongs to the fixture alone; its guard ends with the loop body, so players
        // are placed in unscaled scene coordinates.
        for (const Fixture& fixture : scene.fixtures) {
            const Saved standing(cr, fixture.at, fixture.scale);
            fixture.draw(cr, light, random);
        }
        for (const Player& player : scene.players) drawPlayer(cr, light, player, round, random);
    }
}

}  // namespace art
