/*
 * Calls methods of the title scene one at a time, and builds the swipe list on top of it, to check
 * sounds, pictures, colours and positions. The fixture first brings the game to the title. Several
 * methods look for sprites in members or under tags, so tests call them without these sprites, or
 * hang in substitutes and call them then. The substitutes start transparent, so any opacity seen
 * later was set by the scene's methods.
 */
#include "dormant/list_view.h"
#include "engine/particles/particle_emitter_3d.h"
#include "support/title_fixture.h"

namespace plovik {
namespace {

using T = Plovik_Top;
using Kind = replay::Event::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TitleSpares : public testing::Test {
protected:
    TitleSpares() { game.arrive(); }

    static Sprite& addUnseen(Node& parent, int tag) {
        return parent.add<Sprite>({.tag = tag, .opacity = kTransparent}, Size{10, 10});
    }

    TitleGame game;
};

TEST_F(TitleSpares, SoundPlayersPlayTheirEffectsOnce) {
    for (const auto player :
         {&T::PlaySE_KATANA1, &T::PlaySE_KATANA_SAYA, &T::PlaySE_MONSTER_WING, &T::PlaySE_MONSTER_VOICE,
          &T::PlaySE_MONSTER_ZAN, &T::PlaySE_SENSU_1, &T::PlaySE_SENSU_2}) {
        (game.title().*player)();
    }
    // The order is that of the calls, and each clip may turn up just once.
    EXPECT_THAT(game.eventNames(Kind::Sound),
                ElementsAre("sword-clash3.ogg", "katana-storage1.ogg", "wing1.ogg", "monster2.ogg", "sword-slash4.ogg",
                            "hyoushigi1.ogg", "costume-drama1.ogg"));
    EXPECT_THAT(game.loopingSounds(), IsEmpty());
}

TEST_F(TitleSpares, MethodsWithoutTheirSpritesDoNothing) {
    const replay::Stats before = game.stats();
    for (const auto method : {&T::WMAN_PIKA_ON, &T::WMAN_PIKA_ON2, &T::WMAN_PIKA_OFF, &T::WMAN_PIKA_FADE_LOOP_START,
                              &T::ENG_TTL_BLINK_START, &T::ENG_TTL_BLINK_STOP, &T::ChangeTITLE_FLAT, &T::ChangeTITLE_V,
                              &T::OPENING_FUCHIDORI_ON, &T::CF_DELETE_MONSTER_NODE}) {
        (game.title().*method)();
    }
    // Stands apart from the list because it takes an argument, so its pointer would not have the
    // same type as the others.
    game.title().PARAPARA_SENSU(1);
    EXPECT_EQ(game.stats().nodes, before.nodes);
    EXPECT_EQ(game.stats().actions, before.actions);
}

TEST_F(TitleSpares, SkyGoesRoundItsColoursAcrossRestarts) {
    constexpr Color kDay{51, 153, 255}, kDusk{204, 102, 0}, kNight{0, 0, 102};
    const auto nextSky = [this] {
        game.title().SET_SKY_COLOR();
        return game.onTitle({title_tag::kSky}).color();
    };
    EXPECT_EQ(nextSky(), kDay);
    // The place in the round survives the restart: day was shown before it, so dusk follows.
    game.restart();
    for (const Color color : {kDusk, kNight, kDay}) EXPECT_EQ(nextSky(), color);
    // A stored number outside the round, on either side, gives night, and the round then goes on
    // with day.
    for (const int unknown : {7, -1}) {
        store().setInt("SKY_COL_MODE", unknown);
        EXPECT_EQ(nextSky(), kNight);
        EXPECT_EQ(nextSky(), kDay);
    }
}

TEST_F(TitleSpares, TitleHalvesTakeThePicturesOfTheLanguage) {
    T& title = game.title();
    title.TTL_MJ_RIG_SP = addUnseen(title, 1);
    // Each language switches to the flat picture and back, so language 3 gives
    // TTL_MJ_RIG_NML_03_FLAT.png and then TTL_MJ_RIG_NML_03.png.
    for (const auto& [language, number] : {std::pair{2, "01"}, {3, "03"}, {0, "04"}}) {
        title.setting_lang_type = language;
        title.ChangeTITLE_FLAT();
        EXPECT_EQ(title.TTL_MJ_RIG_SP->picture(), format("TTL_MJ_RIG_NML_%s_FLAT.png", number));
        title.ChangeTITLE_V();
        EXPECT_EQ(title.TTL_MJ_RIG_SP->picture(), format("TTL_MJ_RIG_NML_%s.png", number));
    }
}

TEST_F(TitleSpares, TitleLightsUpAndFlashesOnlyWithAllItsParts) {
    T& title = game.title();
    Node& sign = addUnseen(title, 50);
    for (const int tag : {3, 4, 5}) addUnseen(sign, tag);
    // Reads children 4, 5 and 6 without checking for them, so it may only be called once 6 has
    // been added below.
    const auto flashes = [&] {
        return std::vector{sign.child(4)->opacity(), sign.child(5)->opacity(), sign.child(6)->opacity()};
    };
    title.CF_TITLE_ON();
    game.wait(2.3);
    // With parts 2 and 6 missing the sign still lights up, but part 4 does not begin to flash.
    EXPECT_EQ(sign.child(3)->opacity(), kOpaque);
    EXPECT_EQ(sign.child(4)->opacity(), kTransparent);

    for (const int tag : {2, 6}) addUnseen(sign, tag);
    title.CF_TITLE_ON();
    game.wait(2.2);
    EXPECT_EQ(title.PIKA_ROLL_SP2->opacity(), kOpaque);
    // One round takes 0.2 + 0.3 + 6.3 = 6.8 s: part 4 is lit first, part 5 joins it, then both are
    // dark while part 6 is at half. The second pass shows that the flashing repeats with this
    // period.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const auto near = [](int opacity) {
            return testing::AllOf(testing::Ge(opacity - 2), testing::Le(opacity + 2));
        };
        EXPECT_THAT(flashes(), ElementsAre(near(255), near(0), near(0)));
        game.wait(0.2);
        EXPECT_THAT(flashes(), ElementsAre(near(255), near(255), near(0)));
        game.wait(0.3);
        EXPECT_THAT(flashes(), ElementsAre(0, 0, near(127)));
        game.wait(6.3);
    }
}

