/*
 * Writes records and rankings to storage, opens the title's data window by touch and compares its
 * labels with what was written. The tests share one path: build a TitleGame, write the data,
 * arrive, choose the window, then turn pages or modes by its buttons. Labels are read through
 * shown(), which gives an empty text for a label that is not opaque, so a page that must be hidden
 * is checked by its empty texts. The window opens on the results page in red mode.
 */
#include "common/records.h"
#include "support/title_fixture.h"

namespace plovik {
namespace {

using namespace testing;

constexpr int kBack = 2, kNext = 3, kNextMode = 4, kModePicture = 299;
constexpr int kResultsHeading = 11, kRankingHeading = 1000, kPageNumber = 300;

// The order of the tags is the order of the expected texts, not that of the stored fields: in the
// first test the leading 3 of the record is read last, from label 200.
std::vector<std::string> results(const TitleGame& game) {
    std::vector<std::string> texts;
    for (const int tag : {105, 106, 107, 108, 109, 121, 122, 200}) texts.push_back(game.shown(tag));
    return texts;
}

// Rows count from 0 to 19 on a page, so row 1 of the ranking's second page is rank 22.
std::vector<std::string> rankingRow(const TitleGame& game, int row) {
    return {game.shown(2000 + row), game.shown(2500 + row), game.shown(3100 + row), game.shown(3500 + row)};
}

TEST(DataWindow, ShowsEachModesResultsInTheLanguagesMoney) {
    const struct {
        int language;
        std::vector<std::string> played;
        const char* nothing;
    } cases[] = {
        {kJapanese, {"9回", "21回", "-4000円", "10000円", "5回", "2回", "7回", "3回"}, "0円"},
        {kEnglish, {"9", "21", "-$37", "$94", "5", "2", "7", "3"}, "$0"},
        {0, {"9回", "21回", "-252元", "631元", "5回", "2回", "7回", "3回"}, "0元"},
    };
    // Only blue has records, so red's first page must show the currency's zero. The money is four
    // yen to the stored unit: -1000 reads as -4000円 and 2500 as 10000円. Of the 21.9 only the 21 is
    // shown.
    for (const auto& [language, played, nothing] : cases) {
        TitleGame game({.language = language});
        writeRecords(kBlueMode, {3, -1000, 9, 5, 2, 7, 21.9, 2500});
        game.arrive();
        game.choose(TitleGame::kData);
        EXPECT_EQ(game.shown(107), nothing);
        game.pressOnPanel(kNextMode);
        EXPECT_EQ(results(game), played);
        EXPECT_EQ(game.onPanel(kResultsHeading).color(), COL_BLUE);
    }
}

// 3e9 is beyond the 2147483647 of a 32-bit int, and -1e9 passes the lower limit once multiplied by
// four. 1e300 would not fit any integer type, so the text stops at twelve nines.
TEST(DataWindow, ShowsTotalsBeyondAnInt) {
    TitleGame game({.language = kJapanese});
    writeRecords(kRedMode, {.SYS_P_DATA_RUIKEI_ATARI = 3e9, .SYS_P_DATA_RUIKEI_SADAMA = -1e9});
    writeRecords(kBlueMode, {.SYS_P_DATA_RUIKEI_SADAMA = 1e300});
    game.arrive();
    game.choose(TitleGame::kData);
    EXPECT_EQ(game.shown(106), "3000000000回");
    EXPECT_EQ(game.shown(108), "-4000000000円");
    game.pressOnPanel(kNextMode);
    EXPECT_EQ(game.shown(108), "999999999999円");
}

TEST(DataWindow, PagesThroughTheRanking) {
    TitleGame game;
    Ranking ranking;
    // Income falls by 1000 a rank and turns negative after the eleventh. The last number, 59, has
    // no place in the row, whose time ends with the minutes.
    for (int n = 0; n < 22; ++n) ranking[n] = {n + 1, 10'000 - 1000 * n, n, 2, 3, 2026, 1, 9, 7, 5, 59};
    writeRanking(kRedMode, ranking);
    game.arrive();
    game.choose(TitleGame::kData);
    EXPECT_EQ(game.shown(kPageNumber), "[1/6]");

    game.pressOnPanel(kNext);
    EXPECT_THAT(results(game), Each(""));
    EXPECT_THAT(rankingRow(game, 0), ElementsAre("  1. ", "$378", "  0(  2/  3)", "2026/ 1/ 9 07:05"));

    game.pressOnPanel(kNext);
    EXPECT_EQ(game.shown(kRankingHeading), "【INCOME RANK BEST 100】(21〜40)");
    EXPECT_THAT(rankingRow(game, 1), ElementsAre(" 22. ", "-$416", " 21(  2/  3)", _));
    // With 22 entries, rank 23 is the first without one: it keeps its number and fills the other
    // columns with dashes.
    EXPECT_THAT(rankingRow(game, 2), ElementsAre(" 23. ", " -      ", " -          ", " -              "));

    // A change of mode stays on the page: blue has no ranking, yet rank 22 is still the row shown.
    game.pressOnPanel(kNextMode);
    EXPECT_THAT(rankingRow(game, 1), ElementsAre(" 22. ", " -      ", _, _));

    // Three turns back from page 3 go over 2 and 1 to 6, so the pages form a ring. Five ranking
    // pages of 20 rows end at rank 100.
    for (int turn = 0; turn < 3; ++turn) game.pressOnPanel(kBack);
    EXPECT_EQ(game.shown(kPageNumber), "[6/6]");
    EXPECT_EQ(game.shown(2019), "100. ");
    game.pressOnPanel(kNext);
    EXPECT_EQ(game.shown(kResultsHeading), "【PLAY DATA】(Blue mode)");
    EXPECT_THAT(rankingRow(game, 19), Each(""));

    // Leaves the window on page 2 in blue mode, to show that neither page nor mode survives
    // closing.
    game.pressOnPanel(kNext);
    game.pressBack();
    game.choose(TitleGame::kData);
    EXPECT_EQ(game.shown(kResultsHeading), "【PLAY DATA】(Red mode)");
}

TEST(DataWindow, HangsTheModePlateFromThePanelOnEveryWindow) {
    for (const Size size : {Size{640, 1136}, Size{768, 1024}}) {
        TitleGame game({.size = size});
        game.arrive();
        game.choose(TitleGame::kData);
        // Positions are relative to the panel, which is why one pair of numbers holds for both
        // window shapes.
        for (const int tag : {kNextMode, kModePicture})
            EXPECT_EQ(game.onPanel(tag).position(), (Vec2{496, -15.36f})) << tag;
    }
}

// The cover is the window's, so that a page turned as the window opens is not hidden once more.
TEST(DataWindow, ATurnWhileOpeningNeitherCoversThePageAgainNorWaitsForTheCover) {
    TitleGame game;
    game.arrive();
    // A plain tap, because choose() would wait until the window had finished opening.
    game.tap(game.menuPlace(TitleGame::kData));
    game.wait(0.3);
    const int covered = game.onPanel(title_tag::kVeil).opacity();
    game.tap(game.onPanel(kNext));
    EXPECT_LT(game.onPanel(title_tag::kVeil).opacity(), covered);
    game.wait(0.3);
    EXPECT_EQ(game.onPanel(title_tag::kVeil).opacity(), kTransparent);
}

TEST(DataWindow, LeavesAPageAsItWasWhenOneOfItsLabelsIsMissing) {
    const struct {
        const char* name;
        int turns;  // of the page
        int missing;
        int watched;
    } cases[] = {
        {"a caption of the results", 0, 9, 105},
        {"a header of the ranking", 1, 4003, 2500},
        {"a cell of the ranking", 1, 3519, 2500},
    };
    // Blue alone has results and red alone a ranking, so a page that did change mode would be
    // expected to change the watched label too. That label is not the missing one: its old text
    // shows that the rest of the page was left alone.
    for (const auto& [name, turns, missing, watched] : cases) {
        SCOPED_TRACE(name);
        TitleGame game;
        writeRecords(kBlueMode, {.SYS_P_DATA_MAX_ATARI = 4});
        Ranking ranking;
        ranking[0] = {1, 1000, 3, 0, 0, 2026, 1, 9, 7, 5, 59};
        writeRanking(kRedMode, ranking);
        game.arrive();
        game.choose(TitleGame::kData);
        for (int turn = 0; turn < turns; ++turn) game.pressOnPanel(kNext);
        const std::string red = game.shown(watched);
        game.onTitle({title_tag::kPanel}).removeChild(missing);
        game.pressOnPanel(kNextMode);
        EXPECT_EQ(game.shown(watched), red);
    }
}

}  // namespace
}  // namespace plovik
