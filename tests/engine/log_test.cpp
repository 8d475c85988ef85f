/*
 * Gives names with odd bytes to warn, traceTagged and trace, and compares what reaches standard
 * error with the exact text expected. Both tests walk one table, so a new row is checked on all
 * three ways into the log.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include <string>

namespace engine {
namespace {

// What a folder's name may hold, and how each line of the log shows it.
const struct {
    const char* what;
    // The shown text is a raw string, so its backslashes are characters: the single byte 0x1b
    // comes out as the four characters \x1b.
    std::string name, shown;
} kNames[] = {
    {"text", "ゲーム/游戏/𠮷/😀 a b", "ゲーム/游戏/𠮷/😀 a b"},
    {"control bytes", "a\x1b[2J\r\nb\tc\x7f\x01", R"(a\x1b[2J\r\nb\tc\x7f\x01)"},
    {"a C1 control", "\xc2\x9b[31m", R"(\xc2\x9b[31m)"},
    {"bytes that are not UTF-8", "\xff \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \x82 \xe3\x82",
     R"(\xff \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \x82 \xe3\x82)"},
    {"what would pass for an escape", R"(\x1b\n)", R"(\\x1b\\n)"},
};

TEST(Log, EachMessageIsOneLineThatShowsEveryByteOfAName) {
    for (const auto& [what, name, shown] : kNames) {
        testing::internal::CaptureStderr();
        warn("cannot read %s/store.db", name.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "plovik: cannot read " + shown + "/store.db\n") << what;
    }
}

TEST(Log, TheTracesOfVerboseAreShownAlike) {
    setTraceSink(printToStandardError);
    for (const auto& [what, name, shown] : kNames) {
        testing::internal::CaptureStderr();
        traceTagged("java", "Error opening %s", name.c_str());
        trace("%s", name.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "java: Error opening " + shown + "\n" + shown + "\n") << what;
    }
    // The sink outlasts the test, so it is cleared here or later tests would print their traces
    // too.
    setTraceSink({});
}

}  // namespace
}  // namespace engine
