/*
 * Builds a ribbon beyond the window's right edge, puts one or two labels on it and lets a single
 * action sequence carry it through the wait, the way in, the rest and the way out. The sequence
 * ends by handing the ribbon to the caller's `done`, since nothing here removes it.
 */
#include "common/notice.h"

namespace plovik {
namespace {

constexpr Size kRibbonSize{750, 160};
constexpr float kSlideSeconds = 0.3f;

// The font is made at twice its size and the label shown at half: a share of 0.2 gives 160 * 0.2 *
// 2 = 64, seen as 32 on the ribbon.
void addLine(Node& ribbon, int tag, const std::string& text, float heightShare, float fontShare) {
    ribbon.add<Label>({.tag = tag, .at = kRibbonSize.at(0.5f, heightShare), .scale = 0.5f}, text,
                      systemFont("AppleGothic", kRibbonSize.height * fontShare * 2));
}

}  // namespace

void showNotice(Node& scene, const Notice& notice, NoticeStyle style, std::function<void(Node&)> done) {
    const float width = scene.size().width;
    auto& ribbon = scene.add<Sprite>(
        {.tag = style.tag, .at = {2 * width, notice.y}, .scale = 1.1f * width / kRibbonSize.width, .opacity = 200},
        "MESSAGE_FRAME2.png");
    if (notice.title) {
        addLine(ribbon, 1, *notice.title, 0.65f, 0.18f);
        addLine(ribbon, 2, notice.message, 0.35f, 0.18f);
    } else {
        addLine(ribbon, 1, notice.message, 0.5f, 0.2f);
    }
    // `done` is called without a test, so it must not be empty.
    ribbon.run(sequence(delay(notice.waitSeconds), easeOut(3, moveTo(kSlideSeconds, {width / 2, notice.y})),
                        delay(notice.staySeconds), style.leave(moveTo(kSlideSeconds, {-width, notice.y})),
                        call([&ribbon, done = std::move(done)] { done(ribbon); })));
}

}  // namespace plovik
