/*
 * Starts the game on its title scene, then tells the director and the running layer when the app
 * goes to the background or comes back. The layer is looked up by its exact class at the moment of
 * the event, so a scene of another class gets no call.
 */
#include "app/game_application.h"

#include <memory>

#include "app/running_layer.h"
#include "engine/platform/log.h"
#include "engine/scene/render_texture.h"
#include "play/plovik_play.h"
#include "title/plovik_top.h"

namespace plovik {

using engine::director;

void GameApplication::chooseGlAttributes() {
    engine::GlView::attributes = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    // A view that already exists is kept, so launching again does not replace it.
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
    // One layer cannot be of both classes, so a given running layer gets one of these two jobs at
    // most.
    if (auto* title = runningLayer<Plovik_Top>()) title->PTOP_FG_JOB();
}

// Drawn into a picture of its own, so that what the scene leaves empty stays transparent.
void GameApplication::saveScreenShot() {
    const auto shot = std::make_shared<engine::RenderTexture>(director().windowSize());
    if (engine::Scene* scene = director().runningScene()) shot->draw(*scene);
    shot->savePng("screenshot.png");
}

}  // namespace plovik
