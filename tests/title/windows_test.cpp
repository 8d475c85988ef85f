/*
 * Opens the title's windows and checks how they close, what their buttons lead to and how they
 * behave when input arrives while they move. Windows with a menu or start button are opened by
 * touch or key, and the review request, the connection error and the high speed panel by calling
 * the title directly. Places on a panel are computed from where it stands, so they are read after
 * it has arrived. Draining events() before a step leaves just that step's sounds and links to
 * compare.
 */
#include "common/about.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using Kind = replay::Event::Kind;

constexpr Vec2 kNo{179, 96}, kYes{461, 96};  // of either question

TEST(TitleWindows, CloseByTheirButtonAndSilentlyByTheBackKey) {
    TitleGame game;
    game.arrive();
    const struct {
        const char* name;
        std::function<void()> open;
        Vec2 close = TitleGame::kClosePlace;
    } windows[] = {
        {"mode", [&] { game.pressStart(); }},
        {"credits", [&] { game.choose(TitleGame::kCredits); }},
        {"settings", [&] { game.choose(TitleGame::kSettings); }},
        {"help", [&] { game.choose(TitleGame::kHelp); }},
        {"data", [&] { game.choose(TitleGame::kData); }},
        {"quit", [&] { game.pressBack(); }, kNo},
        {"review", [&] { game.title().DSP_REVIEW_KOTEI_WINDOW(), game.wait(1); }, kNo},
    };
    for (const auto& [name, open, close] : windows) {
        SCOPED_TRACE(name);
        open();
        game.events();
        // Read before the first tap, since panelPlace() needs a panel to measure from.
        const Vec2 button = game.panelPlace(close);
        game.tap(button);
        // The second tap and the back key arrive while the window is leaving. They must add no
        // sound, and the key must not bring up the quit dialog in its place.
        game.tap(button);
        game.pressBack();
        EXPECT_FALSE(game.hasWindow());
        EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Sound, "butotn6")));

        open();
        ASSERT_TRUE(game.hasWindow());
        game.events();
        game.back();
        // A single step puts the second press of the back key inside the closing, where it must be
        // ignored.
        game.step();
        game.pressBack();
        EXPECT_FALSE(game.hasWindow());
        EXPECT_THAT(game.events(), IsEmpty());
    }
}

TEST(TitleWindows, QuitDialogEndsTheGameAndShieldsTheMenuEvenDuringTheOpening) {
    TitleGame game;
    game.start();
    // The key is pressed right after the start, before the menu has arrived. The wait then lets
    // the menu come in beneath the dialog, so that the tap below has a button to be kept from.
    game.pressBack();
    game.wait(3);
    game.events();
    game.tap(game.menuPlace(TitleGame::kStorePage) - Vec2{0, 40});
    EXPECT_THAT(game.events(), IsEmpty());

    game.tap(game.panelPlace(kYes));
    EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Quit, "")));
}

TEST(TitleWindows, AHelpPageTurnedWhileTheWindowOpensKeepsComingIn) {
    TitleGame game;
    game.arrive();
    // Tapped without settling, so that the page is still fading in when it is turned. Starting the
    // fade over would make it fainter than before.
    game.tap(game.menuPlace(TitleGame::kHelp));
    game.wait(0.3);
    const int shown = game.onPanel(kHelpPage).opacity();
    game.tap(game.onPanel(kHelpNext));
    EXPECT_GT(game.onPanel(kHelpPage).opacity(), shown);
    EXPECT_EQ(game.onPanel<Label>(kHelpCounter).text(), "[2/9]");
}

TEST(TitleWindows, NoneOpensOverOneThatIsLeaving) {
    TitleGame game;
    game.arrive();
    game.choose(TitleGame::kCredits);
    game.tap(game.panelPlace(TitleGame::kClosePlace));
    // Called directly while the credits are still leaving. The wait is longer than a window needs
    // to open, so a window that was merely late would be seen.
    game.title().DSP_DATA_WINDOW();
    game.wait(1);
    EXPECT_FALSE(game.hasWindow());
}

