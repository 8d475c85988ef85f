/*
 * Plays scripts and live games and checks what comes out: JSON answers, scene trees, events and
 * stored values. answersTo runs a whole script through playScript and returns its output line by
 * line, so answers are matched to commands by position. The other tests use a Harness, whose game
 * is reached through engine-wide functions such as engine::store() and engine::director(). Values
 * carry over from one game to the next only through a shared data folder.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <unistd.h>

#include <sstream>

#include "app/services/net_launcher.h"
#include "engine/scene/layer.h"
#include "engine/storage/store.h"
#include "engine/text/label.h"
#include "replay/reports.h"
#include "replay/script.h"
#include "rules/chance.h"

namespace replay {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> answersTo(const std::string& script, const Options& options = {}) {
    std::istringstream commands(script);
    std::stringstream output;
    playScript(options, commands, output);
    std::vector<std::string> answers;
    for (std::string line; std::getline(output, line);) {
        // Each line must parse as a JSON document of its own; a bad one fails the test but is
        // still returned, so the caller's comparison shows it too.
        EXPECT_FALSE(rapidjson::Document().Parse(line.c_str()).HasParseError()) << line;
        answers.push_back(line);
    }
    return answers;
}

TEST(Replay, StoredNumbersWorkBeforeTheStartAndOutliveTheRun) {
    const TemporaryFolder folder;
    // The script mixes both kinds of line ending, and its final one must not bring a fourth
    // answer.
    EXPECT_THAT(answersTo("get A\nset A -12\nset B 0.5\r\n", {.dataFolder = folder.path()}),
                ElementsAre(R"({"value":null,"ok":true,"events":[]})", R"({"ok":true,"events":[]})",
                            R"({"ok":true,"events":[]})"));
    // A second run on the same folder, so these values can only come from what the first one
    // saved.
    EXPECT_THAT(answersTo("get A\nget B", {.dataFolder = folder.path()}),
                ElementsAre(StartsWith(R"({"value":-12,)"), StartsWith(R"({"value":0.5,)")));
}

TEST(Replay, ABadLineGetsAnErrorAndTheRunGoesOn) {
    EXPECT_THAT(answersTo("tap 1 1\nstart"), ElementsAre(HasSubstr(R"("ok":false)"), HasSubstr(R"("ok":true)")));
    for (const std::string line : {"", "dance", "start", "wait", "wait -1", "wait nan", "wait 1s", "tap 1", "back 1",
                                   "set A inf", "share-result 0.5", "shot /no/such/folder/a.png"}) {
        // The first answer belongs to the opening start and may be anything; the last proves that
        // the game still runs after the bad line in between.
        EXPECT_THAT(answersTo("start\n" + line + "\nwait 0.1"),
                    ElementsAre(testing::_, StartsWith(R"({"ok":false,"error":")"), StartsWith(R"({"ok":true)")))
            << line;
    }
}

TEST(Replay, ShowsTheSceneAndWhatItCosts) {
    const TemporaryFolder folder;
    // The space checks that shot takes the rest of its line as one path.
    const std::string picture = folder.path() / "a shot.png";
    const auto answers = answersTo("start\ntree\nstats\nshot " + picture, {.size = {200, 300}, .draws = true});
    EXPECT_THAT(answers.at(1), StartsWith(R"({"scene":"title","nodes":[)"));
    for (const std::string field : {"nodes", "actions", "texture_mb", "missing", "step_ms_p99", "frame_ms_p99",
                                    "frame_ms_max", "draw_calls_max", "overdraw_max"}) {
        EXPECT_THAT(answers.at(2), HasSubstr('"' + field + "\":"));
    }
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(Replay, ReportsNodesInWindowPointsAndEventsInOrder) {
    Harness game;
    const auto layer = engine::makeLayer<engine::Layer>();
    // The label is placed in the panel's own space but reported in the window's. The expected
    // (120, 200) fits a 100 by 100 picture centred on (100, 200) at scale 2: 100 + 2 * (60 - 50) =
    // 120 and 200 + 2 * (50 - 50) = 200.
    auto& panel = layer->add<engine::Sprite>({.tag = 7, .z = 2, .at = {100, 200}, .scale = 2}, "100_black.png");
    panel.add<engine::Label>({.at = {60, 50}, .opacity = 9}, "a \"b\"", engine::Font{});
    engine::director().runScene(engine::makeScene(layer));
    engine::music().play("button26.mp3");
    engine::audio().play("button26.mp3");
    plovik::NetLauncher::launchUrl("https://example.org");
    plovik::NetLauncher::VibrateGO();
    plovik::NetLauncher::tweetUrlPic("text", "a.png");
    game.step();
    // Ending comes after the other calls and is given time to take effect, so quit must be the
    // last event.
    engine::director().end();
    game.wait(1);

    Json json;
    json.object([&] {
        writeTree(json);
        writeEvents(json, game.events());
    });
    EXPECT_STREQ(json.text(),
                 R"({"scene":"transition","nodes":[)"
                 R"({"tag":7,"z":2,"x":100,"y":200,"opacity":255,"picture":"100_black.png","children":[)"
                 R"({"tag":-1,"z":0,"x":120,"y":200,"opacity":9,"text":"a \"b\"","children":[]}]}],)"
                 R"("events":[{"kind":"music","name":"button26.mp3"},{"kind":"sound","name":"button26.mp3"},)"
                 R"({"kind":"link","name":"https://example.org"},{"kind":"vibrate","name":""},)"
                 R"({"kind":"share","name":"a.png"},{"kind":"quit","name":""}]})");
}

TEST(Replay, WritesEveryNameAsUnicodeOnOneLine) {
    Json json;
    // The escape character and the line break must come out as JSON escapes, or the name would
    // split the line. The three bytes after b are not valid UTF-8, and each becomes a U+FFFD of
    // its own; the Japanese text stays as it is.
    json.object([&] { writeEvents(json, {{Event::Kind::Share, "/a\x1b[2J\r\nb\xff\xc0\xaf/ゲーム\\"}}); });
    EXPECT_STREQ(json.text(), R"({"events":[{"kind":"share","name":"/a\u001B[2J\r\nb)"
                              "\uFFFD\uFFFD\uFFFD"
                              R"(/ゲーム\\"}]})");
    EXPECT_FALSE(rapidjson::Document().Parse<rapidjson::kParseValidateEncodingFlag>(json.text()).HasParseError());
}

// A folder of exactly `length` bytes inside `parent`, in names that the system takes.
std::string folderOfLength(std::string parent, std::size_t length) {
    while (parent.size() + 1 < length)
        parent += '/' + std::string(std::min<std::size_t>(length - parent.size() - 1, 200), 'd');
    return parent;
}

// The length of the longest folder inside `parent` in which the store can be saved, found by trying.
std::size_t longestFolderThatSaves(const std::string& parent) {
    // Bisection: saves holds a length taken to work and fails one taken not to, and each try moves
    // one of them to the middle until they are neighbours. The two starting values are not tried
    // themselves. It relies on every length below the limit working.
    std::size_t saves = parent.size() + 2, fails = 4000;
    // Tries beyond the limit are expected to fail, so what they print is kept out of the test's
    // output.
    testing::internal::CaptureStderr();
    while (fails - saves > 1) {
        const std::size_t middle = (saves + fails) / 2;
        engine::Store store(folderOfLength(parent, middle));
        store.setInt("A", 1);
        (store.flush() ? saves : fails) = middle;
    }
    testing::internal::GetCapturedStderr();
    return saves;
}

// A relative path is read from the working folder, and a link is followed.
TEST(Harness, RefusesAFolderTooLongForTheStoreAndKeepsGamesInOneAtTheLimit) {
    // The limit is searched for in a folder of its own, so that the folders tried there do not mix
    // with those of the cases.
    const TemporaryFolder trial, folder;
    const std::string parent = fs::canonical(folder.path());
    const std::size_t longest = longestFolderThatSaves(fs::canonical(trial.path()));
    const std::string atTheLimit = folderOfLength(parent, longest), beyond = folderOfLength(parent + "/b", longest + 1);
    // Its own path is one byte too long but it leads to a folder at the limit, while the link
    // called short is the opposite. Together they show that the length of the target decides, not
    // that of the path given.
    const std::string longLink = folderOfLength(parent + "/l", longest + 1);
    fs::create_directories(beyond);
    fs::create_directories(fs::path(longLink).parent_path());
    fs::create_symlink(beyond, parent + "/short");
    fs::create_symlink(atTheLimit, longLink);
    const fs::path workingFolder = fs::current_path();
    // From here the relative path to the long folder is shorter than its full one, yet must be
    // refused as well.
    fs::current_path(parent);

    const struct {
        std::string dataFolder;
        bool isTaken;
    } kCases[] = {
        {atTheLimit, true},         {beyond, false},  {fs::relative(beyond, parent), false},
        {parent + "/short", false}, {longLink, true},
    };
    // The number grows with each folder taken. The first and last cases end in the same folder, so
    // reading back 2 there cannot be mistaken for the 1 left by the first.
    for (int count = 0; const auto& [dataFolder, isTaken] : kCases) {
        const auto start = [&] { return Harness({.dataFolder = dataFolder}); };
        if (!isTaken) {
            EXPECT_THAT(start, testing::ThrowsMessage<std::runtime_error>(
                                   testing::AllOf(HasSubstr(dataFolder + " is too long"), HasSubstr("SQLite takes"),
                                                  HasSubstr("--data-dir"))));
            continue;
        }
        {
            // The block ends this game before the next one starts, so the value below has to come
            // from the folder.
            const Harness game = start();
            engine::store().setInt("A", ++count);
            ASSERT_TRUE(engine::store().flush()) << dataFolder;
        }
        const Harness game = start();
        EXPECT_EQ(engine::store().getInt("A"), count) << dataFolder;
    }
    // The working folder belongs to the whole process, so later tests would inherit the change.
    fs::current_path(workingFolder);
}

TEST(Harness, TheSeedDecidesTheGamesChance) {
    // Each call builds a new game, so the draw is the first after seeding and depends on nothing
    // drawn before.
    const auto firstDraw = [](unsigned seed) {
        const Harness game({.seed = seed});
        return plovik::randomBelow(1 << 30);
    };
    EXPECT_EQ(firstDraw(5), firstDraw(5));
    EXPECT_NE(firstDraw(5), firstDraw(6));
}

TEST(Harness, ShortWaitsAddUpAndARestartKeepsOnlyWhatWasFlushed) {
    Harness game;
    game.start();
    const double start = game.now();
    // If each short wait were rounded to whole steps, the error would pile up a hundredfold and
    // pass the thousandth of a second allowed.
    for (int count = 0; count < 100; ++count) game.wait(0.01);
    EXPECT_NEAR(game.now() - start, 1, 0.001);

    engine::store().setInt("FLUSHED", 1);
    engine::store().flush();
    // Set after the flush and never flushed itself, so the restart must lose it.
    engine::store().setInt("PENDING", 1);
    game.restart();
    EXPECT_TRUE(engine::store().number("FLUSHED"));
    EXPECT_FALSE(engine::store().number("PENDING"));
}

}  // namespace
}  // namespace replay
