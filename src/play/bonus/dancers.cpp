// The six dancers of a bonus, and their dances in the tempo of its song.

#include "play/bonus/dancers.h"

#include <algorithm>

#include "common/motion.h"
#include "engine/scene/animation.h"

namespace plovik {
namespace {

// The tag under which a dance runs on its sprite, so that it can be stopped without touching a
// fade on the same sprite.
constexpr int kDanceAction = 40041;
constexpr int kDances = 4;
constexpr std::array kLightings{Lighting::Lit, Lighting::Dark};

// By bonus song, which starts 5 s after the scroll has opened.
constexpr std::array DANCE_START_DELAY_TBL{6.4f, 6.4f, 7.2f, 7.0f, 7.6f, 5.0f, 7.0f,
                                           7.4f, 6.8f, 7.6f, 7.4f, 7.0f, 5.0f};
// Seconds per picture, again by song, so both tables need an entry for every value of
// BONUS_SONG_NO. A routine has 150 pictures, which for the first song makes 150 * 0.0554 = 8.31 s
// a round.
constexpr std::array DANCE_FRAME_DELAY_TBL{0.0554f, 0.061f,  0.064f,  0.056f, 0.0558f, 0.064f, 0.0548f,
                                           0.098f,  0.0541f, 0.0568f, 0.056f, 0.071f,  0.08f};

// One set of pictures. The caped rabbit's has no variants, and stands in for either kind.
struct Costume {
    // Names both the picture files and the cached animations, so the code that fills the cache and
    // the code that searches it agree on the keys. When isCaped is set, kind and variant have no
    // effect on either name.
    bool isCaped = false;
    DancerKind kind = DancerKind::Rabbit;
    int variant = 0;
    Lighting lighting = Lighting::Lit;

