// The panel that every window is built on, and the picture that each window lays over it.
#include "cabinet/patterns.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

// Draws a framed panel and the transparent-backed pictures that go with it at the same window
// size. Each picture function paints from back to front in the panel's coordinates: heading, moon
// and boughs, then figures, then paper and words. drawDialogue holds the layout that three of the
// windows share, and they give it words, a stance and a mood. addWindows registers everything, and
// the functions that take a language are drawn once for each one.
constexpr Rect kPanel{2, 2, 636, 764};
constexpr double kCornerRadius = 26;

// The game letters the panel itself: a heading in red, blue or yellow on the dark band at the top, white and green
// rows in the middle, and a black page number on the waves. Each part has the tone that its text needs.
void drawPanel(cairo_t* cr) {
    // The waves end at y = 646 + 122 = 768, the bottom of the window; the drawings above and below
    // rely on a space of 640 by 768.
    constexpr Rect kTitleBand{0, 0, 640, 80}, kWaves{0, 646, 640, 122};
    roundedRect(cr, kPanel, kCornerRadius);
    // Everything in this callback is held to the rounded outline, so the bands can run the full
    // width without spilling over the corners.
    inside(cr, [&](cairo_t* face) {
        cover(face, radial(kPanel.at(0.5, 0.42), 480, {{0, rgb(0x2f6670)}, {1, rgb(0x193e4e)}}));
        drawHempLeaves(face, kPanel, 64, kWhite.alpha(0.045));
        rectangle(face, kTitleBand);
        // A second, narrower limit keeps the ring pattern from running on below the title band.
        inside(face, [&](cairo_t* band) {
            cover(band, vertical(0, kTitleBand.h, {{0, rgb(0x0b0a12)}, {1, rgb(0x1a1626)}}));
            drawLinkedRings(band, kTitleBand, 16, kWhite.alpha(0.07));
        });
        drawRail(face, {0, kTitleBand.h, 640, 4});
        // The gradient's first stop is at 0.45, so the waves stay in the light tone down to about
        // y = 701 and darken only from there.
        drawWaves(face, kWaves, 32, vertical(kWaves.y, kWaves.bottom(), {{0.45, rgb(0xe6eedd)}, {1, rgb(0xa4c8c4)}}),
                  rgb(0x4c8c98, 0.3));
        // The grain goes on last to cover all the grounds alike, but before the frame, which stays
        // smooth.
        paperGrain(face, kPanel, 2, 0.25);
    });
    // The frame is drawn outside the limited area, so its outer edge is not cut. Its line of 16 is
    // centred 9 from the window's edge and covers 1 to 17.
    embossed(cr, 3, 0.8, [](cairo_t* layer) {
        roundedRect(layer, kPanel.inset(7), kCornerRadius - 6);
        stroke(layer, linear({0, 0}, {260, 768}, goldStops()), 16);
    });
    // The same outline again with a line of 6: the red covers 6 to 12 and leaves 5 of gold on each
    // side.
    roundedRect(cr, kPanel.inset(7), kCornerRadius - 6);
    stroke(cr, kRedLacquer.darker(0.35), 6);
}

// Shown at less than half strength, behind the window's content.
void drawOrnamentalBorder(cairo_t* cr) {
    roundedRect(cr, kPanel.inset(20), 8);
    stroke(cr, kPaleGold, 1.5);
    for (double side : {-1, 1}) {
        // The origin moves to the middle of the width, so the scale of -1 mirrors about x = 320:
        // the lower blossoms land at x = 37 and x = 603.
        const Saved mirrored(cr, {320, 0});
        cairo_scale(cr, side, 1);
        drawBlossom(cr, {283, 736}, 15, kBlossom, 20);
        drawBlossom(cr, {284, 36}, 13, kBlossom, 50);
    }
}

