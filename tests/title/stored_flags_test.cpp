/*
 * Stores 0, 1 and 2 under flags that the program reads in different ways, and judges each by what
 * the game then does. Each case brings a function that starts the game and reports whether it
 * behaved as if the flag were set.
 */
#include <algorithm>

#include "collection/pachi_zukan.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;

// A flag that is tested for 0 is set by any other number, and one that is tested for 1 only by 1.
TEST(StoredFlags, AStrayNumberReadsAsItsReadersTestIt) {
    const struct {
        const char* key;
        bool isSetByTwo;
        std::function<bool(MenuGame&)> isSet;
    } cases[] = {
        {"ZUKAN_FUNC_OPEN_FLG", true,
         [](MenuGame& game) {
             game.arrive();
             game.choose(TitleGame::kCollection);
             return game.layer<PachiZukan>() != nullptr;
         }},
        {"ALREADY_TAP_BIG_GRAPH_CHANGE_FLG", true,
         [](MenuGame& game) {
             game.resume({.held = {hit()}});
             game.holdHandle();
             EXPECT_TRUE(game.waitForBonusEnd());
             game.wait(0.2);
             const auto lines = game.noticeLines();
             // The hint is shown until the flag is set, so its absence counts as set.
             return std::ranges::find(lines, "Tap here! You can see wide graph!") == lines.end();
         }},
        {"bgm_on_flg", false,
         [](MenuGame& game) {
             game.start();
             game.wait(1);
             return !game.eventNames(Kind::Music).empty();
         }},
    };
    for (const auto& [key, isSetByTwo, isSet] : cases) {
        for (const int value : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << key << " " << value);
            MenuGame game;
            // Must precede the call of isSet, which starts the game. A 2 opens the collection but
            // leaves the music silent, since bgm_on_flg is compared with 1.
            PlayGame::set(key, value);
            EXPECT_EQ(isSet(game), value == 1 || (value == 2 && isSetByTwo));
        }
    }
}

}  // namespace
}  // namespace plovik
