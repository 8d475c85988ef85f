/*
 * Draws scenes into a bitmap and checks single pixels, along with the renderer's counts of draw
 * calls, area covered and texture memory. A test writes its pictures into the stage's folder, adds
 * nodes to the layer and calls `draw`, which keeps the result in `frame` for `at` to read. Nodes
 * stay on the layer from one `draw` to the next unless a test removes them. A few tests at the end
 * check text, camera projection and letterboxing by their numbers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "drawing_stage.h"
#include "engine/core/format.h"
#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/line_node.h"
#include "engine/scene/node_grid.h"
#include "engine/scene/render_texture.h"
#include "engine/text/label.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr int kSide = 200;
constexpr Vec2 kMiddle{kSide / 2, kSide / 2};
constexpr Pixel kClear{}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Allows a difference of 3 in each channel, since blending and filtering round differently from
// one graphics driver to another.
MATCHER_P(Is, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

class Drawing : public testing::Test, protected DrawingStage {
protected:
    Drawing() : DrawingStage({kSide, kSide}) {}

    FrameStats draw(const Renderer::Drawing& drawing = paintScene) {
        frame = renderer().drawToBitmap({kSide, kSide}, kBlack, drawing);
        // Thrown because the ASSERT macros cannot be used in a function that returns a value;
        // going on would read pixels from an empty bitmap.
        if (frame.isEmpty()) throw std::runtime_error("no OpenGL ES");
        return renderer().lastFrame();
    }
    // Scene points count up from the bottom and bitmap rows down from the top, so y = 60 reads row
    // 139.
    Pixel at(int x, int y) const { return frame.row(kSide - 1 - y)[x]; }

    Bitmap frame;
};

TEST_F(Drawing, SpritesAreUprightTurnedClockwiseTintedAndBlended) {
    writePicture("flag.png", 40, 40, [](int, int y) { return y < 20 ? kWhite : kBlue; });
    layer->add<Sprite>({.at = {50, 50}}, "flag.png");
    layer->add<Sprite>({.at = {150, 50}, .rotation = 90, .color = Color{255, 0, 255}}, "flag.png");
    // Half-opaque green across the flag's lower edge at y = 30: above it the green mixes with
    // blue, below it with the black background.
    layer->add<Sprite>({.at = {50, 30}, .opacity = 128, .color = Color{0, 255, 0}}, Size{10, 10});
    draw();
    EXPECT_THAT(at(50, 60), Is(kWhite));
    EXPECT_THAT(at(50, 40), Is(kBlue));
    EXPECT_THAT(at(160, 50), Is(Pixel{255, 0, 255, 255}));
    EXPECT_THAT(at(50, 32), Is(Pixel{0, 128, 127, 255}));
    EXPECT_THAT(at(50, 27), Is(Pixel{0, 128, 0, 255}));
}

TEST_F(Drawing, AdditiveSpecksBrightenWhereNormalOnesCover) {
    const TexturePtr dot = makeTexture({4, 4, kWhite});
    draw([&](Painter& painter) {
        painter.fillRect({}, {kSide, kSide}, {1, 0, 0, 1});
        painter.drawSpecks(*dot, {}, std::array{Speck{{50, 50}, 10, 45, {0, 1, 0, 1}}}, Blend::Additive);
        painter.drawSpecks(*dot, {}, std::array{Speck{{90, 50}, 10, 45, {0, 1, 0, 1}}}, Blend::Normal);
    });
    // Red and green add up to yellow here, while the normal speck replaces the red.
    EXPECT_THAT(at(50, 50), Is(Pixel{255, 255, 0, 255}));
    EXPECT_THAT(at(90, 50), Is(kGreen));
}

TEST_F(Drawing, TrimmingSavesAreaAndChangesNoPixel) {
    // The ring is off the picture's middle, so trimming that shifted it would show. Its bounding
    // box alone would cover about 0.75 of the screen, so staying under 0.5 takes a closer fit than
    // a box.
    const auto ring = [](int x, int y) { return std::abs(std::hypot(x - 95, y - 105) - 85) < 2 ? kRed : kClear; };
    writePicture("ring.png", kSide, kSide, ring);
    layer->add<Sprite>({.at = kMiddle}, "ring.png");
    EXPECT_LT(draw().screensDrawn, 0.5f);
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) wrong += frame.row(y)[x].r != ring(x, y).r;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawn) {
    writePicture("red.png", 50, 50, kRed);
    writePicture("clear.png", 50, 50, kClear);
    layer->add<Sprite>({.at = kMiddle, .opacity = 0}, "red.png");
    // The picture reaches 25 to each side, so its right edge is at -1, just off the screen.
    layer->add<Sprite>({.at = {-26, 100}}, "red.png");
    layer->add<Sprite>({.at = kMiddle, .scale = 0}, "red.png");
    layer->add<Sprite>({.at = kMiddle}, "clear.png");
    layer->add<RenderTexture>({.at = kMiddle}, Size{kSide, kSide});
    layer->add<Label>({.at = {500, 100}}, "far", systemFont("Sans", 20));
    layer->add<Label>({.at = kMiddle, .scale = 0}, "flat", systemFont("Sans", 20));
    EXPECT_EQ(draw().drawCalls, 0);
    EXPECT_EQ(renderer().textureBytes(), 0U);

    layer->add<Sprite>({.at = kMiddle, .scale = 2}, "red.png");
    Node& cover = layer->add<ColorLayer>({});
    // The sprite covers 100 by 100 points, a quarter of the screen. Under an opaque cover it is
    // skipped, which leaves 1; at opacity 254 it shows through and must be drawn, which makes
    // 1.25.
    EXPECT_FLOAT_EQ(draw().screensDrawn, 1);
    cover.setOpacity(254);
    EXPECT_FLOAT_EQ(draw().screensDrawn, 1.25f);
}

TEST_F(Drawing, SmallPicturesShareOneDrawCallInAnyOrder) {
    writePicture("0.png", 130, 130, kRed);
    writePicture("1.png", 130, 130, kGreen);
    // Neighbours use different pictures, so one draw call is possible only if both are in the same
    // texture. The last sprite, number 299, is green and lies on top.
    for (int i = 0; i < 300; ++i) layer->add<Sprite>({.at = kMiddle, .scale = 0.25f}, format("%d.png", i % 2));
    EXPECT_EQ(draw().drawCalls, 1);
    EXPECT_THAT(at(100, 100), Is(kGreen));
}

TEST_F(Drawing, AMinifiedPatternAveragesOut) {
    writePicture("lines.png", 400, 400, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    layer->add<Sprite>({.at = kMiddle, .scale = 0.23f}, "lines.png");
    draw();
    // One column in four is white, so the average is 255 / 4, about 64. The shrunk picture spans x
    // = 54 to 146, which keeps its edges out of the columns checked.
    for (int x = 70; x < 130; ++x) ASSERT_THAT(at(x, 100), Is(Pixel{64, 64, 64, 255}));
}

TEST_F(Drawing, PicturesAreMeasuredAtOnceAndReadWhenFirstDrawn) {
    writePicture("a.png", 10, 10, kRed);
    writePicture("a@2x.png", 60, 40, kRed);
    auto& sprite = layer->add<Sprite>({.at = kMiddle}, "a.png");
    // The file marked @2x is preferred to the plain one and counts two pixels to a point, so 60 by
    // 40 becomes 30 by 20.
    EXPECT_EQ(sprite.size(), Size(30, 20));
    // Changed after measuring but before drawing: the blue that appears shows that the pixels were
    // not read until then.
    writePicture("a@2x.png", 60, 40, kBlue);
    draw();
    EXPECT_THAT(at(100, 100), Is(kBlue));

    writePicture("b.png", 8, 8, kGreen);
    // A new texture leaves the size alone, while a new picture brings its own.
    sprite.setTexture(textures().get("b.png"));
    EXPECT_EQ(sprite.size(), Size(30, 20));
    sprite.setPicture("b.png");
    EXPECT_EQ(sprite.size(), Size(8, 8));
}

TEST_F(Drawing, MissingAndDamagedPicturesDrawNothing) {
    writePicture("cut.png", 50, 50, kRed);
    // The file is still there and its size can still be read, but its pixels are incomplete. It
    // therefore draws nothing without being listed as missing.
    std::filesystem::resize_file(folder / "cut.png", std::filesystem::file_size(folder / "cut.png") - 30);
    layer->add<Sprite>({.at = kMiddle}, "cut.png");
    auto& missing = layer->add<Sprite>({.at = kMiddle}, "none.png");
    EXPECT_EQ(missing.size(), Size());
    // Given a size, the sprite can no longer be skipped for having no area, only for having no
    // picture.
    missing.setSize({50, 50});
    EXPECT_EQ(draw().drawCalls, 0);
    EXPECT_THAT(files().missingAssets(), ElementsAre("none.png"));
}

TEST_F(Drawing, PixelsOverTheBudgetAreDroppedAndComeBack) {
    constexpr std::size_t kBudget = 3 * sizeof(Pixel) * kSide * kSide;
    renderer().setTextureBudget(kBudget);
    auto& sprite = layer->add<Sprite>({.at = kMiddle}, Size{kSide, kSide});
    std::vector<TexturePtr> cards;
    for (std::uint8_t i = 0; i < 8; ++i) cards.push_back(makeTexture({kSide, kSide, {i, 0, 0, 255}}));
    // The budget holds three of the eight cards. The second time round asks for cards that had to
    // be dropped, and the red value tells whether the right one came back.
    for (int turn = 0; turn < 16; ++turn) {
        sprite.setTexture(cards[turn % 8]);
        draw();
        EXPECT_EQ(at(100, 100).r, turn % 8);
        EXPECT_LE(renderer().textureBytes(), kBudget);
    }
}

TEST_F(Drawing, ASmallPictureSurvivesTheChurnOfOthers) {
    layer->add<Sprite>({.at = {10, 10}}, makeTexture({20, 20, kGreen}));
    auto& changing = layer->add<Sprite>({.at = {110, 110}}, Size{170, 170});
    for (int i = 0; i < 400; ++i) {
        changing.setTexture(makeTexture({170, 170, i % 2 ? kRed : kBlue}));
        draw();
        ASSERT_THAT(at(10, 10), Is(kGreen));
        ASSERT_THAT(at(110, 110), Is(i % 2 ? kRed : kBlue));
    }
    // At four bytes a pixel, the 400 changing pictures come to about 44 MiB, so staying under 33
    // MiB means that old ones are let go.
    EXPECT_LT(renderer().textureBytes(), std::size_t{33} << 20);
}

TEST_F(Drawing, ANineSliceKeepsItsBorder) {
    writePicture("frame.png", 30, 30, [](int x, int) { return x < 5 ? kRed : kBlue; });
    layer->add<NineSliceSprite>({.at = kMiddle}, "frame.png", Size{kSide, 60});
    draw();
    EXPECT_THAT(at(3, 100), Is(kRed));
    // Stretched evenly from 30 to 200, the red border would be 33 wide and cover this point; kept
    // as it is, it ends at 5.
    EXPECT_THAT(at(7, 100), Is(kBlue));
    EXPECT_THAT(at(199, 129), Is(kBlue));
}

TEST_F(Drawing, ASegmentHasItsThicknessAndRoundEnds) {
    layer->add<LineNode>({}).addSegment({100, 50}, {100, 150}, 20, {0, 1, 0, 1});
    draw();
    EXPECT_THAT((std::array{at(117, 100), at(100, 167), at(100, 33)}), testing::Each(Is(kGreen)));
    // The 20 is measured from the middle line to the edge, so 117 is inside and 122 outside. The
    // last two points are 17 past an end both ways, about 24 from it, which a square end would
    // cover and a round one does not.
    EXPECT_THAT((std::array{at(122, 100), at(117, 167), at(83, 33)}), testing::Each(Is(kBlack)));
}

TEST_F(Drawing, AGridBendsOnlyItsChildrenAndOnlyWhileItHasAnEffect) {
    auto& grid = layer->add<NodeGrid>({});
    grid.add<Sprite>({.at = kMiddle}, Size{10, 10});
    layer->add<Sprite>({.at = {20, 20}}, Size{10, 10});
    for (const Action& effect : {waves(1, {4, 4}, 1, 30), shake(1, {1, 1}, 90)}) {
        grid.rerun(effect, 1);
        director().step();
        draw();
        EXPECT_THAT(at(100, 100), Is(kBlack));
        // The sprite outside the grid accounts for 100 white pixels, so more than 120 shows that
        // the bent one has moved from the middle but is still drawn.
        EXPECT_GT(std::ranges::count(frame.pixels, kWhite), 120);
        EXPECT_THAT(at(20, 20), Is(kWhite));
    }
    grid.clearEffect();
    draw();
    EXPECT_THAT(at(100, 100), Is(kWhite));
}

TEST_F(Drawing, AnAnimationShowsEachPictureForItsDelay) {
    for (const char* name : {"a.png", "b.png"}) writePicture(name, 4, 4, kRed);
    animations().add("walk", {{"a.png", "b.png", "a.png"}, 0.2f});
    auto& sprite = layer->add<Sprite>({}, Size{});
    sprite.run(repeatForever(animate(*animations().find("walk"))));
    std::string shown;
    for (int i = 0; i < 9; ++i) {
        director().step();
        shown += sprite.picture().front();
    }
    // A picture stays for two steps of 0.1 s, and the first step already ends at 0.1, so it shows
    // 'a' just once. The four in a row are the last picture of one round and the first of the
    // next.
    EXPECT_EQ(shown, "abbaaaabb");
}

TEST_F(Drawing, ARenderTextureIsSavedWithItsAlpha) {
    layer->add<Sprite>({.at = {5, 5}, .opacity = 128, .color = Color{255, 0, 0}}, Size{10, 10});
    RenderTexture target({20.7f, 30});
    target.draw(*layer);
    ASSERT_TRUE(target.savePng("shot.png"));
    const Bitmap saved = readPng(folder / "shot.png");
    ASSERT_EQ(Size(saved.width, saved.height), Size(20, 30));
    // Row 25 from the top is y = 4, inside the sprite. Colours are stored multiplied by their
    // alpha, so full red at half opacity reads 128 in both channels.
    EXPECT_THAT(saved.row(25)[5], Is(Pixel{128, 0, 0, 128}));
    EXPECT_THAT(saved.row(5)[5], Is(kClear));
    EXPECT_FALSE(target.savePng("no/such/folder.png"));
}

TEST_F(Drawing, ALabelIsAsSharpScaledAsUnscaled) {
    const auto show = [&](float fontSize, float scale) {
        auto& label = layer->add<Label>({.at = kMiddle, .scale = scale, .color = Color{255, 0, 0}}, "H当",
                                        systemFont("NoSuchFont-W6", fontSize));
        draw();
        label.remove();
        return static_cast<double>(std::ranges::count(frame.pixels, kRed));
    };
    const double solidPixels = show(60, 1);
    EXPECT_GT(solidPixels, 1000);
    // All three labels are 60 high on screen. Blurred edges are not pure red, so a label stretched
    // from a smaller drawing would lose many of the pixels counted.
    EXPECT_NEAR(show(120, 0.5f), solidPixels, solidPixels / 10);
    EXPECT_NEAR(show(15, 4), solidPixels, solidPixels / 10);
}

TEST_F(Drawing, ALabelFollowsItsTextAndAlignment) {
    auto& label = layer->add<Label>({.anchor = anchor::kBottomLeft}, "■", fileFont("none.ttf", 40));
    const Size one = label.size();
    // Drawn once before the changes, so the second drawing must not reuse the old text.
    draw();
    label.setText("■■■\n■");
    label.setAlignment(TextAlignment::Right);
    label.setShadow({0, 0, 1, 1}, {50, 0}, 2);
    EXPECT_EQ(label.size(), Size(3 * one.width, 2 * one.height));
    draw();
    // The last line has one block in a width of three, so aligned right it fills the third cell
    // and leaves the first empty. Its shadow lies 50 further right.
    const auto lastLine = [&](float cell) { return at(static_cast<int>(cell * one.width), 22); };
    EXPECT_THAT(lastLine(0.5f), Is(kBlack));
    EXPECT_THAT(lastLine(2.5f), Is(kWhite));
    EXPECT_THAT(lastLine(2.5f + 50 / one.width), Is(kBlue));
    EXPECT_THAT(files().missingAssets(), ElementsAre("none.ttf"));
}

// The file is an installed font's, so its own face and that font draw it alike, and the fallback does not.
TEST_F(Drawing, EachScriptHasItsOwnGlyphForms) {
    const auto show = [&](GlyphForms forms) {
        // Set before the label is made; text and font stay the same, so a difference in the pixels
        // comes from the forms.
        setGlyphForms(forms);
        auto& label = layer->add<Label>({.at = kMiddle}, "骨直", systemFont("NoSuchFont", 60));
        draw();
        label.remove();
        return frame.pixels;
    };
    const auto simplified = show(GlyphForms::SimplifiedChinese);
    const auto traditional = show(GlyphForms::TraditionalChinese);
    const auto japanese = show(GlyphForms::Japanese);
    EXPECT_TRUE(simplified != traditional && traditional != japanese && japanese != simplified);
}

TEST_F(Drawing, APerspectiveCameraShrinksWhatIsFarAndSeesOnlyItsMask) {
    auto& camera = layer->add<Camera>({}, Perspective{.fieldOfViewDegrees = 90}, kFirstUserCamera);
    camera.lookAt({0, 0, 100}, {}, {0, 1, 0});
    EXPECT_THAT(camerasSeeing(*layer, kFirstUserCamera), ElementsAre(&camera));
    // The point is 200 in front of the camera, where a view of 90 degrees reaches 200 up and down.
    // That fits into half the window, 100, so a unit is 0.5 points and the result is (100 + 50,
    // 100 - 25).
    const Projection far = camera.project({100, -50, -100}).value();
    EXPECT_NEAR(far.windowPoint.x, 150, 0.01);
    EXPECT_NEAR(far.windowPoint.y, 75, 0.01);
    EXPECT_NEAR(far.pointsPerUnit, 0.5, 0.001);
    // This point lies behind the camera, which stands at z = 100, so it has no place in the
    // window.
    EXPECT_FALSE(camera.project({0, 0, 101}));
}

TEST(Letterbox, CentresTheGameOnTheLongerAxis) {
    // The height limits the scale to 2, so the game is 200 wide and (1000 - 200) / 2 = 400 is left
    // on each side. In the narrow window below, the width limits it to 0.5 and the margin is (400
    // - 100) / 2 = 150.
    EXPECT_EQ(letterbox({100, 200}, {1000, 400}).origin, Vec2(400, 0));
    EXPECT_EQ(letterbox({100, 200}, {1000, 400}).size, Size(200, 400));
    EXPECT_EQ(letterbox({100, 200}, {50, 400}).origin, Vec2(0, 150));
}

}  // namespace
}  // namespace engine
