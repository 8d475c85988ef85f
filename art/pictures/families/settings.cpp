// The heading, captions, switches and level meters of the settings.
#include "cabinet/icons.h"
#include "cabinet/window_parts.h"

namespace art::cabinet {
namespace {

// Draws the lettering and controls of a settings window: a heading, captions on paper tags, a
// two-state switch and a volume meter. addSettings registers them, with captions made of words
// drawn once per language, while the switch, the meter and the captions made of letters are drawn
// once for all. The rectangles and sizes here are shared by the drawing functions and the
// registrations, so a plate and its picture size must change together.
constexpr Rect kTag{6, 14, 308, 88};
constexpr Size kHeadingSize{360, 100}, kCaptionSize{320, 120}, kSwitchSize{240, 120};
constexpr Rect kSwitchPlate{6, 8, 228, 100};
constexpr int kLoudestLevel = 4;

void drawSettingsHeading(cairo_t* cr, Language language) {
    drawPlaque(cr, {8, 6, 344, 82}, {"設定", "Settings", "設定", "设置"}, language);
}

void drawCaption(cairo_t* cr, const Phrase& words, Language language) {
    drawSheet(cr, kTag);
    drawText(cr, words, language, kTag.inset(16, 12), {.fill = {{0, kInk}}, .size = 42, .squeeze = 0.8});
}

// One picture serves all languages, so a sign explains the letters.
void drawChannelCaption(cairo_t* cr, Icon icon, const char* letters) {
    // Only the English field is filled, so the language has to be English here. The caption goes
    // first because its sheet would otherwise cover the dome and icon.
    drawCaption(cr, {.english = letters}, Language::English);
    const Point centre = kTag.at(0.17, 0.5);
    drawDome(cr, centre, 32, kVermilion);
    drawIcon(cr, icon, centre, 40, kInk);
}

// Switches and meters are opaque and share one outline, because the game lays one over another.
void drawSwitch(cairo_t* cr, bool on) {
    const Color color = on ? kGreenLacquer.lighter(0.05) : kGreyLacquer.darker(0.3);
    // The knob sits at one end and the word at the other. When on, the knob's centre is x = 6 +
    // 0.78 * 228, about 184, and its ring starts near 145, while the word's box ends near 136.
    const Point knob = kSwitchPlate.at(on ? 0.78 : 0.22, 0.5);
    drawPlate(cr, kSwitchPlate, color, kSwitchPlate.h / 2);
    withShadow(cr, {.radius = 5, .offset = {0, 2}}, [&](cairo_t* layer) {
        drawDome(layer, knob, 34, on ? kPaleGold : rgb(0xa8aebc));
        drawRing(layer, knob, 32, 39, chromeStops());
    });
    drawText(cr, on ? "ON" : "OFF", boxAround(kSwitchPlate.at(on ? 0.34 : 0.66, 0.5), 104, 56), labelStyle(color, 46));
}

void drawLevelMeter(cairo_t* cr, int level) {
    // One colour for each bar, so the array needs at least kLoudestLevel entries; the loop below
    // indexes it by bar.
    constexpr std::array kBarColors{rgb(0x44dc5c), rgb(0xa4e434), rgb(0xffd428), rgb(0xff7c24)};
    drawPlate(cr, kSwitchPlate, rgb(0x1c2438), kSwitchPlate.h / 2);
    faded(cr, level > 0 ? 1 : 0.4, [](cairo_t* layer) { drawIcon(layer, Icon::Speaker, {54, 58}, 50, kInk); });
    for (int bar = 0; bar < kLoudestLevel; ++bar) {
        const double height = 24 + bar * 11;
        // The bars stand on a common foot at y = 86 and grow upwards: heights 24, 35, 46 and 57,
        // with left edges at 90, 119, 148 and 177.
        const Rect box{90 + bar * 29.0, 86 - height, 22, height};
        roundedRect(cr, box, 5);
        // At level 2, bars 0 and 1 take their colours and bars 2 and 3 stay grey; at level 0 all
        // stay grey.
        fillAndStroke(cr, lacquer(box, bar < level ? kBarColors[bar] : rgb(0x444c60)), kBlack, 2);
    }
    // Just the silent level goes on to get the red stroke, which crosses the faded speaker.
    if (level > 0) return;
    line(cr, {34, 80}, {76, 36});
    stroke(cr, kVermilion, 7);
}

void addSettings(Pictures& pictures) {
    addInEachLanguage(pictures, "SETTING_SETTEI_TXT", kHeadingSize, drawSettingsHeading);
    // The same name without a language also gets a picture, in Japanese.
    pictures.add("SETTING_SETTEI_TXT", kHeadingSize, [](cairo_t* cr) { drawSettingsHeading(cr, Language::Japanese); });
    pictures.add("SETTING_BGM_TXT", kCaptionSize, [](cairo_t* cr) { drawChannelCaption(cr, Icon::Note, "BGM"); });
    pictures.add("SETTING_SE_TXT", kCaptionSize, [](cairo_t* cr) { drawChannelCaption(cr, Icon::Speaker, "SE"); });
    // The inner lambda copies the words because they are a parameter, gone once addCaption
    // returns.
    const auto addCaption = [&](const std::string& name, Phrase words) {
        addInEachLanguage(pictures, "SETTING_" + name + "_TXT", kCaptionSize,
                          [=](cairo_t* cr, Language language) { drawCaption(cr, words, language); });
    };
    addCaption("VIB", {"バイブ", "Vibration", "震動", "振动"});
    addCaption("CAPSULE_AUTO", {"オートカプセル", "Auto Capsule", "自動開扭蛋", "自动开扭蛋"});
    addCaption("HANDLE_AUTO", {"オートハンドル", "Auto Handle", "自動把手", "自动把手"});
    addCaption("P_SWITCH_AUTO", {"オートPUSH", "Auto Push", "自動按鈕", "自动按钮"});
    for (bool on : {false, true}) {
        pictures.add(on ? "SETTING_BTN_ON" : "SETTING_BTN_OFF", kSwitchSize, [=](cairo_t* cr) { drawSwitch(cr, on); });
    }
    // Both ends count, so there are five pictures: silence and four levels.
    for (int level = 0; level <= kLoudestLevel; ++level) {
        pictures.add("SWITCH_VOL_LVL" + padded(level), kSwitchSize, [=](cairo_t* cr) { drawLevelMeter(cr, level); });
    }
}

const Family kSettings("settings", addSettings);

}  // namespace
}  // namespace art::cabinet
