#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace replay {

// Keeps the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setTraceSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setTraceSink({}); }

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

}  // namespace replay
