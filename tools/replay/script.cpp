/*
 * Reads commands line by line, looks each up in a table, checks its arguments and the game's
 * state, and runs it on one harness that lasts for the whole script. A command adds its own fields
 * to the answer; playScript() then adds the outcome and the events since the answer before.
 * Refusals are thrown as std::runtime_error and do not end the script.
 */
#include "replay/script.h"

#include <charconv>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/storage/store.h"
#include "replay/reports.h"

namespace replay {
namespace {

// Must throw this type: playScript() turns no other into an answer.
void require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

// The whole word must be the number: "12x" stops short of the end and is refused, as is "inf",
// which from_chars accepts.
template <class T>
T parse(const std::string& word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    require(error == std::errc() && end == word.data() + word.size() && std::isfinite(number), "not a valid number");
    return number;
}

// A command being carried out.
struct Request {
    Harness& game;
    const Options& options;
    const std::vector<std::string>& words;  // its arguments
    Json& answer;

    // Needs two words, which carryOut() has ensured by the count of the command's parameters.
    engine::Vec2 point() const { return {parse<float>(words[0]), parse<float>(words[1])}; }
};

struct Command {
    // Their number is the number of arguments required, and their names make up the usage line.
    std::vector<std::string> parameters;
    void (*run)(const Request&);
    bool needsStart = true;
};

void set(const Request& r) {
    engine::store().setDouble(r.words[0], parse<double>(r.words[1]));
    // Flushed at once, so that the value survives a restart.
    require(engine::store().flush(), "the store cannot be written");
}

void get(const Request& r) {
    // A missing key gives NaN, which Json writes as null.
    r.answer.field("value", engine::store().getDouble(r.words[0], std::numeric_limits<double>::quiet_NaN()));
}

void start(const Request& r) {
    require(!r.game.isStarted(), "the game has been started already");
    r.game.start();
}

void wait(const Request& r) {
    const auto seconds = parse<double>(r.words[0]);
    require(seconds >= 0, "time cannot run backwards");
    r.game.wait(seconds);
}

const std::map<std::string, Command> kCommands = {
    {"set", {{"KEY", "VALUE"}, set, false}},
    {"get", {{"KEY"}, get, false}},
    {"start", {{}, start, false}},
    {"restart", {{}, [](const Request& r) { r.game.restart(); }}},
    {"wait", {{"SECONDS"}, wait}},
    {"down", {{"X", "Y"}, [](const Request& r) { r.game.down(r.point()); }}},
    {"move", {{"X", "Y"}, [](const Request& r) { r.game.move(r.point()); }}},
    {"up", {{"X", "Y"}, [](const Request& r) { r.game.up(r.point()); }}},
    {"tap", {{"X", "Y"}, [](const Request& r) { r.game.tap(r.point()); }}},
    {"back", {{}, [](const Request& r) { r.game.back(); }}},
    {"background", {{}, [](const Request& r) { r.game.background(); }}},
    {"foreground", {{}, [](const Request& r) { r.game.foreground(); }}},
    {"share-result", {{"CODE"}, [](const Request& r) { r.game.shareResult(parse<int>(r.words[0])); }}},
    {"shot", {{"FILE"}, [](const Request& r) { require(r.game.shot(r.words[0]), "the picture cannot be written"); }}},
    {"tree", {{}, [](const Request& r) { writeTree(r.answer); }}},
    {"stats", {{}, [](const Request& r) { writeStats(r.answer, r.game.stats(), r.options.draws); }}},
};

// A file's name is the rest of the line, since it may hold blanks.
std::vector<std::string> readArguments(std::istream& line, const Command& command) {
    std::vector<std::string> words;
    // Only a command whose sole parameter is FILE reads this way.
    const bool takesFile = command.parameters == std::vector<std::string>{"FILE"};
    // For a file the first pass takes the whole rest, "my shot.png" as one word, and the second
    // finds nothing and ends the loop.
    for (std::string word; takesFile ? std::getline(line >> std::ws, word) : line >> word;) words.push_back(word);
    return words;
}

std::string usage(std::string name, const Command& command) {
    for (const std::string& parameter : command.parameters) name += " " + parameter;
    return "usage: " + name;
}

void carryOut(const std::string& text, Harness& game, const Options& options, Json& answer) {
    // Drops the carriage return of a Windows line ending too, which would otherwise end up in a
    // file's name. A blank line becomes empty and is refused as unknown.
    std::istringstream line(text.substr(0, text.find_last_not_of(" \t\r") + 1));
    std::string name;
    line >> name;
    // Comes before at(), whose std::out_of_range is not a std::runtime_error.
    require(kCommands.contains(name), "unknown command");
    const Command& command = kCommands.at(name);
    const std::vector<std::string> words = readArguments(line, command);
    require(words.size() == command.parameters.size(), usage(name, command));
    require(game.isStarted() || !command.needsStart, "the game has not been started");
    command.run({game, options, words, answer});
}

}  // namespace

void playCommand(Harness& game, const Options& options, const std::string& command) {
    Json answer;
    // The answer is dropped, and the events stay with the game for the caller to fetch.
    answer.object([&] { carryOut(command, game, options, answer); });
}

void playScript(const Options& options, std::istream& commands, std::ostream& answers) {
    Harness game(options);
    for (std::string line; std::getline(commands, line);) {
        Json answer;
        answer.object([&] {
            // Caught inside the object, so that a refused command still gets a complete line of
            // JSON.
            try {
                carryOut(line, game, options, answer);
                answer.field("ok", true);
            } catch (const std::runtime_error& failure) {
                answer.field("ok", false);
                answer.field("error", failure.what());
            }
            // Outside the try block, since a command may have caused events before it failed.
            writeEvents(answer, game.events());
        });
        // The flush lets a program at the other end of a pipe wait for each answer.
        answers << answer.text() << std::endl;
    }
}

}  // namespace replay
