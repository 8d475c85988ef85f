/*
 * Turns the cards of the collection by button, by themselves and after damaged saves, and checks
 * the character, its layers, the title and the page count. Timing matters throughout: the waits
 * place a press before, during or just after a flip, or while the button bar is away. The last
 * tests check that texts fit and that an empty collection still works.
 */
#include "support/collection_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using enum PachiZukan::Control;

TEST(CollectionPages, TurnBothWaysRoundTheCollectedCharactersAndAreRemembered) {
    // Given out of order on purpose: the pages follow the character number, so 3 comes first and
    // 499 last.
    CollectionGame game({499, 3, 30}, {.language = kJapanese});
    game.visit();
    EXPECT_EQ(game.shownCharacter(), 3);
    EXPECT_EQ(game.pageText(), "1/3 (全500種類)");

    // Previous from the first page wraps to 499, and next wraps back to 3.
    for (const auto& [control, character] : {std::pair{kPrevious, 499}, {kNext, 3}, {kNext, 30}}) {
        game.press(control);
        EXPECT_EQ(game.shownCharacter(), character);
        EXPECT_EQ(game.cardTitle(), game.catalog.GET_File_NAME_BIKKURI_TXT(character));
        EXPECT_FLOAT_EQ(game.inCollection({PachiZukan::kCardTag}).scale().x, 0.97f);
        EXPECT_EQ(game.inCollection({PachiZukan::kCardTag, card::kLayer2}).opacity(), 200);
    }
    game.push(kNext);
    game.wait(0.2);
    // Comes 0.2 seconds into the flip from 30 to 499. Had it counted, the page would have wrapped
    // to 1/3.
    game.press(kNext);
    EXPECT_EQ(game.pageText(), "3/3 (全500種類)") << "a press during a flip is dropped";

    // The page must survive a restart of the game, not just another visit.
    game.restart();
    game.wait(2.8);
    game.visit();
    EXPECT_EQ(game.shownCharacter(), 499);
}

TEST(CollectionPages, AQuickSecondFlipKeepsTheCountInSightButTheDiscHidesIt) {
    for (const auto& [second, countMeanwhile] : {std::pair{kNext, "(TOTAL 500)\n     2/3"}, {kChange, ""}}) {
        CollectionGame game({1, 2, 3});
        game.visit();
        game.push(kNext);
        game.wait(0.35);  // the first flip has just ended, and its count still fades in
        game.push(second);
        game.wait(0.1);
        // The count is still that of the first flip, 2/3, although the second flip leads to page
        // 3.
        EXPECT_EQ(game.pageText(), countMeanwhile) << int{second};
    }
}

TEST(CollectionPages, TheNextCardArrivesWithItsLayersAndTitleWhileThePreviousOneFadesInWhole) {
    CollectionGame game({1, 2, 3});
    game.visit();
    for (const auto control : {kNext, kPrevious}) {
        game.push(control);
        game.wait(0.3);
        EXPECT_LT(game.inCollection({PachiZukan::kCardTag, card::kCharacter}).opacity(), kOpaque);
        for (const int part : {card::kLayer1, card::kTitle})
            EXPECT_EQ(game.inCollection({PachiZukan::kCardTag, part}).opacity() == kOpaque, control == kNext);
        game.wait(0.5);
    }
}

TEST(CollectionPages, TurnByThemselvesUntilATouchAfterTheBarHasLeft) {
    CollectionGame game({1, 2, 3});
    game.visit();
    // Read while the bar is in place, so that later taps can hit the same spot once the button has
    // gone.
    const Vec2 next = game.placeOf(kNext);
    game.push(kLoop);
    // Too early to count: the bar is still leaving, so this tap neither turns the page nor ends
    // the loop.
    game.tap(next);
    game.wait(2.8);
    EXPECT_FALSE(game.isInPlace(kExit));
    EXPECT_EQ(game.shownCharacter(), 1);
    // The first turn falls between 2.8 and 3.5 seconds, and the next one within 3 seconds more.
    game.wait(0.7);
    EXPECT_EQ(game.shownCharacter(), 2);
    game.wait(3);
    EXPECT_EQ(game.pageText(), "(TOTAL 500)\n     3/3");

    // Ends the loop without turning a page, though it lands where the next button was. Seven
    // seconds would be enough for two more turns, yet character 3 stays and the bar returns.
    game.tap(next);
    game.wait(7);
    EXPECT_EQ(game.shownCharacter(), 3);
    EXPECT_TRUE(game.isInPlace(kExit));
    game.press(kNext);
    EXPECT_EQ(game.shownCharacter(), 1);
}

