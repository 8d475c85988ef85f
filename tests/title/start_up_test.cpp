/*
 * Checks the title from its first moment until it takes touches: the order of sounds and
 * movements, the layout for several window shapes, the choice of language, and how the menu's
 * buttons treat a press. The timeline test calls start() and moves the clock itself, while the
 * others use arrive(), which waits for the opening to end and drops its events. Language comes
 * from the fixture's settings or, with the Java VM taken away, from environment variables that
 * DesktopLocale sets for the length of one case.
 */
#include "common/about.h"
#include "engine/platform/java.h"
#include "support/title_fixture.h"

namespace plovik {
namespace {

using namespace testing;
using Kind = replay::Event::Kind;

TEST(TitleStartUp, FollowsItsTimeline) {
    TitleGame game;
    // arrive() would wait past the timeline and throw its events away.
    game.start();
    // Turns a time on the game's clock into a wait from now, so the calls must go forward in time.
    const auto waitUntil = [&game](double seconds) { game.wait(seconds - game.now()); };
    const auto& scroll = game.onTitle<Sprite>({title_tag::kScroll, 1});

    EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Sound, "drum-japanese2")));
    waitUntil(0.4);
    // The music begins while the launch cover is still opaque.
    EXPECT_THAT(game.events(), ElementsAre(AllOf(IsEvent(Kind::Music, "3000.ogg"), Field(&replay::Event::loops, true),
                                                 Field(&replay::Event::volume, FloatEq(0.8f)))));
    EXPECT_EQ(game.onTitle({title_tag::kLaunchCover}).opacity(), kOpaque);

    waitUntil(0.9);
    EXPECT_FALSE(game.title().child(title_tag::kLaunchCover) || game.title().child(title_tag::kLaunchSplash));
    EXPECT_EQ(scroll.position().x, 640);

    waitUntil(2.1);
    EXPECT_EQ(scroll.position().x, 320);
    EXPECT_EQ(scroll.picture(), "TTL_MAKI_24.png");
    // The scroll has already come to rest while the menu buttons are still below the window's
    // lower edge.
    EXPECT_LT(game.title().MENU_BTN_SP[0]->position().y, 0);

    waitUntil(2.55);
    EXPECT_EQ(game.title().MENU_BTN_SP[0]->position(), game.menuPlace(TitleGame::kCredits));
    // startPlace() is where the plate stands, and START_BTN_SP reaches it later. The place is
    // therefore right, and only the moment is too early.
    game.tap(game.startPlace());
    EXPECT_FALSE(game.hasWindow()) << "the start button has not arrived yet";

    waitUntil(5);
    EXPECT_EQ(game.title().START_BTN_SP->position(), game.startPlace());
    EXPECT_EQ(scroll.child(1)->opacity(), kOpaque);
    EXPECT_EQ(scroll.child(2)->opacity(), 180);
    game.pressStart();
    EXPECT_TRUE(game.hasWindow());
}

TEST(TitleStartUp, LaysOutForTheWindowsShape) {
    const struct {
        Size window;
        float menuY, startY, scrollScale;
    } kCases[] = {
        {{768, 1024}, 120, 298, 0.84f}, {{640, 960}, 232, 369.667f, 0.8f}, {{1080, 1920}, 390, 582.375f, 1.6875f}};
    // The first and last menu buttons mirror each other, with a margin that grows with the width:
    // 62.976 * 768 / 640 is about 75.57. The scroll gets the full width ratio, 1080 / 640 =
    // 1.6875, only in the tallest window; at 768 by 1024 it gets 0.84 instead of 1.2.
    for (const auto& [window, menuY, startY, scrollScale] : kCases) {
        TitleGame game({.size = window});
        game.arrive();
        EXPECT_NEAR(game.menuPlace(TitleGame::kCredits).x, 62.976f * window.width / 640, 0.01);
        EXPECT_NEAR(game.menuPlace(TitleGame::kData).x, (640 - 62.976f) * window.width / 640, 0.01);
        EXPECT_EQ(game.menuPlace(TitleGame::kData).y, menuY);
        EXPECT_NEAR(game.startPlace().y, startY, 0.01);
        EXPECT_FLOAT_EQ(game.onTitle({title_tag::kScroll, 1}).scale().x, scrollScale);
    }
}

