#pragma once

#include "common/game_scene.h"

namespace plovik {

// The title scene. It stays at the bottom of the scene stack for the life of the process.
class Plovik_Top : public GameScene {
public:
    // ---- scene.cpp: creation, set-up and the hooks of the application
    static ScenePtr createScene();
    void PTOP_FG_JOB();
    void admob_interstatial_closed();
    void admob_didFailToReceive();

    // ---- help_window.cpp

    // ---- settings_window.cpp

    // ==== dormant/plovik_top.cpp: nothing in the game calls these
};

}  // namespace plovik
