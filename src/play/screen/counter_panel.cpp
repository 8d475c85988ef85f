/*
 * Builds and updates the panel of counters in the top bar: hits, spins, spin rate, hit rate and
 * ball balance. Two constant tables describe the numbers and their captions, and the builder turns
 * them into labels that the update methods find again by tag. Those methods work out the rates
 * from the stored counts of one game mode, keep the results in the scene and write them to the
 * labels. Where a label is not there yet, the stored values still change and only the writing is
 * left out.
 */
#include <array>
#include <cstdlib>

#include "play/plovik_play.h"
#include "play/tags.h"
#include "rules/money.h"
#include "rules/rates.h"

namespace plovik {
namespace {

constexpr const char* kDigitFont = "fonts/digital_font.ttf";
constexpr const char* kSignFont = "fonts/Let_s_go_Digital_Regular.ttf";
constexpr const char* kCaptionFont = "ArialRoundedMTBold";

// The panel is laid out in shares of the top bar: x of its width, y and font sizes of its height.
constexpr float kTopRow = 0.56f, kMiddleRow = 0.30f, kBottomRow = 0.05f;
constexpr float kLift = 0.15f;  // of its size, by which a caption stands above its row, and the sign below

// A lit label over a grey one, whose places show where the number is too short to cover them.
struct Readout {
    int tag;
    const char* unlitText;
    const char* firstText;
    Color color;
    const char* font;
    float size;
    Vec2 bottomRight;
};

// The grey label's tag is the lit one's less 10, so a readout's tag must not lie exactly 10 below
// another's.
constexpr int kUnlitTagOffset = -10;

constexpr std::array<Readout, 9> kReadouts{{
    {tag::kHitCount, "000", "0", COL_PINK_RED, kDigitFont, 0.34f, {0.34f, kTopRow}},
    {tag::kSpinsSinceHit, "0000", "0", COL_GREEN, kDigitFont, 0.36f, {0.86f, kTopRow}},
    {tag::kTotalSpins, "00000", "0", COL_GREEN, kDigitFont, 0.30f, {0.86f, kMiddleRow}},
    {tag::kSpinRate, "00.0", "0.0", COL_YELLOW, kDigitFont, 0.26f, {0.84f, kBottomRow}},
    {tag::kHitRateDenominator, "0000", "0000", COL_DARK_ORANGE, kDigitFont, 0.28f, {0.374f, kMiddleRow}},
    {tag::kHitRateSlash, "/", "/", COL_DARK_ORANGE, kSignFont, 0.34f, {0.268f, kMiddleRow}},
    {tag::kHitRateNumerator, "0", "0", COL_DARK_ORANGE, kDigitFont, 0.28f, {0.232f, kMiddleRow}},
    {tag::kBalanceDigits, "000000", "0", COL_SKY_BLUE, kDigitFont, 0.25f, {0.378f, kBottomRow}},
    {tag::kBalanceSign, "+", " ", COL_SKY_BLUE, kSignFont, 0.38f, {0.228f, kBottomRow - kLift * 0.38f}},
}};

struct Caption {
    LocalText text;
    float size;
    float englishShare;  // of that size, for the longer words
    float row;
    float right;
    // Stands in for right in Chinese; a caption that gives no value of its own gets the same edge.
    // Only the first row sets one, 0.22 in place of 0.20.
    float chineseRight = right;
};

// Captions take their tags in table order, 54500 to 54505 for the six rows, so moving a row
// changes its tag.
constexpr int kFirstCaptionTag = 54500;

constexpr std::array<Caption, 6> kCaptions{{
    {{"当", "HIT", "命中", "命中"}, 0.22f, 1, kTopRow, 0.20f, 0.22f},
    {{"回転", "CNT", "迴轉", "回转"}, 0.20f, 1, kTopRow, 0.70f},
    {{"総回転", "CNT ALL", "總迴轉", "总回转"}, 0.15f, 0.76f, kMiddleRow, 0.71f},
    {{"回転率", "ROLL R.", "迴轉率", "回转率"}, 0.15f, 0.8f, kBottomRow, 0.71f},
    {{"確率", "RATE", "確率", "确率"}, 0.16f, 0.9f, kMiddleRow, 0.20f},
    {{"差玉", "BALL ", "差球", "差球"}, 0.16f, 0.86f, kBottomRow, 0.20f},
}};

void addPanelLabel(PlovikPlay& scene, int labelTag, const char* text, Color color, const char* font, float size,
                   Vec2 bottomRight) {
    const Vec2 at{bottomRight.x * scene.VISIBLE_SIZE.width, scene.TOP_AREA_BTM_Y + bottomRight.y * scene.TOP_AREA_VSZ};
    // The font is asked for at twice its size and the label is halved, which leaves the nominal
    // size unchanged: a share of 0.34 in a bar 100 high gives a font of 68, shown as 34.
    scene.add<Label>({.tag = labelTag, .at = at, .anchor = anchor::kBottomRight, .scale = 0.5f, .color = color}, text,
                     systemFont(font, 2 * size * scene.TOP_AREA_VSZ));
}

void addReadout(PlovikPlay& scene, const Readout& readout) {
    const auto& [litTag, unlitText, firstText, color, font, size, corner] = readout;
    addPanelLabel(scene, litTag + kUnlitTagOffset, unlitText, COL_GREY, font, size, corner);
    addPanelLabel(scene, litTag, firstText, color, font, size, corner);
}

void addCaption(PlovikPlay& scene, int labelTag, const Caption& caption) {
    const bool isEnglish = scene.setting_lang_type == kEnglish;
    // Whatever is neither English nor Japanese counts as Chinese here.
    const bool isChinese = !isEnglish && scene.setting_lang_type != kJapanese;
    // A caption of size 0.22 on the top row stands at 0.56 + 0.15 * 0.22 = 0.593. The lift uses
    // the full size even in English, where the font shrinks, for example from 0.15 to 0.15 * 0.76
    // = 0.114.
    addPanelLabel(scene, labelTag, scene.local(caption.text), COL_WHITE, kCaptionFont,
                  caption.size * (isEnglish ? caption.englishShare : 1),
                  {isChinese ? caption.chineseRight : caption.right, caption.row + kLift * caption.size});
}

struct Shown {
    int labelTag;
    std::string text;
};

// The counters also change before the panel is built, while a game is being restored.
void show(PlovikPlay& scene, Shown shown, std::optional<Color> color = {}) {
    Label* label = scene.child<Label>(shown.labelTag);
    if (!label) return;
    label->setText(std::move(shown.text));
    if (color) label->setColor(*color);
}

// A number written on two labels is shown whole or not at all: half of it would read as another number.
void showPair(PlovikPlay& scene, Shown first, Shown second, std::optional<Color> color = {}) {
    // Both labels are looked for before either is written, because show() alone would silently
    // skip the missing one and still write the other.
    if (!scene.child<Label>(first.labelTag) || !scene.child<Label>(second.labelTag)) return;
    show(scene, std::move(first), color);
    show(scene, std::move(second), color);
}

}  // namespace

void PlovikPlay::MakeBaseDigitMJ() {
    for (const Readout& readout : kReadouts) addReadout(*this, readout);
    for (int labelTag = kFirstCaptionTag; const Caption& caption : kCaptions) addCaption(*this, labelTag++, caption);
}

void PlovikPlay::SYS_INIT_DISP_ALL(int mode) {
    showCount(tag::kHitCount, SYS_DATA_ATARI_NUM[mode], COL_PINK_RED);
    showCount(tag::kSpinsSinceHit, SYS_DATA_K_NUM[mode], COL_GREEN);
    showCount(tag::kTotalSpins, SYS_DATA_TTL_K_NUM[mode], COL_GREEN);
    SYS_RENEW_ATARI_KAKURITSU(mode);
    SYS_RENEW_SADAMA_NUM_ONLY_DSP(mode);
    SYS_RENEW_KAITEN_RITSU(mode);
}

void PlovikPlay::SYS_CALC_KAITEN_RITSU(int mode) {
    SYS_DATA_KAITEN_RITSU[mode] = spinRate(SYS_DATA_TTL_K_NUM[mode], SYS_DATA_SADAMA_SYOUHI_NUM[mode]);
}

void PlovikPlay::SYS_RENEW_KAITEN_RITSU(int mode) {
    // The rate is worked out afresh each time, so a caller needs only to have updated the counts.
    SYS_CALC_KAITEN_RITSU(mode);
    show(*this, {tag::kSpinRate, format("%2.1f", SYS_DATA_KAITEN_RITSU[mode])});
}

void PlovikPlay::SYS_CALC_ATARI_KAKURITSU(int mode) {
    const int hits = SYS_DATA_ATARI_NUM[mode];
    // The flag doubles as the numerator on the panel: 0 until the first hit, 1 from then on.
    SYS_DATA_KAKURITSU_FLG[mode] = hits > 0 ? 1 : 0;
    SYS_DATA_KAKURITSU[mode] = static_cast<float>(spinsPerHit(SYS_DATA_TTL_K_NUM[mode], hits));
}

void PlovikPlay::SYS_RENEW_ATARI_KAKURITSU(int mode) {
    SYS_CALC_ATARI_KAKURITSU(mode);
    // The denominator is rounded to a whole number and padded to three places: 87.4 becomes " 87".
    showPair(*this, {tag::kHitRateNumerator, std::to_string(SYS_DATA_KAKURITSU_FLG[mode])},
             {tag::kHitRateDenominator, format("%3.0f", SYS_DATA_KAKURITSU[mode])});
}

void PlovikPlay::SYS_RENEW_SADAMA_NUM_ONLY_DSP(int mode) { showBalance(SYS_DATA_SADAMA_NUM[mode]); }

void PlovikPlay::showCount(int labelTag, int count, Color color) {
    show(*this, {labelTag, std::to_string(count)}, color);
}

void PlovikPlay::showBalance(int balls) {
    // Zero takes the same magenta as a loss. A balance of -120 puts "-" on one label and "120" on
    // the other, both magenta, since the digits are written from the absolute value.
    const Color color = balls > 0 ? COL_SKY_BLUE : COL_MAGENTA;
    showPair(*this, {tag::kBalanceSign, signOf(balls, " ")}, {tag::kBalanceDigits, std::to_string(std::abs(balls))},
             color);
}

}  // namespace plovik
