/*
 * Covers the end of a game, with its result screen and graph summary, and the pop-up windows. The
 * result tests bring the game into some state, end it and read the graph's labels or follow the
 * buttons. The pop-up test opens a window, taps a point on its panel and checks that the panel is
 * gone and touches work again. Links are not opened but read back as recorded events.
 */
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kResultDim = 472000;
constexpr int kPopUpPanel = 590003;

TEST(Result, OffersTheStorePageAndLeadsHomeToAFreshGame) {
    MenuGame game;
    game.resume({.balance = 1234});
    game.cashOut();
    game.wait(2);
    game.back();
    EXPECT_FALSE(game.hasMenu());

    game.tapResult(MenuGame::kHeart);
    EXPECT_THAT(game.eventNames(Kind::Link), ElementsAre(about::kAndroidStorePage));
    game.tapResult(MenuGame::kHome);
    // After the home button the heart must do nothing more. The empty list also relies on
    // eventNames not repeating the link that was read above.
    game.tapResult(MenuGame::kHeart);
    EXPECT_THAT(game.eventNames(Kind::Link), IsEmpty());

    ASSERT_TRUE(game.waitForLayer<Plovik_Top>());
    game.enter(kBlueMode);
    EXPECT_EQ(game.balance(), 0);
}

// What the graph's visible labels say.
std::vector<std::string> graphTexts(const MenuGame& game) {
    std::vector<std::string> texts;
    game.node(tag::kGraph).forEachNode([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        // Labels that are fully transparent are skipped, so an empty result can also mean that the
        // texts are hidden.
        if (label && label->opacity() > 0) texts.push_back(label->text());
    });
    return texts;
}

TEST(Result, ShowsItsSummaryWhateverTheGraphWasDoing) {
    using Prelude = void (*)(MenuGame&);
    // tapPlate leaves the graph in the middle of its change, while tapAndSettle lets it finish
    // first. So "growing" and "shrinking" end the game during the movement, and "small" and
    // "large" end it at rest.
    const std::pair<const char*, Prelude> kCases[] = {
        {"small", [](MenuGame&) {}},
        {"growing", [](MenuGame& game) { game.tapPlate(tag::kSmallGraphPlate); }},
        {"large", [](MenuGame& game) { game.tapAndSettle(game.node(tag::kSmallGraphPlate).position()); }},
        {"shrinking",
         [](MenuGame& game) {
             game.tapAndSettle(game.node(tag::kSmallGraphPlate).position());
             game.tapPlate(tag::kBigGraphPlate);
         }},
        {"frozen", [](MenuGame& game) { ASSERT_TRUE(game.waitUntil([&] { return game.play().NOW_FREEZE_FLG; })); }},
    };
    for (const auto& [name, prelude] : kCases) {
        SCOPED_TRACE(name);
        MenuGame game;
        game.resume({.held = {hit(Presentation::Freeze)}, .balance = 1234});
        prelude(game);
        game.play().GAME_END_ENTAME_MODE();
        game.wait(20);

        const Node& graph = game.node(tag::kGraph);
        EXPECT_GT(graph.z(), game.node(kResultDim).z());
        // Whatever size the graph had, it must be back at scale 1 and in front of the dimmer.
        EXPECT_FLOAT_EQ(graph.scale().x, 1);
        EXPECT_THAT(graphTexts(game), testing::Contains(testing::HasSubstr("【Result】")));
    }
}

TEST(Result, KeepsItsSummaryWhenTheLastSpinWasAboutToFreeze) {
    MenuGame game;
    game.resume({.held = {hit(Presentation::Freeze)}});
    ASSERT_TRUE(game.waitUntil([&] { return game.play().KAITEN_CHU_FLG; }));
    game.cashOut();
    ASSERT_TRUE(game.play().GAME_END_FLG_MJ);
    // Passes only if the wait runs out: the labels must not be empty at any poll for 30 seconds,
    // the time in which the freeze would otherwise have struck.
    EXPECT_FALSE(game.waitUntil([&] { return graphTexts(game).empty(); }, 30));
}

TEST(PopUps, OpenOneAtATimeAndGiveTouchesBackByEachOfTheirButtons) {
    struct Case {
        void (PlovikPlay::*open)();
        Vec2 button;
        std::size_t links;
    };
    // The first entry names its type and the others take it over. Buttons are points on the panel,
    // and only the right button of the heart window records a link.
    for (const auto& [open, button, links] : {Case{&PlovikPlay::DSP_GIFT_WINDOW, {179, 96}, 0},
                                              {&PlovikPlay::DSP_GIFT_WINDOW, {461, 96}, 0},
                                              {&PlovikPlay::DSP_HEART_WINDOW, {179, 115}, 0},
                                              {&PlovikPlay::DSP_HEART_WINDOW, {461, 115}, 1},
                                              {&PlovikPlay::DSP_CAMERA_WINDOW, {320, 19}, 0}}) {
        MenuGame game;
        PlovikPlay& play = game.enter(kBlueMode);
        (play.*open)();
        (play.*open)();
        // The window was asked to open twice. A second panel would still be found under the tag
        // after the single tap below.
        game.wait(0.3);
        EXPECT_FALSE(play.TOUCHI_ENABLE_FLG);

        // The panel's transform turns the button's point into window coordinates, so the tap lands
        // correctly wherever the panel stands.
        game.tapAndSettle(game.node(kPopUpPanel).toWindow() * button);
        EXPECT_EQ(play.child(kPopUpPanel), nullptr);
        EXPECT_EQ(play.child(kPopUpPanel - 1), nullptr);
        EXPECT_TRUE(play.TOUCHI_ENABLE_FLG);
        EXPECT_FALSE(play.POP_WIN_OPEN_FLG);
        EXPECT_EQ(game.eventNames(Kind::Link).size(), links);
    }
}

}  // namespace
}  // namespace plovik
