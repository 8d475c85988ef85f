/*
 * Plays a list of picture names on a sprite as a tween, turning progress from 0 to 1 into an
 * index, and keeps animations by key for reuse.
 */
#include "engine/scene/animation.h"

#include <algorithm>

#include "engine/scene/sprite.h"

namespace engine {
namespace {

// A step that ends on the border of two frames shows the later one, whichever way its time was rounded.
constexpr float kFrameSlack = 1e-3f;

const std::string& pictureAt(const Animation& animation, float progress) {
    const auto last = static_cast<float>(animation.pictures.size() - 1);
    // With 4 pictures, progress 0.5 gives 2.001 and so picture 2; progress 1 gives 4.001, clamped
    // to 3. The list must not be empty, which animate() checks first.
    return animation.pictures[static_cast<std::size_t>(std::clamp(progress * (last + 1) + kFrameSlack, 0.0f, last))];
}

}  // namespace

Action animate(Animation animation) {
    const float seconds = animation.secondsPerFrame * static_cast<float>(animation.pictures.size());
    return tween(seconds, [shared = std::make_shared<Animation>(std::move(animation))](Node& node) -> Action::Update {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || shared->pictures.empty()) return {};
        return [sprite, shared](float progress) {
            const std::string& picture = pictureAt(*shared, progress);
            // Sets the picture only when the frame changes, not in every step.
            if (picture != sprite->picture()) sprite->setPicture(picture);
        };
    });
}

void AnimationCache::add(std::string key, Animation animation) { byKey_[std::move(key)] = std::move(animation); }

Animation* AnimationCache::find(std::string_view key) {
    const auto found = byKey_.find(key);
    // The pointer stays valid while other keys are added, since map entries do not move.
    return found != byKey_.end() ? &found->second : nullptr;
}

}  // namespace engine