TEST(TitleStartUp, StoresAnUnknownLanguageAndShowsEnglishPictures) {
    TitleGame game({.language = 0});
    keys::kHeavyEffects.write(true);
    game.arrive();
    // Opens these windows in turn so that whatever they fail to find is counted in the missing
    // list checked below.
    for (const auto window : {TitleGame::kCredits, TitleGame::kSettings, TitleGame::kHelp, TitleGame::kData}) {
        game.choose(window);
        game.pressBack();
    }
    game.pressStart();
    EXPECT_EQ(game.onPanel<Sprite>(1).picture(), "ST_PNL_IMAGE_FELMU_K_2.png");
    game.tapMode(kRedMode);
    ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
    EXPECT_THAT(game.stats().missing, IsEmpty());
    // The game receives the 0 unchanged; choosing pictures with the suffix 2 does not rewrite the
    // setting. The stored heavy effects go with a MACHINE_64BIT_FLG that is false.
    EXPECT_EQ(game.play().setting_lang_type, 0);
    EXPECT_FALSE(game.play().MACHINE_64BIT_FLG);
}

// Sets one of the variables that name the desktop's language, and clears the others, for as long as it lives.
class DesktopLocale {
public:
    DesktopLocale(const char* variable, const char* value) {
        for (const char* name : kVariables) {
            // The value is copied into a string before unsetenv, after which the pointer from
            // getenv may no longer be used. Variables that were not set are not recorded, and so
            // stay unset at the end.
            if (const char* before = std::getenv(name)) saved_.emplace_back(name, before);
            unsetenv(name);
        }
        setenv(variable, value, true);
    }
    // A copy would restore the environment a second time, possibly in the middle of another case.
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;
    ~DesktopLocale() {
        // Clears all four first, so that the variable set by the constructor does not remain if it
        // was unset before.
        for (const char* name : kVariables) unsetenv(name);
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), true);
    }

private:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(TitleStartUp, WithoutJavaFollowsTheDesktopsLanguageInTextsAndPictures) {
    const struct {
        const char *variable, *value;
        int language;
        const char* notice;
    } kCases[] = {
        {"LANGUAGE", "ja", kJapanese, "図鑑機能はまだオープンしていません"},
        {"LANG", "zh_TW.UTF-8", kTraditionalChinese, "圖畫書的功能已關閉"},
        {"LANG", "fr_FR.UTF-8", kEnglish, "Collection has closed"},
    };
    for (const auto& [variable, value, language, notice] : kCases) {
        SCOPED_TRACE(value);
        // Declared before the game, so the variables are in place when it starts and outlive it.
        // The environment belongs to the whole process.
        const DesktopLocale locale(variable, value);
        TitleGame game;
        // Must come before arrive(), which starts the game and with it the choice of language.
        engine::setJavaVm(nullptr);
        game.arrive();
        EXPECT_EQ(keys::kLanguage.read(), language);
        game.choose(TitleGame::kCollection);
        EXPECT_THAT(game.title().child(title_tag::kNotice)->child<Label>(1)->text(), notice);
        // French has no texts here and falls back to English. The picture's suffix is the
        // language's number, so texts and pictures are checked against the same choice.
        game.pressStart();
        EXPECT_EQ(game.onPanel<Sprite>(1).picture(), format("ST_PNL_IMAGE_FELMU_K_%d.png", language));
    }
}

TEST(TitleMenu, ActsOnlyOnAPressThatStaysOnItsButton) {
    TitleGame game;
    game.arrive();
    const Vec2 heart = game.menuPlace(TitleGame::kStorePage);
    const Node& light = *game.title().MENU_BTN_ON_SP[TitleGame::kStorePage];

    game.down(heart);
    EXPECT_EQ(light.opacity(), kPressedOpacity);
    // Released over another button, the press acts on neither of them.
    game.up(game.menuPlace(TitleGame::kData));
    game.down(game.startPlace());
    EXPECT_EQ(game.title().START_BTN_PUSH_SP->opacity(), kOpaque);
    // Leaving the button ends the press for good: coming back and releasing on it does nothing.
    game.move(heart);
    game.move(game.startPlace());
    game.up(game.startPlace());
    EXPECT_THAT(game.events(), IsEmpty());

    game.tap(heart);
    // A complete tap sounds twice before the link opens.
    EXPECT_THAT(game.events(), ElementsAre(IsEvent(Kind::Sound, "butotn6"), IsEvent(Kind::Sound, "butotn6"),
                                           IsEvent(Kind::Link, about::kAndroidStorePage)));

    // The back key opens the quit dialog while the finger is down, and the release that follows
    // must not open the store.
    game.down(heart);
    game.back();
    game.up(heart);
    EXPECT_EQ(light.opacity(), kOpaque) << "the quit dialog opened over a held button";
    EXPECT_THAT(game.eventNames(Kind::Link), IsEmpty());
}

}  // namespace
}  // namespace plovik