    std::string picture(int pose) const {
        const char* light = lighting == Lighting::Lit ? "PIKA" : "DARK";
        return isCaped ? format("D_ULTRA_%s_USAGI_%02d.png", light, pose)
                       : format("D_WOTA_%s_%02d_%s_%02d.png", light, variant, pictureWord(kind), pose);
    }
    std::string animationKey(int routine) const {
        const char* light = lighting == Lighting::Lit ? "DANCE" : "DARKD";
        return isCaped ? format("%s_ULTRAMAN%d_NO", light, routine)
                       : format("%s_%s%d_NO_%02d", light, pictureWord(kind), routine, variant);
    }
};

std::string restingPicture(const PlovikPlay& play, int slot, Lighting lighting) {
    // Pose 0 is the upright one that every step in posesOf starts from.
    return Costume{play.ULTRA_DANCE_FLG, play.DANCE_CHARA_KIND[slot], play.DANCE_CHARA_VARIANT[slot], lighting}.picture(
        0);
}

// Each kind knows two routines of three phrases; the second routine dances its last phrase the other way round.
// A phrase is two sways to each side, then a sweep to each side. Poses 1 to 6 lean left, and 11 to 16 right.
std::vector<int> posesOf(int routine) {
    // The side is an offset added to the lean: lean 3 is pose 3 on the left and pose 13 on the
    // right.
    constexpr int kLeft = 0, kRight = 10;
    constexpr int kPhrases = 3;
    std::vector<int> poses;
    // Each step begins upright. A sway therefore has 6 poses and a sweep 13, a phrase 4 * 6 + 2 *
    // 13 = 50, and a routine 150.
    const auto step = [&poses](int side, std::initializer_list<int> leans) {
        poses.push_back(0);
        for (const int lean : leans) poses.push_back(side + lean);
    };
    for (int phrase = 1; phrase <= kPhrases; ++phrase) {
        const bool isMirrored = routine == 2 && phrase == kPhrases;
        const int first = isMirrored ? kRight : kLeft;
        const int second = isMirrored ? kLeft : kRight;
        for (const int side : {first, second, first, second}) step(side, {1, 2, 3, 2, 1});
        for (const int side : {first, second}) step(side, {1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1});
    }
    return poses;
}

void addRoutines(AnimationCache& cache, const Costume& costume) {
    for (const int routine : {1, 2}) {
        Animation animation;
        for (const int pose : posesOf(routine)) animation.pictures.push_back(costume.picture(pose));
        cache.add(costume.animationKey(routine), std::move(animation));
    }
}

// The running dance is stopped first, so a number outside 1 to 4 or an animation not in the cache
// leaves the dancer standing still.
void startDance(PlovikPlay& play, Sprite& dancer, int dance, int variant, Lighting lighting) {
    dancer.stop(kDanceAction);
    if (dance < 1 || dance > kDances) return;
    const Costume costume{play.ULTRA_DANCE_FLG, kindThatDances(dance), variant, lighting};
    // Odd dances use the first routine and even ones the second; dance 3, for example, is routine
    // 1 of the kind that kindThatDances gives for 3.
    Animation* animation = play.DANCE_ANIME_CACHE->find(costume.animationKey(dance % 2 == 1 ? 1 : 2));
    if (!animation) return;
    // The animation in the cache is shared by all dancers with the same key. Its tempo is set anew
    // at each start, because the cache is filled without regard to the song.
    animation->secondsPerFrame = DANCE_FRAME_DELAY_TBL[play.BONUS_SONG_NO];
    dancer.run(repeatForever(animate(*animation)), kDanceAction);
}

// The six sprites of one lighting, by slot. Those that are missing are null.
PerDancer<Sprite*> spritesOf(const Node& scene, Lighting lighting) {
    PerDancer<Sprite*> sprites;
    for (int slot = 0; slot < kDancers; ++slot) sprites[slot] = scene.child<Sprite>(dancerTag(slot, lighting));
    return sprites;
}

bool isComplete(const PerDancer<Sprite*>& sprites) { return std::ranges::count(sprites, nullptr) == 0; }

}  // namespace

// Creates the lit and the dark sprite of a slot at the same place, both transparent. Both take the
// lit tag as their z, so the dark one doesn't move to a layer of its own. The lit one is returned.
Sprite& addDancer(PlovikPlay& play, int slot, Vec2 at, float height) {
    const int litTag = dancerTag(slot, Lighting::Lit);
    for (const Lighting lighting : kLightings) {
        play.add<Sprite>({.tag = dancerTag(slot, lighting),
                          .z = litTag,
                          .at = at,
                          .scale = height / kDancerPictureHeight,
                          .opacity = kTransparent},
                         restingPicture(play, slot, lighting));
    }
    return *play.child<Sprite>(litTag);
}

// As the song begins at 5 s, an entry of 6.4 starts the dance 1.4 s into it, and 5.0 starts both
// together.
float danceStartSeconds(const PlovikPlay& play) { return DANCE_START_DELAY_TBL[play.BONUS_SONG_NO]; }

void PlovikPlay::BONUS_MAKIMONO_CHARA_SET() {
    DANCE_CHARA_VARIANT = drawDancerVariants();
    DANCE_CHARA_DANCE_NO = drawDances();
    // The kind follows from the dance, so the dances must be drawn first; a kind chosen separately
    // would not match the animation that startDance looks up.
    std::ranges::transform(DANCE_CHARA_DANCE_NO, DANCE_CHARA_KIND.begin(), kindThatDances);
}

// Has to run before any dance starts, because startDance uses the cache pointer without testing
// it. For each lighting it adds two caped routines and two for each pair of kind and variant;
// three variants would make 2 + 12 = 14.
void PlovikPlay::DANCE_ANIMATION_CONFIG() {
    DANCE_ANIME_CACHE = &animations();
    for (const Lighting lighting : kLightings) {
        addRoutines(*DANCE_ANIME_CACHE, {.isCaped = true, .lighting = lighting});
        for (int variant = 0; variant < kDancerVariants; ++variant) {
            for (const DancerKind kind : {DancerKind::Frog, DancerKind::Rabbit}) {
                addRoutines(*DANCE_ANIME_CACHE, {.kind = kind, .variant = variant, .lighting = lighting});
            }
        }
    }
}

void PlovikPlay::DANCE_CHARA_ACTION_LATER() {
    const auto lit = spritesOf(*this, Lighting::Lit);
    const auto dark = spritesOf(*this, Lighting::Dark);
    // Either all twelve sprites dance or none does, so the loop below can use the pointers without
    // a test.
    if (!isComplete(lit) || !isComplete(dark)) {
        return trace("PlovikPlay::DANCE_CHARA_ACTION_LATER() %s失敗 NULL リターン-----------------------",
                     isComplete(lit) ? "DARKD " : "");
    }
    // Lit and dark sprites of a slot start the same dance in the same pass. They stay in step, and
    // switching the lighting midway shows the same pose.
    for (int slot = 0; slot < kDancers; ++slot) {
        DANCE_CHARA_ACTION(DANCE_CHARA_DANCE_NO[slot], DANCE_CHARA_VARIANT[slot], *lit[slot]);
        DARKD_CHARA_ACTION(DANCE_CHARA_DANCE_NO[slot], DANCE_CHARA_VARIANT[slot], *dark[slot]);
    }
}

void PlovikPlay::DANCE_CHARA_ACTION(int dance, int variant, Sprite& dancer) {
    startDance(*this, dancer, dance, variant, Lighting::Lit);
}

void PlovikPlay::DARKD_CHARA_ACTION(int dance, int variant, Sprite& dancer) {
    startDance(*this, dancer, dance, variant, Lighting::Dark);
}

void PlovikPlay::DARK_DANCE_ON_OFF(bool isDark) {
    CHANGE_SUPER_REACH_BG_FADE(isDark, 0, 0);
    // Only the opacity changes, so the dark dance keeps running while hidden. A missing sprite is
    // skipped here, unlike in the methods that need the full set.
    for (Sprite* dancer : spritesOf(*this, Lighting::Dark)) {
        if (dancer) dancer->setOpacity(isDark ? kOpaque : kTransparent);
    }
}

// The lit dancers return to the resting pose at once, then wait and fade. Deletion is timed for
// the end of the fade: a wait of 1 s and a fade of 0.5 s delete them after 1.5 s. If a dancer is
// missing, nothing is stopped and no deletion is scheduled.
void PlovikPlay::FADE_OFF_DANCE_CHARA_ALL(float waitSeconds, float seconds) {
    const auto lit = spritesOf(*this, Lighting::Lit);
    const auto dark = spritesOf(*this, Lighting::Dark);
    if (!isComplete(lit) || !isComplete(dark)) return trace("PlovikPlay::%s() a dancer is missing", __func__);
    for (int slot = 0; slot < kDancers; ++slot) {
        dark[slot]->stop(kDanceAction);
        lit[slot]->stop(kDanceAction);
        lit[slot]->setPicture(restingPicture(*this, slot, Lighting::Lit));
        lit[slot]->run(fadeAfter(waitSeconds, seconds, kTransparent));
    }
    after(waitSeconds + seconds, &PlovikPlay::DELETE_DANCE_CHARA_ALL);
}

void PlovikPlay::DELETE_DANCE_CHARA_ALL() {
    for (const Lighting lighting : kLightings) {
        for (int slot = 0; slot < kDancers; ++slot) removeChild(dancerTag(slot, lighting));
    }
}

}  // namespace plovik
