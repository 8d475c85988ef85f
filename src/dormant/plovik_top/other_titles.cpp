/*
 * Swaps the pictures on the title's sprites and builds two other titles: a single flat picture,
 * and a particle torch seen through a camera of its own. The swaps work on sprites that the scene
 * already holds and pass over a null one. The two builders add new nodes to the scene instead.
 */
#include "engine/particles/particle_emitter_3d.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

constexpr int kTorchTag = 1;
constexpr int kMainTitleTag = 261;
constexpr int kOutlineTag = 1;  // in each part of the title
constexpr Size kMainTitlePicture{640, 370};

// English players see the Japanese title.
constexpr Localized<int> kTitleNumber{1, 1, 3, 4};

void dressHalf(const Ref<Sprite>& half, const char* pattern, int language) {
    // The number fills two digits, so title 3 with the left flat pattern loads
    // TTL_MJ_LFT_NML_03_FLAT.png.
    if (half) half->setTexture(textures().get(format(pattern, kTitleNumber.in(language))));
}

}  // namespace

void Plovik_Top::ChangeTITLE_FLAT() {
    dressHalf(TTL_MJ_LFT_SP, "TTL_MJ_LFT_NML_%02d_FLAT.png", setting_lang_type);
    dressHalf(TTL_MJ_RIG_SP, "TTL_MJ_RIG_NML_%02d_FLAT.png", setting_lang_type);
}

void Plovik_Top::ChangeTITLE_V() {
    dressHalf(TTL_MJ_LFT_SP, "TTL_MJ_LFT_NML_%02d_V.png", setting_lang_type);
    dressHalf(TTL_MJ_RIG_SP, "TTL_MJ_RIG_NML_%02d.png", setting_lang_type);
}

void Plovik_Top::OPENING_FUCHIDORI_ON() {
    for (const Ref<Sprite>& part : {TTL_MJ_LFT_SP, TTL_MJ_RIG_SP, TTL_MJ_SUB_SP}) {
        if (Node* outline = part ? part->child(kOutlineTag) : nullptr) outline->run(fadeTo(0.8f, kOpaque));
    }
}

void Plovik_Top::PARAPARA_SENSU(int frame) {
    const TexturePtr picture = textures().get(format("TOSVE_SENSU_%02d.png", frame));
    // Both are checked before anything changes, so a frame without a picture leaves the last one
    // showing.
    if (!picture || !VUK_SENSU_SP) return trace("Plovik_Top::PARAPARA_SENSU() cannot show frame [%d]", frame);
    VUK_SENSU_SP->setTexture(picture);
}

void Plovik_Top::MakeMainTitle777() {
    const float scale = titleWidth() / kMainTitlePicture.width;
    // The centre lies half the scaled height below the top edge. At a scale of 0.5 the picture is
    // 185 high and its centre 92.5 down.
    const Vec2 at{VISIBLE_SIZE.width / 2, VISIBLE_SIZE.height - kMainTitlePicture.height * scale / 2};
    add<Sprite>({.tag = kMainTitleTag, .at = at, .scale = scale}, "MAIN_TITLE_MJ_01.png");
}

void Plovik_Top::MakeTrainTitle() {
    const Perspective lens{.fieldOfViewDegrees = 30,
                           .aspectRatio = VISIBLE_SIZE.width / VISIBLE_SIZE.height,
                           .nearPlane = 1,
                           .farPlane = 1000};
    // From 100 units away, a 30 degree view takes in about 54 units of height around the origin,
    // where the torch stands.
    add<Camera>({}, lens, kFirstUserCamera).lookAt({0, 0, 100}, {0, 0, 0}, {0, 1, 0});

    auto& torch =
        add<ParticleEmitter3D>({.tag = kTorchTag, .z = 0},
                               loadParticleDefinition("mp_torch.pu", "pu_mediapack_01.material"), kFirstUserCamera);
    // Two separate actions let the turning and the pulsing overlap; in one sequence they would
    // alternate. A full turn takes 3.6 seconds and a pulse 2.
    torch.run(repeatForever(rotateBy(1, 100)));
    torch.run(repeatForever(scaleTo(1, 2), scaleTo(1, 1)));
}

}  // namespace plovik
