#pragma once

#include <thread>

namespace host {

// While it lives, SIGINT and SIGTERM arrive as the window's quit event, also in a loop that is waiting for one.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    std::jthread messenger_;
};

}  // namespace host
