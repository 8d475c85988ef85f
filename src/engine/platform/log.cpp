#include "engine/platform/log.h"

#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

std::function<void(std::string_view)> traceSink;

// C0, DEL and C1: what can end a line or move the terminal.
bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    return first < 0x20 || first == 0x7F || (first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

std::string escaped(unsigned char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: return format("\\x%02x", byte);
    }
}

// A line's bytes as they can be shown: its text stays as it is, but a control byte or a byte that is not UTF-8 is
// written as an escape, and a backslash is doubled, so that no text can pass for an escape.
std::string printable(std::string_view line) {
    std::string shown;
    forEachUtf8Piece(line, [&](std::string_view piece, bool isCharacter) {
        if (!isCharacter || isControl(piece)) {
            for (const unsigned char byte : piece) shown += escaped(byte);
        } else {
            shown += piece == "\\" ? "\\\\" : piece;
        }
    });
    return shown;
}

}  // namespace

void trace(const char* pattern, ...) {
    if (!traceSink) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    traceSink(line);
}

void traceTagged(const char* tag, const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    trace("%s: %s", tag, formatList(pattern, arguments).c_str());
    va_end(arguments);
}

void warn(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    printToStandardError("plovik: " + line);
}

void setTraceSink(std::function<void(std::string_view)> sink) { traceSink = std::move(sink); }

void printToStandardError(std::string_view line) { std::fprintf(stderr, "%s\n", printable(line).c_str()); }

}  // namespace engine
