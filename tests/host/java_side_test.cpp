/*
 * Starts a real Java VM and calls the game's bridge to it, checking answers, log lines and the
 * files and links that come out. Desktop sets up the environment and the VM once, and RealVm gives
 * each test a fresh log and runtime. Posts and links are finished later, so tests wait with
 * deliverUntil, which also delivers Java's events. The language tests each need a new process,
 * because a VM reads its environment as it starts, and the last test runs the others again from
 * copied programs.
 */
#include "host/java_side.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "app/entry_point.h"
#include "app/services/net_launcher.h"
#include "app/services/net_launcher_jni.h"
#include "engine/platform/log.h"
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
    // A file that cannot be opened gives an empty string, which is how opened() tells that nothing
    // has been opened.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A process can start one VM. This one checks every JNI call, and its xdg-open only notes its arguments.
struct Desktop {
    Desktop() {
        // The script puts each argument in brackets, which shows where one ends, and fails as long
        // as a file named xdg-open.fails lies beside it. It needs no other program, as PATH holds
        // this folder alone.
        std::ofstream(folder.path() / "xdg-open") << "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.arguments\"\n"
                                                  << "[ ! -e \"$0.fails\" ]\n";
        fs::permissions(folder.path() / "xdg-open", fs::perms::owner_all);
        setenv("PATH", folder.path().c_str(), true);
        // In the C locale the VM gets no help from the environment with file names outside ASCII.
        // This and PATH are set before it starts, so that it sees them.
        setenv("LC_ALL", "C", true);
        plovik_main(nullptr);
        isRunning = startJavaSide({"-Xcheck:jni"});
    }

    replay::TemporaryFolder folder;
    bool isRunning = false;
};

struct RealVm : testing::Test {
    void SetUp() override {
        // Made by the first test that runs and kept until the process ends, since a second VM
        // could not be started.
        static const Desktop desktop;
        ASSERT_TRUE(desktop.isRunning);
        tools = desktop.folder.path();
        // The folder is shared by the tests, so what the last one left would pass for this one's.
        for (const char* file : {"xdg-open.arguments", "xdg-open.fails"}) fs::remove(tools / file);
    }
    // Checked after each test, so a misused JNI call fails a test whose own expectations all hold.
    void TearDown() override { EXPECT_THAT(log, Each(Not(testing::StartsWith("java: ")))) << "the VM has complained"; }

