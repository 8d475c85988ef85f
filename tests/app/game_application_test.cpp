/*
 * Runs the application in the replay harness and checks which scene hears of background,
 * foreground, shares and advertisements. The evidence is mostly the log: a share leaves two lines
 * on its way through the callback and the application, and a scene that is told of it adds lines
 * of its own. The remaining tests cover the launch and the screenshot.
 */
#include "app/game_application.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/native_callbacks.h"
#include "collection/pachi_zukan.h"
#include "engine/render/png_file.h"
#include "engine/scene/layer.h"
#include "play/plovik_play.h"
#include "replay/harness.h"
#include "title/plovik_top.h"

namespace plovik {
namespace {

using engine::director;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kShareCallbackLine = "JNI::Java_plovik_GameActivity_TwitterRESPONCE()=========";
constexpr const char* kShareRelayLine = "GameApplication::TwitterResponceAndroid R_CODE=[1] ----------------";

struct Shell : testing::Test {
    // The log of what the call alone sets off.
    static std::vector<std::string> logOf(const std::function<void()>& call) {
        replay::LogCapture log;
        call();
        return log.take();
    }
    std::vector<std::string> logOfShare() {
        return logOf([&] { game.shareResult(1); });
    }
    void enterPlay(std::optional<engine::Fade> fade = {}) {
        game.start();
        const auto scene = PlovikPlay::createScene();
        director().pushScene(scene, fade);
        // The mode is set after the push but before the first step, so the layer has it when its
        // first frame runs. A single step follows, so a fade passed in is still running when this
        // returns.
        static_cast<PlovikPlay*>(scene->layer())->setPlaymode({});
        game.step();
    }

    replay::Harness game;
};

TEST_F(Shell, LaunchRunsTheTitleAtThirtyFramesASecond) {
    game.start();
    EXPECT_TRUE(game.layer<Plovik_Top>());
    EXPECT_EQ(director().frameInterval(), 1.0f / 30);
    EXPECT_EQ(director().view()->name, "mainpachisc");

    gameApplication->saveScreenShot();
    EXPECT_TRUE(std::filesystem::exists(game.dataFolder() + "/screenshot.png"));
}

TEST_F(Shell, AScreenShotIsTransparentWhereTheSceneDrawsNothing) {
    game.start();
    const Size window = director().windowSize();
    auto layer = std::make_shared<engine::Layer>();
    // The only thing drawn is a square at the centre, which leaves the corners empty.
    layer->add<engine::Sprite>({.at = window.center()}, Size{100, 100});
    director().pushScene(engine::makeScene(layer));
    game.step();

    gameApplication->saveScreenShot();
    const engine::Bitmap shot = engine::readPng(game.dataFolder() + "/screenshot.png");
    // The width must match because alphaAt uses window points directly as pixel indexes.
    ASSERT_EQ(shot.width, static_cast<int>(window.width));
    const auto alphaAt = [&](Vec2 point) -> int {
        // Does not turn the height round; the centre and an empty corner read the same either way
        // up.
        return shot.row(static_cast<int>(point.y))[static_cast<int>(point.x)].a;
    };
    EXPECT_EQ(alphaAt(window.center()), kOpaque);
    EXPECT_EQ(alphaAt({10, 10}), kTransparent);
}

TEST_F(Shell, BeforeTheFirstFrameHooksAndRelaysReachNoScene) {
    // Launches without running a frame, so there is no scene yet to receive anything. The director
    // must still stop and start.
    game.launch();
    game.background();
    EXPECT_TRUE(director().isStopped());
    game.foreground();
    EXPECT_FALSE(director().isStopped());
    EXPECT_THAT(logOfShare(), ElementsAre(kShareCallbackLine, kShareRelayLine));
}

TEST_F(Shell, TheTitleHearsOfTheForegroundAndOfAClosedAdvertisement) {
    game.start();
    // The title logs nothing on the way to the background, only on the return.
    EXPECT_THAT(logOf([&] { game.background(); }), IsEmpty());
    EXPECT_THAT(logOf([&] { game.foreground(); }), ElementsAre("Plovik_Top::PTOP_FG_JOB"));
    EXPECT_THAT(logOf([] { Java_plovik_GameActivity_AdmobInsteClosed(nullptr, nullptr); }),
                IsSupersetOf({"JNI::Java_plovik_GameActivity_AdmobInsteClosed() <ADMBCB>=========",
                              "Plovik_Top::admob_interstatial_closed -------------------------"}));
    // The two relay lines alone mean that the share was not handed to the title.
    EXPECT_THAT(logOfShare(), ElementsAre(kShareCallbackLine, kShareRelayLine));
}

TEST_F(Shell, ThePlaySceneHearsOfTheBackgroundAndOfSharesOnceItsFadeIsOver) {
    // At 0.2 seconds the fade outlasts the single step in enterPlay, so the next checks meet the
    // play scene before it is in charge.
    enterPlay(engine::Fade{0.2f, {}});
    EXPECT_THAT(logOf([&] { game.background(); }), IsEmpty());
    // Undoes the background call, so that the fade can go on.
    game.foreground();
    EXPECT_THAT(logOfShare(), ElementsAre(kShareCallbackLine, kShareRelayLine));

    ASSERT_TRUE(game.waitForLayer<PlovikPlay>());
    EXPECT_THAT(logOfShare(),
                Contains("GameApplication::TwitterResponce プロビクプレイにツイッターレスポンスを通知！"));
    // The same scene now hears of the reward too, and the amount 5 reaches the application's log
    // unchanged.
    EXPECT_THAT(logOf([] { Java_plovik_GameActivity_UPonRewarded(nullptr, nullptr, 5); }),
                ElementsAre("JNI::Java_plovik_GameActivity_UPonRewarded() <ADMBCB>=========",
                            "GameApplication::ADMBonRewarded <ADMBCB> num=[5]>>>>>>>>>>>>>>>>>>>>",
                            "ADMBonRewarded <ADMBCB>  プロビクプレイへ応答を通知！"));
    EXPECT_THAT(logOf([&] { game.background(); }), Contains("PlovikPlay::PPLAY_BG_JOB"));
}

TEST_F(Shell, TheCollectionCoversThePlaySceneAndHearsNothing) {
    enterPlay();
    const auto scene = PachiZukan::createScene();
    director().pushScene(scene);
    static_cast<PachiZukan*>(scene->layer())->setPlaymodePachi(PachiZukan::Origin::Play);
    game.step();

    // The share goes to the collection on top, as the third line tells. The play scene beneath
    // would add its own lines if it heard of this or of the background call below.
    EXPECT_THAT(logOfShare(), ElementsAre(kShareCallbackLine, kShareRelayLine,
                                          "GameApplication::TwitterResponce 図鑑にツイッターレスポンスを通知！"));
    EXPECT_THAT(logOf([&] { game.background(); }), IsEmpty());
}

}  // namespace
}  // namespace plovik
