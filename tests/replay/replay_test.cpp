#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <sstream>

#include "app/services/net_launcher.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "replay/reports.h"
#include "replay/script.h"
#include "rules/chance.h"

namespace replay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::vector<std::string> answersTo(const std::string& script, const Options& options = {}) {
    std::istringstream commands(script);
    std::stringstream output;
    playScript(options, commands, output);
    std::vector<std::string> answers;
    for (std::string line; std::getline(output, line);) {
        EXPECT_FALSE(rapidjson::Document().Parse(line.c_str()).HasParseError()) << line;
        answers.push_back(line);
    }
    return answers;
}

TEST(Replay, StoredNumbersWorkBeforeTheStartAndOutliveTheRun) {
    const TemporaryFolder folder;
    EXPECT_THAT(answersTo("get A\nset A -12\nset B 0.5\r\n", {.dataFolder = folder.path()}),
                ElementsAre(R"({"value":null,"ok":true,"events":[]})", R"({"ok":true,"events":[]})",
                            R"({"ok":true,"events":[]})"));
    EXPECT_THAT(answersTo("get A\nget B", {.dataFolder = folder.path()}),
                ElementsAre(StartsWith(R"({"value":-12,)"), StartsWith(R"({"value":0.5,)")));
}

TEST(Replay, ABadLineGetsAnErrorAndTheRunGoesOn) {
    EXPECT_THAT(answersTo("tap 1 1\nstart"), ElementsAre(HasSubstr(R"("ok":false)"), HasSubstr(R"("ok":true)")));
    for (const std::string line : {"", "dance", "start", "wait", "wait -1", "wait nan", "wait 1s", "tap 1", "back 1",
                                   "set A inf", "share-result 0.5", "shot /no/such/folder/a.png"}) {
        EXPECT_THAT(answersTo("start\n" + line + "\nwait 0.1"),
                    ElementsAre(testing::_, StartsWith(R"({"ok":false,"error":")"), StartsWith(R"({"ok":true)")))
            << line;
    }
}

TEST(Replay, ShowsTheSceneAndWhatItCosts) {
    const TemporaryFolder folder;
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
    auto& panel = layer->add<engine::Sprite>({.tag = 7, .z = 2, .at = {100, 200}, .scale = 2}, "100_black.png");
    panel.add<engine::Label>({.at = {60, 50}, .opacity = 9}, "a \"b\"", engine::Font{});
    engine::director().runScene(engine::makeScene(layer));
    engine::music().play("button26.mp3");
    engine::audio().play("button26.mp3");
    plovik::NetLauncher::launchUrl("https://example.org");
    plovik::NetLauncher::VibrateGO();
    plovik::NetLauncher::tweetUrlPic("text", "a.png");
    game.step();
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

TEST(Harness, TheSeedDecidesTheGamesChance) {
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
    for (int count = 0; count < 100; ++count) game.wait(0.01);
    EXPECT_NEAR(game.now() - start, 1, 0.001);

    engine::store().setInt("FLUSHED", 1);
    engine::store().flush();
    engine::store().setInt("PENDING", 1);
    game.restart();
    EXPECT_TRUE(engine::store().number("FLUSHED"));
    EXPECT_FALSE(engine::store().number("PENDING"));
}

}  // namespace
}  // namespace replay
