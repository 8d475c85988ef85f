#include <algorithm>

#include "common/lookup.h"
#include "play/plovik_play.h"

namespace plovik {
namespace {

constexpr int kNoiseLayers = 3;
constexpr int kNoiseOpacity = 200;
constexpr Size kNoiseSize{240, 320};
constexpr int kLogoTag = 352220;

// Three layers of noise over a background; their tags rise from the background's.
class Sandstorm {
public:
    constexpr Sandstorm(int backgroundTag, std::string_view stopTimer)
        : backgroundTag_(backgroundTag), stopTimer_(stopTimer) {}

    std::string_view stopTimer() const { return stopTimer_; }
    Node& background(Node& layer) const { return *layer.child(backgroundTag_); }

    void addFullScreen(GameScene& scene) const {
        const Size window = scene.VISIBLE_SIZE;
        const Scale stretch{window.width / kNoiseSize.width, window.height / kNoiseSize.height};
        for (int i = 0; i <= kNoiseLayers; ++i) {
            scene.add<Sprite>({.tag = tags()[i], .at = window.center(), .scale = stretch, .opacity = kNoiseOpacity},
                              format("EFF_SUNAARASHI_%02d.png", i + 1));
        }
    }

    // The rest do nothing, and return false, unless all four nodes are there; a missing one is logged in the name
    // of the method that asked.

    // The layers come on together and go dark one after the other.
    bool flicker(Node& layer, const char* method = __builtin_FUNCTION()) const {
        constexpr float kBeatSeconds = 0.05f;
        if (!isWhole(layer, method)) return false;
        background(layer).setOpacity(kNoiseOpacity);
        for (int i = 0; i < kNoiseLayers; ++i) {
            layer.child(tags()[i])->run(repeatForever(fadeTo(0, kNoiseOpacity), delay(kBeatSeconds * (i + 1)),
                                                      fadeTo(0, kTransparent),
                                                      delay(kBeatSeconds * (kNoiseLayers - i))));
        }
        return true;
    }

    bool hide(Node& layer, const char* method = __builtin_FUNCTION()) const {
        if (!isWhole(layer, method)) return false;
        for (const int nodeTag : tags()) {
            layer.child(nodeTag)->stopAllActions();
            layer.child(nodeTag)->setOpacity(kTransparent);
        }
        return true;
    }

    // Also calls off the timed stop, whether the nodes are there or not.
    bool stop(Node& layer, const char* method = __builtin_FUNCTION()) const {
        layer.cancelTimer(stopTimer_);
        return hide(layer, method);
    }

    bool remove(Node& layer, const char* method = __builtin_FUNCTION()) const {
        if (!isWhole(layer, method)) return false;
        for (const int nodeTag : tags()) layer.removeChild(nodeTag);
        return true;
    }

private:
    // From front to back.
    std::array<int, kNoiseLayers + 1> tags() const {
        return {backgroundTag_ + 3, backgroundTag_ + 2, backgroundTag_ + 1, backgroundTag_};
    }

    bool isWhole(Node& layer, const char* method) const {
        return std::ranges::all_of(tags(),
                                   [&](int nodeTag) { return findOrLog(layer, {nodeTag}, "sandstorm", method); });
    }

    int backgroundTag_;
    std::string_view stopTimer_;
};

constexpr Sandstorm kNormal{52122, "SUNAARASHI_EFF_STOP"};
constexpr Sandstorm kFull{352222, "SUNAARASHI_FULL_EFF_STOP"};

}  // namespace

// ---- Over the centre display

void PlovikPlay::SUNAARASHI_EFF_START() {
    if (kNormal.flicker(*this)) PlaySunaArashi_05S();
}

void PlovikPlay::SUNAARASHI_EFF_START2() {
    if (kNormal.flicker(*this)) PlaySunaArashi_1S();
}

void PlovikPlay::SUNAARASHI_EFF_START3() { SUNAARASHI_EFF_START2(); }

void PlovikPlay::SUNAARASHI_EFF_STOP() {
    if (kNormal.hide(*this)) cancelTimer(kNormal.stopTimer());
}

void PlovikPlay::SUNAARASHI_EFF_STOP2() { kNormal.stop(*this); }
void PlovikPlay::SUNAARASHI_END_DELETE() { kNormal.remove(*this); }

// ---- Over the whole window

// A short burst of noise, a gap, and a long one out of which the logo appears.
void PlovikPlay::SUNAARASHI_START_FULL_VINT() {
    trace("PlovikPlay::%s()", __func__);
    kFull.addFullScreen(*this);
    SUNAARASHI_FULL_EFF_START();
    after(0.5f, &PlovikPlay::SUNAARASHI_FULL_EFF_STOP, kFull.stopTimer());
    after(0.7f, &PlovikPlay::SUNAARASHI_FULL_EFF_START2);
    after(1.7f, &PlovikPlay::SUNAARASHI_FULL_EFF_STOP2);
    after(0.7f, &PlovikPlay::MakeVintaro_for_CM);
}

void PlovikPlay::MakeVintaro_for_CM() {
    constexpr float kLogoWidth = 300;
    trace("PlovikPlay::%s()", __func__);
    const float scale = 0.2f * VISIBLE_SIZE.width / kLogoWidth;
    add<Sprite>({.tag = kLogoTag, .at = VISIBLE_SIZE.center(), .scale = scale, .opacity = kTransparent},
                "BIG_VINTARO_ICON.png")
        .run(fadeTo(1, kOpaque));
}

void PlovikPlay::SUNAARASHI_FULL_EFF_START() {
    if (kFull.flicker(*this)) PlaySunaArashi_05S();
}

void PlovikPlay::SUNAARASHI_FULL_EFF_START2() {
    if (kFull.flicker(*this)) PlaySunaArashi_1S();
}

void PlovikPlay::SUNAARASHI_FULL_EFF_STOP() { kFull.stop(*this); }
void PlovikPlay::SUNAARASHI_FULL_EFF_STOP2() { kFull.stop(*this); }

void PlovikPlay::SUNAARASHI_FULL_EFF_STOP3_VINT() {
    if (kFull.stop(*this)) kFull.background(*this).setOpacity(120);
}

// The picture collapses into a line, as on a television that is switched off.
void PlovikPlay::SUNAARASHI_FULL_EFF_STOP3() {
    if (!kFull.stop(*this)) return;
    Node& picture = kFull.background(*this);
    picture.setOpacity(kOpaque);
    picture.run(scaleTo(0.1f, {VISIBLE_SIZE.width / kNoiseSize.width, 0.001f}));
    PlaySunaArashi_TVOFF();
}

void PlovikPlay::SUNAARASHI_FULL_END_DELETE() {
    if (kFull.remove(*this)) trace("PlovikPlay::%s()", __func__);
}

}  // namespace plovik
