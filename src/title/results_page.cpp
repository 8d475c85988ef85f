/*
 * Shows the lifetime records of one mode on the panel of the title's window, as eight rows of a
 * caption and a value. MAKE_MODE_RESULT_DATA creates the labels, which must exist before
 * CHG_MODE_RESULT_DATA can write the records of a mode into them. TOUMEI_TOP_PAGE_ALL_DATA hides
 * them again when the ranking takes over the panel. The table of rows supplies the tags for all
 * three, and the list of tags built from it lets a method check every label before it touches one.
 */
#include "common/lookup.h"
#include "common/records.h"
#include "rules/money.h"
#include "title/data_pages.h"
#include "title/mode_pictures.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using namespace data_pages;

constexpr int kHeadingTag = 11;
constexpr float kRowTextSize = 0.9f * kTextSize;

// Indexed by the mode, so the order must follow the mode numbers, and only modes from 0 to
// kModeCount - 1 have a heading.
constexpr std::array<LocalText, kModeCount> kHeadings{{
    {"【遊戯 DATA】(確変モード)", "【PLAY DATA】(Red mode)", "【遊戯 DATA】(紅色模式)", "【游戏 DATA】(紅色模式)"},
    {"【遊戯 DATA】(通常モード)", "【PLAY DATA】(Blue mode)", "【遊戯 DATA】(藍色模式)", "【游戏 DATA】(藍色模式)"},
    {"【遊戯 DATA】(ゴールドモード)", "【PLAY DATA】(Gold mode)", "【遊戯 DATA】(金色模式)", "【游戏 DATA】(金色模式)"},
}};

struct Row {
    int captionTag;
    int valueTag;
    LocalText caption;
};

// A value's tag is mostly its caption's plus 100, but the last row pairs 10 with 200, so read it
// from here and don't compute it. A new row needs its text at the same position in valueTexts.
constexpr std::array<Row, 8> kRows{{
    {5, 105, {"最大当たり", "MAX HIT", "最大命中", "最大命中"}},
    {6, 106, {"累計当たり(全)", "TOTAL HIT(ALL)", "總命中(ALL)", "总命中(ALL)"}},
    {7, 107, {"最大収支", "MAX INCOME", "最大收入", "最大收入"}},
    {8, 108, {"累計収支", "TOTAL INCOME", "總收入", "总收入"}},
    {9, 109, {"最大連チャン", "MAX Continuous HIT", "最大連莊", "最大连庄"}},
    {21, 121, {"最大バケモノRUSH突入数", "MAX MONSTER RUSH SET NUM", "最大怪物RUSH趕數", "最大怪物RUSH赶数"}},
    {22, 122, {"最大バケモノRUSH連チャン数", "MAX MONSTER RUSH HIT NUM", "最大怪物RUSH連莊數", "最大怪物RUSH连庄数"}},
    {10, 200, {"総プレイ数", "TOTAL PLAY", "總遊戲數", "总游戏数"}},
}};

// Every label that the page shows, which must all be there before it changes any.
constexpr auto kLabelTags = [] {
    // Laid out as the heading, 8 captions, 8 values and the page number, 18 tags in all. The value
    // of the first row is therefore at index 9.
    std::array<int, 2 * kRows.size() + 2> tags{kHeadingTag};
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        tags[1 + row] = kRows[row].captionTag;
        tags[1 + kRows.size() + row] = kRows[row].valueTag;
    }
    // Must stay last, since kOwnTags leaves out the page number by dropping the final element.
    tags.back() = kPageNumberTag;
    return tags;
}();
// Those that the ranking hides: every page shows the page number.
constexpr auto kOwnTags = std::span(kLabelTags).first<kLabelTags.size() - 1>();

// In the order of the rows.
std::array<std::string, kRows.size()> valueTexts(const LifetimeRecords& records, int language) {
    // English shows the bare count, the other languages add the counter: 12 becomes "12" or "12回".
    const auto times = [language](long long count) {
        return format("%lld%s", count, language == kEnglish ? "" : "回");
    };
    const Currency currency = currencyOf(language);
    // kNoBalance marks a record that has not been set; it is shown as 0 and must not reach the
    // conversion into money.
    const int bestBalance = records.SYS_P_DATA_MAX_SADAMA == kNoBalance ? 0 : records.SYS_P_DATA_MAX_SADAMA;
    return {times(records.SYS_P_DATA_MAX_ATARI),
            times(wholeTotal(records.SYS_P_DATA_RUIKEI_ATARI)),
            moneyText(moneyOf(bestBalance, currency), language),
            moneyText(moneyOfTotal(records.SYS_P_DATA_RUIKEI_SADAMA, currency), language),
            times(records.SYS_P_DATA_MAX_HORYU),
            times(records.SYS_P_DATA_MAX_RUSH_I_NUM),
            times(records.SYS_P_DATA_MAX_RUSH_B_NUM),
            times(records.SYS_P_DATA_TOTAL_PLAY_NUM)};
}

}  // namespace

void Plovik_Top::MAKE_MODE_RESULT_DATA() {
    Node* panel = kWindow.panel(*this);
    if (!panel) return;

    addHeading(*panel, kHeadingTag, kRowTextSize);
    const Font valueFont = systemFont(kCaptionFont, kRowTextSize);
    // The English captions are set at 0.8 of the size, while the values keep theirs.
    const Font captionFont = systemFont(kCaptionFont, (setting_lang_type == kEnglish ? 0.8f : 1) * kRowTextSize);
    // Eight rows, each 0.06 of the panel height lower, from 0.88 down to 0.46. Captions hang from
    // the left edge and values from the right, so a long value grows towards its caption.
    for (float top = 0.88f; const Row& row : kRows) {
        addText(*panel, row.captionTag, kPanelSize.at(0.1f, top), anchor::kTopLeft, captionFont);
        addText(*panel, row.valueTag, kPanelSize.at(0.9f, top), anchor::kTopRight, valueFont);
        top -= 0.06f;
    }
    // The only page number on the panel: the ranking writes into this label too.
    addPageNumber(*panel);
}

// All labels are checked before the ranking is hidden, so if one is missing the panel stays as it
// was.
void Plovik_Top::CHG_MODE_RESULT_DATA(int mode) {
    Node* panel = findOrLog(*this, {title_tag::kPanel});
    if (!panel || !hasLabels(*panel, kLabelTags, __func__)) return;

    TOUMEI_RANK_PAGE_ALL_DATA();
    showHeading(*panel, kHeadingTag, local(kHeadings[mode]), mode);
    const auto values = valueTexts(readRecords(mode), setting_lang_type);
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        showText(*panel, kRows[row].captionTag, local(kRows[row].caption));
        showText(*panel, kRows[row].valueTag, values[row]);
    }
    showPageNumber(*panel, DIN_DISPLAY_PAGE);
}

// Hides all or nothing: with one label missing, the others keep their text. The page number is
// left for the ranking to overwrite.
void Plovik_Top::TOUMEI_TOP_PAGE_ALL_DATA() {
    Node* panel = findOrLog(*this, {title_tag::kPanel});
    if (!panel || !hasLabels(*panel, kOwnTags, __func__)) return;
    for (const int tag : kOwnTags) hideText(*panel, tag);
}

}  // namespace plovik