// A bough of cherry that grows in from the window's border, to the right if `direction` is 1 and to the left if -1.
void drawBough(cairo_t* cr, Point root, double direction) {
    // Positions are measured from the bough's root and are mirrored along with it.
    struct Flower {
        Point at;
        double radius;
    };
    constexpr Flower kFlowers[] = {{{30, 36}, 15},  {{62, -6}, 13},  {{78, 78}, 17}, {{88, 22}, 21}, {{124, 4}, 14},
                                   {{138, 50}, 16}, {{166, 28}, 11}, {{52, 122}, 9}, {{104, 142}, 7}};
    const Saved saved(cr, root);
    // Mirroring comes after the move to the root, so the root stays where the caller put it.
    cairo_scale(cr, direction, 1);
    withShadow(cr, {.radius = 4, .offset = {0, 3}}, [&](cairo_t* layer) {
        path(layer,
             "M0 0 C30 2 52 18 84 22 C112 26 136 22 168 28 C136 27 112 33 82 30 C66 28 56 25 46 22 C54 40 70 54 80 78 "
             "C64 56 46 44 34 19 C22 15 12 15 0 16 Z");
        fillAndStroke(layer, rgb(0x6b4630), kInk, 1.5);
        // The x position also serves as the last argument, which gives every blossom here a
        // different value without another column in the table.
        for (const auto& [at, radius] : kFlowers) drawBlossom(layer, at, radius, kBlossom, at.x);
    });
}

void drawModeChoice(cairo_t* cr, Language language) {
    drawHeading(cr, {"モード選択", "Choose a Mode", "選擇模式", "选择模式"}, language);
    // The frame's inner edge is at x = 17, so the bough seems to grow out of it.
    drawBough(cr, {17, 108}, 1);
    constexpr Rect kBalloon{224, 124, 360, 130};
    drawSheet(cr, kBalloon);
    // The balloon's tail starts and ends inside the sheet, with its tip at (176, 312) towards the
    // mascot. The path stays open: the fill closes it and hides the sheet's edge beneath, while
    // the stroke leaves no line across the joint.
    path(cr, "M227 204 Q212 262 176 312 Q232 290 276 251");
    fillAndStroke(cr, kPaper.lighter(0.3), kGold, 3);
    // The words follow the tail, whose fill reaches into the balloon.
    drawProse(cr,
              {"開店は朝9時。\nどの台で遊ぶ？", "We open at 9:00.\nPick your machine!", "早上9點開店，\n要玩哪一台？",
               "早上9点开店，\n要玩哪一台？"},
              language, kBalloon.inset(18), 32);
    drawMascot(cr, {.pose = poseOf(Stance::Wave),
                    .mood = Mood::Smile,
                    .outfit = Outfit::Happi,
                    .cloth = kVermilion,
                    .at = {118, 606},
                    .height = 236});
}

void drawMenu(cairo_t* cr, Language language) {
    drawHeading(cr, {"メニュー", "Menu", "選單", "菜单"}, language);
    drawMoon(cr, {192, 310}, 142);
    drawBough(cr, {17, 104}, 1);
    drawMascot(cr,
               {.species = Species::Rabbit,
                .pose = poseOf(Stance::Offer),
                .outfit = Outfit::Kimono,
                .cloth = kIndigo,
                .at = {172, 552},
                .height = 300},
               [&](const Anchors& on) {
                   // The cup is placed from the hands that the mascot's drawing reports, so it
                   // follows if the pose, place or height changes.
                   drawEmoji(cr, "🍵", boxAround(on.hands + Point{14, -26}, 76, 76));
               });
}

// A question on a sheet of paper under a heading, and two animals before the moon.
void drawDialogue(cairo_t* cr, Language language, const Phrase& heading, const Phrase& words, Stance stance,
                  Mood mood) {
    drawHeading(cr, heading, language);
    drawMoon(cr, {320, 240}, 126);
    drawBough(cr, {17, 108}, 1);
    // The mirror image of the bough before it: 623 is 640 - 17.
    drawBough(cr, {623, 108}, -1);
    drawMascot(cr, {.pose = poseOf(stance),
                    .mood = mood,
                    .outfit = Outfit::Happi,
                    .cloth = kIndigo,
                    .at = {222, 372},
                    .height = 205});
    drawMascot(cr, {.species = Species::Rabbit,
                    .pose = poseOf(stance),
                    .mood = mood,
                    .outfit = Outfit::Kimono,
                    .at = {418, 372},
                    .height = 195,
                    .facesLeft = true});
    // The sheet starts at y = 380, just below the figures' feet at 372, and ends at 472; the space
    // under it is left free for callers.
    drawSheet(cr, {60, 380, 520, 92});
    drawProse(cr, words, language, {76, 390, 488, 72}, 36);
}

void drawQuitQuestion(cairo_t* cr, Language language) {
    drawDialogue(cr, language, {"また来てね", "See You Soon", "歡迎再來", "欢迎再来"},
                 {"ゲームを終了しますか？", "Quit the game?", "要結束遊戲嗎？", "要结束游戏吗？"}, Stance::Wave,
                 Mood::Smile);
}