TEST(CollectionPages, ButtonsWaitForTheBarAndLetGoOfATouchThatLeaves) {
    CollectionGame game({1, 2, 3});
    game.open();
    // Pressed before the bar is in place, so it must not turn the page.
    game.press(kNext);

    const Node& pressedLook = game.inCollection({PachiZukan::kFirstButtonTag + int{kNext}, 777});
    game.down(game.placeOf(kNext));
    EXPECT_EQ(pressedLook.opacity(), 100);
    game.move(game.placeOf(kPrevious));
    EXPECT_EQ(pressedLook.opacity(), kOpaque);
    // Letting go over another button presses neither of them.
    game.up(game.placeOf(kPrevious));
    game.wait(1);
    EXPECT_EQ(game.shownCharacter(), 1);
}

TEST(CollectionPages, DamagedStoredValuesStillGiveTheFirstCardAndSong) {
    // One value below every range, one just past the last song, 22, and one far beyond.
    for (const int bad : {-1, 23, 2'000'000'000}) {
        CollectionGame game({5, 6});
        for (const char* key : {"ZUKAN_LAST_PAGE_NO", "ZUKAN_LAST_BGM_NO", "BBIMG_RARE_5"}) game.set(key, bad);
        // Multiplying by 1000.0 stores a double, and 2,000,000,000 becomes a number that no 32-bit
        // int can hold.
        for (const char* key : {"BBIMG_L0_NO_5", "BBIMG_L1_NO_5", "BBIMG_L2_NO_5"}) game.set(key, bad * 1000.0);
        game.visit();
        EXPECT_EQ(game.shownCharacter(), 5);
        // Having a texture shows that the damaged numbers were replaced by a picture that loads.
        EXPECT_TRUE(game.inCollection<Sprite>({PachiZukan::kCardTag}).texture());
        for (const int layer : {card::kLayer1, card::kLayer2})
            EXPECT_TRUE(game.inCollection<Sprite>({PachiZukan::kCardTag, layer}).texture());
        game.press(kChange);
        EXPECT_EQ(game.caption(), game.catalog.GET_File_NAME_CD_SONG_CLOSE(0));
    }
}

TEST(CollectionPages, ACardShowsItsStoredLayers) {
    CollectionGame game({5});
    // The last entry of each layer, 29, 0 and 22 for rarity 3. For layers 0 and 2 a fall back to
    // entry 0 would show as a different picture.
    const auto last = [&game](int layer) { return game.catalog.GET_BIMG_MAX_NUM(3, layer) - 1; };
    game.set("BBIMG_RARE_5", 3);
    for (const int layer : {0, 1, 2}) game.set(format("BBIMG_L%d_NO_5", layer), last(layer));
    game.visit();
    const auto& card = game.inCollection<Sprite>({PachiZukan::kCardTag});
    EXPECT_EQ(card.picture(), game.catalog.GET_File_NAME_BBACK_IMG(3, 0, last(0)));
    for (const int layer : {1, 2})
        EXPECT_EQ(card.child<Sprite>(layer)->picture(), game.catalog.GET_File_NAME_BBACK_IMG(3, layer, last(layer)));
}

TEST(CollectionPages, EveryTitleFitsItsCardAndEveryCaptionTheWindow) {
    for (const int language : {kJapanese, kEnglish, kTraditionalChinese, kSimplifiedChinese}) {
        CollectionGame game({0}, {.language = language});
        game.visit();
        Node& shown = game.inCollection({PachiZukan::kCardTag});
        for (int i = 0; i < game.catalog.GET_BIKKURI_NUM(); ++i) {
            // Puts every title on the same card, which spares a visit per character.
            card::setTitle(shown, game.catalog.GET_File_NAME_BIKKURI_TXT(i), language, kOpaque);
            const auto& title = *shown.child<Label>(card::kTitle);
            // Size times scale is the width as drawn, and it must leave a twentieth of the card
            // free.
            EXPECT_LE(title.size().width * title.scale().x, 0.95f * card::kSize.width) << title.text();
        }
        auto& caption = game.inCollection<Label>({PachiZukan::kCaptionTag});
        for (int song = 0; song < PachiZukan::SONG_NUM; ++song) {
            // A song has one text when unlocked and another when locked, and either may be the
            // longer.
            for (const auto& text :
                 {game.catalog.GET_File_NAME_CD_SONG_EXP(song), game.catalog.GET_File_NAME_CD_SONG_CLOSE(song)}) {
                caption.setText(text);
                EXPECT_LE(caption.size().width, director().windowSize().width) << text;
            }
        }
    }
}

TEST(CollectionPages, WithoutACharacterThereIsNoCardButEveryButtonWorks) {
    CollectionGame game({});
    game.visit();
    EXPECT_FALSE(game.layer<PachiZukan>()->child(PachiZukan::kCardTag));
    // Opens the disc, changes the song and closes the disc again before the loop starts.
    for (const auto control : {kNext, kPrevious, kChange, kNext, kChange, kLoop}) game.press(control);
    // Long enough for a turn to fall due with no card to turn.
    game.wait(4);
    game.press(kLoop);
    EXPECT_EQ(game.pageText(), "(TOTAL 500)\n     0/0");
    game.press(kExit);
    EXPECT_TRUE(game.layer<Plovik_Top>());
}

}  // namespace
}  // namespace plovik
