#include "host/java_side.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "app/entry_point.h"
#include "app/services/net_launcher.h"
#include "app/services/net_launcher_jni.h"
#include "engine/runtime.h"
#include "replay/log_capture.h"
#include "replay/temporary_folder.h"

// The VM keeps its memory for the life of the process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer chooses the name
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace host {
namespace {

namespace fs = std::filesystem;
using plovik::NetLauncher;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A process can start one VM. This one checks every JNI call, and its xdg-open only notes its arguments.
struct Desktop {
    Desktop() {
        std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.arguments\"\n"
                                                  << "[ ! -e \"$0.fails\" ]\n";
        fs::permissions(folder.path() / "xdg-open", fs::perms::owner_all);
        setenv("PATH", folder.path().c_str(), true);
        setenv("LC_ALL", "C", true);
        plovik_main(nullptr);
        isRunning = startJavaSide({"-Xcheck:jni"});
    }

    replay::TemporaryFolder folder;
    bool isRunning = false;
};

struct RealVm : testing::Test {
    void SetUp() override {
        static const Desktop desktop;
        ASSERT_TRUE(desktop.isRunning);
        tools = desktop.folder.path();
        for (const char* file : {"xdg-open.arguments", "xdg-open.fails"}) fs::remove(tools / file);
    }
    void TearDown() override { EXPECT_THAT(log, Each(Not(testing::StartsWith("java: ")))) << "the VM has complained"; }

    bool deliverUntil(const std::function<bool()>& isDone) {
        for (int tries = 0; tries < 3000 && !isDone(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            deliverJavaEvents();
        }
        return isDone();
    }
    bool hasShareResult(const std::string& code) const {
        return testing::Value(log, Contains(HasSubstr("TwitterResponceAndroid R_CODE=[" + code)));
    }
    std::string opened() const { return contentsOf(tools / "xdg-open.arguments"); }

    replay::LogCapture capture;
    const std::vector<std::string>& log = capture.lines();
    engine::Runtime runtime{{}};
    fs::path tools;
};

TEST_F(RealVm, HasEveryMethodThatTheBridgeCalls) {
    using N = NetLauncher;
    for (const auto call :
         {N::VibrateGO,       N::AppEND_REQUEST,  N::MakeYT,           N::DispYT,           N::DelYT,
          N::InitAdmob_MOVIE, N::PlayAdmob_MOVIE, N::initAdmob_banner, N::hideAdmob_banner, N::dispAdmob_banner,
          N::initInstAdmob,   N::showInstAdmob,   N::initAdfri_banner, N::hideAdfri_banner, N::dispAdfri_banner,
          N::initAdfri_PNL,   N::showAdfri_PNL,   N::hideAdfri_PNL,    N::initAst_SF,       N::showAst_SF,
          N::hideAst_SF,      N::openRanking}) {
        call();
    }
    for (const auto ask : {N::VibrateABLE, N::CheckAdmob_MOVIE_READY, plovik::CheckAdmob_MOVIE_READYJNI})
        EXPECT_EQ(ask(), 0);
    for (const auto send : {N::tweetUrl, N::facebookUrl}) send("text");
    for (const int board : {1, 2, 3}) N::postHighScore(board, 1);
    N::SetRectYT(1, 2, 3, 4);
    N::SearchYTIntent("text");
    N::launch_URL_URLScheme("", "");
    EXPECT_THAT(log, Each(Not(HasSubstr("Failed"))));
}

TEST_F(RealVm, AnswersAfterAMissingMethodAndOnAnUnattachedThread) {
    plovik::StaticMethodInfo info;
    for (int count = 0; count < 100; ++count) EXPECT_FALSE(plovik::lookupStaticMethod(info, "absent", "()V"));
    EXPECT_EQ(NetLauncher::check_communication_ok(), 1);

    std::thread([] { EXPECT_EQ(NetLauncher::check_communication_ok(), 1); }).join();
    EXPECT_THAT(log, Contains("NetLauncher: Failed to get the environment using GetEnv()").Times(1));
}

TEST_F(RealVm, OpensWebLinksOnlyAndNeverThroughAShell) {
    for (const char* target : {"file:///etc/passwd", "--help", "javascript:https://a", "https://a\nb", "\xff"}) {
        EXPECT_EQ(NetLauncher::CanOpen_URLScheme(target), 0) << target;
    }
    NetLauncher::launchUrl("file:///etc/passwd");
    NetLauncher::launchUrl("https://example.org/蛙と兎?a=$(id) b;c");
    ASSERT_TRUE(deliverUntil([&] { return !opened().empty(); }));
    EXPECT_EQ(opened(), "[https://example.org/蛙と兎?a=$(id) b;c]");
}

TEST_F(RealVm, KeepsAPostAndAnswersLater) {
    const replay::TemporaryFolder data;
    const fs::path capture = data.path() / "遊び/screenshot.png";
    fs::create_directory(capture.parent_path());
    std::ofstream(capture) << "pixels";

    ASSERT_TRUE(NetLauncher::tweetUrlPic("大当たり🎰", capture));
    EXPECT_FALSE(hasShareResult(""));
    ASSERT_TRUE(deliverUntil([&] { return hasShareResult("1]"); }));
    fs::path kept = opened().substr(1, opened().size() - 2);
    EXPECT_THAT(kept.string(), testing::MatchesRegex(".*/遊び/post-[0-9]{8}-[0-9]{6}\\.png"));
    EXPECT_EQ(contentsOf(kept), "pixels");
    EXPECT_EQ(contentsOf(kept.replace_extension(".txt")), "大当たり🎰");

    std::ofstream(tools / "xdg-open.fails").close();
    ASSERT_TRUE(NetLauncher::tweetUrlPic("again", capture));
    EXPECT_TRUE(deliverUntil([&] { return hasShareResult("-1]"); }));
    EXPECT_EQ(contentsOf(kept), "大当たり🎰");
}

using Variables = std::map<std::string, std::string>;

[[noreturn]] void exitWithLanguage(const Variables& variables) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), true);
    startJavaSide();
    std::_Exit(NetLauncher::get_Language_type_Android());
}

TEST(RealVmDeathTest, ReadsTheLanguageFromTheEnvironment) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::pair<Variables, int>> cases = {
        {{{"LANG", "ja_JP.UTF-8"}}, 1},
        {{{"LANGUAGE", "zh_HK:en"}, {"LC_ALL", "ja_JP"}}, 3},
        {{{"LANGUAGE", ""}, {"LC_ALL", "zh_SG"}, {"LC_MESSAGES", "ja"}}, 4},
        {{{"LC_MESSAGES", "jam_JM"}, {"LANG", "zh_TW"}}, 2},
        {{}, 2},
    };
    for (const auto& [variables, code] : cases)
        EXPECT_EXIT(exitWithLanguage(variables), testing::ExitedWithCode(code), "");
}

}  // namespace
}  // namespace host
