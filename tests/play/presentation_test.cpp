/*
 * Plays one saved hit for each way of presenting it, by hand and automatically, and follows it
 * into the bonus and out again. While the test waits, a helper works the handle like a player, so
 * the game can get past the points where it needs balls or a press. The nodes on screen are
 * counted during the spin and again after the bonus, and the two counts must agree. A last spin
 * shows that ordinary play goes on.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/play_fixture.h"

namespace plovik {
namespace {

using testing::IsEmpty;

struct Road {
    const char* name;
    Presentation presentation;
    bool isProbabilityUp;
    const char* signature;  // a picture that only this road shows; null for none
};

const Road kRoads[]{
    {"Direct", Presentation::Direct, true, nullptr},
    {"SlideToARoulette", Presentation::Slide, false, "ROULETTE_UNDER2.png"},
    {"StepUp", Presentation::StepUp, true, nullptr},
    {"Freeze", Presentation::Freeze, true, nullptr},
    {"Hibiscus", Presentation::Hibiscus, true, "HIBIS_RAINBOW_6.png"},
    {"Goddess", Presentation::Goddess, true, "HANDLE_MANKO_HIBIS_ON.png"},
};

bool shows(PlovikPlay& play, std::string_view picture) {
    const auto isIt = [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite && sprite->picture() == picture && sprite->opacity() != kTransparent;
    };
    return !play.collect(isIt).empty();
}

// Takes the play's direct children and everything below the reel grid. Tags may repeat, so a
// multiset is needed to notice a duplicate left behind.
std::multiset<int> tagsOnScreen(PlovikPlay& play) {
    std::multiset<int> tags;
    for (const NodePtr& node : play.children()) tags.insert(node->tag());
    const auto inReels = play.child(tag::kReelGrid)->collect([](const Node&) { return true; });
    for (const NodePtr& node : inReels) tags.insert(node->tag());
    return tags;
}

class Presentations : public testing::TestWithParam<std::tuple<Road, bool>> {
protected:
    const Road road = std::get<0>(GetParam());
    const bool isAutomatic = std::get<1>(GetParam());
    PlayGame game;

    // Launches only while a payout needs it, so that no other spin joins the one under test.
    void attend(PlovikPlay& play) {
        const bool needsBalls = play.NOW_ON_BONUS_FLG && play.BONUS_PAY_PENDING_FLG;
        switch (play.HANDLE_ON_FLG) {
            case HandleState::Off:
                if (needsBalls) isAutomatic ? game.tapHandle() : game.holdHandle();
                break;
            case HandleState::Held:
                if (!needsBalls) game.releaseHandle();
                break;
            case HandleState::Automatic:
                if (!play.NOW_ON_BONUS_FLG) game.tapHandle();
                break;
            case HandleState::Locked:
                // Only a player by hand answers the button. In an automatic run nothing is pressed
                // here, so the game has to go on by itself.
                if (!isAutomatic && play.OSE_BTN_STANDBY_FLG == Latch::Set) game.tapHandle();
                break;
        }
    }
};

TEST_P(Presentations, LeadThroughOneBonusBackToOrdinaryPlay) {
    if (isAutomatic) PlayGame::switchOnAutomaticPlay();
    PlovikPlay& play = game.resume({.held = {hit(road.presentation, road.isProbabilityUp)}});
    ASSERT_TRUE(game.waitUntil([&] { return play.REEL_CTR_RUN_FLG; }));
    const auto tagsBefore = tagsOnScreen(play);

    // A road without a signature counts as shown from the start. That also keeps shows from being
    // called with a null pointer, from which no string_view may be made.
    bool hasShownSignature = !road.signature;
    // Waits for the bonus to begin and then for it to end, with up to 120 seconds for each.
    for (const bool inBonus : {true, false}) {
        ASSERT_TRUE(game.waitUntil(
            [&] {
                attend(play);
                hasShownSignature = hasShownSignature || shows(play, road.signature);
                return play.BONUS_FLOW_FLG == inBonus;
            },
            120));
    }
    game.wait(15);

    EXPECT_TRUE(hasShownSignature);
    EXPECT_EQ(game.text(tag::kHitCount), "1");
    EXPECT_THAT(game.balance(), testing::AllOf(testing::Ge(1500), testing::Le(1599)));
    // A hit that was saved as ordinary can still be raised by the roulette, so either source may
    // account for the state.
    EXPECT_EQ(play.FELMO_KAKUHEN_CHU_STS, road.isProbabilityUp || play.ROULET_STOP_TYPE == Odds::ProbabilityUp);
    EXPECT_EQ(game.stored("FELMO_KAKUHEN_CHU_STS_1"), play.FELMO_KAKUHEN_CHU_STS);
    EXPECT_EQ(tagsOnScreen(play), tagsBefore);
    EXPECT_THAT(play.POCHI_BTN_EFF1_Sp->children(), IsEmpty());
    EXPECT_EQ(play.HANDLE_Sp->opacity(), kOpaque);
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
    EXPECT_THAT(game.stats().missing, IsEmpty());

    game.holdHandle();
    EXPECT_TRUE(game.waitUntil([&] { return play.KAITEN_CHU_FLG; }, 2));
}

// Six roads times two ways of playing make twelve tests, with names such as FreezeByHand and
// DirectAutomatically.
INSTANTIATE_TEST_SUITE_P(, Presentations, testing::Combine(testing::ValuesIn(kRoads), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "Automatically" : "ByHand");
                         });

}  // namespace
}  // namespace plovik
