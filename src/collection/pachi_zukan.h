#pragma once

#include "common/game_scene.h"

namespace plovik {

// The collection scene (zukan, "picture book"): the collected characters, and a player for the unlocked songs.
class PachiZukan : public GameScene {
public:
    // The scene that opened it.
    enum class Origin { Play = 555, Title = 777 };

    // ---- scene.cpp: creation, set-up and leaving
    static ScenePtr createScene();
    void setPlaymodePachi(Origin origin);
};

}  // namespace plovik
