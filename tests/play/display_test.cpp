#include <gmock/gmock.h>

#include "support/play_fixture.h"

namespace plovik {
namespace {

using testing::ElementsAre;

// The counter panel from its first tag to its last.
std::string counters(const PlayGame& game) {
    std::string texts;
    for (int labelTag = tag::kHitCount; labelTag <= tag::kBalanceSign; ++labelTag) texts += game.text(labelTag) + '|';
    return texts;
}

std::vector<std::string> beltPictures(const PlayGame& game) {
    std::vector<std::string> pictures;
    for (const NodePtr& text : game.node(tag::kTextBelt).children()) {
        if (text->opacity() > 0) pictures.push_back(static_cast<Sprite&>(*text).picture());
    }
    return pictures;
}

TEST(CounterPanel, ShowsTheCountsAndWhatFollowsFromThem) {
    const struct {
        SavedGame saved;
        const char* shown;
        Color balanceColor;
    } kCases[] = {
        {{}, "0|0|0|0.0|  0|/|0|0| |", COL_MAGENTA},
        {{.balance = 56, .ballsSpent = 0, .spins = 8, .spinsSinceHit = 8}, "0|8|8|0.0|  8|/|0|56|+|", COL_SKY_BLUE},
        {{.balance = -1234, .ballsSpent = 1351, .hits = 3, .spins = 100, .spinsSinceHit = 7},
         "3|7|100|18.5| 33|/|1|1234|-|",
         COL_MAGENTA},
    };
    for (const auto& [saved, shown, balanceColor] : kCases) {
        PlayGame game;
        game.resume(saved);
        EXPECT_EQ(counters(game), shown);
        EXPECT_EQ(game.node(tag::kBalanceDigits).color(), balanceColor) << shown;
    }
}

TEST(TextBelt, ShowsTheOddsAndTheSpinsThatTheRedModeHasLeft) {
    const std::string two = "B_WHITE_NUM_2.png", three = "B_WHITE_NUM_3.png";
    const std::string normal = "KAKU_TLP_TSUJO_ENG.png";
    const std::pair<SavedGame, std::vector<std::string>> kCases[] = {
        {{.mode = kRedMode, .isProbabilityUp = true}, {"KAKU_TLP_KAKUHEN_ENG.png", three, three}},
        {{.mode = kBlueMode}, {normal, two, two, two}},
        {{.mode = kRedMode, .spinsSinceHit = 74}, {"B_TXT_RUSH_NOKORI_ENG.png", three, normal, two, two, two}},
    };
    for (const auto& [saved, pictures] : kCases) {
        PlayGame game;
        game.resume(saved);
        EXPECT_EQ(beltPictures(game), pictures);
    }
}

TEST(BonusDisplay, ComesWithTheBonusAndLeavesWithIt) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {hit()}});
    ASSERT_TRUE(game.waitForBonus());
    game.wait(8);
    const auto& mark = game.node<Sprite>(tag::kHitNumberMark);
    EXPECT_EQ(mark.picture(), format("REEL_FELMO_CHARA_%02d.png", play.ATARI_NUMBER_PTN_MJ));
    EXPECT_EQ(mark.opacity(), 150);
    EXPECT_THAT(beltPictures(game), ElementsAre("B_TXT_ROUND.png", "B_TXT_R_01.png"));
    EXPECT_GE(game.node(tag::kTopBarShadow).opacity(), 140);

    game.holdHandle();
    ASSERT_TRUE(game.waitForBonusEnd());
    EXPECT_THAT(beltPictures(game), ElementsAre("KAKU_TLP_KAKUHEN_ENG.png", "B_WHITE_NUM_3.png", "B_WHITE_NUM_3.png"));
    for (const int nodeTag : {tag::kHitNumberMark, tag::kTopBarShadow, tag::kBottomShadow, tag::kScrollShade}) {
        EXPECT_EQ(game.node(nodeTag).opacity(), 0) << nodeTag;
    }
}

TEST(Notices, OneOfEachKindShowsAtATime) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    const auto lines = [&play] {
        std::vector<std::string> texts;
        for (const NodePtr& ribbon : play.children()) {
            if (ribbon->tag() != tag::kNotice) continue;
            for (const NodePtr& line : ribbon->children()) texts.push_back(static_cast<Label&>(*line).text());
        }
        return texts;
    };

    play.DSP_TERMINAL_MESSAGE_W(0, 2, 400, "title", "long");
    play.DSP_TERMINAL_MESSAGE_W(0, 2, 400, "title", "dropped");
    play.DSP_TERMINAL_MESSAGE_S(0, 1, 600, "short");
    EXPECT_THAT(lines(), ElementsAre("title", "long", "short"));

    game.wait(1.7);
    play.DSP_TERMINAL_MESSAGE_S(0, 1, 600, "next");
    EXPECT_THAT(lines(), ElementsAre("title", "long", "next"));
    game.wait(1);
    EXPECT_THAT(lines(), ElementsAre("next"));
}

}  // namespace
}  // namespace plovik
