// The help pages: a heading, an illustration and three notes each.
#include "cabinet/help_scenes.h"
#include "cabinet/patterns.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

// Builds the help pages from the table kPages, whose rows each hold a heading, a function that
// draws the illustration, and three notes. addHelp walks the table, numbers the pages by position
// and registers them in each language. drawPage has drawIllustratedSheet set up the heading, sheet
// and picture, and then fills in the notes below. The closing page shares that sheet but ends it
// higher, has text in Japanese only, and is registered by itself.
struct Page {
    Phrase heading;
    void (*scene)(cairo_t*, Language);
    std::array<Phrase, 3> notes;
};

// The texts of a phrase stand in a fixed order: Japanese, English, traditional Chinese, simplified
// Chinese. Figures such as 8 held spins, 16 rounds or odds of 1/33 are plain words here, not taken
// from the game's rules, so when a rule changes they must be edited by hand in all four. A page's
// place in the table gives its picture number, so a page inserted in the middle renumbers those
// after it.
constexpr Page kPages[] = {
    {{"ハンドル", "The Handle", "把手", "把手"},
     drawHandleScene,
     {{
         {"マウスでハンドルを押している間、\n玉を打ち出します。",
          "Hold the mouse button on the handle to launch balls.", "在把手上按住滑鼠，就會持續發射鋼珠。",
          "在把手上按住鼠标，就会持续发射钢珠。"},
         {"玉が入ると保留が1つ増えます。\n打った玉は差玉から引かれます。",
          "Each entry adds a held spin. The balls it took come off your balance.",
          "每次進洞增加1個保留，\n用掉的鋼珠會從差球扣除。", "每次进洞增加1个保留，\n用掉的钢珠会从差球扣除。"},
         {"Escキーか左上のボタンで\nメニューが開きます。", "Escape, or the button at the top left, opens the menu.",
          "按Esc鍵或左上角的按鈕可開啟選單。", "按Esc键或左上角的按钮可打开菜单。"},
     }}},
    {{"保留", "Held Spins", "保留", "保留"},
     drawHeldSpinsScene,
     {{
         {"勾玉1つで1回転。保留は8つまでたまります。",
          "Each jewel is one spin waiting for its turn. You can hold up to 8.", "1顆勾玉代表1轉，最多可保留8個。",
          "1颗勾玉代表1转，最多可保留8个。"},
         {"色は当たりのヒント。\n青・緑・赤・紫・金の順に期待度アップ！",
          "Its colour is a hint: hope grows from blue to green, red, purple and gold.",
          "顏色是命中的提示，\n期待度依藍、綠、紅、紫、金遞增。",
          "颜色是命中的提示，\n期待度按蓝、绿、红、紫、金递增。"},
         {"虹なら必ずリーチ。\nゼブラ柄とトラ柄は大当たり確定！",
          "Rainbow always brings a reach.\nZebra and tiger are a sure hit!", "彩虹必定聽牌，斑馬紋和虎紋必定命中！",
          "彩虹必定听牌，斑马纹和虎纹必定命中！"},
     }}},
    {{"リールとリーチ", "Reels and Reaches", "轉輪與聽牌", "转轮与听牌"},
     drawReelsScene,
     {{
         {"3段のリールが横に回ります。同じ数字が縦か斜めに3つそろえば大当たり！",
          "Three reels run sideways. Three of a kind, down or diagonally, is a hit!",
          "三排轉輪橫向轉動，\n直線或斜線湊齊3個相同數字就命中！",
          "三排转轮横向转动，\n竖线或斜线凑齐3个相同数字就命中！"},
         {"上下の数字がそろうとリーチ。\nはずれても復活することがあります。",
          "Top and bottom alike is a reach. Even a near miss may come back to life.",
          "上下數字相同就是聽牌，即使落空也可能復活。", "上下数字相同就是听牌，即使落空也可能复活。"},
         {"ハンドルにPUSHボタンが出たらクリック！", "When the PUSH button shows in the handle, click it!",
          "把手上出現PUSH按鈕時，快點擊它！", "把手上出现PUSH按钮时，快点击它！"},
     }}},
    {{"ボーナス", "The Bonus", "獎勵遊戲", "奖励游戏"},
     drawBonusScene,
     {{
         {"大当たりで16ラウンドの\nボーナスが始まります。", "Every hit starts a bonus of 16 rounds.",
          "命中後會開始16回合的獎勵遊戲。", "命中后会开始16回合的奖励游戏。"},
         {"玉はハンドルを回している間だけ出てきます。",
          "Keep the handle on: the balls only pour out while it is turned.", "只有轉動把手時，鋼珠才會落下。",
          "只有转动把手时，钢珠才会落下。"},
         {"出玉は1500個。\n最後に最大99個のおまけ付き！", "It pays 1,500 balls, and up to 99 more at the end.",
          "可獲得1500顆鋼珠，最後再加送最多99顆！", "可获得1500颗钢珠，最后再加送最多99颗！"},
     }}},
    {{"確変とルーレット", "Odds Up", "確變與輪盤", "确变与轮盘"},
     drawOddsScene,
     {{
         {"奇数で当たると確変！\n大当たり確率が1/33になります。",
          "Hit with an odd number for Odds Up: each spin then hits 1 time in 33.",
          "以奇數命中就進入確變，命中機率提高到1/33！", "以奇数命中就进入确变，命中概率提高到1/33！"},
         {"偶数ならボーナス後にルーレット。\nPUSHボタンで止めましょう。",
          "After an even number's bonus comes the roulette. Stop it with PUSH.",
          "以偶數命中時，獎勵結束後會出現輪盤，\n按PUSH讓它停下。",
          "以偶数命中时，奖励结束后会出现轮盘，\n按PUSH让它停下。"},
         {"止まったマスが次の確率。\n1/33・1/222・1/333のどれかです。",
          "It shows your next odds:\n1/33, 1/222 or 1/333.", "停下的格子就是接下來的機率：\n1/33、1/222或1/333。",
          "停下的格子就是接下来的概率：\n1/33、1/222或1/333。"},
     }}},
    {{"バケモノRUSH", "Monster Rush", "怪物RUSH", "怪物RUSH"},
     drawRushScene,
     {{
         {"ボーナスで大ガエルが金平糖を吐き出したらRUSH突入！",
          "If a giant toad spits candy instead of balls in a bonus, a rush begins!",
          "獎勵遊戲中大蛤蟆吐出金平糖，就進入RUSH！", "奖励游戏中大蛤蟆吐出金平糖，就进入RUSH！"},
         {"続く3〜20回転がすべて大当たりになります。", "The next 3 to 20 spins are all hits.",
          "接下來的3至20轉全部命中。", "接下来的3至20转全部命中。"},
         {"RUSH中の当たりはすべて確変です。", "Each of those hits gives Odds Up.", "RUSH中的每次命中都是確變。",
          "RUSH中的每次命中都是确变。"},
     }}},
    {{"カプセルと図鑑", "Capsules and Cards", "扭蛋與圖鑑", "扭蛋与图鉴"},
     drawCapsuleScene,
     {{
         {"7ラウンド目にカプセルが落ちてきます。\n消える前にクリック！",
          "A capsule drops in round 7. Click it before it vanishes after the bonus.",
          "第7回合會掉下扭蛋，請在它消失前點擊！", "第7回合会掉下扭蛋，请在它消失前点击！"},
         {"中身は全500種のキャラクター。\n図鑑で見られます。",
          "It holds one of 500 character cards for your collection.", "裡面是500種角色之一，可在圖鑑中欣賞。",
          "里面是500种角色之一，可在图鉴中欣赏。"},
         {"30体集めると通常モードが遊べます。", "Collect 30 of them to unlock the blue mode.",
          "收集30個角色即可解鎖藍色模式。", "收集30个角色即可解锁蓝色模式。"},
     }}},
    {{"モードと時計", "Modes and the Clock", "模式與時鐘", "模式与时钟"},
     drawModesScene,
     {{
         {"時計は遊ぶほど進みます。\n閉店は赤と金が22時、青が12時です。",
          "The clock runs as you play. Red and gold close at 22:00, blue at 12:00.",
          "時鐘隨遊戲前進。\n紅色與金色22點打烊，藍色12點打烊。",
          "时钟随游戏前进。\n红色与金色22点打烊，蓝色12点打烊。"},
         {"赤は通常時に77回転当たらないと、\nそこで終了です。",
          "Red also ends after 77 spins without a hit, unless Odds Up is on.",
          "紅色模式在通常狀態下77轉未命中就會結束。", "红色模式在通常状态下77转未命中就会结束。"},
         {"メニューの「精算」で終了、\n「中断」なら続きから遊べます。",
          "In the menu, Cash Out ends the game and Suspend keeps it for later.",
          "在選單中「結算」可結束遊戲，\n「中斷」則可下次繼續。", "在菜单中“结算”可结束游戏，\n“中断”则可下次继续。"},
     }}},
    {{"グラフとオート", "Graph and Auto Play", "圖表與自動遊玩", "图表与自动游玩"},
     drawGraphScene,
     {{
         {"上のグラフは差玉の動きです。\nクリックで拡大します。",
          "The graph in the top bar follows your balance. Click it to enlarge it.",
          "上方的圖表顯示差球的變化，點擊即可放大。", "上方的图表显示差球的变化，点击即可放大。"},
         {"設定でオートハンドルをONにすると、\n1クリックで打ち続けます。",
          "With Auto Handle on in the settings, one click starts launching and another stops it.",
          "在設定中開啟自動把手後，\n點一下就會持續發射。", "在设置中开启自动把手后，\n点一下就会持续发射。"},
         {"カプセルとPUSHもオートにすれば、\nあとは見ているだけ！",
          "Add Auto Capsule and Auto Push, and the machine plays by itself.",
          "再開啟自動開扭蛋和自動按鈕，\n就能放著讓它自己玩！", "再开启自动开扭蛋和自动按钮，\n就能放着让它自己玩！"},
     }}},
};

