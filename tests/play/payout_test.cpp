/*
 * Plays the bonus round in a simulated game and checks what it pays, shows and stores. The payout
 * tests hold the handle, let game time run and compare the balls in play with the round picture
 * and with the displayed and booked balances. The show tests find dancers and monster by node tag
 * and compare the scene before and after a bonus. The order of handle calls and waits matters,
 * because balls drop only while the handle is held.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/physics/physics_world.h"
#include "support/bonus_fixture.h"

namespace plovik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::StartsWith;
using Kind = replay::Event::Kind;

constexpr int kFrogMan = 260999, kMonster = 60307, kCaseFront = 270000;
constexpr int kFrontDancer = 50087, kBackDancer = 50082, kDarkFrontDancer = 50097;

std::set<std::string> ballPictures(const BonusGame& game) {
    std::set<std::string> pictures;
    for (const Sprite* ball : game.balls()) pictures.insert(ball->picture());
    return pictures;
}

// Reads the number from the name of the visible round picture. sscanf leaves round alone when a
// name does not match, so the result is 0 without such a picture, and the last match visited wins.
int shownRound(BonusGame& game) {
    int round = 0;
    game.play().forEachNode([&round](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->opacity() > 0) std::sscanf(sprite->picture().c_str(), "B_TXT_R_%d", &round);
    });
    return round;
}

TEST(Payout, CountsThreeHundredBallsThroughSixteenRoundsAndBooksThemAtTheEnd) {
    BonusGame game({.balance = -120});
    game.holdHandle();
    const double hitAt = game.now();
    std::vector<int> darkRounds;
    std::vector<std::string> shown;

    for (int ball = 0; ball < BonusGame::kBalls; ++ball) {
        ASSERT_TRUE(game.waitUntil([&] { return game.play().child(tag::kFirstBall + ball) != nullptr; }, 8));
        // A round is 18 balls: ball 107 gives 107 / 18 + 1 = 6 and ball 108 gives 7. Sixteen full
        // rounds are only 288 balls, so the cap keeps balls 288 to 299 in round 16 instead of 17.
        ASSERT_EQ(shownRound(game), std::min(ball / 18 + 1, 16)) << ball;
        if (ball % 18 == 0 && game.node(kDarkFrontDancer).opacity() > 0) darkRounds.push_back(shownRound(game));
        if (ball == 107 || ball == 108) {
            EXPECT_EQ(game.play().GACHA_CAPSULE_STS != CapsuleState::None, ball == 108);
        }
        shown.push_back(game.shownBalance());
    }
    EXPECT_NEAR(game.now() - hitAt, 36.9, 0.1);
    EXPECT_THAT(darkRounds, ElementsAre(8, 10, 12, 14));
    // Each ball adds 5 to the display: ball 0 makes -120 + 5 = -115, ball 23 is the 24th and
    // reaches 0, and ball 299 ends at -120 + 1500 = 1380. The booked balance stays at -120 until
    // the extra of 0 to 99 is added with it.
    EXPECT_THAT((std::array{shown[0], shown[23], shown[24], shown[299]}), ElementsAre("-115", " 0", "+5", "+1380"));
    EXPECT_EQ(game.balance(), -120);

    game.wait(0.1);
    EXPECT_THAT(game.balance(), AllOf(Ge(1380), Le(1479)));
    EXPECT_EQ(game.shownBalance(), format("+%d", game.balance()));
    EXPECT_EQ(game.play().TOTAL_CLOCK_TIME_SS, 208);
}

TEST(Payout, MostBallsPileUpInTheCaseInEveryWindowShapeFromEitherFrog) {
    for (const Size size : {Size{640, 1136}, Size{640, 960}, Size{768, 1024}}) {
        for (const int rushSpins : {0, 5}) {
            BonusGame game({.rushSpins = rushSpins}, {.size = size});
            game.holdHandle();
            game.wait(BonusGame::kFirstBallAt + BonusGame::kPayoutSeconds - 0.2);
            // The window height of the case front's origin is the threshold: a ball counts as
            // caught while its own y lies above it.
            const float bottom = game.node(kCaseFront).toWindow().origin.y;
            const auto caught = std::ranges::count_if(
                game.balls(), [bottom](const Sprite* ball) { return ball->position().y > bottom; });
            EXPECT_GT(caught, 200) << size.height << " high, " << rushSpins << " rush spins";
        }
    }
}

TEST(Payout, WaitsWhileTheHandleIsReleased) {
    BonusGame game;
    game.wait(20);
    EXPECT_THAT(game.balls(), IsEmpty());

    game.holdHandle();
    game.wait(5);
    game.releaseHandle();
    // About 50 balls drop in 5 seconds. The last one has an index near 49, and 49 / 18 + 1 = 3 is
    // the round that must stay on display during the pause.
    const auto dropped = std::ssize(game.balls());
    EXPECT_NEAR(dropped, 50, 1);
    game.wait(60);
    EXPECT_EQ(std::ssize(game.balls()), dropped);
    EXPECT_EQ(game.shownBalance(), format("+%td", 5 * dropped));
    EXPECT_EQ(shownRound(game), 3);

    game.holdHandle();
    ASSERT_TRUE(game.waitForBonusEnd());
    EXPECT_EQ(game.balls().size(), BonusGame::kBalls);
    EXPECT_THAT(game.balance(), AllOf(Ge(1500), Le(1599)));
}

TEST(Payout, ANewCandyRushIsStoredAtOnceAndTheMonsterSpitsCandy) {
    std::optional<BonusGame> game;
    // The seed decides whether the hit draws a rush, so games are built until one does. emplace
    // destroys the previous game before it builds the next, and the limit of 200 turns an endless
    // search into a failure.
    for (unsigned seed = 1; !game || game->play().KONPEITO_MODE == 0; ++seed) {
        ASSERT_LT(seed, 200u);
        game.emplace(SavedGame{.held = {hit(Presentation::Direct, false)}}, replay::Options{.seed = seed});
    }
    const int rushSpins = BonusGame::stored("SYS_KONPEI_CHANCE_NUM_1");
    EXPECT_GE(rushSpins, 3);
    EXPECT_EQ(BonusGame::stored("FELMO_KAKUHEN_CHU_STS_1"), 1);

    game->holdHandle();
    game->wait(10);
    EXPECT_THAT(game->eventNames(Kind::Sound), Contains(StartsWith("nc96621_LVL6")));
    EXPECT_THAT(ballPictures(*game), AllOf(Not(IsEmpty()), testing::Each(StartsWith("N_KONPEI_"))));
    EXPECT_NEAR(game->node(kMonster).position().y, game->play().MONSTER_SHOW_Y, 3);
    EXPECT_LT(game->node(kFrogMan).position().x, 0);

    // No roulette waits for a press, and the next spin is a hit that draws no new rush.
    ASSERT_TRUE(game->waitForBonusEnd(35));
    EXPECT_EQ(game->node(kMonster).position().y, game->play().MONSTER_POS_Y);
    ASSERT_TRUE(game->waitForBonus());
    game->releaseHandle();
    game->holdHandle();
    game->wait(10);
    // The same sound was found during the first bonus, so this relies on eventNames leaving out
    // what an earlier call has returned.
    EXPECT_THAT(game->eventNames(Kind::Sound), Not(Contains(StartsWith("nc96621_LVL6"))));
    EXPECT_THAT(ballPictures(*game), ElementsAre("PACHI_BALL.png"));
    EXPECT_NEAR(game->node(kMonster).position().y, game->play().MONSTER_SHOW_Y, 3);
    EXPECT_EQ(game->play().SYS_KONPEI_CHANCE_NUM, rushSpins - 1);
    EXPECT_EQ(game->play().SYS_DATA_ATARI_BAKEMONO_SET_NUM, 1);
}

TEST(BonusShow, TheDancersStepOutRowByRowAndTheirDarkTwinsKeepInStep) {
    BonusGame game;
    const auto shown = [&game] {
        int count = 0;
        for (int tag = kBackDancer; tag <= kFrontDancer; ++tag) count += game.node(tag).opacity() == kOpaque;
        return count;
    };
    game.wait(2.2);
    // The six tags fill up in rows of 1, 2 and 3 dancers, hence 1, 3 and 6. A row has 0.4 seconds
    // to become opaque, and the second look 4.4 seconds later proves that the next row has not
    // come early: the first is checked after 7.6 and 12.0 seconds, the second after 12.4.
    for (const int expected : {0, 1, 3, 6}) {
        game.wait(expected == 0 ? 5 : 0.4);
        EXPECT_EQ(shown(), expected);
        if (expected == 0) continue;
        game.wait(4.4);
        EXPECT_EQ(shown(), expected);
    }

    std::set<std::string> poses;
    for (int step = 0; step < 150; ++step) {
        game.step();
        std::string picture = game.node<Sprite>(kFrontDancer).picture();
        poses.insert(picture);
        // replace edits picture in place, so the pose has to be recorded before this line.
        ASSERT_EQ(game.node<Sprite>(kDarkFrontDancer).picture(), picture.replace(picture.find("PIKA"), 4, "DARK"));
    }
    EXPECT_EQ(poses.size(), 13);
    EXPECT_THAT(game.stats().missing, IsEmpty());
}

TEST(BonusShow, LeavesNothingBehind) {
    PlayGame game;
    PlovikPlay& play = game.resume({.held = {hit()}, .spinsSinceHit = 40});
    // Counts the direct children by tag, in a multiset so that a second node with the same tag is
    // noticed. The first lamp's current tag is left out, so it may differ between the two counts.
    const auto census = [&play] {
        std::multiset<int> tags;
        for (const NodePtr& node : play.children()) tags.insert(node->tag());
        std::erase_if(tags, [&play](int tag) { return play.H_LAMP_STS[0].LBLNO == tag; });
        return tags;
    };
    const auto before = census();
    ASSERT_TRUE(game.waitForBonus());
    game.holdHandle();
    game.wait(BonusGame::kFirstBallAt + BonusGame::kPayoutSeconds + 1);
    game.releaseHandle();
    ASSERT_TRUE(game.waitForBonusEnd(6.1));
    EXPECT_EQ(game.text(tag::kSpinsSinceHit), "0");

    game.wait(5.1);
    EXPECT_EQ(census(), before);
    EXPECT_EQ(play.scene()->physics()->bodyCount(), 6) << "the walls of the case and its fence";
    for (const int tag : {kFrogMan, kMonster, kCaseFront}) {
        game.node(tag).forEachNode([tag](const Node& part) { EXPECT_EQ(part.actionCount(), 0) << tag; });
    }
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    EXPECT_THAT(game.stats().missing, IsEmpty());
}

TEST(BonusShow, TheMonsterChangesItsFaceOnlyTogetherWithItsSweat) {
    constexpr int kFace = 1, kSweat = 2, kNothing = 0;
    for (const int missing : {kNothing, kFace, kSweat}) {
        SCOPED_TRACE(missing);
        PlayGame game;
        game.enter(kBlueMode);
        Node& monster = game.node(kMonster);
        if (missing != kNothing) monster.child(missing)->remove();
        const auto textures = [&monster] {
            std::vector<const void*> shown;
            for (const int part : {kFace, kSweat}) {
                if (const auto* sprite = monster.child<Sprite>(part)) shown.push_back(sprite->texture().get());
            }
            return shown;
        };
        const auto before = textures();

        game.play().MONSTER_IMAGE_CHANG(3);
        if (missing == kNothing) {
            EXPECT_NE(textures()[0], before[0]);
            EXPECT_NE(textures()[1], before[1]);
        } else {
            // With one of the two parts removed, the list holds a single texture, and that one
            // must stay the same.
            EXPECT_EQ(textures(), before);
        }
    }
}

}  // namespace
}  // namespace plovik
