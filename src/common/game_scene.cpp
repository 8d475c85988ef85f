/*
 * Holds the behaviour that scenes share: window shape, frame rate, sound settings and touch
 * plates. Volume levels become gains when settings are read or saved, and playback then uses those
 * gains and the on flags without going back to the store. A scene must therefore read its settings
 * before its sounds follow them, and save again after changing a level.
 */
#include "common/game_scene.h"

#include <array>

#include "app/services/audio_manager.h"
#include "app/services/enemy_sprite.h"
#include "app/services/net_launcher.h"
#include "common/stored_keys.h"
#include "engine/audio/audio.h"

namespace plovik {

const char* GameScene::classHolding(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (const auto* scene = dynamic_cast<const GameScene*>(at)) return scene->className();
    }
    // Empty rather than null, because callers print the result with %s.
    return "";
}

// ASPECT_TYPE is initialised through this, so VISIBLE_SIZE must stay declared before it. A window
// of 768 by 1024 gives 1.33 and is Square; 640 by 960 gives 1.5 and is Medium.
Aspect GameScene::GET_ASPECT_4_3() const {
    const double ratio = VISIBLE_SIZE.height / VISIBLE_SIZE.width;
    if (ratio < 1.35) return Aspect::Square;
    return ratio < 1.52 ? Aspect::Medium : Aspect::Tall;
}

void GameScene::CHANGE_FRAME_RATE(float framesPerSecond) {
    director().setFrameInterval(1 / framesPerSecond);
    NOW_FRAME_RATE = framesPerSecond;
}

Sprite& GameScene::addCover(int tag, Color color, int opacity) {
    return add<Sprite>({.tag = tag, .at = VISIBLE_SIZE.center(), .opacity = opacity, .color = color}, VISIBLE_SIZE);
}

void GameScene::READ_AUDIO_REAL_DATA() {
    sound_on_flg = keys::kSoundOn.read();
    bgm_on_flg = keys::kMusicOn.read();
    vib_on_flg = keys::kVibrationOn.read();
    BGM_VOLUME_LVL = keys::kMusicLevel.read();
    SE_VOLUME_LVL = keys::kEffectLevel.read();
    SWITCH_ON_KIBA_SW_FLG = keys::kAutoHandle.read();
    SWITCH_ON_SHURI_SW_FLG = keys::kAutoPushButton.read();
    SWITCH_ON_AUTO_CAPSULE_FLG = keys::kAutoCapsule.read();
    // The gains come last, since they derive from the levels just read.
    BGM_GAIN = gainOfLevel(BGM_VOLUME_LVL);
    SE_GAIN = gainOfLevel(SE_VOLUME_LVL);
}

void GameScene::SET_AUDIO_REAL_DATA() {
    BGM_GAIN = gainOfLevel(BGM_VOLUME_LVL);
    SE_GAIN = gainOfLevel(SE_VOLUME_LVL);
    bgm_on_flg = true;  // at level 0 the song plays on silently, so that raising the level brings it back
    sound_on_flg = SE_VOLUME_LVL != 0;

    keys::kMusicLevel.write(BGM_VOLUME_LVL);
    keys::kEffectLevel.write(SE_VOLUME_LVL);
    keys::kSoundOn.write(sound_on_flg);
    keys::kMusicOn.write(bgm_on_flg);
    USER_DEFAULT.flush();
}

// Level 4 has no entry and gets the full 1.0, as does a level out of range, negative ones
// included.
float GameScene::gainOfLevel(int level) {
    constexpr std::array kGains{0.0f, 0.2f, 0.5f, 0.8f};
    return level >= 0 && level < std::ssize(kGains) ? kGains[level] : 1.0f;
}

// At level 2 the gain is 0.5, so a share of 0.5 plays the effect at 0.25.
int GameScene::playSound(std::string_view name, float share, bool loops) const {
    return sound_on_flg ? AudioManager::getInstance()->playSe(std::string(name), loops, SE_GAIN * share) : 0;
}

void GameScene::playMusic(std::string_view file, bool loops) const {
    if (!bgm_on_flg) return;
    // Set before the song starts, so that its first notes already have the right volume.
    music().setVolume(BGM_GAIN);
    music().play(file, loops);
}

void GameScene::PlayBTNPushSound() { playSound("butotn6", 0.5f); }

void GameScene::VIB_GO() const {
    if (vib_on_flg) NetLauncher::VibrateGO();
}

Sprite& GameScene::addTouchPlate(const Placement& placement, std::string_view picture, Size hitBox) {
    auto& plate = add<EnemySprite>(placement, picture);
    plate.setRealSize(hitBox.width, hitBox.height);
    // Listed without a check for duplicates: a tag added twice stands in the list twice.
    TOUCH_TAG_LIST.push_back(placement.tag);
    return plate;
}

bool GameScene::isTouched(int tag, Vec2 location) const {
    const auto* plate = child<EnemySprite>(tag);
    return plate && plate->isTouchPoint(location);
}

}  // namespace plovik
