/*
 * Animates a fan as a flip book. START_SENSU_ANIMATION() adds the fan and gives it two actions
 * that run side by side: one turns it, the other moves it, changes its pictures through
 * PARAPARA_SENSU() and finally removes it. Only their durations tie the two together, so a change
 * to one has to be matched in the other.
 */
#include "engine/render/texture.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kFanTag = 300200;
constexpr float kPictureWidth = 640;
constexpr float kClosedDegrees = 60;

constexpr int kOpenFrame = 8;
constexpr int kClosedFrame = 9;  // stands for picture 0
constexpr int kSnapFrame = 5;    // on the way back, the fan is heard here

constexpr float kDropSeconds = 0.4f, kWaitSeconds = 0.6f, kFirstFrameSeconds = 0.1f;
constexpr float kTurnSeconds = 0.2f, kOpenSeconds = 1.6f;
// Frames 3 to 8 are six steps, so the fan is fully open just as the turn ends.
constexpr float kFrameSeconds = kTurnSeconds / 6;

// Frame 9 gives "TOSVE_SENSU_00.png", frame 8 "TOSVE_SENSU_08.png".
std::string framePicture(int frame) { return format("TOSVE_SENSU_%02d.png", frame == kClosedFrame ? 0 : frame); }

Action show(PlovikPlay& play, int frame) {
    return call([&play, frame] { play.PARAPARA_SENSU(frame); });
}

Action unfold(PlovikPlay& play) {
    Action frames = sequence(show(play, 1), delay(kFirstFrameSeconds), show(play, 2));
    for (int frame = 3; frame <= kOpenFrame; ++frame) frames.then(delay(kFrameSeconds)).then(show(play, frame));
    return frames;
}

Action fold(PlovikPlay& play) {
    Action frames;
    // Frame 8 is already showing, so folding starts at 7. Its seven steps take about 0.23 s, a
    // little longer than the turn back.
    for (int frame = kOpenFrame - 1; frame >= 1; --frame) {
        frames.then(show(play, frame));
        if (frame == kSnapFrame) frames.then(call(&play, &PlovikPlay::PlaySE_SENSU_1));
        frames.then(delay(kFrameSeconds));
    }
    return frames.then(show(play, kClosedFrame));
}

}  // namespace

// The fan drops in from above, opens as it turns upright, closes again and drops out below.
void PlovikPlay::START_SENSU_ANIMATION() {
    const float side = 1.6f * VISIBLE_SIZE.width;
    const float x = VISIBLE_SIZE.width / 2;
    const auto dropTo = [x](float y) { return easeIn(2, moveTo(kDropSeconds, {x, y})); };

    // In a window 640 wide the side is 1024, so the centre starts 512 above the top edge.
    auto& fan = add<Sprite>({.tag = kFanTag,
                             .at = {x, VISIBLE_SIZE.height + side / 2},
                             .scale = side / kPictureWidth,
                             .rotation = kClosedDegrees},
                            framePicture(kClosedFrame));
    trace("PlovikPlay::%s() a frame lasts [%f] s", __func__, kFrameSeconds);
    // The turn starts at 0.4 + 0.6 + 0.1 = 1.1 s, the moment unfold() shows frame 2.
    fan.run(sequence(delay(kDropSeconds + kWaitSeconds + kFirstFrameSeconds), rotateTo(kTurnSeconds, 0),
                     delay(kOpenSeconds), rotateTo(kTurnSeconds, kClosedDegrees)));
    fan.run(sequence(dropTo(MAIN_VST_Y - VISIBLE_SIZE.width / 2), delay(kWaitSeconds), unfold(*this),
                     delay(kOpenSeconds), fold(*this), dropTo(-side / 2), call(this, &PlovikPlay::DELETE_SENSU)));
}

void PlovikPlay::PARAPARA_SENSU(int frame) {
    auto* fan = child<Sprite>(kFanTag);
    if (!fan) return;
    TexturePtr picture = textures().get(framePicture(frame));
    // Without a picture the fan keeps the one it has, and the animation goes on.
    if (!picture) return trace("PlovikPlay::%s() has no picture for frame [%d]", __func__, frame);
    fan->setTexture(std::move(picture));
}

void PlovikPlay::DELETE_SENSU() { removeChild(kFanTag); }

}  // namespace plovik
