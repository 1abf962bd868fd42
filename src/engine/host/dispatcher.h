#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace engine {

// Hands work to the main thread. Take one there with Main(); its copies may be used from any thread, and posting
// after the app has ended does nothing.
class Dispatcher {
 public:
  static Dispatcher Main();

  // Runs at the start or the end of a frame, in the order posted. Wrap the action in Bind to give it an owner.
  void Post(Action action) const;
  bool IsMainThread() const;
  void RunPosted() const;

 private:
  struct Queue;
  std::shared_ptr<Queue> m_queue;
};

}  // namespace engine
