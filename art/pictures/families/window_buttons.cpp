// The lettered buttons inside windows.
#include "cabinet/icons.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

// Draws lettered buttons: mode choices with a rule beneath the title, menu entries with an icon,
// yes and no answers, page arrows, a close button and the rows of a high-speed window.
// addWindowButtons registers them, mostly through addInEachLanguage, which calls back with a
// language. Small helpers such as addMenuButton and addAnswerButtons pair a picture name with a
// drawing lambda that holds its own colour and words. Many labels take their style from the
// plate's colour, so the two have to be passed together.
constexpr Size kWideButton{320, 120};
constexpr Rect kWidePlate{5, 5, 310, 106};
constexpr Phrase kBack{"戻る", "Back", "返回", "返回"};

// One entry of the mode table. The name completes the picture's name after ST_MODE_, and it is a
// plain character pointer so that the table can be constexpr.
struct Mode {
    const char* name;
    Color color;
    Phrase title, rule;
    // Defaults to false, so only the locked entry has to spell it out.
    bool locked = false;
};

// Shared by the open and the locked entry, which keeps their titles the same.
constexpr Phrase kNormalMode{"通常モード", "BLUE MODE", "藍色模式", "蓝色模式"};

constexpr Mode kModes[] = {
    {"KAKUHEN",
     kRedLacquer,
     {"確変モード", "RED MODE", "紅色模式", "红色模式"},
     {"確変スタート・通常77回転まで", "Odds Up start, 77-spin limit", "確變開局・通常限77轉", "确变开局・通常限77转"}},
    {"NORMAL",
     kBlueLacquer,
     kNormalMode,
     {"1/222スタート・12時閉店", "1/222 start, closes at 12:00", "1/222開局・12點打烊", "1/222开局・12点打烊"}},
    {"NORMAL_LOCK",
     kBlueLacquer.mix(kGreyLacquer, 0.55).darker(0.25),
     kNormalMode,
     {"キャラを30体集めると解放", "Collect 30 cards to unlock", "收集30個角色即可解鎖", "收集30个角色即可解锁"},
     true},
    {"JISSEN",
     kGoldLacquer,
     {"ゴールドモード", "GOLD MODE", "金色模式", "金色模式"},
     {"確変スタート・22時閉店", "Odds Up start, open till 22:00", "確變開局・22點打烊", "确变开局・22点打烊"}},
};

void drawModeButton(cairo_t* cr, const Mode& mode, Language language) {
    // The strip for the rule fills the lower part of the plate, from y = 70 to 101; the title's
    // box ends above it at y = 67.
    constexpr Rect kRuleStrip{16, 70, 288, 31};
    drawPlate(cr, kWidePlate, mode.color, 20);
    if (mode.locked) drawIcon(cr, Icon::Lock, {45, 42}, 42, kInk);
    // The lock takes up about x = 24 to 66, so a locked title starts at 72 and gets a narrower
    // box.
    drawText(cr, mode.title, language, mode.locked ? Rect{72, 17, 220, 50} : Rect{24, 17, 272, 50},
             labelStyle(mode.color, 40));
    roundedRect(cr, kRuleStrip, 12);
    // Derived from the mode's own colour, so a new mode needs no second colour.
    fill(cr, mode.color.darker(0.72).alpha(0.85));
    drawText(cr, mode.rule, language, kRuleStrip.inset(8, 3), {.size = 20, .squeeze = 0.85});
}

// The icon ends near x = 86 and the words start at 96. The lambda copies all it needs, because the
// parameters are gone when this function returns.
void addMenuButton(Pictures& pictures, const std::string& name, Icon icon, Color color, Phrase words) {
    addInEachLanguage(pictures, "EXT_NIN_" + name, kWideButton, [=](cairo_t* cr, Language language) {
        drawPlate(cr, kWidePlate, color, 24);
        drawIcon(cr, icon, {56, 58}, 60, color.darker(0.7));
        drawText(cr, words, language, {96, 17, 204, 82}, labelStyle(color, 40));
    });
}

// Corner radius and letter size follow the plate's height: a height of 88 gives 44 for both, one
// of 74 gives 37.
void drawTextButton(cairo_t* cr, Rect plate, Color color, const Phrase& words, Language language) {
    drawPlate(cr, plate, color, plate.h / 2);
    drawText(cr, words, language, plate.inset(28, 14), labelStyle(color, plate.h * 0.5));
}

void addAnswerButtons(Pictures& pictures, const std::string& answer, Color color, Phrase word) {
    constexpr Size kSize{285, 105};
    // One drawing serves three groups of names, so a change here shows in all of them.
    const auto draw = [=](cairo_t* cr, Language language) {
        drawTextButton(cr, {10, 7, 265, 88}, color, word, language);
    };
    addInEachLanguage(pictures, "DOUGA_BTN_" + answer, kSize, draw);
    addInEachLanguage(pictures, "REVIEW_BTN_" + answer, kSize, draw);
    // The APL_FIN pictures exist in Japanese and English only, so the names are put together here
    // and the language is bound by the lambda.
    for (Language language : {Language::Japanese, Language::English}) {
        pictures.add("APL_FIN_" + answer + '_' + padded(code(language)), kSize,
                     [=](cairo_t* cr) { draw(cr, language); });
    }
}

