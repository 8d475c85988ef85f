/*
 * Takes the collection screen through whole visits, from the title and from the menu of a running
 * game, and checks what is left afterwards: the layer on show, the music, the stored values and
 * the shared text. Except for the last case, which calls shareText directly, each case builds its
 * own CollectionGame from the collected characters, opens the screen, presses its controls and
 * reads the result. Reading events() also empties the record, so a case that compares events reads
 * them once beforehand to drop older ones.
 */
#include <fstream>
#include <numeric>

#include "common/about.h"
#include "common/sharing.h"
#include "engine/audio/audio.h"
#include "support/collection_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using enum PachiZukan::Control;
using Kind = replay::Event::Kind;

TEST(CollectionVisit, EndsExactlyOnceWheneverTheBackKeyComes) {
    CollectionGame game({1});
    int returns = 0;
    // The handler writes to returns by reference, so the counter is declared first and outlives
    // the subscription.
    const Subscription counting = director().onEvent(events::kCollectionBackToTitle, [&returns] { ++returns; });
    // Step -1 leaves the exit button out, so that the back key alone ends the visit. Step 0
    // presses exit with no time before the back key, and later steps let steps / 30 seconds pass,
    // for example 0.2 s at step 6, so that the key falls at different points of the way out.
    for (int steps = -1; steps < 20; ++steps) {
        game.visit();
        if (steps >= 0) game.push(kExit);
        game.wait(std::max(steps, 0) / 30.0);
        // After a longer wait the exit may already have removed the layer. While it is still
        // there, two back keys in a row on top of the exit must still add up to one return.
        if (game.layer<PachiZukan>()) {
            game.back();
            game.back();
        }
        game.wait(1);
        ASSERT_TRUE(game.layer<Plovik_Top>()) << steps;
        // std::exchange reads the counter and sets it back to zero, so each round is judged by
        // itself.
        ASSERT_EQ(std::exchange(returns, 0), 1) << steps;
        ASSERT_TRUE(music().isPlaying());
    }
}

TEST(CollectionVisit, HoldsARunningPayoutWhichGoesOnAfterTheReturn) {
    CollectionGame game({1, 2});
    game.switchOnAutomaticPlay();
    game.resume({.held = {hit()}});
    ASSERT_TRUE(game.waitForBonus());
    game.tapHandle();
    PlovikPlay& play = game.play();
    // Waits until the payout has come as far as the node tagged kFirstBall + 20, so that the menu
    // opens in the middle of it and not before or after.
    ASSERT_TRUE(game.waitUntil([&] { return play.child(tag::kFirstBall + 20) != nullptr; }, 20));

    game.openMenu();
    game.tap(game.onWindow(MenuGame::kMusic));
    game.wait(0.7);
    ASSERT_TRUE(game.layer<PachiZukan>());
    // Counted with the collection already open. The same number after 40 more seconds shows that
    // the covered scene has neither gained nor lost nodes on balance.
    const std::size_t nodes = play.children().size();
    game.press(kNext);
    game.wait(40);
    EXPECT_EQ(play.children().size(), nodes);
    EXPECT_THAT(game.loopingSounds(), IsEmpty());

    game.press(kExit);
    // Compares addresses: the very scene that was left has to come back, since a newly built one
    // would have lost the running payout.
    ASSERT_EQ(game.layer<PlovikPlay>(), &play);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(game.waitForBonusEnd(40));
    EXPECT_GT(game.balance(), 1000);
}

TEST(CollectionVisit, LeadsFromTheMenuBackToAGameThatCanBePlayedOnInAnUnknownLanguage) {
    CollectionGame game({1}, {.language = 7});
    game.enter(kBlueMode);
    // The second round shows that the first visit left the menu in a state from which it can be
    // opened again.
    for (int visit = 0; visit < 2; ++visit) {
        game.openMenu();
        // The qualified name picks the menu's press. The plain press used elsewhere in these cases
        // takes the collection's controls.
        game.MenuGame::press(MenuGame::kMusic);
        ASSERT_TRUE(game.layer<PachiZukan>());
        game.pressBack();
        EXPECT_FALSE(game.hasMenu());
    }
    game.holdHandle();
    EXPECT_EQ(game.play().HANDLE_ON_FLG, HandleState::Held);
    game.releaseHandle();

    game.changeSetting(kVibration);
    game.pressBack();
    game.cashOut();
    ASSERT_TRUE(game.play().GAME_END_FLG_MJ);
    EXPECT_THAT(game.stats().missing, IsEmpty()) << "English pictures stand in";
}