    bool deliverUntil(const std::function<bool()>& isDone) {
        // Gives up after 3000 waits of 10 ms, about 30 seconds.
        for (int tries = 0; tries < 3000 && !isDone(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            deliverJavaEvents();
        }
        return isDone();
    }
    bool hasShareResult(const std::string& code) const {
        // The code is matched from its first character, so "1]" does not match a result of -1, and
        // an empty code matches any result.
        return testing::Value(log, Contains(HasSubstr("TwitterResponceAndroid R_CODE=[" + code)));
    }
    std::string opened() const { return contentsOf(tools / "xdg-open.arguments"); }

    replay::LogCapture logCapture;
    // Refers to the lines inside logCapture, which therefore has to be declared before it.
    const std::vector<std::string>& log = logCapture.lines();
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
    // Most of these calls return nothing, so a method that Java lacks, or has with another
    // signature, shows in the log alone.
    EXPECT_THAT(log, Each(Not(HasSubstr("Failed"))));
}

TEST_F(RealVm, AnswersAfterAMissingMethodAndOnAnUnattachedThread) {
    plovik::StaticMethodInfo info;
    // In JNI a failed lookup leaves an exception pending, which has to be cleared before other
    // calls are made. The next line shows that the bridge still works after a hundred of them.
    for (int count = 0; count < 100; ++count) EXPECT_FALSE(plovik::lookupStaticMethod(info, "absent", "()V"));
    EXPECT_EQ(NetLauncher::check_communication_ok(), 1);

    // A new thread is unknown to the VM until it is attached, so GetEnv fails there; the answer
    // must be the same, with one line in the log.
    std::thread([] { EXPECT_EQ(NetLauncher::check_communication_ok(), 1); }).join();
    EXPECT_THAT(log, Contains("NetLauncher: Failed to get the environment using GetEnv()").Times(1));
}

TEST_F(RealVm, OpensWebLinksOnlyAndNeverThroughAShell) {
    // In turn: another scheme, what looks like an option, a web address that is not at the start,
    // a line break, and a byte that is not UTF-8.
    for (const char* target : {"file:///etc/passwd", "--help", "javascript:https://a", "https://a\nb", "\xff"}) {
        EXPECT_EQ(NetLauncher::CanOpen_URLScheme(target), 0) << target;
    }
    NetLauncher::launchUrl("file:///etc/passwd");
    // A shell would run $(id), split at the space and end the command at the semicolon. One pair
    // of brackets around the unchanged text shows that none took part.
    NetLauncher::launchUrl("https://example.org/蛙と兎?a=$(id) b;c");
    ASSERT_TRUE(deliverUntil([&] { return !opened().empty(); }));
    EXPECT_EQ(opened(), "[https://example.org/蛙と兎?a=$(id) b;c]");
}

// A data folder's name is bytes, which need not be UTF-8: here also in Shift_JIS and in Latin-1.
TEST_F(RealVm, KeepsAPostInAnyDataFolderAndAnswersLater) {
    for (const char* name : {"遊び", "\x83v\x83\x8d\x83r\x83N", "caf\xe9"}) {
        const replay::TemporaryFolder data;
        const fs::path capture = data.path() / name / "screenshot.png";
        fs::create_directory(capture.parent_path());
        std::ofstream(capture) << "pixels";
        // Empties the log, so that a result from the round before is not taken for this one's.
        logCapture.take();
        fs::remove(tools / "xdg-open.arguments");

        ASSERT_TRUE(NetLauncher::tweetUrlPic("大当たり🎰", capture));
        // The result waits for deliverJavaEvents, so there can be none yet.
        EXPECT_FALSE(hasShareResult(""));
        ASSERT_TRUE(deliverUntil([&] { return hasShareResult("1]"); })) << name;
        // Takes off the brackets that the script put around its argument.
        fs::path kept = opened().substr(1, opened().size() - 2);
        EXPECT_THAT(kept.filename().string(), testing::MatchesRegex("post-[0-9]{8}-[0-9]{6}\\.png"));
        EXPECT_TRUE(fs::equivalent(kept, capture.parent_path() / kept.filename())) << "not beside the capture";
        EXPECT_EQ(contentsOf(kept), "pixels");
        // This changes kept itself, which names the text file from here on.
        EXPECT_EQ(contentsOf(kept.replace_extension(".txt")), "大当たり🎰");

        std::ofstream(tools / "xdg-open.fails").close();
        ASSERT_TRUE(NetLauncher::tweetUrlPic("again", capture));
        EXPECT_TRUE(deliverUntil([&] { return hasShareResult("-1]"); }));
        // The second post failed to open, and it must not have overwritten the text of the first,
        // even if both were made within one second.
        EXPECT_EQ(contentsOf(kept), "大当たり🎰");
        fs::remove(tools / "xdg-open.fails");
    }
}

TEST_F(RealVm, APostThatCannotBeKeptIsNotBlamedOnAMissingApplication) {
    const replay::TemporaryFolder data;
    ASSERT_TRUE(NetLauncher::tweetUrlPic("text", data.path() / "absent.png"));
    // Waits for any result and looks at its code afterwards, so a wrong code fails at once and not
    // after the full wait. 0 stands for a post that was not kept, -1 for one that could not be
    // opened.
    ASSERT_TRUE(deliverUntil([&] { return hasShareResult(""); }));
    EXPECT_TRUE(hasShareResult("0]"));
    EXPECT_FALSE(NetLauncher::tweetUrlPic("text", data.path() / "caf\xe9/absent.png")) << "its folder is not there";
    EXPECT_EQ(opened(), "");

    // The Java side names the file as it fails, in a line of its own that the folder's name cannot split or colour.
    const fs::path folder = data.path() / "red\x1b[31m\nline";
    fs::create_directory(folder);
    logCapture.take();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(NetLauncher::tweetUrlPic("text", folder / "absent.png"));
    ASSERT_TRUE(deliverUntil([&] { return hasShareResult("0]"); }));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("plovik: cannot keep the post: "));
    // The first escape or line break has to be the last character: the name's own were written out
    // as text, and one line break ends the message.
    EXPECT_EQ(said.find_first_of("\x1b\n"), said.size() - 1) << said;
}

