/*
 * Follows a capsule from its drop in a bonus to the character it wins, the card that reveals it
 * and what the collection then unlocks. Tests reach a capsule either by playing a real bonus up to
 * the drop or by requesting the drop and the opening directly with a chosen seed. The outcome is
 * read mostly from the stored keys, so it can also be compared after a restart. The later tests
 * cover the stored backgrounds of the 500 cards and the counting of characters in card titles.
 */
#include <set>

#include "replay/seeded_random.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCard = 300003, kNewMark = 300017;
constexpr double kFallSeconds = 4, kRevealSeconds = 5.7;

// Adds to the menu fixture the two ways to a capsule, playToDrop() and open(), and the queries
// that tell what became of it. Starting state has to be written with collectFirst() before the
// game is entered.
class CapsuleGame : public MenuGame {
public:
    using MenuGame::MenuGame;

    // Marks characters 0 to characters - 1 as collected, so 28 means 0 to 27. With 0 it sets the
    // flag alone, which the test of damaged records needs so that its values are not drawn anew.
    static void collectFirst(int characters) {
        set("FIRST_KIDOU_ZUMI_FLG", 1);
        for (int i = 0; i < characters; ++i) keys::kCollected(i).write(true);
    }

    // Plays a bonus up to the drop, and lets go of the handle.
    void playToDrop() {
        keys::kAutoPushButton.write(true);
        // The held hit brings the bonus without any waiting for luck.
        resume({.held = {hit()}});
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(waitForBonus());
        holdHandle();
        ASSERT_TRUE(waitUntil([this] { return hasCapsule(); }));
        releaseHandle();
    }

    // Opens a capsule without a bonus. The same seed wins the same character.
    void open(unsigned seed) {
        play().SELECT_DROP_GACHA_CAPSULE();
        // Seeded after the drop, so that random numbers drawn by the drop cannot change which
        // character is won.
        replay::seedRandom(seed);
        play().OPEN_GACHA_CAPSULE_AUTO_GET();
    }

    bool hasCapsule() const { return play().child(tag::kCapsule) != nullptr; }
    // Reads storage instead of the running game, in ascending order, so the result can be compared
    // across a restart.
    static std::vector<int> collected() {
        std::vector<int> characters;
        for (int i = 0; i < 500; ++i) {
            if (keys::kCollected(i).read()) characters.push_back(i);
        }
        return characters;
    }
    // Counts the nodes in the tag range that holds the card and the new mark; 0 means that the
    // reveal has cleared up after itself.
    int revealNodes() const {
        return std::ranges::count_if(
            play().children(), [](const NodePtr& node) { return node->tag() >= 299999 && node->tag() <= kNewMark; });
    }
};

TEST(Capsule, ATapRevealsTheFirstCharacterWhichOpensTheCollection) {
    CapsuleGame game;
    game.playToDrop();
    game.wait(kFallSeconds);
    const Vec2 resting = game.node(tag::kCapsule).position();
    ASSERT_TRUE((Rect{{}, game.play().VISIBLE_SIZE}.contains(resting)));
    EXPECT_THAT(game.collected(), IsEmpty());

    // Drops the sounds of the bonus and the fall, so that the list below begins with the tap.
    game.events();
    game.tap(resting);
    EXPECT_FALSE(game.hasCapsule());
    ASSERT_EQ(game.collected().size(), 1u);
    const int won = game.collected()[0];
    EXPECT_THAT(game.noticeLines(), ElementsAre("Collection has opened!"));

    game.wait(3);
    const Node& face = game.node(kCard);
    EXPECT_EQ(face.child<Sprite>(card::kCharacter)->picture(), game.play().DATA_CATALOG.GET_File_NAME_BIKKURI_IMG(won));
    EXPECT_EQ(face.child<Label>(card::kTitle)->text(), game.play().DATA_CATALOG.GET_File_NAME_BIKKURI_TXT(won));
    EXPECT_EQ(face.child(card::kTitle)->opacity(), kOpaque);
    EXPECT_EQ(game.text(kNewMark), "★NEW★");

    // Together with the 3 s above this makes 5.7 s from the tap, when the reveal must be gone.
    game.wait(kRevealSeconds - 3);
    EXPECT_EQ(game.revealNodes(), 0);
    EXPECT_THAT(game.events(),
                ElementsAre(IsEvent(Kind::Sound, "Motion-Swish02-1"), IsEvent(Kind::Sound, "Motion-Pop26-1"),
                            IsEvent(Kind::Sound, "nc79063"), IsEvent(Kind::Sound, "decision20")));
    game.restart();
    EXPECT_THAT(game.collected(), ElementsAre(won));
    EXPECT_TRUE(keys::kCollectionOpen.read());
}

