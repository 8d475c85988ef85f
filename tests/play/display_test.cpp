/*
 * Checks what the player reads on the screen: the counter panel, the text belt, the top area, the
 * mark of the hit number and the notices. Most tests put the game into a saved state or call one
 * display method, then read texts, pictures, colors and opacities from the nodes. Several first
 * remove a node on purpose, because a display made of several parts must cope with one that has
 * gone, mostly by leaving the others as they were. Where an effect fades or pulses, the test waits
 * before it looks, so that an unwanted one has had time to show.
 */
#include <gmock/gmock.h>

#include <limits>

#include "support/play_fixture.h"

namespace plovik {
namespace {

using testing::ElementsAre;

// The counter panel from its first tag to its last.
std::string counters(const PlayGame& game) {
    // Walks the tags in order, so the panel's labels must keep consecutive tags. A bar closes each
    // text, which keeps blanks and padding visible in the comparison.
    std::string texts;
    for (int labelTag = tag::kHitCount; labelTag <= tag::kBalanceSign; ++labelTag) texts += game.text(labelTag) + '|';
    return texts;
}

std::vector<std::string> beltPictures(const PlayGame& game) {
    std::vector<std::string> pictures;
    for (const NodePtr& text : game.node(tag::kTextBelt).children()) {
        // The cast is unchecked, so the belt may hold nothing but sprites. Hidden ones are left
        // out.
        if (text->opacity() > 0) pictures.push_back(static_cast<Sprite&>(*text).picture());
    }
    return pictures;
}

TEST(CounterPanel, ShowsTheCountsAndWhatFollowsFromThem) {
    // In the last case 3 hits in 100 spins read as 1/33, the 33 padded to three places and written
    // before the slash. A negative balance of 1234 shows its digits and its sign in separate
    // labels. Without a hit the spins themselves stand there, as in 8/0, and spins that cost no
    // balls give the rate inf, while no spins at all give 0.0.
    const struct {
        SavedGame saved;
        const char* shown;
        Color balanceColor;
    } kCases[] = {
        {{}, "0|0|0|0.0|  0|/|0|0| |", COL_MAGENTA},
        {{.balance = 56, .ballsSpent = 0, .spins = 8, .spinsSinceHit = 8}, "0|8|8|inf|  8|/|0|56|+|", COL_SKY_BLUE},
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

// The red mode begins with the odds up, where an entry may cost nothing: its first spins can be paid by no ball.
TEST(CounterPanel, ShowsTheRateOfSpinsThatNoBallHasPaidForAsInfinite) {
    // The seed matters: its first entries have to be free for the case to arise.
    PlayGame game({.seed = 2});
    PlovikPlay& play = game.enter(kRedMode);
    game.holdHandle();
    ASSERT_TRUE(game.waitUntil([&] { return play.SYS_DATA_TTL_K_NUM[kRedMode] > 0; }));
    // If a change to the random draws breaks this, another seed is needed; the display itself is
    // not at fault.
    ASSERT_EQ(play.SYS_DATA_SADAMA_SYOUHI_NUM[kRedMode], 0) << "a seed whose first entries are free";
    EXPECT_EQ(game.text(tag::kSpinRate), "inf");
    EXPECT_EQ(play.SYS_DATA_KAITEN_RITSU[kRedMode], std::numeric_limits<float>::infinity());
}

TEST(CounterPanel, WritesATwoLabelNumberWholeOrNotAtAll) {
    using Change = std::function<void(PlovikPlay&)>;
    // -56 would change both labels, the digits from 0 to 56 and the sign from blank to minus, so a
    // half-written number is noticed.
    const Change newBalance = [](PlovikPlay& play) {
        play.SYS_DATA_SADAMA_NUM[kBlueMode] = -56;
        play.SYS_RENEW_SADAMA_NUM_ONLY_DSP(kBlueMode);
    };
    // One hit in 8 spins would turn 0 into 1 and the padded 0 into a padded 8.
    const Change firstHit = [](PlovikPlay& play) {
        play.SYS_DATA_TTL_K_NUM[kBlueMode] = 8;
        play.SYS_DATA_ATARI_NUM[kBlueMode] = 1;
        play.SYS_RENEW_ATARI_KAKURITSU(kBlueMode);
    };
    const Change payoutBall = [](PlovikPlay& play) {
        play.KON_TAMA = 5;  // as a bonus sets it
        play.SYS_BONUS_COUNT_UP_SADAMA_NUM(kBlueMode);
    };
    const Change spareCountUp = [](PlovikPlay& play) {
        play.KON_TAMA = 5;
        play.SYS_COUNT_UP_SADAMA_NUM(kBlueMode);
    };
    const struct {
        int missing, kept;
        Change change;
        const char* keeps;
    } kCases[] = {
        {tag::kBalanceSign, tag::kBalanceDigits, newBalance, "0"},
        {tag::kBalanceDigits, tag::kBalanceSign, newBalance, " "},
        {tag::kBalanceSign, tag::kBalanceDigits, payoutBall, "0"},
        {tag::kBalanceSign, tag::kBalanceDigits, spareCountUp, "0"},
        {tag::kHitRateNumerator, tag::kHitRateDenominator, firstHit, "  0"},
        {tag::kHitRateDenominator, tag::kHitRateNumerator, firstHit, "0"},
    };
    for (const auto& [missing, kept, change, keeps] : kCases) {
        SCOPED_TRACE(missing);
        PlayGame game;
        PlovikPlay& play = game.enter(kBlueMode);
        // Taken before the change, because the color too must stay as it was when the partner
        // label is missing.
        const Color color = game.node(kept).color();
        play.removeChild(missing);
        change(play);
        EXPECT_EQ(game.text(kept), keeps);
        EXPECT_EQ(game.node(kept).color(), color);
    }
}

TEST(CounterPanel, DrawsItsUnlitPlacesInTheFontOfTheirNumber) {
    // The panel has nine labels with consecutive tags, so a distance of ten keeps the lit and
    // unlit tags from overlapping.
    constexpr int kUnlitBelow = 10;  // an unlit label's tag lies this far below its number's
    PlayGame game;
    game.enter(kBlueMode);
    for (int litTag = tag::kHitCount; litTag <= tag::kBalanceSign; ++litTag) {
        EXPECT_EQ(game.node<Label>(litTag - kUnlitBelow).font().name, game.node<Label>(litTag).font().name) << litTag;
    }
}

TEST(TextBelt, ShowsTheOddsAndTheSpinsThatTheRedModeHasLeft) {
    const std::string two = "B_WHITE_NUM_2.png", three = "B_WHITE_NUM_3.png";
    const std::string normal = "KAKU_TLP_TSUJO_ENG.png";
    // The digits are the odds, 33 with the probability up and 222 otherwise. In the last case 74
    // spins since the hit leave 3 in the red mode, which come first with their own caption.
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

// In the red mode, outside the probability-up state, with the odds and the spins left showing.
TEST(TextBelt, LeavesEveryTextAloneWhenOneItWorksOnIsMissing) {
    constexpr int kRushCaption = 4, kRushOnes = 13, kRoundCaption = 1, kRoundNumber = 2;
    constexpr int kOddsLabel = 20, kOddsTens = 21, kOddsOnes = 22, kOddsPlace3 = 23;
    // Each case removes one text, runs an operation that uses it and then looks at another text of
    // the same group. DSP_ATARI_KAKURITSU(5), for instance, must leave the tens digit at the 2 of
    // 222 once the ones digit has gone.
    const struct {
        int missing;
        std::function<void(PlovikPlay&)> operation;
        int watched;
        int opacity;
        std::string picture;
    } kCases[] = {
        {kOddsPlace3, [](PlovikPlay& play) { play.HIDE_KAKURITSU_LBL_NUM(); }, kOddsLabel, 255, ""},
        {kOddsOnes, [](PlovikPlay& play) { play.DSP_ATARI_KAKURITSU(5); }, kOddsTens, 255, "B_WHITE_NUM_2.png"},
        {kOddsTens, [](PlovikPlay& play) { play.FADE_OFF_KAKURITSU_LBL_NUM(0, 0.6f); }, kOddsLabel, 255, ""},
        {kRushOnes, [](PlovikPlay& play) { play.FADE_OFF_RUSH_TXT(0, 0.6f); }, kRushCaption, 255, ""},
        {kRushOnes, [](PlovikPlay& play) { play.HIDE_RUSH_TXT(); }, kRushCaption, 0, ""},  // the caption goes first
        {kRoundNumber, [](PlovikPlay& play) { play.SHOW_ROUND_TXT(); }, kRoundCaption, 0, ""},
    };
    for (const auto& [missing, operation, watched, opacity, picture] : kCases) {
        SCOPED_TRACE(missing);
        PlayGame game;
        PlovikPlay& play = game.resume({.mode = kRedMode});
        Node& belt = game.node(tag::kTextBelt);
        belt.removeChild(missing);
        operation(play);
        // Longer than the 0.6 s of the fades, so that a fade wrongly begun would have finished.
        game.wait(1);
        const auto& text = *belt.child<Sprite>(watched);
        EXPECT_EQ(text.opacity(), opacity);
        // Most cases check the opacity alone.
        if (!picture.empty()) {
            EXPECT_EQ(text.picture(), picture);
        }
    }
}

TEST(TopArea, SwitchesAndPulsesAllItsPartsOrNone) {
    constexpr int kMenuButton = 155090, kCameraButton = 155091;
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    // With one button gone, neither the other button nor the top bar may change its picture.
    play.removeChild(kCameraButton);
    play.MAIN_UI_BTN_LAMP_OFF();
    EXPECT_EQ(game.node<Sprite>(kMenuButton).picture(), "METAL_PIKA_MENU.png");
    EXPECT_EQ(game.node<Sprite>(tag::kTopBar).picture(), "TOP_BASE_BLUE_FELMO.png");

    play.BLINK_UI_START(0.2f);
    // The pulse is already running when this part goes, so the stop that follows must leave the
    // rest pulsing.
    play.removeChild(tag::kBottomShadow);
    play.BLINK_UI_STOP();
    game.wait(0.3);
    EXPECT_GT(game.node(tag::kScrollShade).opacity(), 0);  // still pulsing

    play.removeChild(tag::kTopBarShadow);
    play.BLINK_UI_STOP();
    // BLINK_UI_STOP() refuses to work with parts missing, so the pulse is ended by hand. From
    // opacity 0, any pulse the next start set off would be seen.
    game.node(tag::kScrollShade).stopAllActions();
    game.node(tag::kScrollShade).setOpacity(0);
    play.BLINK_UI_START(0.2f);
    game.wait(0.3);
    EXPECT_EQ(game.node(tag::kScrollShade).opacity(), 0);
}

TEST(HitMark, StaysHiddenWithoutItsNumberOrItsPicture) {
    constexpr int kNumber = 1;
    constexpr int kSymbol = 3;
    // The mark needs its number node, the picture batch of the symbol and the number batch of the
    // symbol. Each entry takes away one of them.
    const std::function<void(PlovikPlay&)> kLosses[] = {
        [](PlovikPlay& play) { play.child(tag::kHitNumberMark)->removeChild(kNumber); },
        [](PlovikPlay& play) { play.MONSTER_TILE_BATCH[kSymbol]->remove(); },
        [](PlovikPlay& play) { play.G_SUUJI_BATCH[kSymbol]->remove(); },
    };
    for (const auto& lose : kLosses) {
        // Names the failing case by its index in the array, 0 to 2.
        SCOPED_TRACE(&lose - kLosses);
        PlayGame game;
        PlovikPlay& play = game.enter(kBlueMode);
        lose(play);
        play.DSP_HIT_NO_MARK_IN_BONUS(kSymbol, false, 0);
        // Gives a mark that appears late or fades in time to become visible.
        game.wait(1.5);
        EXPECT_EQ(game.node(tag::kHitNumberMark).opacity(), 0);
    }
}

TEST(BonusDisplay, ComesWithTheBonusAndLeavesWithIt) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {hit()}});
    ASSERT_TRUE(game.waitForBonus());
    // Far enough into the bonus for the mark to have settled at its opacity of 150 and for the
    // belt to show round 1.
    game.wait(8);
    const auto& mark = game.node<Sprite>(tag::kHitNumberMark);
    EXPECT_EQ(mark.picture(), format("REEL_FELMO_CHARA_%02d.png", play.ATARI_NUMBER_PTN_MJ));
    EXPECT_EQ(mark.opacity(), 150);
    EXPECT_THAT(beltPictures(game), ElementsAre("B_TXT_ROUND.png", "B_TXT_R_01.png"));
    EXPECT_GE(game.node(tag::kTopBarShadow).opacity(), 140);

    game.holdHandle();
    ASSERT_TRUE(game.waitForBonusEnd());
    // The hit has left the probability up, so the belt now gives the odds as 33.
    EXPECT_THAT(beltPictures(game), ElementsAre("KAKU_TLP_KAKUHEN_ENG.png", "B_WHITE_NUM_3.png", "B_WHITE_NUM_3.png"));
    for (const int nodeTag : {tag::kHitNumberMark, tag::kTopBarShadow, tag::kBottomShadow, tag::kScrollShade}) {
        EXPECT_EQ(game.node(nodeTag).opacity(), 0) << nodeTag;
    }
}

TEST(Notices, OneOfEachKindShowsAtATime) {
    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
    // Collects the lines of the ribbons in the order of the children, so a two-line notice
    // contributes its title first.
    const auto lines = [&play] {
        std::vector<std::string> texts;
        for (const NodePtr& ribbon : play.children()) {
            if (ribbon->tag() != tag::kNotice) continue;
            for (const NodePtr& line : ribbon->children()) texts.push_back(static_cast<Label&>(*line).text());
        }
        return texts;
    };

    play.DSP_TERMINAL_MESSAGE_W(0, 2, 400, "title", "long");
    // Refused because a notice of the same kind still shows; the short one is of the other kind
    // and is accepted beside it.
    play.DSP_TERMINAL_MESSAGE_W(0, 2, 400, "title", "dropped");
    play.DSP_TERMINAL_MESSAGE_S(0, 1, 600, "short");
    EXPECT_THAT(lines(), ElementsAre("title", "long", "short"));

    // At 1.7 s the short notice has gone and its kind is free again, while the two-line one still
    // shows. At 2.7 s that one has gone too and just the successor is left.
    game.wait(1.7);
    play.DSP_TERMINAL_MESSAGE_S(0, 1, 600, "next");
    EXPECT_THAT(lines(), ElementsAre("title", "long", "next"));
    game.wait(1);
    EXPECT_THAT(lines(), ElementsAre("next"));
}

}  // namespace
}  // namespace plovik
