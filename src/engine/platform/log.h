#pragma once

#include <functional>
#include <string_view>

namespace engine {

// A line for developers; dropped unless someone listens.
[[gnu::format(printf, 1, 2)]] void trace(const char* pattern, ...);
// The same, marked with the part of the program that it comes from.
[[gnu::format(printf, 2, 3)]] void traceTagged(const char* tag, const char* pattern, ...);
// A line for the player, on standard error.
[[gnu::format(printf, 1, 2)]] void warn(const char* pattern, ...);

// Sends the lines of trace() to `sink`; an empty one makes the log quiet again.
void setTraceSink(std::function<void(std::string_view line)> sink);
// The sink behind --verbose, and the way of warn() to standard error: one line for each, with control bytes and bytes
// that are not UTF-8 escaped (\x1b, \r, \n, \xff) and a backslash doubled, so that nothing named in a line, such as a
// folder, can split it or drive the terminal.
void printToStandardError(std::string_view line);

}  // namespace engine
