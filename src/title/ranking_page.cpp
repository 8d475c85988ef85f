/*
 * Shows a ranking of plays on the panel of the title's open window, twenty places to a page.
 * MAKE_RANKING_100_DATA lays out labels without text, and DISP_RANKING_100_DATA later finds them
 * by tag and fills them from the stored ranking of one mode. The column table drives both steps,
 * as well as the hiding, so a label's tag is the only link between them. This page and the results
 * page share one panel: each hides the other's labels before it shows its own.
 */
#include "common/records.h"
#include "rules/money.h"
#include "title/data_pages.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using namespace data_pages;

constexpr int kHeadingTag = 1000;
constexpr int kRowsPerPage = 20;
constexpr float kCellSize = 0.6f * kTextSize;
constexpr float kRowPitch = 0.7f * kTextSize;

// Each wording needs two %d, the first place and then the last, since one format call serves all
// languages.
constexpr LocalText kHeading{"【収支RANK BEST100】(%d位〜%d位)", "【INCOME RANK BEST 100】(%d〜%d)",
                             "【收入排行 BEST 100】(%d〜%d)", "【收入排行 BEST 100】(%d〜%d)"};

// One column of the table. The cell in row r has the tag firstCellTag + r, so row 3 of "money" is
// 2503, and the ranges of two columns must start at least kRowsPerPage apart.
struct Column {
    const char* name;  // for the log
    int headerTag;
    int firstCellTag;
    float x;  // a share of the panel
    Vec2 anchor;
    LocalText header;
    // Moves only the header to the left of x; the cells below stay at x.
    float headerInset = 0;
};

// The order is that of the texts from cellTexts. A further column needs a text there and its
// header tag in kFixedTags, which grows with this table but has its tags written out one by one: a
// forgotten one would be left as 0.
constexpr std::array<Column, 4> kColumns{{
    {"place", 4001, 2000, 0.05f, anchor::kTopLeft, {"No. ", "No. ", "No. ", "No. "}},
    {"money", 4002, 2500, 0.32f, anchor::kTopRight, {"収支　　", "INCOME　　", "收入　　", "收入　　"}},
    {"hits",
     4003,
     3100,
     0.62f,
     anchor::kTopRight,
     {"全当(バ突/バ連)", "HIT(R SET/R HIT)", "命中(R趕/R連)", "命中(R赶/R连)"}},
    {"date", 4004, 3500, 0.95f, anchor::kTopRight, {"遊戯日時", "PLAY DATE", "遊戯日時", "游戏日时"}, 2 * kCellSize},
}};

// In the order of the columns.
std::array<std::string, kColumns.size()> cellTexts(int place, const rank_t& game, int language) {
    // Padded to three characters, so that "  7. " and "100. " take the same number of characters.
    const std::string number = format("%3d. ", place);
    // A place without a game keeps its number and gets dashes, so the page still has all its rows.
    if (game.isEmpty()) return {number, " -      ", " -          ", " -              "};
    return {number, moneyText(moneyOf(game.SADAMA, currencyOf(language)), language),
            format("%3d(%3d/%3d)", game.TTL_BNUM, game.RUSH_I_NUM, game.RUSH_B_NUM),
            format("%4d/%2d/%2d %02d:%02d", game.DATE_YY, game.DATE_MM, game.DATE_DD, game.DATE_hour, game.DATE_min)};
}

// The title, the page number and the headers, which must be there before the page is filled.
constexpr std::array<int, 2 + kColumns.size()> kFixedTags{kHeadingTag,           kPageNumberTag,
                                                          kColumns[0].headerTag, kColumns[1].headerTag,
                                                          kColumns[2].headerTag, kColumns[3].headerTag};

// Logs the first cell that is missing.
bool hasCells(const Node& panel) {
    // Looks for all 80 cells, 20 rows of 4 columns, and gives up at the first gap.
    for (int row = 0; row < kRowsPerPage; ++row) {
        for (const Column& column : kColumns) {
            if (panel.child(column.firstCellTag + row)) continue;
            trace("Plovik_Top::DISP_RANKING_100_DATA finds no %s in row [%d]", column.name, row);
            return false;
        }
    }
    return true;
}

