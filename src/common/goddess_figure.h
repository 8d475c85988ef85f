#pragma once

#include <array>

#include "common/engine.h"

namespace plovik {

// The goddess Himiko, on the title and in her reach: an unseen carrier with her parts on it. She blinks by herself.
class GoddessFigure : public Sprite {
public:
    static constexpr Size kPictureSize{652, 737};
    static constexpr int kPartCount = 23;
    static constexpr const char* kAuraFile = "SnowGyaku5.plist";

    // The scale and the height of a figure of that width.
    static constexpr float scaleAt(float width) { return width / kPictureSize.width; }
    static constexpr float heightAt(float width) { return kPictureSize.height * scaleAt(width); }
    // Adds an unseen picture of her size, for the aura to rise from.
    static Sprite& addAuraHolder(Node& layer, int tag, Vec2 at, float width);

    // With `ripples`, her hair and robes wave.
    explicit GoddessFigure(bool ripples);

    // Lets her sink from `rest` by `depth` and rise again, until stopFloating().
    void startFloating(Vec2 rest, float depth);
    void stopFloating();
    // Lets her halo swell and fade for ever.
    void startGlowing();
    // Fades each part to that share of its own opacity.
    void fadeParts(float waitSeconds, float seconds, float share);

private:
    // Plans the next blink, which ends by planning another.
    void LOOP_CLOSE_EYE();
    Action blink(float stepSeconds);
    void showEyes(int closedness);
    void CHG_FACE_0() { showEyes(0); }
    void CHG_FACE_1() { showEyes(1); }
    void CHG_FACE_2() { showEyes(2); }
    void CHG_FACE_3() { showEyes(3); }

    std::array<Ref<Sprite>, kPartCount> HIMIKO_PARTS_Sp;
    Ref<Sprite> FACE_SP;  // the part that blinks
};

}  // namespace plovik
