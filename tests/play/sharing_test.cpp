/*
 * Shares a picture from the play scene and from the result screen, and checks what is sent and how
 * the game goes on. A tap on a share button records a Share event with the text and the path of
 * the picture; shareResult then plays the part of the answer from the system. The result screen
 * ignores its buttons from a successful share until that answer comes, so both orders and both
 * kinds of failure are tried.
 */
#include "common/sharing.h"

#include <filesystem>
#include <fstream>

#include "app/services/java_classes.h"
#include "engine/platform/files.h"
#include "support/menu_fixture.h"

namespace plovik {
namespace {

using Kind = replay::Event::Kind;

void showResult(MenuGame& game) {
    game.enter(kBlueMode);
    game.cashOut();
    game.wait(2);
}

TEST(Sharing, TheTopBarPostsAPictureAndEachAnswerGetsItsNotice) {
    struct Case {
        int language, answer;
        const char* hashtags;
        std::vector<std::string> notice;
    };
    // An answer of 1 means sent, -1 that no client was found, and 0 brings no notice. Thanks are
    // given in language 1 but not in language 2.
    const Case kCases[] = {
        {1, 1, "#パチンコ #スロット", {"【御礼】", "ツイートありがとう！"}},
        {1, -1, "#パチンコ #スロット", {"【お知らせ】", "ツイートクライアントアプリが必要です"}},
        {1, 0, "#パチンコ #スロット", {}},
        {2, 1, "#SLOT #Pachinko", {}},
        {5, -1, "#slot #Plovik", {"【Notice】", "Not found tweet client application"}},
    };
    for (const auto& [language, answer, hashtags, notice] : kCases) {
        SCOPED_TRACE(format("language %d, answer %d", language, answer));
        MenuGame game({.language = language});
        game.enter(kBlueMode);
        game.wait(8);
        game.tapPlate(tag::kSharePlate);

        const replay::Event share = game.events().back();
        ASSERT_EQ(share.kind, Kind::Share);
        EXPECT_THAT(share.text, testing::HasSubstr(hashtags));
        std::string signature;
        // A PNG begins with the bytes 89 50 4E 47 0D. Reading stops at the 0D, which counts as
        // white space, so exactly the first four bytes are compared.
        std::ifstream(share.name) >> signature;
        EXPECT_EQ(signature, "\x89PNG");

        game.shareResult(answer);
        game.step();
        EXPECT_EQ(game.noticeLines(), notice);
    }
}

TEST(Sharing, TheResultScreenWaitsForTheAnswer) {
    MenuGame game;
    showResult(game);
    game.tapResult(MenuGame::kShare);
    game.tapResult(MenuGame::kShare);
    game.tapResult(MenuGame::kHome);
    EXPECT_EQ(game.eventNames(Kind::Share).size(), 1u);
    EXPECT_FALSE(game.waitForLayer<Plovik_Top>(2));

    game.shareResult(0);
    game.tapResult(MenuGame::kHome);
    // Going home has already begun, so this tap must not send another picture.
    game.tapResult(MenuGame::kShare);
    EXPECT_TRUE(game.waitForLayer<Plovik_Top>(2));
    EXPECT_THAT(game.eventNames(Kind::Share), testing::IsEmpty());
}

TEST(Sharing, OneThatFailsDoesNotHoldTheResultScreen) {
    for (const bool canCapture : {false, true}) {
        SCOPED_TRACE(canCapture ? "no Java side" : "no capture");
        MenuGame game;
        showResult(game);
        if (canCapture) {
            game.java().lack(kActivityClass);
        } else {
            // A folder that is not empty takes the place of the picture file, so the picture
            // cannot be written there.
            std::filesystem::create_directories(files().writablePath(kScreenshotFile) + "/in the way");
        }
        game.tapResult(MenuGame::kShare);
        EXPECT_THAT(game.eventNames(Kind::Share), testing::IsEmpty());
        game.tapResult(MenuGame::kHome);
        EXPECT_TRUE(game.waitForLayer<Plovik_Top>(2));
    }
}

}  // namespace
}  // namespace plovik
