/*
 * Copies of a dispatcher share one locked queue; RunPosted swaps its contents out and runs them
 * with the mutex released, so an action may post another, which waits for the next RunPosted.
 */
#include "engine/host/dispatcher.h"

#include <mutex>
#include <thread>

#include "engine/base/app_state.h"

namespace engine {

struct Dispatcher::Queue {
  // Taken when the queue is made, so the first Main() must come from the main thread.
  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<Action> actions;
  bool closed = false;

  std::vector<Action> Take(bool close) {
    const std::scoped_lock lock(mutex);
    closed = close;
    return std::exchange(actions, {});
  }
};

Dispatcher Dispatcher::Main() {
  struct State {
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    // Copies may outlive this state; closing drops what still waits, unrun.
    ~State() { queue->Take(true); }
  };
  Dispatcher dispatcher;
  dispatcher.m_queue = AppState<State>().queue;
  return dispatcher;
}

void Dispatcher::Post(Action action) const {
  const std::scoped_lock lock(m_queue->mutex);
  if (!m_queue->closed) m_queue->actions.push_back(std::move(action));
}

bool Dispatcher::IsMainThread() const { return std::this_thread::get_id() == m_queue->mainThread; }

void Dispatcher::RunPosted() const {
  for (const Action& action : m_queue->Take(false)) action();
}

}  // namespace engine
