/*
 * Builds and animates the title as nested nodes: a waving grid holds the scroll picture, which
 * holds two lettering pictures. build() has to come first, since open() and showFrame() find these
 * nodes again by tag, and only log when one is missing. open() starts every motion at once, each
 * with its own delay, and leaves the change of pictures to the caller's turnPage.
 */
#include "common/title_scroll.h"

#include "common/motion.h"
#include "engine/render/texture.h"
#include "engine/scene/node_grid.h"

namespace plovik {
namespace {

constexpr Size kPictureSize{640, 360};
constexpr int kScrollTag = 1;     // in the grid
// May equal the scroll's tag, as the two are looked up under different parents.
constexpr int kLetteringTag = 1;  // in the scroll
constexpr int kHighlightTag = 2;

constexpr int kFrameCount = 25;
constexpr float kUnrollWaitSeconds = 1.3f;
constexpr float kFrameSeconds = 0.7f / kFrameCount;
// The lettering starts to show before the scroll is fully open: the last page turns at 1.3 + 24 *
// 0.028 = 1.97 s.
constexpr float kLetteringWaitSeconds = 1.85f;
constexpr float kLetteringSeconds = 1.5f;

std::string framePicture(int frame) { return format("TTL_MAKI_%02d.png", frame); }

Sprite* findPart(const TitleScroll& title, const Node& parent, int tag, const char* name, const char* method) {
    auto* part = parent.child<Sprite>(tag);
    if (!part) trace("%s::%s()  %s 取得失敗 _/_/_/_/_/", title.owner, method, name);
    return part;
}

Sprite* findScroll(const TitleScroll& title, const Node& scene, const char* method) {
    if (const Node* grid = scene.child(title.tag)) return findPart(title, *grid, kScrollTag, "FELMO_TTL_SP", method);
    trace("%s::%s nodeGrid_felmo スプライト取得失敗", title.owner, method);
    return nullptr;
}

// Each step keeps its own copy of turnPage, so the caller's function object may go once open()
// returns, but whatever it refers to has to last until the final page.
Action unrolling(const std::function<void(int)>& turnPage) {
    Action flipBook;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        flipBook.then(delay(frame == 0 ? kUnrollWaitSeconds : kFrameSeconds));
        flipBook.then(call([turnPage, frame] { turnPage(frame); }));
    }
    return flipBook;
}

}  // namespace

float TitleScroll::heightFor(float width) { return width * kPictureSize.height / kPictureSize.width; }

// The centre lies 0.34 of the scroll's height below the window's top. At a width of 640 the height
// is 360, so the centre is 122.4 below the edge and the upper 57.6 stick out.
Vec2 TitleScroll::restingPlace(Size window, float width) {
    return {window.width / 2, window.height - 0.34f * heightFor(width)};
}

void TitleScroll::build(GameScene& scene, float width) const {
    const Size window = scene.VISIBLE_SIZE;
    trace("%s::Make_FELMO_Title() (WxH) =[%4.0f x %4.0f] ///", owner, window.width, window.height);

    auto& grid = scene.add<NodeGrid>({.tag = tag});
    grid.run(repeatForever(waves(10, {4, 4}, 5, 6)));
    // Already at the resting height for this width, so a move to restingPlace() is purely
    // sideways.
    auto& scroll = grid.add<Sprite>({.tag = kScrollTag,
                                     .at = {window.width, restingPlace(window, width).y},
                                     .scale = width / kPictureSize.width,
                                     .opacity = 230},
                                    framePicture(0));
    const auto addLettering = [&](int letteringTag, const char* pattern) {
        scroll.add<Sprite>({.tag = letteringTag, .at = kPictureSize.center(), .opacity = kTransparent},
                           scene.localPicture(pattern));
    };
    addLettering(kLetteringTag, "FELMO_TTL_MAKI_MOJI_BASE_%d.png");
    addLettering(kHighlightTag, "FELMO_TTL_MAKI_MOJI_OVER_%d.png");
}

void TitleScroll::open(GameScene& scene, Vec2 rest, const std::function<void(int)>& turnPage) const {
    const Size window = scene.VISIBLE_SIZE;
    trace("%s::START_FELMO_TitleAnimation() (WxH) =[%4.0f x %4.0f] ///", owner, window.width, window.height);

    Sprite* scroll = findScroll(*this, scene, opener);
    Sprite* lettering = scroll ? findPart(*this, *scroll, kLetteringTag, "FELMO_MARK1_SP", opener) : nullptr;
    // A failed lookup skips the later ones, so one missing part is logged and nothing moves unless
    // all three are there.
    Sprite* highlight = lettering ? findPart(*this, *scroll, kHighlightTag, "FELMO_MARK2_SP", opener) : nullptr;
    if (!highlight) return;

    scroll->run(sequence(delay(1), backOut(moveTo(0.5f, rest))));
    scroll->run(unrolling(turnPage));
    lettering->run(fadeAfter(kLetteringWaitSeconds, kLetteringSeconds, kOpaque));
    // Begins as the lettering reaches full opacity, at 1.85 + 1.5 = 3.35 s.
    highlight->run(fadeAfter(kLetteringWaitSeconds + kLetteringSeconds, kLetteringSeconds, 180));
}

void TitleScroll::showFrame(GameScene& scene, int frame) const {
    Sprite* scroll = findScroll(*this, scene, kFrameMethod);
    if (!scroll) return;
    if (TexturePtr picture = textures().get(framePicture(frame))) {
        scroll->setTexture(std::move(picture));
    } else {
        trace("%s::PARAPARA_TTL_MAKI() pTexture_TTL_MAKI オブジェクト取得失敗", owner);
    }
}

}  // namespace plovik
