/*
 * Adds separate operations to the collection scene: sliding the button bar away, writing a song's
 * caption, sharing a screenshot, putting out the lights and removing movies. They do not call one
 * another, but work on the scene's own children and members.
 */
#include "collection/pachi_zukan.h"

#include "app/services/net_launcher.h"
#include "common/lookup.h"
#include "common/particles.h"
#include "common/sharing.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"

namespace plovik {
namespace {

// The default argument takes the name of the calling function, so the log shows which
// SPECIAL_MOVIE_DEL_ method asked. Number 3 means holder 503, which stays in place and loses only
// its movie.
void removeMovie(Node& scene, int number, const char* method = __builtin_FUNCTION()) {
    constexpr int kFirstHolderTag = 500, kMovieTag = 1;
    if (Node* holder = findOrLog(scene, {kFirstHolderTag + number}, "node", method)) holder->removeChild(kMovieTag);
}

}  // namespace

void PachiZukan::HIDE_7_BTN_ANIMATION_TIME0() {
    slideBar([this](int control) { return slideOut(control, 0); }, &PachiZukan::END_HIDE_7_BTN_ANIMATION);
}

// An older caption: centred, and with the title even of a locked song.
void PachiZukan::MAKE_SONG_EXP() {
    removeChild(kCaptionTag);
    MAKE_SONG_EXP_VUK();
    // Relies on MAKE_SONG_EXP_VUK() having left a label under this tag.
    auto& caption = *child<Label>(kCaptionTag);
    caption.setText(DATA_CATALOG.GET_File_NAME_CD_SONG_EXP(NOW_SONG_NO));
    caption.setAlignment(TextAlignment::Center);
}

void PachiZukan::Push_TWITTER_PACHI_OLD() {
    // The text is taken now, but the capture comes with a later frame, so the message describes
    // the moment of the push.
    director().captureNextFrame(kScreenshotFile, [text = GetTwitterTxt()](bool captured, const std::string& path) {
        if (!captured) return;
        // The screenshot's file name is reused, so a texture kept from an earlier one would be out
        // of date.
        textures().forget(path);
        NetLauncher::tweetUrlPic(text, files().writablePath("screenshot.jpg"));
    });
}

void PachiZukan::RCV_TwitterResponceAndroid(int code) {
    const char* outcome = code == 1 ? "posted" : code == -1 ? "no posting application" : "cancelled";
    trace("PachiZukan::RCV_TwitterResponceAndroid RCODE=[%d] %s", code, outcome);
}

void PachiZukan::GIRAGIRA_STOP() {
    if (!hasLights()) return;
    for (const Ref<Sprite>& light : {GIRA_GREEN_Sp, GIRA_WATER_Sp}) {
        light->stop(kLightTurn);
        light->stop(kLightSwell);
        // Takes over the pulse's tag, so no pulse is left to brighten the light again.
        light->rerun(fadeTo(0, 0), kLightPulse);
    }
}

void PachiZukan::Effect_ROTATION_BLUE_LIGHT(Vec2 at, int z, Node& parent) const {
    addParticles(parent, at, z, "ROTATION_BLUE_LIGHT_2.plist");
}

void PachiZukan::SPECIAL_MOVIE_DEL_0() { removeMovie(*this, 0); }
void PachiZukan::SPECIAL_MOVIE_DEL_1() { removeMovie(*this, 1); }
void PachiZukan::SPECIAL_MOVIE_DEL_2() { removeMovie(*this, 2); }
void PachiZukan::SPECIAL_MOVIE_DEL_3() { removeMovie(*this, 3); }
void PachiZukan::SPECIAL_MOVIE_DEL_4() { removeMovie(*this, 4); }
void PachiZukan::SPECIAL_MOVIE_DEL_5() { removeMovie(*this, 5); }
void PachiZukan::SPECIAL_MOVIE_DEL_6() { removeMovie(*this, 6); }

}  // namespace plovik