// Where the illustration's own origin lies in the window. Scenes draw in their own coordinates and
// need not know this.
constexpr Point kStageCorner{42, 110};

// Everything of a page but its text; the sheet ends at `bottom`.
void drawIllustratedSheet(cairo_t* cr, const Phrase& heading, void (*scene)(cairo_t*, Language), Language language,
                          double bottom) {
    constexpr double kTop = 98;
    drawHeading(cr, heading, language);
    // The sheet's height follows from `bottom`: 616 gives 518, and the closing page's 510 gives
    // 412.
    drawSheet(cr, {30, kTop, 580, bottom - kTop});
    // The shift lasts until this method returns, so callers go on in window coordinates. The
    // heading and the sheet are drawn before it for the same reason.
    const Saved saved(cr, kStageCorner);
    roundedRect(cr, kHelpStage, 9);
    // The scene is kept within the rounded outline, so it may paint past the stage's edges. The
    // frame is stroked afterwards, over the scene's border.
    inside(cr, [&](cairo_t* stage) { scene(stage, language); });
    roundedRect(cr, kHelpStage, 9);
    stroke(cr, kDeepBrown, 2);
}

// The sheet comes first because the notes are written on top of it.
void drawPage(cairo_t* cr, const Page& page, Language language) {
    drawIllustratedSheet(cr, page.heading, page.scene, language, 616);
    // Three rows of 78 start at y = 374, 452 and 530 and end at 608, within the sheet's 616. A
    // fourth row, or taller ones, would run off it.
    Rect row{46, 374, 550, 78};
    for (const Phrase& note : page.notes) {
        drawBlossom(cr, {row.x + 14, row.centre().y}, 13, rgb(0xf07896));
        // The text starts 38 from the row's left, clear of the blossom, and keeps 8 free above and
        // below, which leaves a box of 510 by 62.
        drawProse(cr, note, language, {row.x + 38, row.y + 8, row.w - 40, row.h - 16}, 24, Align::Left);
        // The last note gets no line under it. It is recognised by its address, so `note` has to
        // remain a reference; a copy would never match.
        if (&note == &page.notes.back()) break;
        line(cr, row.at(0, 1), row.at(1, 1));
        stroke(cr, kGold.alpha(0.55), 1.5);
        // The row moves on only after the line, which belongs to the lower edge of the note just
        // drawn.
        row.y += row.h;
    }
}

