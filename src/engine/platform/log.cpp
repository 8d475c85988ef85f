#include "engine/platform/log.h"

#include <cstdio>

#include "engine/core/format.h"

namespace engine {
namespace {

std::function<void(std::string_view)> traceSink;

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

void printToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