void traceGame(int index, const rank_t& game) {
    trace(
        "Plovik_Top::DISP_RANKING_100_DATA [%d] PLAY_NO=[%d] SADAMA=[%d] TTL_BNUM=[%d] RUSH_I_NUM=[%d] "
        "RUSH_B_NUM=[%d] DATE=[%d/%d/%d %02d:%02d:%02d]",
        index, game.PLAY_NO, game.SADAMA, game.TTL_BNUM, game.RUSH_I_NUM, game.RUSH_B_NUM, game.DATE_YY, game.DATE_MM,
        game.DATE_DD, game.DATE_hour, game.DATE_min, game.DATE_sec);
}

// The header stands at 0.88 of the panel height and the first row at 0.83. Each further row lies
// 0.7 of a text size lower, a little more than the 0.6 of its letters, which keeps the lines
// apart.
void addColumn(Node& panel, const Column& column) {
    addText(panel, column.headerTag, kPanelSize.at(column.x, 0.88f) - Vec2{column.headerInset, 0}, column.anchor,
            systemFont(kCaptionFont, kCellSize))
        .setColor(COL_GREEN);
    for (int row = 0; row < kRowsPerPage; ++row) {
        const Vec2 at = kPanelSize.at(column.x, 0.83f) - Vec2{0, kRowPitch * static_cast<float>(row)};
        addText(panel, column.firstCellTag + row, at, column.anchor, systemFont("AppleGothic", kCellSize));
    }
}

}  // namespace

// Adds no page number, although DISP_RANKING_100_DATA insists on one: that label comes from
// MAKE_MODE_RESULT_DATA, which has to run on the same panel too.
void Plovik_Top::MAKE_RANKING_100_DATA() {
    Node* panel = kWindow.panel(*this);
    if (!panel) return;

    addHeading(*panel, kHeadingTag, 0.88f * kTextSize);
    for (const Column& column : kColumns) addColumn(*panel, column);
}

// Pages count from 1, and the ranking must reach to the end of the one asked for: page 5 reads the
// entries 80 to 99.
void Plovik_Top::DISP_RANKING_100_DATA(int page, int mode) {
    Node* panel = kWindow.panel(*this);
    if (!panel) return;
    trace("Plovik_Top::DISP_RANKING_100_DATA page=[%d] mode=[%d]", page, mode);

    // The results go first, as both pages are written over the same area. If a label of the
    // ranking then proves missing, they stay hidden.
    TOUMEI_TOP_PAGE_ALL_DATA();
    if (!hasLabels(*panel, kFixedTags, __func__)) return;
    for (const Column& column : kColumns) showText(*panel, column.headerTag, local(column.header));
    if (!hasCells(*panel)) return;

    // For page 2 this is 20: the heading says 21 to 40, and the rows read the entries 20 to 39.
    const int first = (page - 1) * kRowsPerPage;
    showHeading(*panel, kHeadingTag, format(local(kHeading), first + 1, first + kRowsPerPage), mode);
    const Ranking ranking = readRanking(mode);
    // Logs the whole ranking, not just the twenty games on this page.
    for (std::size_t index = 0; index < ranking.size(); ++index) traceGame(static_cast<int>(index), ranking[index]);
    for (int row = 0; row < kRowsPerPage; ++row) {
        const auto texts = cellTexts(first + row + 1, ranking[first + row], setting_lang_type);
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            showText(*panel, kColumns[column].firstCellTag + row, texts[column]);
        }
    }
    showPageNumber(*panel, page);
}

// Leaves the page number alone, because the results page shows it as well. The labels stay in the
// panel, ready to be filled again.
void Plovik_Top::TOUMEI_RANK_PAGE_ALL_DATA() {
    Node* panel = kWindow.panel(*this);
    if (!panel) return;

    hideText(*panel, kHeadingTag);
    for (const Column& column : kColumns) {
        hideText(*panel, column.headerTag);
        for (int row = 0; row < kRowsPerPage; ++row) hideText(*panel, column.firstCellTag + row);
    }
}

}  // namespace plovik