void drawGiftOffer(cairo_t* cr, Language language) {
    drawDialogue(cr, language, {"プレゼント", "A Gift", "禮物", "礼物"},
                 {"動画を見て\nプレゼントをもらいますか？", "Watch a video to get a gift?", "要觀看影片領取禮物嗎？",
                  "要观看视频领取礼物吗？"},
                 Stance::Cheer, Mood::Laugh);
    // Drawn after the shared layout, in the free space: it covers y = 485 to 595, below the sheet.
    drawEmoji(cr, "🎁", boxAround({320, 540}, 110, 110));
}

void drawConnectionError(cairo_t* cr, Language language) {
    drawDialogue(cr, language, {"通信エラー", "No Connection", "連線錯誤", "连接错误"},
                 {"ネットワークに接続できません。\nゲームを終了します。",
                  "The network cannot be reached.\nThe game will now close.", "無法連上網路，\n遊戲即將結束。",
                  "无法连接网络，\n游戏即将结束。"},
                 Stance::Shrug, Mood::Worried);
}

// It lies over a picture of the goddess.
void drawReviewRequest(cairo_t* cr, Language language) {
    drawHeading(cr, {"レビューのお願い", "Enjoying Plovik?", "喜歡這款遊戲嗎？", "喜欢这款游戏吗？"}, language);
    drawSheet(cr, {60, 456, 520, 136});
    // Five stars centred on x = 320, from 216 to 424. At 52 apart with an outer radius of 23,
    // neighbours keep a gap of 6.
    for (int i = -2; i <= 2; ++i) {
        star(cr, {320 + i * 52.0, 492}, 5, 23, 11);
        // The gradient is fixed to the height of the stars, so a change of their y must be made
        // here too.
        fillAndStroke(cr, vertical(470, 512, goldStops()), kDeepBrown, 2);
    }
    drawProse(cr,
              {"レビューを書いていただけますか？", "Would you write a review?", "願意為我們留下評價嗎？",
               "愿意为我们留下评价吗？"},
              language, {76, 524, 488, 58}, 30);
}

// A ground for yellow text.
void drawDarkBoard(cairo_t* cr, Rect box) {
    roundedRect(cr, box, 14);
    fillAndStroke(cr, vertical(box.y, box.bottom(), {{0, rgb(0x0c1424)}, {1, rgb(0x16243c)}}), kGold, 3);
}

void drawCredits(cairo_t* cr) {
    // The board must hold the blossoms drawn below, whose centres run from y = 306.5 to 507.5.
    constexpr Rect kRows{48, 268, 544, 276};
    drawHeading(cr, {.english = "Credits"}, Language::English);
    drawDarkBoard(cr, kRows);
    // Seven marks in a column, 33.5 apart; the last argument grows with the row, so no two get the
    // same value.
    for (int row = 0; row < 7; ++row) drawBlossom(cr, {100, 306.5 + row * 33.5}, 9, kBlossom, row * 20);
}

void addWindows(Pictures& pictures) {
    // Three names share one drawing, so a change to drawPanel shows in all of them.
    for (const char* name : {"START_PANEL_NO_PIC", "START_PANEL_HIDE", "START_PANEL_HIDE2"})
        pictures.add(name, kWindowSize, drawPanel);
    pictures.add("START_PANEL_FRAME", kWindowSize, drawOrnamentalBorder);
    pictures.add("VINT_PANEL_BG", kWindowSize, drawCredits);
    addInEachLanguage(pictures, "ST_PNL_IMAGE_FELMU_K", kWindowSize, drawModeChoice);
    addInEachLanguage(pictures, "EXIT_PNL_IMAGE_FELMU", kWindowSize, drawMenu);
    addInEachLanguage(pictures, "FIN_PNL_IMAGE_FELMO", kWindowSize, drawQuitQuestion);
    addInEachLanguage(pictures, "DOUGA_GIRL", kWindowSize, drawGiftOffer);
    addInEachLanguage(pictures, "REVIEW_GIRL_TEXT", kWindowSize, drawReviewRequest);
    for (Language language : kLanguages) {
        // The language code stands in the middle of this name, before _AND, so the names are built
        // here by hand.
        pictures.add("HELP_NETWORK_ERR_" + padded(code(language)) + "_AND", kWindowSize,
                     [=](cairo_t* cr) { drawConnectionError(cr, language); });
    }
}

const Family kWindows("windows", addWindows);

}  // namespace
}  // namespace art::cabinet
