/*
 * Runs the play scene's timed presentations against a clock and checks opacity, pictures,
 * positions and sounds at chosen moments. The fixture resumes a game, lets it rest, empties the
 * event record and notes the time, and at() then waits for moments counted from there. A test
 * starts a presentation by calling the scene's method, finds its nodes by tag and in most cases
 * ends by checking that the scene is back to its former number of children. Moments within one
 * test have to ascend, because the clock only runs forward.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/node_grid.h"
#include "support/play_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// A game at rest, with a clock that starts when the presentation does.
class Presentations : public testing::Test {
protected:
    Presentations() {
        game.wait(5);
        game.events();
        start_ = game.now();
    }

    // Waits for the time still left until the given moment, so steps and waits in between do not
    // shift later moments. A moment already past would ask for a negative wait.
    void at(double seconds) { game.wait(seconds - elapsed(game.now())); }
    double elapsed(double time) const { return time - start_; }
    int opacity(int nodeTag) const { return game.node(nodeTag).opacity(); }
    std::vector<int> opacities(std::initializer_list<int> tags) const {
        std::vector<int> found;
        for (const int nodeTag : tags) found.push_back(opacity(nodeTag));
        return found;
    }
    // Both ends are included: 52122 to 52125 makes four nodes.
    void addNodes(int firstTag, int lastTag, int startOpacity) {
        for (int nodeTag = firstTag; nodeTag <= lastTag; ++nodeTag) {
            play.add<Node>({.tag = nodeTag, .opacity = startOpacity});
        }
    }
    // Compares the number of children, not which ones they are. Nodes that a test adds itself
    // count too and must be gone as well.
    bool isBackToItsOwnNodes() const { return play.children().size() == ownNodes_; }

    PlayGame game;
    // Members are initialised in the order they are declared, so game has to stand before play,
    // and play before the node count taken from it.
    PlovikPlay& play = game.resume({});

private:
    double start_ = 0;
    // Taken right after the game is resumed and before the constructor's five seconds of rest.
    const std::size_t ownNodes_ = play.children().size();
};

constexpr int kDarkness = 300040, kThunderGrid = 300061, kFlash = 300062;

TEST_F(Presentations, ThunderSwitchesItsBoltsOnlyWhenToldTo) {
    play.THUNDER_EFF_START();
    const Node& cloud = *play.find({kThunderGrid, 1});
    const auto bolt = [&cloud](int boltTag) -> Sprite& { return *cloud.child<Sprite>(boltTag); };
    EXPECT_THAT(game.loopingSounds(), ElementsAre("electricity1.ogg"));

    at(1 + 1.0 / 30);
    EXPECT_EQ(opacity(kDarkness), 180);
    EXPECT_NEAR(bolt(21).opacity(), 107, 1);
    EXPECT_EQ(bolt(0).opacity(), kOpaque);
    EXPECT_EQ(bolt(0).picture(), "THUNDER_LFT_01.png");
    EXPECT_EQ(bolt(17).picture(), "THUNDER_RIG_08.png");
    // Without MACHINE_64BIT_FLG the grid stays still. The next test sets the flag and expects the
    // effect.
    EXPECT_FALSE(game.node<NodeGrid>(kThunderGrid).hasEffect());

    play.OMEN_TGL_CHG_FLG = PlovikPlay::BoltSwitching::On;
    at(1.5);  // the first left bolt has been fading since its second step, the first right one waits for its own
    EXPECT_NEAR(bolt(0).opacity(), 128, 2);
    EXPECT_EQ(bolt(10).opacity(), kOpaque);

    // The pattern below admits eight names, 01 to 08, and a set keeps each name once, so a size of
    // eight means that all of them have been shown.
    std::set<std::string> pictures;
    bool hasFlashed = false;
    for (int step = 0; step < 1800; ++step) {
        game.step();
        pictures.insert(bolt(10).picture());
        // Gathered over all steps, because the flash may well be dark again at the last one.
        hasFlashed |= opacity(kFlash) > 0;
    }
    EXPECT_THAT(pictures, testing::AllOf(testing::SizeIs(8), testing::Each(MatchesRegex("THUNDER_RIG_0[1-8].png"))));
    EXPECT_TRUE(hasFlashed);

    play.THUNDER_EFF_END();
    // Checked without any wait: the end takes the nodes and the looping sound away within the
    // call.
    EXPECT_TRUE(isBackToItsOwnNodes());
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST_F(Presentations, ThunderShakesWhereHeavyEffectsAreAllowed) {
    play.MACHINE_64BIT_FLG = true;
    play.THUNDER_EFF_START();
    at(0.1);
    EXPECT_TRUE(game.node<NodeGrid>(kThunderGrid).hasEffect());
}

TEST_F(Presentations, FanOpensClosesAndLeaves) {
    play.START_SENSU_ANIMATION();
    // The reference turns false once the sprite has gone, so the check at 3.6 s needs no lookup by
    // tag.
    const Ref<Sprite> fan = game.node<Sprite>(300200);
    // Opening runs from picture 0 at 60 degrees to picture 8 at 0, passing picture 5 at 30 degrees
    // at 1.2 s. After a hold until 2.8 s it goes back the same way, with picture 4 at 30 degrees
    // at 3 s and picture 0 again one thirtieth after 3.1 s.
    const struct {
        double seconds;
        int picture;
        float degrees;
    } kTimeline[] = {{0.4, 0, 60}, {1, 1, 60},  {1.1, 2, 60}, {1.2, 5, 30}, {1.3, 8, 0},
                     {2.8, 8, 0},  {2.9, 7, 0}, {3, 4, 30},   {3.1, 1, 60}, {3.1 + 1.0 / 30, 0, 60}};
    for (const auto& [seconds, picture, degrees] : kTimeline) {
        at(seconds);
        EXPECT_EQ(fan->picture(), format("TOSVE_SENSU_%02d.png", picture)) << seconds;
        EXPECT_NEAR(fan->rotation(), degrees, 0.1) << seconds;
        EXPECT_NEAR(fan->position().y, play.MAIN_VST_Y - 320, 0.1) << seconds;
    }
    at(3.5);
    EXPECT_LT(fan->position().y, 0);
    at(3.6);
    EXPECT_FALSE(fan);

    const auto events = game.events();
    // One event for the whole run means that the opening is silent. The sound comes at about 2.967
    // s, which is 89 thirtieths, while the fan is closing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "nc52293.ogg");
    EXPECT_NEAR(elapsed(events[0].time), 2.967, 0.02);
}

TEST_F(Presentations, SandstormBurstsTwiceAndLeavesTheLogo) {
    // The order of the tags fixes the order of the values below: the last value belongs to 352222,
    // the node that stays lit longest in the first burst.
    const auto storm = [this] { return opacities({352225, 352224, 352223, 352222}); };
    play.SUNAARASHI_START_FULL_VINT();
    at(2.0 / 30);
    EXPECT_THAT(storm(), ElementsAre(0, 200, 200, 200));
    at(5.0 / 30);
    EXPECT_THAT(storm(), ElementsAre(0, 0, 0, 200));
    at(7.0 / 30);
    EXPECT_THAT(storm(), ElementsAre(200, 200, 200, 200));
    at(0.6);
    EXPECT_THAT(storm(), ElementsAre(0, 0, 0, 0));
    // Reading the names empties the record, so the comparison at the end holds just the sounds
    // that came after 0.6 s.
    EXPECT_THAT(game.eventNames(Kind::Sound), ElementsAre("sunaarasi_05SM.ogg"));
    at(1.2);
    EXPECT_EQ(opacity(352222), 200);
    EXPECT_NEAR(opacity(352220), 128, 2);
    at(1.7);
    EXPECT_THAT(storm(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(opacity(352220), kOpaque);

    play.SUNAARASHI_FULL_EFF_STOP3_VINT();
    // Takes effect within the call, with no time passing: 352222 alone comes back, at 120.
    EXPECT_THAT(storm(), ElementsAre(0, 0, 0, 120));
    play.SUNAARASHI_FULL_EFF_STOP3();
    at(1.8);
    EXPECT_THAT(storm(), ElementsAre(0, 0, 0, 255));
    // The picture ends up stretched to 640 / 240, about 2.67 times, in width and squeezed to a
    // thousandth of its height.
    EXPECT_EQ(game.node(352222).scale(), Scale(640 / 240.0f, 0.001f));
    EXPECT_THAT(game.eventNames(Kind::Sound), ElementsAre("sunaarasi_1SM.ogg", "tv_off.ogg"));

    play.SUNAARASHI_FULL_END_DELETE();
    // The logo outlasts the deletion before it. Its removal has to succeed here, and only then
    // does the number of children match again.
    EXPECT_TRUE(play.removeChild(352220));
    EXPECT_TRUE(isBackToItsOwnNodes());
}

TEST_F(Presentations, RushEndShowsForSevenSecondsAfterTwo) {
    play.DISP_RUSH_END();
    // Each row gives the moment, the shade and the title. Both fade in from 2 s to 4 s, so at 3 s
    // they are halfway, at 70 of 140 and 128 of 255. They hold until 7 s and fade out until 9 s,
    // with the same halves at 8 s.
    const std::tuple<double, int, int> kTimeline[] = {
        {2, 0, 0}, {3, 70, 128}, {4, 140, 255}, {7, 140, 255}, {8, 70, 128}};
    for (const auto& [seconds, shade, title] : kTimeline) {
        at(seconds);
        EXPECT_NEAR(opacity(50210), shade, 1) << seconds;
        EXPECT_NEAR(opacity(50211), title, 1) << seconds;
    }
    at(9);
    EXPECT_TRUE(isBackToItsOwnNodes());
}

TEST_F(Presentations, BonusInformationReplacesTheSandstormLineByLine) {
    // These start unseen, so the 200 read from 52122 below can only come from the sandstorm's
    // start.
    addNodes(52122, 52125, kTransparent);
    addNodes(50200, 50205, kTransparent);
    play.SUNAARASHI_EFF_START();
    play.BONUS_ROUND_INFO_DSPLAY_DESIDE();
    EXPECT_EQ(opacity(52122), 200) << "a node is missing, so nothing may change";

    // Completes the row 50200 to 50206. This node starts opaque, so the 0 expected of it below
    // shows that the method hides it.
    addNodes(50206, 50206, kOpaque);
    play.BONUS_ROUND_INFO_DSPLAY_DESIDE();
    const auto lines = [this] { return opacities({50201, 50202, 50203, 50206}); };
    at(1);
    EXPECT_THAT(lines(), ElementsAre(255, 0, 0, 0));
    at(1.8);
    EXPECT_THAT(lines(), ElementsAre(255, 255, 0, 0));
    at(4.7);
    EXPECT_THAT(lines(), ElementsAre(0, 0, 255, 0));
    at(5);
    // The eleven nodes added by this test were not in the first count, so they have to be removed
    // along with anything the presentation made.
    EXPECT_TRUE(isBackToItsOwnNodes());
    EXPECT_THAT(game.eventNames(Kind::Sound), ElementsAre("sunaarasi_05SM.ogg", "nc135149.ogg"));
}

TEST_F(Presentations, SidePanelSpinsOnlyWhileItIsAway) {
    Node& panel = play.add<Node>({.tag = 54182});
    Node& wheel = panel.add<Node>({.tag = 1});
    play.AD_PNL_SHOW_Y = 300;
    play.AD_PNL_HIDE_Y = -300;

    play.HIDE_AD_PNL_VUK();
    at(1);
    EXPECT_TRUE(play.AD_PNL_HIDE_FLG);
    EXPECT_EQ(panel.position().y, -300);
    EXPECT_EQ(wheel.actionCount(), 1);

    play.DISP_AD_PNL_VUK();
    at(1.6);
    // The flag stays set while the panel is on its way back and falls between 0.6 and 0.7 s after
    // the call, by which time the panel stands at its shown height.
    EXPECT_TRUE(play.AD_PNL_HIDE_FLG);
    at(1.7);
    EXPECT_FALSE(play.AD_PNL_HIDE_FLG);
    EXPECT_EQ(panel.position().y, 300);
    // std::remainder measures the distance to the nearest full turn: 359.995 degrees gives -0.005,
    // where std::fmod would give 359.995 and fail.
    EXPECT_NEAR(std::remainder(wheel.rotation(), 360), 0, 0.01);
    EXPECT_EQ(wheel.actionCount(), 0);
}

}  // namespace
}  // namespace plovik