// Step 63 is 2.1 s after the opening. Within four steps the scale goes from 0.7 past its goal, up
// to 1.169, and settles at 1.
TEST(Capsule, TheCardJumpsJustAfterTheBurst) {
    struct Moment {
        int step;  // of 1/30 s after the opening
        float shownScales;
    };
    CapsuleGame game;
    game.enter(kGoldMode);
    game.open(1);
    // Full size depends on the window: 0.9 at a width of 640. The expected scales are fractions of
    // it.
    const float shown = 0.9f * game.play().VISIBLE_SIZE.width / 640;
    const Node& face = game.node(kCard);
    // Counts on from one moment to the next, so the moments must be listed in ascending order.
    int step = 0;
    for (const auto& [at, shownScales] : {Moment{63, 0.7f}, {64, 0.943f}, {65, 1.169f}, {66, 1.036f}, {67, 1}}) {
        while (step < at) game.step(), ++step;
        EXPECT_NEAR(face.scale().x / shown, shownScales, 0.01f) << at;
    }
}

TEST(Capsule, StaysInSightThroughThePayoutInEveryWindowShape) {
    for (const Size window : {Size{640, 1136}, {640, 960}, {768, 1024}}) {
        for (const unsigned seed : {1, 2, 3}) {
            SCOPED_TRACE(format("height %.0f, seed %u", window.height, seed));
            CapsuleGame game({.size = window, .seed = seed});
            game.collectFirst(5);
            game.playToDrop();
            // playToDrop() has let go of the handle, and the payout needs it held.
            game.holdHandle();
            ASSERT_TRUE(game.waitUntil([&] { return game.play().PACHI_TAMA_NO == 299; }));
            // For 640 by 1136 this spans x from 96 to 544 and y from about 45 to 386.
            const Rect inSight{window.at(0.15f, 0.04f), {0.7f * window.width, 0.3f * window.height}};
            EXPECT_TRUE(inSight.contains(game.node(tag::kCapsule).position()));
        }
    }
}

TEST(Capsule, OpensByItselfAfterTwoSecondsIfSwitchedOn) {
    CapsuleGame game;
    keys::kAutoCapsule.write(true);
    game.playToDrop();
    // Nothing at 1.8 s and a character at 2.1 s bracket the two seconds.
    game.wait(1.8);
    EXPECT_THAT(game.collected(), IsEmpty());
    game.wait(0.3);
    EXPECT_EQ(game.collected().size(), 1u);
}

TEST(Capsule, OneThatWaitsOpensOnceTheMenuHasSwitchedThatOn) {
    CapsuleGame game;
    game.playToDrop();
    game.changeSetting(kAutoCapsule);
    game.press(MenuGame::kClose);
    EXPECT_THAT(game.collected(), IsEmpty());
    game.wait(1.2);
    EXPECT_EQ(game.collected().size(), 1u);
}

TEST(Capsule, LeftAloneWinsNothingAndALateRequestDoesNotBlockTheNext) {
    CapsuleGame game;
    game.playToDrop();
    game.holdHandle();
    ASSERT_TRUE(game.waitForBonusEnd());
    game.releaseHandle();
    EXPECT_TRUE(game.hasCapsule());
    game.wait(5.1);
    EXPECT_FALSE(game.hasCapsule());

    game.play().OPEN_GACHA_CAPSULE_AUTO_GET();  // as when the menu closed just before the capsule went
    EXPECT_THAT(game.collected(), IsEmpty());
    // The request made without a capsule must not linger, or this one would be ignored.
    game.open(1);
    EXPECT_EQ(game.collected().size(), 1u);
}

