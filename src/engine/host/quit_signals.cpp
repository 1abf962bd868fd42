#include "engine/host/quit_signals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace engine {
namespace {

// Set by the handler, which may run on any thread.
std::atomic<bool> g_quitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

}  // namespace

void QuitOnSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_IGN) continue;
    action.sa_handler = [](int) { g_quitSignalled.store(true, std::memory_order_relaxed); };
    action.sa_flags = 0;  // no SA_RESETHAND: a terminal that closes sends two hangups
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
  // A write to a pipe that nobody reads then fails instead of ending the game; unlike an ignored signal, a handler
  // does not pass on to the programs that the game starts.
  struct sigaction broken {};
  broken.sa_handler = [](int) {};
  sigemptyset(&broken.sa_mask);
  sigaction(SIGPIPE, &broken, nullptr);
}

bool QuitSignalled() { return g_quitSignalled.load(std::memory_order_relaxed); }

}  // namespace engine