TEST(CollectionVisit, NotesTheReviewRequestFromThirtyCharactersOn) {
    constexpr int kNeverStored = 0;  // any other number says that the request was made
    const struct {
        int characters;
        int storedBefore;
        // Each row gives the number of characters, the value before and the value after: 29
        // characters leave it at 0, 30 turn 0 into 1, and 1, 2 or -1 are kept as they are even
        // with 30.
        int storedAfter;
    } kCases[] = {{29, kNeverStored, 0}, {30, kNeverStored, 1}, {30, 1, 1}, {30, 2, 2}, {30, -1, -1}};
    for (const auto& [characters, storedBefore, storedAfter] : kCases) {
        std::vector<int> collected(characters);
        // Gives distinct character numbers counted from zero, so 30 characters are 0 to 29.
        std::iota(collected.begin(), collected.end(), 0);
        CollectionGame game(collected);
        // The first two rows skip the write, which leaves the key untouched instead of storing a
        // 0.
        if (storedBefore != kNeverStored) game.set("REVIEW_ALLREADY_END_FLG", storedBefore);
        game.visit();
        EXPECT_EQ(game.stored("REVIEW_ALLREADY_END_FLG"), storedAfter) << characters << " " << storedBefore;
    }
}

// Each node is taken away at the worst moment: the disc while it is shown, the others once the pages are.
TEST(CollectionVisit, GoesOnWithoutANodeThatHasGone) {
    constexpr int kLayer = 0, kDisc = 1;  // kLayer: the collection's own layer is the parent
    struct Loss {
        int tag;
        // A row that gives a tag alone falls back to the collection's layer as its parent.
        int parentTag = kLayer;
    };
    const Loss kLosses[] = {{PachiZukan::kPageLabelTag},
                            {PachiZukan::kCaptionTag},
                            {PachiZukan::kDiscFrameTag},
                            {kDisc, PachiZukan::kDiscFrameTag},
                            {PachiZukan::kGreenLightTag},
                            {PachiZukan::kWaterLightTag},
                            {card::kCharacter, PachiZukan::kCardTag},
                            {card::kTitle, PachiZukan::kCardTag}};
    for (const auto& [tag, parentTag] : kLosses) {
        CollectionGame game({1, 2});
        game.visit();
        // The disc has to be on show before it can be lost, so its row presses kChange once ahead
        // of the removal.
        if (parentTag == PachiZukan::kDiscFrameTag) game.press(kChange);
        // kLayer is a marker and is compared before any lookup, so 0 is not searched for as a tag.
        Node& parent = parentTag == kLayer ? *game.layer<PachiZukan>() : game.inCollection({parentTag});
        ASSERT_TRUE(parent.removeChild(tag)) << tag;

        // Mixes kChange with page turns in both directions, so pages are turned both before and
        // after a change while the node is missing.
        for (const auto control : {kChange, kNext, kPrevious, kChange, kNext, kChange, kNext}) game.press(control);
        game.layer<PachiZukan>()->GIRAGIRA_START();
        game.layer<PachiZukan>()->GIRAGIRA_STOP();
        game.press(kExit);
        EXPECT_TRUE(game.layer<Plovik_Top>()) << tag;
    }
}

TEST(CollectionShare, HandsOverAPictureAndTheTextAtEveryPress) {
    CollectionGame game({1}, {.language = 5});
    game.visit();
    for (int share = 0; share < 2; ++share) {
        // Drops the events of the visit, or of the share before, so that the comparison below sees
        // one press alone.
        game.events();
        game.press(kShare);
        const auto events = game.events();
        // The order counts: first the button's sound, then the share, and nothing besides.
        ASSERT_THAT(events, ElementsAre(IsEvent(Kind::Sound, "butotn6"), IsEvent(Kind::Share, "screenshot.png")));
        EXPECT_THAT(events[1].text, StartsWith("\nPlovik SLOT GAME #slot #fish\nAndroid "));
        std::string signature;
        // A PNG file starts with the byte 0x89, the letters PNG and a carriage return. Reading
        // with >> stops at that white space, so exactly the first four bytes end up in the string.
        std::ifstream(events[1].name) >> signature;
        EXPECT_EQ(signature, "\x89PNG");
    }
}

TEST(ShareText, IsInThePlayersLanguage) {
    const std::string android = about::kAndroidStorePage, ios = about::kIosStorePage;
    // Languages 1, 3 and 4 share this bracketed form of the links, while language 2 writes them
    // plainly.
    const std::string links = "【Android版 " + android + "】\n【iPhone版 " + ios + "】";
    // The texts are compared whole, so the spaces before line breaks count, and so does the
    // closing line break that only language 1 has.
    EXPECT_EQ(shareText(1, ""), " \n『パチンコ Plovik プロビク』 \n#パチンコ #スロット\n" + links + "\n");
    EXPECT_EQ(shareText(2, ""), "\nPlovik SLOT GAME \n#SLOT #Pachinko\nAndroid " + android + "\niPhone " + ios);
    EXPECT_EQ(shareText(3, ""), "\n柏青哥 普羅維克 \n#柏青哥 #老虎機\n" + links);
    EXPECT_EQ(shareText(4, ""), "\n柏青哥 普罗维克 #柏青哥 #老虎机\n" + links);
}

}  // namespace
}  // namespace plovik
