#include "host/quit_signals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace host {
namespace {

// Posting to a semaphore is one of the few things that a signal handler may do; a thread does the rest.
sem_t signalled;

void pushQuitEvents(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (sem_wait(&signalled) != 0) continue;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
}

}  // namespace

QuitSignals::QuitSignals() {
    sem_init(&signalled, false, 0);
    messenger_ = std::jthread(pushQuitEvents);
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { sem_post(&signalled); });
}

// The handlers stay, so that a second signal cannot cut the saving short.
QuitSignals::~QuitSignals() {
    messenger_.request_stop();
    sem_post(&signalled);
}

}  // namespace host