TEST(Capsule, TheThirtiethCharacterOpensTheBlueMode) {
    struct Case {
        unsigned seed;
        std::size_t collected;
        bool isNew;
    };
    CapsuleGame game;
    game.collectFirst(28);
    game.enter(kGoldMode);
    // From 28 characters, seed 1 wins the 29th, then the same one again, which adds nothing and
    // shows no new mark. Seed 2 wins the 30th, which lifts the lock and gives the notice; seed 3
    // wins the 31st without a second notice.
    for (const auto& [seed, collected, isNew] : {Case{1, 29, true}, {1, 29, false}, {2, 30, true}, {3, 31, true}}) {
        SCOPED_TRACE(collected);
        game.open(seed);
        game.wait(3);
        ASSERT_EQ(game.collected().size(), collected);
        EXPECT_EQ(game.play().child(kNewMark) != nullptr, isNew);
        EXPECT_EQ(keys::kBlueModeLock.read(), collected < 30);
        EXPECT_EQ(std::ranges::count(game.noticeLines(), "Normal mode open !!"), collected == 30);
        // Makes 7 s per capsule, longer than the reveal, so that no mark of this card is left when
        // the next is checked.
        game.wait(4);
    }
}

TEST(CardRecords, AreDrawnAtTheFirstStartAndKept) {
    // Gathers four stored numbers per card: its rarity and the numbers of its three layers.
    const auto storedBacks = [] {
        std::vector<std::array<int, 4>> backs(500);
        for (int i = 0; auto& back : backs) {
            back[0] = PlayGame::stored(format("BBIMG_RARE_%d", i));
            for (int layer : {0, 1, 2}) back[layer + 1] = PlayGame::stored(format("BBIMG_L%d_NO_%d", layer, i));
            ++i;
        }
        return backs;
    };
    PlayGame game;
    game.enter(kRedMode);
    const auto drawn = storedBacks();
    // Constant or barely varied records would give few distinct combinations among the 500.
    EXPECT_GT(std::set(drawn.begin(), drawn.end()).size(), 30u);
    for (int song = 12; song < 23; ++song) {
        EXPECT_EQ(keys::kSongUnlocked(song).read(), (song >= 13 && song <= 17) || song >= 21) << song;
    }

    game.restart();
    const PlovikPlay& play = game.enter(kRedMode);
    EXPECT_EQ(storedBacks(), drawn);
    // What the restarted game holds in memory must match what is stored, and the rarity must also
    // match the catalog.
    for (int i = 0; i < 500; ++i) {
        const auto [rarity, layer0, layer1, layer2] = play.BIKKURI_BACK_DATA[i];
        ASSERT_EQ((std::array{rarity, layer0, layer1, layer2}), drawn[i]);
        ASSERT_EQ(rarity, play.DATA_CATALOG.GET_RARE_TYPE(i));
    }
}

// The values are written before the game is entered, because it loads the records then. The card
// must still get its textures.
TEST(CardRecords, DamagedOnesStillGiveACard) {
    CapsuleGame game;
    game.collectFirst(0);
    for (int i = 0; i < 500; ++i) {
        game.set(format("BBIMG_RARE_%d", i), 2);
        game.set(format("BBIMG_L0_NO_%d", i), 30);
        game.set(format("BBIMG_L1_NO_%d", i), -1);
    }
    game.enter(kRedMode);
    game.open(1);
    EXPECT_NE(game.node<Sprite>(kCard).texture(), nullptr);
    EXPECT_NE(game.node(kCard).child<Sprite>(card::kLayer1)->texture(), nullptr);
}

TEST(CardTitle, CountersSurviveMalformedText) {
    struct Case {
        std::string_view text;
        int trusting, strict;
    };
    // The second text has 1 + 2 + 3 + 4 bytes and counts as 4 in both. The third ends in a lead
    // byte without its followers, which a counter must not read past. The last has no valid
    // sequence before its final character: the strict counter takes its four bytes singly, the
    // trusting one gives 2.
    for (const auto& [text, trusting, strict] :
         {Case{"", 0, 0}, {"aé蛙🐸", 4, 4}, {"a\xF0", 2, 2}, {"\x80\x80\xFF!", 2, 4}}) {
        EXPECT_EQ(card::get_cha_num(text), trusting) << text;
        EXPECT_EQ(card::lenUtf8(text), strict) << text;
    }
}

}  // namespace
}  // namespace plovik