using Variables = std::map<std::string, std::string>;

// With Java, or without it, when the bridge reads the language itself.
[[noreturn]] void exitWithLanguage(const Variables& variables, bool withJava) {
    // Whatever the caller's environment says about the language would otherwise mix with the case.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), true);
    if (withJava) startJavaSide();
    // The language code travels as the exit status. _Exit leaves at once, without the destructors
    // and exit handlers that could meet a running VM.
    std::_Exit(NetLauncher::get_Language_type_Android());
}

TEST(RealVmDeathTest, BothSidesReadTheLanguageFromTheEnvironment) {
    // In this style the child is the program started anew, so it has no VM from the tests above
    // and can start its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // LANGUAGE comes before LC_ALL, then LC_MESSAGES, then LANG, and empty values and entries are
    // passed over. Japanese gives 1; Chinese gives 3 with HK, MO or TW and 4 with SG or CN; the
    // rest give 2. So zh_HK:en beside ja_JP gives 3, and jam_JM gives 2, since the whole language
    // code has to match.
    const std::vector<std::pair<Variables, int>> cases = {
        {{{"LANGUAGE", "ja"}}, 1},
        {{{"LANG", "ja_JP.UTF-8"}}, 1},
        {{{"LANGUAGE", "zh_HK:en"}, {"LC_ALL", "ja_JP"}}, 3},
        {{{"LANGUAGE", "::ZH-mo"}}, 3},
        {{{"LANGUAGE", ""}, {"LC_ALL", "zh_SG"}, {"LC_MESSAGES", "ja"}}, 4},
        {{{"LC_MESSAGES", "jam_JM"}, {"LANG", "zh_TW"}}, 2},
        {{{"LANG", "zh.tw"}}, 3},
        {{{"LANG", "zh@tw"}}, 3},
        {{{"LANG", "zh_CN.UTF-8"}}, 4},
        {{{"LANG", "fr_FR.UTF-8"}}, 2},
        {{}, 2},
    };
    for (const bool withJava : {true, false}) {
        for (const auto& [variables, code] : cases) {
            EXPECT_EXIT(exitWithLanguage(variables, withJava), testing::ExitedWithCode(code), "")
                << (withJava ? "with Java, " : "without Java, ") << testing::PrintToString(variables);
        }
    }
}

// The exit status of a program run in `folder`, with its output in `output`; -1 if it did not end by itself.
int runIn(const fs::path& folder, std::vector<std::string> arguments, const fs::path& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: a relative output path would be looked up in the
    // new folder, and standard error can join the output only once that is open.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must stay unchanged until the
    // program is started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    const bool isRun = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                       waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&actions);
    // A program ended by a signal has no exit status, so a crash gives -1.
    return isRun && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The file that holds `symbol`: the game's library, or the engine's that it needs beside it.
fs::path libraryOf(const void* symbol) {
    Dl_info library{};
    // Finds the loaded file whose memory contains the address, so the path is that of the library
    // really in use.
    dladdr(symbol, &library);
    return library.dli_fname;
}

// The tests above, again from a copy of this program and its libraries in each folder, which is also the working
// folder. The VM must find the game's classes and library, and its own, wherever the game is.
TEST(RealVmElsewhere, WorksFromAFolderOfAnyName) {
    for (const char* name : {"\x83v\x83\x8d\x83r\x83N", "遊び🎰", "𠮷"}) {
        const replay::TemporaryFolder root;
        const fs::path folder = root.path() / name;
        fs::create_directory(folder);
        // The link leads to the running program, however it was started.
        const fs::path program = fs::read_symlink("/proc/self/exe");
        for (const fs::path& file : {program, libraryOf(reinterpret_cast<const void*>(&plovik_main)),
                                     libraryOf(reinterpret_cast<const void*>(&engine::warn))})
            fs::copy_file(file, folder / file.filename());
        // The filter leaves this test out, or each copy would make copies and run them in turn.
        // The output goes beside the folder and not into it.
        const int status = runIn(folder, {folder / program.filename(), "--gtest_filter=RealVm.*:RealVmDeathTest.*"},
                                 root.path() / "output");
        EXPECT_EQ(status, 0) << name << ":\n" << contentsOf(root.path() / "output");
    }
}

}  // namespace
}  // namespace host
