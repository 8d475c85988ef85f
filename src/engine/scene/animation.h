#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/action.h"
#include "engine/core/service.h"

namespace engine {

// A flip-book. It holds only names: a picture is loaded when it is first shown.
struct Animation {
    std::vector<std::string> pictures;
    float secondsPerFrame = 0;
};

// An action for a Sprite: shows each picture in turn, and leaves the last.
Action animate(Animation animation);

// Keeps animations by key.
class AnimationCache : public Service<AnimationCache> {
public:
    // Replaces what is under that key.
    void add(std::string key, Animation animation);
    // Null when there is none.
    Animation* find(std::string_view key);

private:
    std::map<std::string, Animation, std::less<>> byKey_;
};

inline AnimationCache& animations() { return AnimationCache::current(); }

}  // namespace engine
