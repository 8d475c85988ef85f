/*
 * Drives NetLauncher's calls into Java against a virtual machine that records them and can be told
 * to answer, to throw, or to lack a method or class. The tests compare the recorded calls, the
 * returned values and the log lines, so they fix both the Java method names and the wording of the
 * log.
 */
#include <gmock/gmock.h>

#include "app/services/java_classes.h"
#include "app/services/net_launcher.h"
#include "engine/platform/java.h"
#include "replay/log_capture.h"
#include "replay/stand_in_vm.h"

namespace plovik {
namespace {

using replay::JavaCall;
using testing::ElementsAre;
using testing::IsEmpty;

struct Bridge : testing::Test {
    // Runs after every test here, so the failing paths too must leave the virtual machine clean.
    void TearDown() override { EXPECT_TRUE(java.isClean()); }

    replay::StandInVm java;
    replay::LogCapture log;
};

TEST_F(Bridge, PassesArgumentsInOrderAndAnswersBack) {
    java.answer("CanOpen_URLScheme_GO", 7);
    // The emoji lies outside the Basic Multilingual Plane, where JNI's modified UTF-8 differs from
    // ordinary UTF-8, so the text would show a careless conversion.
    EXPECT_TRUE(NetLauncher::tweetUrlPic("当たり🎰", "shot.png"));
    NetLauncher::SetRectYT(1, 2, 3, 4);
    EXPECT_EQ(NetLauncher::CanOpen_URLScheme("x:"), 7);

    EXPECT_THAT(java.calls(),
                ElementsAre(JavaCall{"openTweetDialog", {"当たり🎰", "shot.png"}},
                            JavaCall{"SetRectYT_GO", {"1", "2", "3", "4"}}, JavaCall{"CanOpen_URLScheme_GO", {"x:"}}));
    EXPECT_THAT(log.take(),
                ElementsAre("NetLauncher::tweetUrlPic()[shot.png]",
                            "NetLauncher: NetLauncherJni::tweetPicJNI() [当たり🎰] [shot.png] GOGOGO!=========",
                            "NetLauncher::SetRectYT()=========", "NetLauncher::CanOpen_URLSchemeJNI() [x:] ret=[7]"));
}

TEST_F(Bridge, AMissingMethodGivesTheFailureValue) {
    // These are the Java names, which can differ from the C++ ones: VibrateABL serves VibrateABLE.
    for (const char* method : {"VibrateABL", "CHECK_ADMOB_MOVIE_READY_Jni", "openTweetDialog"}) java.lack(method);

    EXPECT_EQ(NetLauncher::VibrateABLE(), 0);
    EXPECT_THAT(log.take(), ElementsAre("NetLauncher::VibrateABLE()=========",
                                        "NetLauncher: Failed to find static method id of VibrateABL",
                                        "NetLauncher: NetLauncherJni::VibrateABLEJNI()  EROOR!========="));
    // The failure value belongs to the call: 0 for the vibration, -2 for the movie, false for the
    // share.
    EXPECT_EQ(NetLauncher::CheckAdmob_MOVIE_READY(), -2);
    EXPECT_FALSE(NetLauncher::tweetUrlPic("text", "shot.png"));
    EXPECT_THAT(java.calls(), IsEmpty());
}

TEST_F(Bridge, SoDoAThrowingMethodAMissingClassAndAMissingVm) {
    java.throwFrom("VibrateABL");
    java.throwFrom("openTweetDialog");
    EXPECT_EQ(NetLauncher::VibrateABLE(), 0);
    EXPECT_FALSE(NetLauncher::tweetUrlPic("text", "shot.png"));
    // A pending Java exception makes most JNI calls invalid, so this call after two throws also
    // shows that none lingers. It gives 1 here, which makes the 0 below the work of the lacking
    // class.
    EXPECT_EQ(NetLauncher::check_communication_ok(), 1);

    java.lack(kActivityClass);
    EXPECT_EQ(NetLauncher::check_communication_ok(), 0);

    engine::setJavaVm(nullptr);
    EXPECT_EQ(NetLauncher::CheckAdmob_MOVIE_READY(), -2);
}

TEST_F(Bridge, AnAdvertisementCallLogsHowItWent) {
    // Only the second call lacks its method, so the log shows one success and one failure side by
    // side.
    java.lack("HIDE_ADMOB_BNR_Jni");
    NetLauncher::InitAdmob_MOVIE();
    NetLauncher::hideAdmob_banner();
    EXPECT_THAT(log.take(), ElementsAre("NetLauncher::InitAdmob_MOVIE()=========",
                                        "[AD_TEST_JAVA]NetLauncherJni::InitAdmob_MOVIE()  OK!=========",
                                        "[AD_TEST_JAVA]NetLauncher::hideAdmob_banner()=========",
                                        "engine: Failed to find static method id of HIDE_ADMOB_BNR_Jni",
                                        "[AD_TEST_JAVA]NetLauncherJni::hideAdmob_banner()  EROOR!========="));
}

TEST_F(Bridge, AScoreGoesToItsLeaderboardInThatBoardsUnit) {
    NetLauncher::postHighScore(1, 12345);
    NetLauncher::postHighScore(2, -1500);
    NetLauncher::postHighScore(3, 12345);
    // Boards 1 and 2 take thousandths, so 12345 becomes 12.345, and board 3 takes tenths, 1234.5.
    // Board 0 has no method of its own: it goes to postHighScore_3 but in thousandths, so 500
    // becomes 0.500.
    NetLauncher::postHighScore(0, 500);
    EXPECT_THAT(java.calls(),
                ElementsAre(JavaCall{"postHighScore_1", {"12.345"}}, JavaCall{"postHighScore_2", {"-1.500"}},
                            JavaCall{"postHighScore_3", {"1234.5"}}, JavaCall{"postHighScore_3", {"0.500"}}));
}

}  // namespace
}  // namespace plovik