TEST(TitleWindows, ConnectionErrorCanOnlyQuit) {
    TitleGame game;
    game.arrive();
    game.title().DSP_COM_ERR_WINDOW();
    // Neither the back key nor the start button may close the error or add an event; its close
    // button is the one way out, and it quits.
    game.pressBack();
    game.pressStart();
    game.pressOnPanel(title_tag::kCloseButton);
    EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Quit, "")));
}

TEST(TitleWindows, ReviewRequestIsSpokenInJapaneseAndLeadsToTheStore) {
    TitleGame game({.language = kJapanese});
    game.arrive();
    game.title().DSP_REVIEW_KOTEI_WINDOW();
    game.wait(1);
    game.tap(game.panelPlace(kYes));
    // Checked straight after the tap: on yes the window is gone at once, with no time given to a
    // closing movement. The first sound expected below comes from the opening, as nothing was
    // drained since.
    EXPECT_FALSE(game.hasWindow());
    EXPECT_THAT(game.events(),
                ElementsAre(IsEvent(Kind::Sound, "onegaishimasu_01"), IsEvent(Kind::Sound, "arigatougozaimasu_06"),
                            IsEvent(Kind::Link, about::kAndroidStorePage)));
}

TEST(TitleWindows, CreditsLeadWhereTheySayAndProductsOnlyUntilClosed) {
    TitleGame game;
    game.arrive();
    game.choose(TitleGame::kCredits);
    // The single link expected per call relies on earlier links being dropped when the names are
    // read.
    const auto linksOf = [&game](int buttonTag) {
        game.tap(game.onPanel(buttonTag));
        return game.eventNames(Kind::Link);
    };
    for (const int makersButton : {12, 13, 70050}) EXPECT_THAT(linksOf(makersButton), ElementsAre(about::kMakerPage));
    EXPECT_EQ(game.shown(70061), "Charactor: Noto Color Emoji");
    EXPECT_THAT(linksOf(70051), ElementsAre(HasSubstr("noto-emoji")));

    for (int icon = kFirstProductTag; icon < kFirstProductTag + kProductSlots; ++icon) {
        // The product is looked up by the picture its slot shows, so the check does not depend on
        // which product stands where.
        const auto product =
            std::ranges::find(about::kProducts, game.onPanel<Sprite>(icon).picture(), &about::Product::icon);
        ASSERT_NE(product, about::kProducts.end());
        EXPECT_THAT(linksOf(icon), ElementsAre(product->homePage));
    }

    // Not followed by a wait, so the panel is still there to be tapped. Products stop answering at
    // once, while a credit keeps its link.
    game.tap(game.onPanel(title_tag::kCloseButton));
    EXPECT_THAT(linksOf(kFirstProductTag), IsEmpty());
    EXPECT_THAT(linksOf(70051), ElementsAre(HasSubstr("noto-emoji"))) << "a credit still leads while the panel leaves";
}

TEST(TitleWindows, HighSpeedPanelCoversOnlyAPanelWithItsOptions) {
    TitleGame game;
    game.arrive();
    game.pressStart();
    // The panel of modes has no nodes 2 to 5 yet, so the call must do nothing.
    game.title().DSP_HI_SIM_WINDOW();
    EXPECT_FALSE(game.title().child(title_tag::kHighSpeedPanel));

    // Adds the option nodes by hand; they are hidden while the high speed panel covers them and
    // come back when it goes.
    for (const int option : {2, 3, 4, 5}) game.onTitle({title_tag::kPanel}).add<Node>({.tag = option});
    game.title().DSP_HI_SIM_WINDOW();
    const Vec2 back = game.onTitle({title_tag::kHighSpeedPanel, 6}).windowPosition();
    // The first tap falls into the opening and is refused, but its wait lets the opening finish.
    // The same tap then works.
    game.tapAndSettle(back);
    EXPECT_EQ(game.onPanel(2).opacity(), kTransparent) << "going back is refused while it opens";
    game.tapAndSettle(back);
    EXPECT_FALSE(game.title().child(title_tag::kHighSpeedPanel));
    EXPECT_EQ(game.onPanel(2).opacity(), kOpaque);
    // The panel beneath must take touches again once it is uncovered.
    game.tapMode(kRedMode);
    EXPECT_TRUE(game.waitForLayer<PlovikPlay>());
}

}  // namespace
}  // namespace plovik
