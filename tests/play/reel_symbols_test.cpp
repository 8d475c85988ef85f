/*
 * Checks how single symbols on the reel strips look: bright or dim, pulsing, sparkling, burning or
 * squashed. The tests mostly set an outcome with draw and call the effect methods directly,
 * without a spin. They then list the symbols whose cells meet a condition, in strip order. A strip
 * holds 1 to 9 and then 1, 2 and 3 again, so a low number can appear twice in a result.
 */
#include <gmock/gmock.h>

#include "support/play_fixture.h"
#include "support/reel_reading.h"

namespace plovik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReelSymbols : public testing::Test {
protected:
    void draw(Line line, int number) {
        play.ATARI_LINE_PTN_MJ = line;
        play.ATARI_NUMBER_PTN_MJ = number;
        play.CALC_REEL_NO_TBL_ATARI_DEME();
    }

    PlayGame game;
    PlovikPlay& play = game.enter(kBlueMode);
};

TEST_F(ReelSymbols, AReachSetsOffTheSymbolsOfAllItsLines) {
    // With 4 in the middle the left reel shows 3, 4, 5 and the right one 5, 4, 3, so 3 and 5 face
    // each other across the diagonals.
    draw(Line::Middle, 4);  // which is a reach of 3 and 5 on the diagonals too
    play.REEL_RIG_END();
    // Without LONG_REACH_FLG the stop of the right reel dims nothing. The same call is repeated
    // below with the flag set.
    EXPECT_EQ(symbolsWhere(play, Side::Left, isOpaque).size(), kStripCells);

    play.LONG_REACH_FLG = true;
    play.REEL_RIG_END();
    game.wait(1.1);
    for (const Side side : {Side::Left, Side::Right}) {
        EXPECT_THAT(symbolsWhere(play, side, isOpaque), ElementsAre(3, 4, 5, 3));
        EXPECT_THAT(symbolsWhere(play, side, isPulsing), ElementsAre(3, 4, 5, 3));
    }

    play.REEL_CTR_END();
    const auto isAtRest = [](Sprite& base) {
        return isOpaque(base) && !isPulsing(base) && cell::picture(base)->scale() == Scale{};
    };
    for (const Side side : kSides) EXPECT_EQ(symbolsWhere(play, side, isAtRest).size(), kStripCells);
}

TEST_F(ReelSymbols, AHitKeepsOnlyItsNumberBrightAndSparkling) {
    const auto hasOneHolder = [](Sprite& base) { return cell::frame(base)->children().size() == 1; };
    draw(Line::Rising, 3);
    play.PAI_HANTOUMEI_ALL_ATARI();
    play.ADD_ATARI_EFF_ALL_ATARI();
    // The second call is deliberate: it must not add a second holder to a frame.
    play.ADD_ATARI_EFF_ALL_ATARI();
    for (const Side side : kSides) {
        EXPECT_THAT(symbolsWhere(play, side, isOpaque), ElementsAre(3, 3));
        EXPECT_THAT(symbolsWhere(play, side, hasOneHolder), ElementsAre(3, 3));
    }
    play.DEL_ATARI_EFF_ALL_ATARI();
    for (const Side side : kSides) EXPECT_THAT(symbolsWhere(play, side, hasOneHolder), IsEmpty());
}

TEST_F(ReelSymbols, FireBallsTakeTheCellsOfTheHitNumbersParity) {
    draw(Line::Upper, 4);
    play.Start_Fire_Ball_EFFECT_ALL_KIGUU();
    play.End_Fire_EFFECT_CTR();
    // Cells are taken alternately by position, not by their own number. For 4 these are the 2nd,
    // 4th and so on to the 12th cell, and the last two show 1 and 3 because the strip has begun
    // again. Ending the centre's fire leaves the left reel burning.
    EXPECT_THAT(symbolsWhere(play, Side::Left, isBurning), ElementsAre(2, 4, 6, 8, 1, 3));

    draw(Line::Upper, 7);
    play.Start_Fire_Ball_EFFECT_CTR_KIGUU();
    EXPECT_THAT(symbolsWhere(play, Side::Center, isBurning), ElementsAre(1, 3, 5, 7, 9, 2));
}

TEST_F(ReelSymbols, TheLookChangesWithoutTouchingTheOpacity) {
    Sprite& base = *play.REEL_PAI_RIG_Sp[10];
    const auto pictures = [&] { return std::array{cell::picture(base)->picture(), cell::number(base)->picture()}; };
    play.PAI_HANTOUMEI_RIG_NEO(false);
    play.CHG_Reel_VUK_ALL(true);
    EXPECT_THAT(pictures(), ElementsAre("REEL_FELMO_CHARA_SP_02.png", "REEL_FELMO_SUJI_02.png"));
    play.CHG_Reel_VUK_ALL(false);
    EXPECT_THAT(pictures(), ElementsAre("REEL_FELMO_CHARA_02.png", "REEL_FELMO_MOJI_02.png"));
    // The dimming from before both changes of look must still be there.
    EXPECT_EQ(cell::picture(base)->opacity(), 80);
}

TEST_F(ReelSymbols, TheOlderEffectsSpringBackAndFadeBack) {
    draw(Line::Upper, 7);
    play.PAI_HISHAGE_CTR_START();
    play.PAI_HANTOUMEI_ALL();
    game.wait(0.3);
    Sprite& picture = *cell::picture(*play.REEL_PAI_CTR_Sp[0]);
    EXPECT_EQ(picture.scale(), Scale(1.25, 0.75));
    // Only the hit's number on the side reel stays bright; the centre reel is dimmed completely,
    // its own 7 included.
    EXPECT_THAT(symbolsWhere(play, Side::Left, isOpaque), ElementsAre(7));
    EXPECT_THAT(symbolsWhere(play, Side::Center, isOpaque), IsEmpty());

    play.PAI_HISHAGE_CTR_STOP();
    play.PAI_FADE_NOT_TOUMEI_ALL(0.2f);
    game.wait(0.5);
    EXPECT_EQ(picture.scale(), Scale{});
    for (const Side side : kSides) EXPECT_EQ(symbolsWhere(play, side, isOpaque).size(), kStripCells);
}

}  // namespace
}  // namespace plovik