// It leaves room for two link buttons under its sheet.
void drawClosingPage(cairo_t* cr) {
    // The phrase has a single text, so it has to be drawn with Language::Japanese.
    drawIllustratedSheet(cr, {"おわりに"}, drawFarewellScene, Language::Japanese, 510);
    // The box ends at y = 496, inside the sheet that stops at 510. The mascot stands below: with
    // his feet at 642 and a height of 122, he reaches up to 520.
    drawProse(cr, {"遊んでくれてありがとう！\nご感想は下のお手紙からどうぞ。"}, Language::Japanese, {50, 380, 540, 116},
              32);
    // The game puts its two link buttons to the left of him.
    drawMascot(cr, {.pose = poseOf(Stance::Offer),
                    .mood = Mood::Smile,
                    .outfit = Outfit::Happi,
                    .cloth = kVermilion,
                    .at = {510, 642},
                    .height = 122,
                    .facesLeft = true});
}

// The number is raised before use, so the table's nine pages are 1 to 9 and the closing page
// follows as 10.
void addHelp(Pictures& pictures) {
    int number = 0;
    for (const Page& page : kPages) {
        // Capturing the page by reference is sound because it refers to an element of kPages,
        // which lasts as long as the program, and not to something local to the loop.
        addInEachLanguage(pictures, "ZORBANTE_HELP_" + padded(++number), kWindowSize,
                          [&page](cairo_t* cr, Language language) { drawPage(cr, page, language); });
    }
    // It is added as one picture instead of going through addInEachLanguage, so its name is
    // written out in full.
    pictures.add("ZORBANTE_HELP_10_1", kWindowSize, drawClosingPage);
}

// Nothing else here calls addHelp; constructing this object hands it over together with the
// family's name.
const Family kHelp("help", addHelp);

}  // namespace
}  // namespace art::cabinet
