/*
 * Checks the balance graph: where its line runs, which texts it shows, and how it changes between
 * small, big and result view. The drawing tests put points straight into VC_T and VC_100 and read
 * back the segments; VC_T holds kept points as sample and balance, VC_100 the balances of the open
 * block. The other tests tap the plates or end the game and read the labels through visibleTexts.
 * Balance 0 lies at y 210, and the plot starts at x 6.4.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/line_node.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Both tags are 2 without clashing, because the line is a child of the drawing and the frame a
// child of the graph.
constexpr int kLineTag = 2;
constexpr int kFrameTag = 2;

// Looks the drawing up anew on each call, so a test that redraws the graph reads the node that is
// there now.
Node& drawing(const PlayGame& game) { return *Ref<Node>(game.node(tag::kGraph).child(tag::kGraphDrawing)); }

std::vector<LineNode::Segment> line(const PlayGame& game) {
    return drawing(game).child<LineNode>(kLineTag)->segments();
}

// Lists the labels in the order in which the tree is walked, which the exact comparison of the
// live texts relies on. It tests the opacity of the label itself, not that of its parents.
std::vector<std::string> visibleTexts(const PlayGame& game) {
    std::vector<std::string> texts;
    game.node(tag::kGraph).forEachNode([&texts](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (label && label->opacity() > 0) texts.push_back(label->text());
    });
    return texts;
}

std::set<std::string> fonts(const PlayGame& game) {
    std::set<std::string> names;
    game.node(tag::kGraph).forEachNode([&names](Node& node) {
        if (const auto* label = dynamic_cast<Label*>(&node)) names.insert(label->font().name);
    });
    return names;
}

void enlarge(PlayGame& game) {
    game.tapPlate(tag::kSmallGraphPlate);
    game.wait(0.3);
}

TEST(Graph, DrawsTheKeptPointsAndThenTheOpenBlock) {
    PlayGame game;
    PlovikPlay& play = game.resume({.balance = 1, .hits = 1});
    play.VC_T = {{0, 0}, {100, -500}, {199, 1000}};
    play.VC_100 = {900, 1};
    play.LATEST_H_CNT_SZ = 250;
    play.DRAW_SLUMP_GRAPH();

    const auto segments = line(game);
    ASSERT_THAT(segments, SizeIs(4));
    // At 250 samples with a hit the line takes 0.5 of the width 627.2 and 0.6 of the half height
    // 205.8, scaled to the largest balance, 1000. Sample 100 gives x = 6.4 + 313.6 x 100 / 250 =
    // 131.84, and -500 gives y = 210 - 123.48 / 2 = 148.26. The open block goes on from the last
    // kept sample, so 900 is drawn at 199 and 1 at 200.
    const Vec2 kEnds[] = {{131.84, 148.26}, {256.03, 333.48}, {256.03, 321.13}, {257.28, 210.12}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(segments[i].to.x, kEnds[i].x, 0.01) << i;
        EXPECT_NEAR(segments[i].to.y, kEnds[i].y, 0.01) << i;
        EXPECT_EQ(segments[i].color, LINE_COL_AZURE);
    }
}

TEST(Graph, TakesMoreOfThePlotAsTheGameGoesOn) {
    // The width share steps up at 50 and at 500 samples. In the rows without a hit the height
    // share is half the width share; a hit raises it, from 0.05 to 0.2 at 49 samples.
    const struct {
        int samples, hits;
        float widthShare, heightShare;
    } kCases[] = {
        {49, 0, 0.1f, 0.05f}, {49, 1, 0.1f, 0.2f}, {50, 1, 0.2f, 0.4f}, {499, 0, 0.7f, 0.35f}, {500, 1, 0.8f, 0.8f}};
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    for (const auto& [samples, hits, widthShare, heightShare] : kCases) {
        // 70 is the largest balance and the last sample is the newest, so the first segment ends
        // at the corner of the area in use. For the first case that is x = 6.4 + 62.72 = 69.12 and
        // y = 210 + 10.29 = 220.29.
        play.VC_T = {{0, 0}, {samples, 70}};
        play.LATEST_H_CNT_SZ = samples;
        play.SYS_DATA_ATARI_NUM[kBlueMode] = hits;
        play.DRAW_SLUMP_GRAPH();
        EXPECT_NEAR(line(game)[0].to.x, 6.4 + 627.2 * widthShare, 0.01) << samples;
        EXPECT_NEAR(line(game)[0].to.y, 210 + 205.8 * heightShare, 0.01) << samples;
    }
}

TEST(Graph, LiesOnTheZeroLineWhileEveryBalanceIsZero) {
    PlayGame game;
    PlovikPlay& play = game.enter(kGoldMode);
    // With nothing but zeros there is no largest balance to scale by, and the line must still come
    // out flat at 210.
    play.SYS_UPDATE_SADAMA_DATA(kGoldMode, 0, Booking::SampleOnly);

    ASSERT_THAT(line(game), SizeIs(1));
    EXPECT_EQ(line(game)[0].from.y, 210);
    EXPECT_EQ(line(game)[0].to.y, 210);
    EXPECT_EQ(line(game)[0].color, LINE_COL_MAGENTA);
}

TEST(Graph, GrowsAndShrinksAtATapButNotWhileItIsChanging) {
    PlayGame game;
    game.enter(kBlueMode);
    const Node& graph = game.node(tag::kGraph);
    const Vec2 inTopBar = graph.position();

    game.tapPlate(tag::kSmallGraphPlate);
    // Comes while the graph is still growing and must be ignored; otherwise it would shrink again
    // and the scale below would not be 1.
    game.tapPlate(tag::kBigGraphPlate);
    game.wait(1.5);
    EXPECT_EQ(graph.scale(), Scale(1));
    EXPECT_THAT(visibleTexts(game), SizeIs(5));
    EXPECT_GE(game.node(tag::kGraphBackdrop).opacity(), 50);

    game.tapPlate(tag::kBigGraphPlate);
    game.wait(1.5);
    EXPECT_EQ(graph.position(), inTopBar);
    EXPECT_THAT(visibleTexts(game), IsEmpty());
    EXPECT_EQ(game.node(tag::kGraphBackdrop).opacity(), 0);
}

TEST(Graph, GivesBalancesInBallsAndInTheLanguagesMoney) {
    // The money follows from the balls: at 4 yen each, 20 give 80 and -1234 give -4,936. Fractions
    // are dropped, so 20 balls, about three quarters of a dollar at the rate behind -$46, show as
    // +$0.
    const struct {
        int language;
        std::vector<std::string> live, result;
    } kCases[] = {
        {kJapanese,
         {"最大：+20個(+80円)", "最低：-1234個(-4,936円)", "現在： 0個( 0円)"},
         {"収支：  0円(0個)", "最大： +80円(+20個)", "最低： -4,936円(-1234個)", "最大連チャン: なし"}},
        {kEnglish,
         {"ＭＡＸ：+20pt(+$0)", "ＭＩＮ：-1234pt(-$46)", "ＮＯＷ： 0pt( $0)"},
         {"【Result】(Red mode)", "SCORE：  $0(0pt)", "ＭＩＮ： -$46(-1234pt)",
          "[SPEC]HIT RATE:1/222 & 1/333 CHANCE RATE:1/33"}},
        {kSimplifiedChinese,
         {"最大：+20個(+5元)", "最低：-1234個(-311元)", "现在： 0個( 0元)"},
         {"比分：  0元(0個)", "最低： -311元(-1234個)", "回转率：0.0  总回转数：0回"}},
    };
    for (const auto& [language, live, result] : kCases) {
        PlayGame game({.language = language});
        keys::kLanguage.write(language);
        PlovikPlay& play = game.enter(kRedMode);  // which shows no clock
        // The last entry is the current balance, so the three values give a highest of 20, a
        // lowest of -1234 and a present one of 0.
        play.VC_100 = {20, -1234, 0};
        enlarge(game);
        EXPECT_EQ(visibleTexts(game), live);

        play.GAME_END_ENTAME_MODE();
        // The result has eight texts, of which the table names only some, so the size is checked
        // separately to catch leftover live texts.
        EXPECT_THAT(visibleTexts(game), IsSupersetOf(result));
        EXPECT_THAT(visibleTexts(game), SizeIs(8));
        EXPECT_THAT(fonts(game), ElementsAre("HiraKaku-W3"));
    }
}

TEST(Graph, ShowsTheResultWhateverItWasDoingWhenTheGameEnded) {
    // Grow and shrink return without waiting for their own animation, so the next step or the end
    // of the game falls into the middle of it.
    const auto grow = [](PlayGame& game) { game.tapPlate(tag::kSmallGraphPlate); };
    const auto shrink = [](PlayGame& game) {
        enlarge(game);
        game.tapPlate(tag::kBigGraphPlate);
    };
    const auto freeze = [](PlayGame& game) { game.play().STOP_KARA_ATARI_FREEZE_LATER(); };
    // Each entry is a list of steps carried out in order; the last two combine a size change with
    // the freeze.
    const std::vector<std::function<void(PlayGame&)>> kMoments[] = {
        {grow}, {shrink}, {freeze}, {enlarge, freeze}, {grow, freeze}};

    for (const auto& moment : kMoments) {
        // The distance from the start of the array is the index of the entry, which names the
        // failing combination.
        SCOPED_TRACE(&moment - kMoments);
        PlayGame game;
        PlovikPlay& play = game.enter(kBlueMode);
        for (const auto& happen : moment) happen(game);
        play.GAME_END_ENTAME_MODE();
        game.wait(0.5);

        const Node& graph = game.node(tag::kGraph);
        EXPECT_THAT(visibleTexts(game), Contains("【Result】(Blue mode)"));
        EXPECT_EQ(graph.scale(), Scale(1));
        EXPECT_EQ(graph.z(), 499990);
        EXPECT_GT(graph.child(kFrameTag)->opacity(), 0);
    }
}

}  // namespace
}  // namespace plovik