// `direction` is 1 for an arrow to the right, -1 for one to the left.
void drawPageButton(cairo_t* cr, double direction, const Phrase& word, Language language) {
    const Rect plate = boxAround({115, 62}, 190, 72);
    // The outline is a callback that works from the rectangle it receives and not from `plate`, so
    // it fits whichever part drawPlate asks for.
    drawPlate(cr, plate, kBlueLacquer.darker(0.1), [=](cairo_t* target, Rect part) {
        // Restoring the state at the end undoes the mirroring but keeps the path, which cairo does
        // not count as part of the saved state.
        const Saved saved(target, part.centre());
        cairo_scale(target, direction, 1);
        const double x = part.w / 2, y = part.h / 2;
        // Half of a circle closes the blunt end, from the bottom round the left to the top. For
        // the full plate x is 95 and y is 36, so the arc is centred at -59.
        cairo_arc(target, y - x, 0, y, kPi / 2, 3 * kPi / 2);
        // Along the top to 59, out to the tip at 95, and back to 59 at the bottom: the tip is as
        // long as half the height.
        for (Point corner : {Point{x - y, -y}, Point{x, 0}, Point{x - y, y}}) lineTo(target, corner);
        cairo_close_path(target);
    });
    // Drawn outside the mirrored callback, so the letters are never reversed. The shift of 4 goes
    // away from the tip: left for direction 1, right for -1.
    drawText(cr, word, language, plate.inset(34, 13).moved({-4 * direction, 0}), labelStyle(kBlueLacquer, 34));
}

// It hangs from the window's lower edge, under the page number.
void drawCloseButton(cairo_t* cr, Language language) {
    drawPlate(cr, {12, 24, 116, 92}, kRedLacquer, 26);
    drawIcon(cr, Icon::Cross, {70, 55}, 40, kRedLacquer.darker(0.7));
    drawText(cr, {"閉じる", "Close", "關閉", "关闭"}, language, {24, 76, 92, 32}, labelStyle(kRedLacquer, 24));
}

void addHighSpeedWindow(Pictures& pictures) {
    constexpr Size kRow{530, 110};
    constexpr Rect kRowPlate{8, 8, 514, 92};
    addInEachLanguage(
        pictures, "ST_PANEL_KOUSOKU_MODE_TTL", kRow,
        [=](cairo_t* cr, Language language) {
            drawPlaque(cr, kRowPlate, {"高速モード", "High-Speed Mode", "高速模式", "高速模式"}, language);
        },
        2);
    // The outer lambda may hold `pictures` by reference as it is used only within this function;
    // the inner one copies its colour and words.
    const auto addOption = [&](const std::string& name, Color color, Phrase words) {
        addInEachLanguage(
            pictures, "ST_PNL_PI_" + name + "_OPEN", kRow,
            [=](cairo_t* cr, Language language) { drawTextButton(cr, kRowPlate, color, words, language); }, 2);
    };
    addOption("PIN", kBlueLacquer, {"ピンズ", "Circles", "筒子", "筒子"});
    addOption("MAN", kRedLacquer, {"マンズ", "Characters", "萬子", "万子"});
    addOption("SOU", kGreenLacquer, {"ソーズ", "Bamboos", "索子", "索子"});
    addOption("SPE1", kGoldLacquer, {"スペシャル", "Special", "特別", "特别"});
    addInEachLanguage(
        pictures, "ST_PANEL_MODORU", {320, 90},
        [](cairo_t* cr, Language language) {
            drawTextButton(cr, {8, 6, 304, 74}, kGreyLacquer, kBack, language);
        },
        2);
}

void addWindowButtons(Pictures& pictures) {
    for (const Mode& mode : kModes) {
        // A reference is enough here, because `mode` refers to an element of kModes, which lasts
        // as long as the program. The std::string is needed to join two character pointers.
        addInEachLanguage(pictures, std::string("ST_MODE_") + mode.name, kWideButton,
                          [&mode](cairo_t* cr, Language language) { drawModeButton(cr, mode, language); });
    }
    addMenuButton(pictures, "MUSIC", Icon::Scroll, kPurpleLacquer,
                  {"図鑑・音楽", "Collection\n& Music", "圖鑑・音樂", "图鉴・音乐"});
    addMenuButton(pictures, "CHUDAN", Icon::Pause, kBlueLacquer, {"中断する", "Suspend", "中斷遊戲", "中断游戏"});
    addMenuButton(pictures, "SEISAN", Icon::Coins, kRedLacquer, {"精算する", "Cash Out", "結算", "结算"});
    addAnswerButtons(pictures, "NO", kBlueLacquer, {"いいえ", "No", "否", "否"});
    addAnswerButtons(pictures, "YES", kRedLacquer, {"はい", "Yes", "是", "是"});
    // The function has the signature the callback needs, so no lambda is wrapped around it.
    addInEachLanguage(pictures, "SANKAKU_CLOSE", {140, 124}, drawCloseButton, 2);
    addInEachLanguage(pictures, "SANKAKU_RR", {230, 124}, [](cairo_t* cr, Language language) {
        drawPageButton(cr, -1, {"前へ", "Back", "上一頁", "上一页"}, language);
    });
    addInEachLanguage(pictures, "SANKAKU_FF", {230, 124}, [](cairo_t* cr, Language language) {
        drawPageButton(cr, 1, {"次へ", "Next", "下一頁", "下一页"}, language);
    });
    addHighSpeedWindow(pictures);
}

const Family kWindowButtons("window_buttons", addWindowButtons);

}  // namespace
}  // namespace art::cabinet
