#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangofc-fontmap.h>

#include "engine/text/font_library.h"
#include "support/collection_fixture.h"

namespace plovik {
namespace {

// What Pango's own threads may still be reading while the next text is laid out: the font map, whose serial counts
// the clearings of its caches, and the font files registered with its configuration.
std::pair<guint, int> fontState() {
    const auto probe = engine::fontLibrary().layOut("", engine::systemFont("Sans", 10));
    PangoFontMap* fontMap = pango_context_get_font_map(pango_layout_get_context(probe.get()));
    const FcFontSet* files =
        FcConfigGetFonts(pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(fontMap)), FcSetApplication);
    return {pango_font_map_get_serial(fontMap), files ? files->nfont : 0};
}

// Every text is drawn, in each scene and window, and each font file is first used somewhere along the way.
TEST(SettledFonts, NothingChangesThemOnceATextHasBeenLaidOut) {
    CollectionGame game({0, 1, 2}, {.size = {160, 284}, .language = 1, .draws = true});
    game.arrive();
    const auto settled = fontState();
    const auto expectSettled = [&](const char* where) { EXPECT_EQ(fontState(), settled) << where; };

    for (const auto window : {TitleGame::kCredits, TitleGame::kSettings, TitleGame::kHelp, TitleGame::kData}) {
        game.choose(window);
        ASSERT_TRUE(game.hasWindow()) << window;
        game.pressBack();
    }
    expectSettled("on the title and in its windows");

    game.visit();
    ASSERT_TRUE(game.layer<PachiZukan>());
    expectSettled("in the collection, with a character's card");
    game.pressBack();
    ASSERT_TRUE(game.layer<Plovik_Top>());

    game.pressStart();
    game.tapMode(kRedMode);
    ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
    game.holdHandle();
    game.wait(2);
    expectSettled("in a game, with its counters");

    game.releaseHandle();
    ASSERT_TRUE(game.waitUntilIdle());
    for (const auto& [button, shown] :
         {std::pair{MenuGame::kMenuSettings, int{kMusicLevel}}, {MenuGame::kMenuHelp, kHelpPage}}) {
        game.openMenu();
        game.MenuGame::press(button);
        ASSERT_NO_THROW(game.onWindow(shown)) << button;
        game.back();
        game.wait(0.9);
        ASSERT_FALSE(game.hasMenu()) << button;
    }
    expectSettled("in the game's menu and its windows");
}

}  // namespace
}  // namespace plovik
