#include "app/game_application.h"

#include "app/running_layer.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "play/plovik_play.h"
#include "title/plovik_top.h"

namespace plovik {

using engine::director;

void GameApplication::chooseGlAttributes() {
    engine::GlView::attributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    if (!director().view()) director().setView({"mainpachisc"});
    director().setFrameInterval(1.0f / 30);
    engine::trace("GameApplication::%s FRAMERATE 30 ANDROID----------------------", __func__);
    director().runScene(Plovik_Top::createScene());
    return true;
}

void GameApplication::onBackground() {
    director().stop();
    if (auto* play = runningLayer<PlovikPlay>()) play->PPLAY_BG_JOB();
}

void GameApplication::onForeground() {
    director().start();
    if (auto* play = runningLayer<PlovikPlay>()) play->PPLAY_FG_JOB();
    if (auto* title = runningLayer<Plovik_Top>()) title->PTOP_FG_JOB();
}

void GameApplication::saveScreenShot() {
    engine::renderer().savePng(engine::files().writablePath("screenshot.png"),
                               [](engine::Painter& painter) { director().paint(painter); });
}

}  // namespace plovik