TEST_F(TitleSpares, ButtonsSlideInEvenWithoutATitleToLightUp) {
    T& title = game.title();
    // Moves all the buttons to the origin, so that a right position later on proves that the slide
    // put them there.
    for (const Ref<Sprite>& button : title.MENU_BTN_SP) button->setPosition({});
    title.HIDE_MJ_BTN_NO_ANIMATION();
    EXPECT_GT(title.START_BTN_SP->position().x, title.VISIBLE_SIZE.width);
    title.CF_TITLE_ON();
    game.wait(2.8);
    EXPECT_NEAR(title.START_BTN_SP->position().x, game.startPlace().x, 0.01);
    EXPECT_NEAR(title.MENU_BTN_SP[4]->position().y, title.MENU_ROW_Y, 0.01);
    // The button at index 5 does not take part in the slide and remains at the origin, while the
    // one at index 4 reaches the row.
    EXPECT_EQ(title.MENU_BTN_SP[5]->position(), Vec2{});
}

TEST_F(TitleSpares, TorchBurnsInDepthAroundTheWindowsCentre) {
    game.title().MakeTrainTitle();
    game.wait(2);
    auto& torch = game.onTitle<ParticleEmitter3D>({1});
    const std::vector<Particle> seen = torch.seenBy(*camerasSeeing(torch, kFirstUserCamera).at(0));
    // Has to stop the test when it fails, because front() and back() must not be called on an
    // empty vector.
    ASSERT_GT(seen.size(), 100u);
    EXPECT_LT(seen.front().depth, seen.back().depth);
    const Vec2 center = game.title().VISIBLE_SIZE.center();
    for (const Particle& flame : seen) {
        // All flames stay within half the window's width of its centre, as center.x is that half.
        EXPECT_LT(T::getDistance(center.x, center.y, flame.position.x, flame.position.y), center.x);
        EXPECT_GT(flame.size, 10);
    }
    EXPECT_THAT(game.stats().missing, IsEmpty());
}

TEST_F(TitleSpares, SwipePanelsButtonTakesATouchAndDoesNothing) {
    // Has to exist before the list is made, since the expected line is logged during its making.
    replay::LogCapture log;
    const auto list = makeLayer<ListView>();
    EXPECT_THAT(log.lines(), Contains("trueだよ"));
    // The high z puts the panel over the title's own buttons, so the tap reaches its button first.
    Node& panel = list->createView(game.title().add<Node>({.z = 1000}));
    auto& button = dynamic_cast<ButtonWidget&>(*panel.children().back());
    EXPECT_EQ(button.name(), "BTN_TEST");
    EXPECT_EQ(button.windowPosition(), (Vec2{288, 360.5f}));

    game.tapAndSettle(button.windowPosition());  // the start button lies beneath
    // The touch ends at the panel's button: no window opens and no sound is recorded, so nothing
    // got through to the start button.
    EXPECT_FALSE(game.hasWindow());
    EXPECT_THAT(game.events(), IsEmpty());
}

}  // namespace
}  // namespace plovik
